#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/draw/CellPainter.h"

class BoardScene;

// Lays one printed figure out on a page: a square board half and a text half beside it
// (landscape or square pages) or below it (portrait pages). The text half holds the figure's
// titles (the scene's first and last free texts, such as "参考図１"), the overlap notes, then
// on request the position's evaluation and comment, then on request the game header. The preview
// and the printer both draw through it: the text half is laid out on the paper's page, in the
// paper's pixels, and drawn scaled to the page drawn on, so that the preview shows the rows and
// lines the paper gets. A value: copied freely.
class PageRenderer {
public:
    CellPainter page;
    BoardScene* scene = nullptr;
    // The page as the paper has it (the printer's page in its pixels, scaled as `page` is).
    Rect paper;

    // Drawing on the paper itself.
    PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene);
    // Drawing a preview of the paper's page.
    PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene, const Rect& paperPage);

    // The page of the paper: a printer page of `size` pixels, scaled by a percentage (its
    // right and bottom edges moved toward its top-left corner).
    static Rect PaperPage(const Point& size, int scalePercent);

    // Splits the page and draws both halves; a page with no pixel to draw on draws nothing.
    void LayoutPage();
    // The halves of the page, as `LayoutPage` draws them.
    CellPainter BoardHalf() const;
    CellPainter TextHalf() const;
    static Rect BoardHalfOf(const Rect& page);
    static Rect TextHalfOf(const Rect& page);
    // The board inside the board half; the text area inside the text half.
    static CellPainter BoardArea(const CellPainter& half);
    static CellPainter TextArea(const CellPainter& half);

    void DrawBoardHalf(const CellPainter& half);
    // Draws the text half's layout, scaled from the paper to the half.
    void DrawTextHalf(const CellPainter& half);
    // The text half laid out on the paper (see `PageTextLayout::Fit`); rectangles relative to
    // the paper's text area.
    PageTextLayout LayOutTextHalf() const;
    // Empty when the value is empty, else prefix + value.
    static std::string PrefixedText(const std::string& prefix, const std::string& value);

    // Note height a and stone size b of the overlap notes at the full size, on the paper.
    int NoteHeight() const;
    int NoteStoneSize() const;

private:
    // The page's pixels for one pixel of the paper.
    double Scale() const;
    Rect ToPage(const Rect& onPaper) const;
    FontStyle ToPage(const FontStyle& onPaper) const;
    // The box a scaled line is written in: its band, at least as high as a box that shows text.
    static Rect TextBox(const Rect& band, bool centred);
    void DrawLine(const CellPainter& area, const PageTextLayout::Line& line) const;
    void DrawNote(const CellPainter& area, const PageTextLayout::Note& note);
};
