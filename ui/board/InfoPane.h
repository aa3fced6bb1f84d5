#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/StringArray.h"
#include "foundation/values/Color.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/draw/LinePrinter.h"

struct BoardDisplaySettings;
struct RecordInfo;
class PlayController;
class RecordViewModel;

// The panel of text lines beside a board: the move number and the prisoners, and either the
// position's link and rotation details (mode 1) or the record's information (mode 2). The
// dialog sets the mode, the line height, the flags and the pointers, and calls `Redraw` after
// every change of its model. When the lines do not all fit at the line height and fonts given
// (below each other, or a line that is not wrapped across the pane), they are written smaller,
// as far as they stay legible; lines that still do not fit below the last one are left out.
class InfoPane : public CanvasWnd {
public:
    static constexpr int kPositionMode = 1;
    static constexpr int kRecordMode = 2;
    // The least share of the line height and the fonts that the pane writes in.
    static constexpr double kSmallestScale = 0.55;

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
    void SetMainLineEnd(bool atEnd) { resultFlag = atEnd ? 1 : 0; }
    void Redraw();
    // The share of the line height and the fonts the last redraw wrote in (1: as given).
    double Scale() const { return scale_; }
    // Whether the last redraw wrote every line.
    bool AllLinesShown() const { return allShown_; }

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;

private:
    // Writes every line from the top, in `scale_`; in an open area, out of sight below the
    // canvas and far taller, nothing is left out. Returns the height the lines took.
    int WriteAll(bool open);
    int Scaled(int pixels) const;
    void DrawPositionMode();
    void DrawRecordMode();
    void DrawDetails();
    void DrawPositionBlock();
    void SetFont(int width, int height, bool bold, Color colour);
    // Writes prefix + text when the text is not blank.
    void WritePrefixed(const std::string& prefix, const std::string& text, bool wrapped);
    void WriteOneLine(const std::string& line);

    double scale_ = 1.0;
    bool allShown_ = true;
    // The last writing met a line wider than the pane.
    bool tooWide_ = false;
};
