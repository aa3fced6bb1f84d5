#include "ui/board/views/InfoPane.h"

#include <algorithm>
#include <cmath>

#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "model/info/RecordInfo.h"
#include "model/view/PlayController.h"
#include "model/view/RecordViewModel.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/render/BoardSideTexts.h"

namespace {

constexpr int kMargin = 10;
constexpr int kDetailsGap = 10;
constexpr int kDetailsLineHeight = 18;
// The fonts of the pane (width and height): the move number and prisoners of a position, the
// record's lines, the result and the extra lines, the position's details.
constexpr int kPositionFont[] = {10, 24};
constexpr int kRecordFont[] = {9, 22};
constexpr int kResultFont[] = {8, 19};
constexpr int kDetailsFont[] = {6, 14};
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

void InfoPane::SetDefaultColours()
{
    background = BoardDisplaySettings::MakeColour(215, 221, 136);
    firstText = BoardDisplaySettings::MakeColour(56, 24, 120);
    secondText = BoardDisplaySettings::MakeColour(56, 24, 200);
}

void InfoPane::SetMainLineEnd(bool atEnd)
{
    resultFlag = atEnd ? 1 : 0;
    resultAppears_ = true;
}

int InfoPane::Scaled(int pixels) const
{
    return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
}

int InfoPane::FontHeight(int height) const
{
    return std::max(std::min(height, kLeastFontHeight), Scaled(height));
}

// The width follows the height as written, so a font kept at the least height keeps its shape.
void InfoPane::SetFont(int width, int height, bool bold, Color colour)
{
    const int written = FontHeight(height);
    const int across = std::max(1, static_cast<int>(std::lround(width * written / double(height))));
    printer.style.font.SetLook(across, written, bold, colour);
}

void InfoPane::SetLineHeight(int height, int fontHeight)
{
    const double apart = height * FontHeight(fontHeight) / double(fontHeight);
    printer.lineHeight = std::max(Scaled(height), static_cast<int>(std::lround(apart)));
}

void InfoPane::WritePrefixed(const std::string& prefix, const std::string& text, bool wrapped)
{
    if (StrUtil::IsBlank(text)) {
        return;
    }
    // Texts that hold line breaks (the game dates) are written as one line of the pane.
    const std::string line = prefix + TextFileUtil::AsOneLine(text);
    if (wrapped) {
        WriteWrapped(line);
    } else {
        WriteOneLine(line);
    }
}

// In the pane itself a long line takes what room is spare, and as many rows as are left there
// when the lines do not all fit; its last row then gives up characters to the count.
void InfoPane::WriteWrapped(const std::string& line)
{
    const int height = printer.lineHeight;
    const int spareRows = measuring_ || height < 1 ? 0 : spare_ / height;
    const int most = std::min(kRowsOfALongLine + spareRows, printer.RowsWithRoom());
    LinePrinter::WrappedRows cut = printer.CutWrapped(line, most, !measuring_);
    const int extra = static_cast<int>(cut.rows.size()) - kRowsOfALongLine;
    if (extra > 0 && height > 0) {
        spare_ -= extra * height;
    }
    if (cut.more > 0 && !cut.rows.empty()) {
        std::string& last = cut.rows.back();
        last = BoardSideTexts::WithLinesLeftOut(last, cut.more, *printer.area.painter,
                                                printer.style.font,
                                                printer.CurrentLine().rect.Width());
        rowsLeftOut_ += cut.more;
    }
    printer.WriteRows(cut.rows);
}

// A line wider than the pane would be cut at its right edge: the lines are written smaller.
void InfoPane::WriteOneLine(const std::string& line)
{
    const int width = printer.area.painter->TextWidth(line, printer.style.font);
    widest_ = std::max(widest_, width);
    if (width > printer.area.rect.Width()) {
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
        const double step = std::min(kStepDown, static_cast<double>(room) / needed);
        scale_ = std::max(kSmallestScale, scale_ * step);
        needed = WriteAll(true);
    }
    allShown_ = needed <= room && !tooWide_;
    spare_ = std::max(0, room - needed);
    WriteAll(false);
    spare_ = 0;
    FitWindow();
}

// The canvas holds one pixel more each way than the window: a pane w pixels wide writes in
// w - 2 margins + 1.
PixelSize InfoPane::LeastSize(int width)
{
    if (!IsReady()) {
        return {};
    }
    const double scale = scale_;
    const uint8_t result = resultFlag;
    const LinePrinter written = printer;
    scale_ = kSmallestScale;
    if (resultAppears_) {
        resultFlag = 1;
    }
    const int needed = WriteAll(true, std::max(1, width - 2 * kMargin + 1));
    const PixelSize least{widest_ + 2 * kMargin - 1, needed + 2 * kMargin - 1};
    scale_ = scale;
    resultFlag = result;
    printer = written;
    return least;
}

void InfoPane::KeepLinesInWindow(SkinDialog& dialog, PixelSize least)
{
    room_.Attach(dialog, Id(), least);
    FitWindow();
}

// Before the pane is first drawn, the window keeps the least it was given.
void InfoPane::FitWindow()
{
    room_.Keep([this](int width) { return LeastSize(width); });
}

// The open area lies below the canvas, where nothing shows: a line is as wide there as in the
// canvas, so it wraps alike, unless another width is asked for.
int InfoPane::WriteAll(bool open, int openWidth)
{
    printer.area.painter = canvas.painter;
    printer.area.rect = canvas.Inset(kMargin, kMargin).rect;
    if (open) {
        printer.area.rect.top = canvas.rect.bottom + kMargin;
        printer.area.rect.bottom = printer.area.rect.top + kOpenHeight;
        if (openWidth > 0) {
            printer.area.rect.right = printer.area.rect.left + openWidth - 1;
        }
    } else {
        canvas.Fill(background);
    }
    printer.SetDefaults();
    printer.Home();
    measuring_ = open;
    tooWide_ = false;
    widest_ = 0;
    if (!open) {
        rowsLeftOut_ = 0;
    }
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
    SetLineHeight(lineHeight, kPositionFont[1]);
    SetFont(kPositionFont[0], kPositionFont[1], false, firstText);
    DrawPositionBlock();
    if (details && controller != nullptr) {
        DrawDetails();
    }
}

void InfoPane::DrawDetails()
{
    const BoardDisplaySettings defaults;
    const BoardDisplaySettings& s = settings != nullptr ? *settings : defaults;
    const Position& position = controller->position;
    const Orientation link = controller->LinkOrientation();
    printer.y += Scaled(kDetailsGap);
    SetLineHeight(kDetailsLineHeight, kDetailsFont[1]);
    SetFont(kDetailsFont[0], kDetailsFont[1], false, secondText);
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
    if (record == nullptr) {
        return;
    }
    const GameInfo& game = record->game;
    SetLineHeight(lineHeight, kRecordFont[1]);
    SetFont(kRecordFont[0], kRecordFont[1], true, firstText);
    WritePrefixed("", game.dates.DisplayText(), true);
    WritePrefixed("", game.place.name, true);
    WritePrefixed("", game.title, true);
    WritePrefixed("", game.event.DisplayText(false), true);
    WritePrefixed("", record->problem->KindText(), true);
    WritePrefixed("", record->problem->LevelText(), true);
    WritePrefixed("黒 ", game.black.DisplayText(false), false);
    WritePrefixed("白 ", game.white.DisplayText(false), false);
    if (game.rules.setup.white.IsEmpty()) {
        WritePrefixed("", game.rules.HandicapKomiText(), false);
    }
    printer.style.font.color = secondText;
    DrawPositionBlock();
    SetFont(kResultFont[0], kResultFont[1], true, thirdText);
    if (resultFlag) {
        WritePrefixed("", game.result.DisplayText(), true);
        WritePrefixed("", game.note, true);
    }
    SetFont(kResultFont[0], kResultFont[1], true, fourthText);
    for (const std::string& line : extraLines) {
        WriteOneLine(line);
    }
}

void InfoPane::OnPaint()
{
    if (!IsReady()) {
        EnsureOffscreen();
        Redraw();
    }
    CanvasWnd::OnPaint();
}

void InfoPane::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Redraw();
    InvalidateAll();
}
