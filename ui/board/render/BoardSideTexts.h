#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "foundation/text/StringArray.h"
#include "foundation/values/Color.h"
#include "ui/draw/FontStyle.h"

class BoardScene;
class Painter;
struct Orientation;

// The explanation lines written beside a board: the evaluation and comment of the position,
// the labels of its last move and the scene's two free texts. They are drawn in rows of
// `kRowHeight` pixels along the top or the bottom edge of the drawing, `kInset` pixels in.
class BoardSideTexts {
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kInset = 10;
    // Pixels of a row above and below its text.
    static constexpr int kRowTextGap = 4;

    // The font of the lines: as high as a row but for its gap, half as wide.
    static FontStyle Font(Color colour);

    // Clears `lines` and adds the lines the scene's settings ask for; a text of several lines
    // (separated by CR LF) takes one row for each.
    static void Build(const BoardScene& scene, StringArray& lines);
    // The lines as they are written in rows `width` pixels wide: their direction words turned
    // for the orientation and written in kanji, and each line that its row would narrow below
    // half the font's width broken into lines that each fit the row in the font, at a space in
    // Latin text, between any two characters in Japanese or Chinese. A word longer than a row is
    // cut where its row ends, starting on the row of what comes before it. A broken line holds
    // more than blanks: blanks at a break are left out, and so are those that begin a line where
    // they leave its first row nothing else. A line that narrowing keeps legible stays whole; so
    // does every line where the width is below one character. Takes time in proportion to the
    // lines' length. Only the first `rowsWritten` rows are written out: the rows after them,
    // which no drawing has room for, are counted from their characters' widths
    // (`TextFitter::FitCounted`), each an empty text.
    static StringArray Written(const StringArray& lines, const Orientation& orientation, int width,
                               int rowsWritten = INT_MAX);
    // The last line written where `leftOut` lines after it found no row: it ends in "…" and
    // the number of lines not shown.
    static std::string WithLinesLeftOut(const std::string& line, int leftOut);
    // The same in `width` pixels of the font: as much of the line as lets the line and the
    // count fit, measured with the painter.
    static std::string WithLinesLeftOut(const std::string& line, int leftOut, Painter& painter,
                                        const FontStyle& font, int width);
    // Whether the text holds nothing to read: only ASCII and full-width blanks and tabs.
    static bool IsBlank(std::string_view text);
    // The edge the settings ask for (`kPlaceTop` or `kPlaceBottom`): automatic placement puts
    // the lines away from the last move.
    static int PreferredPlacement(const BoardScene& scene);

private:
    static void Add(StringArray& lines, const std::string& prefix, const std::string& text,
                    const std::string& more);
    static void AddPositionEvaluation(const BoardScene& scene, StringArray& lines);
    static void AddLastMoveTexts(const BoardScene& scene, StringArray& lines);
    static void AddFollowUps(const BoardScene& scene, StringArray& lines,
                             const std::string& blackPrefix, const std::string& whitePrefix);
};
