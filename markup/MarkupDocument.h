#pragma once

#include <string>

#include "foundation/text/StringArray.h"
#include "markup/LinkOpener.h"
#include "markup/MarkupElementList.h"
#include "markup/MarkupHistory.h"
#include "ui/draw/FontStyle.h"

// One markup text loaded for showing: the elements of the file (or text) loaded last, its head,
// the page shown and the history of the pages visited.
class MarkupDocument {
public:
    MarkupDocument();

    // Reads the file's lines (a missing file gives none) and loads them; remembers the path.
    void LoadFile(const std::string& path);
    // The head, the preprocessing and the parse of the lines into fileElements.
    void LoadFromLines(const StringArray& lines);
    // headElements := the parsed inner text of the first head element of the raw lines.
    void ParseHead(const StringArray& lines);
    // autobr, "//" comment lines, TABs and trailing backslashes, each line in order.
    static void Preprocess(StringArray& lines, bool autobr);
    // The head's first autobr has the value "true" (in any case).
    bool AutoBr() const;

    // Shows the page of the file (relative to baseFolder; blank: the current entry's file) as
    // a new history entry after the current one.
    void GoToPage(const std::string& file, const std::string& page);
    // A jump goes to its page; an a link opens its href, as far as MarkupLinkPolicy allows.
    void FollowLink(const MarkupElement& element);
    // baseFont changed by the head's first fontbase.
    FontStyle BaseFont() const;

    void OpenStartPage();
    void GoBack();
    void GoForward();

    std::string baseFolder;  // ends in "/", or empty
    std::string startFile;
    std::string startPage;
    FontStyle baseFont;
    MarkupElementList fileElements;
    MarkupElementList headElements;
    MarkupHistory history;
    MarkupElementList currentPage;
    // Opens the targets of a links: the desktop's applications unless set otherwise; none
    // leaves them unopened.
    LinkOpener* linkOpener;

    static constexpr const char* kMissingPageText = "指定のページが見つかりません";

private:
    void ShowEntry();
    std::string LinkFolder() const;
};
