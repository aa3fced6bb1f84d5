#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/values/Color.h"
#include "markup/MarkupElementList.h"
#include "markup/MarkupPictures.h"
#include "markup/MarkupPrinter.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/FontStyleList.h"

// Draws one page of markup into an area, line by line from the top, and collects the links it
// drew with their rectangles. Built for one drawing.
class MarkupLayout {
public:
    // A page that inserts itself, directly or through other pages, stops at this depth.
    static constexpr int kMaxInsertDepth = 5;
    // Deeper nesting of font, b and insert is not laid out (bounds the recursion).
    static constexpr int kMaxNesting = 40;
    // At most this many inserts are laid out in one drawing, so that pages that insert each
    // other many times over cannot multiply without end.
    static constexpr int kMaxInserts = 1000;
    // The work of one drawing, all inserts together: elements parsed from inserted pages and
    // tag contents, and elements laid out. Past it the drawing stops with what it laid out (a
    // page that inserts a large page many times would otherwise take minutes).
    static constexpr long kMaxWork = 200000;
    // The text of one drawing, all inserts together: the bytes of markup parsed again from
    // inserted pages and tag contents. Counting elements alone lets a page that inserts a page
    // of one long line a thousand times parse and lay out tens of megabytes; past this the
    // drawing stops with what it laid out. A help page is a few kilobytes.
    static constexpr size_t kMaxText = size_t{1} << 20;
    // The pixels of pictures one drawing draws: reading a picture (once a page) and copying
    // it cost by the pixel, and a page of many or large pictures took seconds a drawing. The
    // picture that passes the bound is still drawn (the 42nd of 640 x 480, the 4th of 2000 x
    // 2000); every picture after it shows as an empty frame of its size, and the rest of the
    // page is laid out as usual: no text of a page is lost to its pictures.
    static constexpr int64_t kMaxPicturePixels = 12800000;

    MarkupLayout();

    // Draws the page; nothing without a painter or without the element lists.
    void Run();
    void LayoutList(const MarkupElementList& list);
    void LayoutElement(const MarkupElement& element);
    void LayoutText(const std::string& text);
    void LayoutInsert(const std::string& name);
    void DrawImage(const MarkupElement& element);
    void PushFont(const MarkupElement& element);
    void PushBold(const std::string& inner);
    // The work spent so far in this drawing (see kMaxWork).
    long Work() const { return work_; }
    // The bytes of text parsed so far in this drawing (see kMaxText).
    size_t TextParsed() const { return textParsed_; }
    // The pixels of the pictures drawn so far in this drawing (see kMaxPicturePixels).
    int64_t PicturePixels() const { return picturePixels_; }

    int backgroundColour = -1;  // a colour value to fill the area with first, or -1 for none
    int lineHeight = 20;
    Color linkColour;
    int top = 1;             // the page's pixel row shown at the top of the area (1 = the start)
    std::string baseFolder;  // folder of the pictures
    const MarkupElementList* fileElements = nullptr;
    const MarkupElementList* pageElements = nullptr;
    MarkupElementList* links = nullptr;  // receives the links drawn; a scratch list when none
    CellPainter area;
    FontStyle baseFont;
    // The printer written through; MarkupLinePrinter over the area unless the caller gives
    // another. Its pen tells where the layout ended.
    MarkupPrinter* printer = nullptr;
    FontStyleList fontStack;
    // The pictures kept between drawings (a view's); pictures for this drawing alone when none.
    MarkupPictures* pictures = nullptr;

private:
    void DrawPageBackground();
    void DrawLink(const MarkupElement& element, const std::string& text);
    static std::string LabelText(const MarkupAttrList& attributes);
    // Lays the text out with one more font on the stack.
    void LayoutWithFont(const FontStyle& font, const std::string& text);

    std::unique_ptr<MarkupPrinter> ownPrinter_;
    std::unique_ptr<MarkupPictures> ownPictures_;
    MarkupElementList scratchLinks_;
    int insertDepth_ = 0;
    int insertCount_ = 0;
    int nesting_ = 0;
    long work_ = 0;
    size_t textParsed_ = 0;
    int64_t picturePixels_ = 0;
};
