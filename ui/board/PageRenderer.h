#pragma once

#include <string>

#include "ui/draw/CellPainter.h"

class BoardScene;

// Lays one printed figure out on a page: a square board half and a text half beside it
// (landscape or square pages) or below it (portrait pages). The text half holds the figure's
// titles (the scene's first and last free texts, such as "参考図１"), the overlap notes, then
// on request the position's evaluation and comment, then on request the game header. The preview
// and the printer both draw through it. A value: copied freely.
class PageRenderer {
public:
    CellPainter page;
    BoardScene* scene = nullptr;

    PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene);

    // Splits the page and draws both halves; a page with no pixel to draw on draws nothing.
    void LayoutPage();
    // The halves of the page, as `LayoutPage` draws them.
    CellPainter BoardHalf() const;
    CellPainter TextHalf() const;
    // The board inside the board half; the text area inside the text half.
    static CellPainter BoardArea(const CellPainter& half);
    static CellPainter TextArea(const CellPainter& half);

    void DrawBoardHalf(const CellPainter& half);
    void DrawTextHalf(const CellPainter& half);
    // Each returns the height it used (the header 0).
    int DrawTitles(const CellPainter& area);
    int DrawOverlapNotes(const CellPainter& area);
    int DrawEvaluation(const CellPainter& area);
    int DrawHeader(const CellPainter& area);
    // Empty when the value is empty, else prefix + value.
    static std::string PrefixedText(const std::string& prefix, const std::string& value);

    // Note height a and stone size b of the overlap notes for this page.
    int NoteHeight() const { return page.rect.MinSide() / 20; }
    int NoteStoneSize() const { return page.rect.MinSide() / 25; }

private:
    bool IsPortrait() const { return page.rect.Width() < page.rect.Height(); }
    void DrawNote(const CellPainter& cell, int index, int b);
};
