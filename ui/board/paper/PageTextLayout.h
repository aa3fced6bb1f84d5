#pragma once

#include <string>
#include <vector>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/draw/FontStyle.h"

class BoardScene;

// The text half of a printed page laid out once, in the pixels of the paper: the figure's
// titles, the notes of the moves played on occupied points, the position's evaluation and
// comment, the game header. The paper draws it as it stands and the preview draws the same
// layout scaled down, so both show the same rows of notes and the same lines, whatever the
// preview's pixels would round to. Rectangles are relative to the text area's top-left corner.
class PageTextLayout {
public:
    // A line of text written at the top-left corner of its band.
    struct Line {
        Rect band;
        std::string text;
        FontStyle font;
        // Where each piece of a text with tabs starts, in pixels from the band's left: the first
        // at 0, each other one after its tab, at the tab stop the layout measured on the paper.
        // The paper and the preview write each piece there, so that a tab takes the same share
        // of the row on both, whatever tab stops their devices have. Empty without a tab.
        std::vector<int> pieceStarts;
    };
    // A note: entry `entry` of the position's overlap list as a numbered stone and its
    // coordinates beside it.
    struct Note {
        int entry = 0;
        Rect stone;  // a square
        Rect coordinates;
        FontStyle font;
    };

    static constexpr int kFullSize = 100;
    // The smallest size the block is laid out at (percent of the full size), and the step.
    static constexpr int kSmallestSize = 50;
    static constexpr int kSizeStep = 5;

    std::vector<Line> lines;
    std::vector<Note> notes;
    int percent = kFullSize;
    int height = 0;     // rows taken from the top of the area
    bool whole = true;  // every line and every note lies inside the area

    // The texts of the scene in an area of `area` pixels (width, height) on a page whose
    // smaller side is `pageSide`, at the largest size from the full size down to the smallest
    // (in steps) at which all of it fits; when nothing fits whole, at the smallest size, where
    // the comment gives way to the header: the header keeps its lines at the end, the comment
    // is cut above them, and its last line written ends in "…（あと N行）", N the rows left out.
    // The header's note, its last line, takes only the rows the comment leaves (three at the
    // least), and its last row written ends in the count of its own rows left out.
    static PageTextLayout Fit(const BoardScene& scene, int pageSide, const Point& area);
    // At one size (cut as `Fit` cuts at the smallest size). Only the rows of the comment that
    // the area could hold are cut and written out, and the rows after them counted, each line
    // that is surely one row by its characters' widths alone; `cutEveryRow` cuts and writes
    // out every row instead, for the same layout in more time.
    static PageTextLayout At(const BoardScene& scene, int pageSide, const Point& area, int percent,
                             bool cutEveryRow = false);

    // The note height a and stone size b on a page whose smaller side is `pageSide`.
    static int NoteHeight(int pageSide, int percent);
    static int NoteStoneSize(int pageSide, int percent);
};
