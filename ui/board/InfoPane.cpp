/*
 * Writes a pane's text lines and shrinks them until they fit. `Redraw` first writes everything out
 * of sight to measure it, lowers `scale_` until height and widths fit or the smallest scale is
 * reached, and then writes once on the canvas. Measuring and drawing both go through `WriteAll`,
 * so they break lines alike. The mode picks the blocks, and the dialog's own lines come last in
 * either case.
 */
#include "ui/board/InfoPane.h"

#include <algorithm>
#include <cmath>

#include "foundation/files/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "model/info/RecordInfo.h"
#include "model/view/PlayController.h"
#include "model/view/RecordViewModel.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

constexpr int kMargin = 10;
constexpr int kDetailsGap = 10;
constexpr int kDetailsLineHeight = 18;
// Far more than any pane's lines take.
constexpr int kOpenHeight = 100000;
// Each try at fitting the lines is at least this much smaller than the last.
constexpr double kStepDown = 0.95;

std::string CapturesText(const CaptureCount& captures)
{
    return "黒" + StrUtil::FromInt(captures.byBlack) + " 白" + StrUtil::FromInt(captures.byWhite);
}

}  // namespace

InfoPane::InfoPane()
{
    background = BoardDisplaySettings::MakeColour(220, 250, 200);
    firstText = BoardDisplaySettings::MakeColour(100, 100, 250);
    secondText = BoardDisplaySettings::MakeColour(50, 50, 100);
    thirdText = BoardDisplaySettings::MakeColour(80, 50, 200);
    fourthText = BoardDisplaySettings::MakeColour(50, 50, 50);
}

// Replaces the background and the first two text colours; the third and fourth keep their values.
// Nothing is redrawn here.
void InfoPane::SetDefaultColours()
{
    background = BoardDisplaySettings::MakeColour(215, 221, 136);
    firstText = BoardDisplaySettings::MakeColour(56, 24, 120);
    secondText = BoardDisplaySettings::MakeColour(56, 24, 200);
}

int InfoPane::Scaled(int pixels) const
{
    // Rounds to the nearest pixel, so 24 at a scale of 0.95 gives 23, and does not go below 1, so
    // a font or line keeps some height.
    return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
}

void InfoPane::SetFont(int width, int height, bool bold, Color colour)
{
    printer.style.font.SetLook(Scaled(width), Scaled(height), bold, colour);
}

void InfoPane::WritePrefixed(const std::string& prefix, const std::string& text, bool wrapped)
{
    // The prefix is dropped along with a blank text, so no caption stands without its value.
    if (StrUtil::IsBlank(text)) {
        return;
    }
    // Texts that hold line breaks (the game dates) are written as one line of the pane.
    const std::string line = prefix + TextFileUtil::AsOneLine(text);
    if (wrapped) {
        printer.WriteWrapped(line);
    } else {
        WriteOneLine(line);
    }
}

// A line wider than the pane would be cut at its right edge: the lines are written smaller.
void InfoPane::WriteOneLine(const std::string& line)
{
    // Wrapped lines need no such test, as they break instead. A dialog's own lines do not pass
    // through here, so they count towards the height alone.
    if (printer.area.painter->TextWidth(line, printer.style.font) > printer.area.rect.Width()) {
        tooWide_ = true;
    }
    printer.WriteLine(line);
}

// Smaller lines wrap less, so the height they need is measured again at each step down.
void InfoPane::Redraw()
{
    if (!IsReady()) {
        return;
    }
    const int room = canvas.Inset(kMargin, kMargin).rect.Height();
    scale_ = 1.0;
    int needed = WriteAll(true);
    while ((needed > room || tooWide_) && scale_ > kSmallestScale) {
        // A room of 300 for 400 pixels of lines gives a step of 0.75; when only the width is too
        // great, the step is 0.95. As each step takes off at least 5 percent, the loop reaches the
        // smallest scale after 12 steps at most.
        const double step = std::min(kStepDown, static_cast<double>(room) / needed);
        scale_ = std::max(kSmallestScale, scale_ * step);
        needed = WriteAll(true);
    }
    // Taken from the last measuring pass, before the final writing clears and sets `tooWide_`
    // again.
    allShown_ = needed <= room && !tooWide_;
    WriteAll(false);
}

// The open area lies below the canvas, where nothing shows: a line is as wide there as in the
// canvas, so it wraps alike.
int InfoPane::WriteAll(bool open)
{
    printer.area.painter = canvas.painter;
    printer.area.rect = canvas.Inset(kMargin, kMargin).rect;
    if (open) {
        printer.area.rect.top = canvas.rect.bottom + kMargin;
        printer.area.rect.bottom = printer.area.rect.top + kOpenHeight;
    } else {
        // Only the visible pass clears the canvas; measuring leaves the picture alone.
        canvas.Fill(background);
    }
    // Every pass starts from the same style and position, whatever the previous one or the
    // dialog's lines left in the printer.
    printer.SetDefaults();
    printer.Home();
    tooWide_ = false;
    if (mode == kPositionMode) {
        DrawPositionMode();
    } else if (mode == kRecordMode) {
        DrawRecordMode();
    }
    if (ownLines) {
        ownLines(printer);
    }
    return printer.y;
}

void InfoPane::DrawPositionBlock()
{
    // The two sources are tested separately, so a pane given both pointers writes both pairs of
    // lines.
    if (controller != nullptr) {
        WritePrefixed("手数: ", StrUtil::FromInt(controller->turnOrder.moveNumber), false);
        WritePrefixed("アゲハマ: ", CapturesText(controller->position.captures), false);
    }
    if (viewModel != nullptr) {
        WritePrefixed("手数: ", StrUtil::FromInt(viewModel->Cursor()), false);
        WritePrefixed("アゲハマ: ", CapturesText(viewModel->position.captures), false);
    }
}

void InfoPane::DrawPositionMode()
{
    printer.lineHeight = Scaled(lineHeight);
    SetFont(10, 24, false, firstText);
    DrawPositionBlock();
    if (details && controller != nullptr) {
        DrawDetails();
    }
}

void InfoPane::DrawDetails()
{
    // Without settings from the dialog, the orientations shown are those of a default instance.
    const BoardDisplaySettings defaults;
    const BoardDisplaySettings& s = settings != nullptr ? *settings : defaults;
    const Position& position = controller->position;
    const Orientation link = controller->LinkOrientation();
    printer.y += Scaled(kDetailsGap);
    // The smaller line height stays in force for any own lines that follow.
    printer.lineHeight = Scaled(kDetailsLineHeight);
    SetFont(6, 14, false, secondText);
    WritePrefixed("局面No: ", StrUtil::FromInt(position.links.number), true);
    WritePrefixed("前図No: ", position.links.ListText(), true);
    WritePrefixed("Link回転結果: ",
                  StrUtil::FromInt(link.symmetry) + " " + (link.colourSwap ? "True" : "False"),
                  true);
    WritePrefixed("Sys_回転設定: ", StrUtil::FromInt(s.systemOrientation.symmetry), true);
    WritePrefixed("User回転設定: ", StrUtil::FromInt(s.userOrientation.symmetry), true);
    WritePrefixed("着手候補情報: ", position.points.CandidatesText(), false);
}

void InfoPane::DrawRecordMode()
{
    // Without a record the move number and prisoners are left out too, since their block is
    // written further down.
    if (record == nullptr) {
        return;
    }
    const GameInfo& game = record->game;
    printer.lineHeight = Scaled(lineHeight);
    SetFont(9, 22, true, firstText);
    WritePrefixed("", game.dates.DisplayText(), true);
    WritePrefixed("", game.place.name, true);
    WritePrefixed("", game.title, true);
    WritePrefixed("", game.event.DisplayText(false), true);
    WritePrefixed("", record->problem->KindText(), true);
    WritePrefixed("", record->problem->LevelText(), true);
    WritePrefixed("黒 ", game.black.DisplayText(false), false);
    WritePrefixed("白 ", game.white.DisplayText(false), false);
    // White stones in the starting setup suppress the handicap and komi line.
    if (game.rules.setup.white.IsEmpty()) {
        WritePrefixed("", game.rules.HandicapKomiText(), false);
    }
    // Only the colour changes; the position lines keep the font size set above.
    printer.style.font.color = secondText;
    DrawPositionBlock();
    SetFont(8, 19, true, thirdText);
    if (resultFlag) {
        WritePrefixed("", game.result.DisplayText(), true);
        WritePrefixed("", game.note, true);
    }
    SetFont(8, 19, true, fourthText);
    // Written whether or not the result is shown. They bypass `WritePrefixed`, so blank entries
    // are not filtered out.
    for (const std::string& line : extraLines) {
        WriteOneLine(line);
    }
}

void InfoPane::OnPaint()
{
    // The first paint creates the canvas and writes it; later paints do not write the lines again,
    // so a changed model shows only after `Redraw`.
    if (!IsReady()) {
        EnsureOffscreen();
        Redraw();
    }
    CanvasWnd::OnPaint();
}

void InfoPane::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    // Runs after the base class has handled the new size, because the room is read from `canvas`.
    // Fitting starts again from full scale, so an enlarged pane gets its larger text back.
    Redraw();
    InvalidateAll();
}
