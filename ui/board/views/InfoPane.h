#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/StringArray.h"
#include "foundation/values/Color.h"
#include "platform/PlatformTypes.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/controls/ChildRoom.h"
#include "ui/draw/LinePrinter.h"

struct BoardDisplaySettings;
struct RecordInfo;
class PlayController;
class RecordViewModel;
class SkinDialog;

// The panel of text lines beside a board: the move number and the prisoners, and either the
// position's link and rotation details (mode 1) or the record's information (mode 2). The
// dialog sets the mode, the line height, the flags and the pointers, and calls `Redraw` after
// every change of its model. When the lines do not all fit at the line height and fonts given
// (below each other, or a line that is not wrapped across the pane), they are written smaller,
// down to the least font height; lines that still do not fit below the last one are left out,
// unless the pane keeps its window large enough for them (`KeepLinesInWindow`).
//
// A wrapped line of more than `kRowsOfALongLine` rows (a note of many lines, written as one)
// counts for the fonts' size and the pane's least size with those rows only: beyond them it
// takes the room the other lines leave, and the last row it is written in ends in the count of
// its rows left out ("…（あと N行）"). Only the rows written are cut out of it; the others are
// counted from the characters' widths, so a note of megabytes is written in time.
class InfoPane : public CanvasWnd {
public:
    static constexpr int kPositionMode = 1;
    static constexpr int kRecordMode = 2;
    // No font is written smaller than this (pixels of height): below it the strokes of bold
    // kanji such as 選, 権, 戦 and 勝 run together. A font given smaller stays as given.
    static constexpr int kLeastFontHeight = 14;
    // The share of the line height and the fonts at which the largest font reaches the least
    // height; below it nothing gets smaller.
    static constexpr double kSmallestScale = kLeastFontHeight / 24.0;
    // The rows a wrapped line keeps whatever the others take.
    static constexpr int kRowsOfALongLine = 3;

    int mode = kPositionMode;
    Color background;
    Color firstText;
    Color secondText;
    Color thirdText;
    Color fourthText;
    // Mode 1: the link and rotation details of the play controller's position.
    uint8_t details = 0;
    // Mode 2: the result and the note (the dialog sets it at the end of the main line).
    uint8_t resultFlag = 0;
    int lineHeight = 30;
    const BoardDisplaySettings* settings = nullptr;
    const PlayController* controller = nullptr;
    const RecordViewModel* viewModel = nullptr;
    // Mode 2: the record's information (a `GameRecord` is one).
    const RecordInfo* record = nullptr;
    // Written last, one line each.
    StringArray extraLines;
    // A dialog's own lines, written with `printer` after the pane's on every redraw (a resize
    // or the first paint included), so they are never wiped by a redraw the dialog did not ask for.
    std::function<void(LinePrinter&)> ownLines;
    LinePrinter printer;

    InfoPane();

    void SetDefaultColours();
    void SetMainLineEnd(bool atEnd);
    void Redraw();
    // The share of the line height and the fonts the last redraw wrote in (1: as given).
    double Scale() const { return scale_; }
    // Whether the last redraw wrote every line (a long one in its kept rows at least).
    bool AllLinesShown() const { return allShown_; }
    // The rows of wrapped lines the last redraw left out and told of.
    int RowsLeftOut() const { return rowsLeftOut_; }
    // The least pane size at which every line is written, at the least fonts, in a pane
    // `width` pixels wide: as wide as its widest unwrapped line, as high as all its lines (a
    // long one with its kept rows), whatever the length of a long one.
    // Once the dialog has marked the end of the main line, the result and the note count,
    // wherever the record is shown, so that the size stays the same along the record. The
    // printer is left as the last redraw left it.
    PixelSize LeastSize(int width);
    // Keeps the dialog's client area at least `least` and large enough for the pane, laid out
    // in proportion with it, to write every line at the least fonts; checked again after
    // every redraw, so the window grows when the lines need more. Never beyond the screen:
    // there, lines that do not fit are left out.
    void KeepLinesInWindow(SkinDialog& dialog, PixelSize least);

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;

private:
    // Writes every line from the top, in `scale_`; in an open area, out of sight below the
    // canvas, far taller and `openWidth` wide, nothing is left out but the rows of long lines
    // past their kept ones, and nothing is counted. Returns the height the lines took.
    int WriteAll(bool open, int openWidth = 0);
    int Scaled(int pixels) const;
    // A font height in `scale_`, kept at the least height.
    int FontHeight(int height) const;
    // The line height that goes with a font, in `scale_`: never closer than the font as
    // written allows.
    void SetLineHeight(int height, int fontHeight);
    void FitWindow();
    void DrawPositionMode();
    void DrawRecordMode();
    void DrawDetails();
    void DrawPositionBlock();
    void SetFont(int width, int height, bool bold, Color colour);
    // Writes prefix + text when the text is not blank.
    void WritePrefixed(const std::string& prefix, const std::string& text, bool wrapped);
    void WriteOneLine(const std::string& line);
    void WriteWrapped(const std::string& line);

    double scale_ = 1.0;
    bool allShown_ = true;
    // The last writing met a line wider than the pane.
    bool tooWide_ = false;
    // The widest unwrapped line of the last writing.
    int widest_ = 0;
    // The dialog marks the end of its main line: the result and the note may appear.
    bool resultAppears_ = false;
    // The writing is measuring in the open area.
    bool measuring_ = false;
    // The height in the pane that long lines may take beyond their kept rows.
    int spare_ = 0;
    int rowsLeftOut_ = 0;
    ChildRoom room_;
};
