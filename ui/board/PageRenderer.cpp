/*
 * Lays out a page with the board on one part and texts on the other. The board part goes through
 * geometry, stone preparation and the board renderer, in that order. The text part is a stack:
 * titles, overlap notes, evaluation and header, where each block but the last returns the height
 * it took and the next starts below it. Sizes are derived from the pixel widths, so a small
 * preview and a fine print keep the same proportions.
 */
#include "ui/board/PageRenderer.h"

#include <string>
#include <vector>

#include "foundation/files/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/PointCell.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/BoardRenderer.h"
#include "ui/board/BoardScene.h"
#include "ui/board/PointPainter.h"
#include "ui/board/StoneBitmaps.h"
#include "ui/controls/FixedGrid.h"
#include "ui/draw/LinePrinter.h"

namespace {

// A block narrower or lower than this is skipped. It also keeps c, a thirtieth of the width, at 1
// or more; at 0 the fonts and lines would have no height.
constexpr int kMinimumBlock = 50;

// The result may be null and is passed on as it is. Read it after `PrepareStones`, which may
// change what the scene holds.
const StoneWorkPair* PairOf(const BoardScene& scene)
{
    return scene.stones != nullptr ? &scene.stones->pair : nullptr;
}

// The line printer of the evaluation and header blocks: the area inset by c = width / 30 at
// the sides, a font of 0.4c x c and lines of 1.5c.
void SetUpBlockPrinter(LinePrinter& printer, const CellPainter& area)
{
    // A width of 600 gives c = 20: a font of 8 x 20 in lines of 30.
    const int c = area.rect.Width() / 30;
    printer.area = area.Inset(c, 0);
    // The copied area still refers to the page's style, so it is pointed at the printer's own. The
    // printer must therefore stay where it is: a copy would go on using the style of the first.
    printer.area.style = &printer.style;
    printer.Home();
    printer.SetDefaults();
    printer.style.font.width = static_cast<int>(0.4 * c);
    printer.style.font.height = c;
    printer.style.font.weight = 0;
    printer.style.font.color.Set(0, 0, 0);
    printer.lineHeight = static_cast<int>(1.5 * c);
}

bool TooSmallForBlock(const CellPainter& area)
{
    return area.rect.Width() < kMinimumBlock || area.rect.Height() < kMinimumBlock;
}

}  // namespace

PageRenderer::PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene)
    : page(pagePainter), scene(boardScene)
{
}

CellPainter PageRenderer::BoardHalf() const
{
    const int w = page.rect.Width();
    const int h = page.rect.Height();
    // An upright page gives the board a top part as high as the page is wide; otherwise it gets a
    // left part as wide as the page is high. `TextHalf` takes the rest: of 2100 x 2970 pixels, the
    // lower 870 rows.
    return IsPortrait() ? page.RowSpan(0, w - 1, true) : page.ColumnSpan(0, h - 1, true);
}

CellPainter PageRenderer::TextHalf() const
{
    const int w = page.rect.Width();
    const int h = page.rect.Height();
    return IsPortrait() ? page.RowSpan(w, h, true) : page.ColumnSpan(h, w, true);
}

CellPainter PageRenderer::BoardArea(const CellPainter& half)
{
    const int d = half.rect.Width() / 35;
    return half.Inset(d, d);
}

CellPainter PageRenderer::TextArea(const CellPainter& half)
{
    // The same side inset as the board has, so on an upright page text and board line up; there is
    // none above or below.
    return half.Inset(half.rect.Width() / 35, 0);
}

void PageRenderer::LayoutPage()
{
    // A page scaled to nothing (a scale of 0 % or less) or a printer without a page has no
    // pixel to lay out.
    if (scene == nullptr || page.rect.Width() < 2 || page.rect.Height() < 2) {
        return;
    }
    DrawBoardHalf(BoardHalf());
    DrawTextHalf(TextHalf());
}

void PageRenderer::DrawBoardHalf(const CellPainter& half)
{
    const CellPainter board = BoardArea(half);
    if (board.rect.Width() < 1 || board.rect.Height() < 1) {
        return;
    }
    BoardGeometry geometry;
    geometry.Layout(board.rect, *scene);
    // The stones are made for the cell size, so this needs the finished layout, and it must
    // precede `PairOf` below.
    scene->PrepareStones(geometry.CellSize());
    BoardRenderer renderer(board);
    renderer.pair = PairOf(*scene);
    renderer.scene = scene;
    renderer.geometry = &geometry;
    renderer.Render();
}

void PageRenderer::DrawTextHalf(const CellPainter& half)
{
    const CellPainter area = TextArea(half);
    const int h = half.rect.Height();
    if (area.rect.Width() < 1 || h < 1) {
        return;
    }
    // `y` is the running height used so far, counted from the top of the area. A block that writes
    // nothing returns 0 and leaves its place to the next.
    int y = DrawTitles(area.RowSpan(0, h, true));
    y += DrawOverlapNotes(area.RowSpan(y, h, true));
    if (scene->printEvaluation) {
        y += DrawEvaluation(area.RowSpan(y, h, true));
    }
    if (scene->printHeader) {
        DrawHeader(area.RowSpan(y, h, true));
    }
}

int PageRenderer::DrawTitles(const CellPainter& area)
{
    std::vector<std::string> titles;
    for (const std::string* text : {&scene->firstText, &scene->lastText}) {
        if (!StrUtil::IsBlank(*text)) {
            titles.push_back(TextFileUtil::AsOneLine(*text));
        }
    }
    if (titles.empty() || TooSmallForBlock(area)) {
        return 0;
    }
    LinePrinter printer;
    SetUpBlockPrinter(printer, area);
    const int c = area.rect.Width() / 30;
    // Replaces the look set by `SetUpBlockPrinter`: c = 20 gives 12 x 28 bold in lines of 40.
    printer.style.font.width = static_cast<int>(0.6 * c);
    printer.style.font.height = static_cast<int>(1.4 * c);
    printer.style.font.weight = FontStyle::kBold;
    printer.lineHeight = 2 * c;
    for (const std::string& title : titles) {
        printer.WriteWrapped(title);
    }
    return printer.y;
}

int PageRenderer::DrawOverlapNotes(const CellPainter& area)
{
    const int a = NoteHeight();
    const int b = NoteStoneSize();
    // A page under 25 pixels, or a text area narrower than one note, has no room for a note.
    if (a < 1 || b < 1 || area.rect.Width() < 3 * b) {
        return 0;
    }
    FixedGrid grid;
    grid.area = area.rect;
    // A note is three stone sizes wide: the stone at the left and its coordinates beside it.
    grid.cellSize.Set(3 * b, a);
    const OverlapList& overlaps = scene->GetPosition().overlaps;
    const int n = overlaps.GetCount();
    for (int i = 1; i <= n; ++i) {
        Rect cell = grid.CellRectOfIndex(i);
        cell.Offset(-1, -1);  // the grid counts pixels from 1
        DrawNote(area.SubRect(cell), i, b);
    }
    // The end of the last note plus half a note's height as a gap before the next block.
    return static_cast<int>(grid.CellRectOfIndex(n).bottom + 0.5 * a);
}

void PageRenderer::DrawNote(const CellPainter& cell, int index, int b)
{
    const OverlapEntry& entry = scene->GetPosition().overlaps[index];
    // A temporary cell holding just a colour and a number lets `PointPainter` draw the stone as it
    // does for the board.
    PointCell point;
    point.Clear();
    point.info.stone = entry.colour;
    point.info.number = entry.number;
    PointPainter(cell.SubRectAt(1, 1, b, b), PairOf(*scene), scene, &point).Draw();
    // Without a style there is no font to start from; the stone is already drawn, and only the
    // coordinates are left out.
    if (cell.style == nullptr) {
        return;
    }
    // The coordinates are sized to the note, beside the stone: a fixed screen font would be a
    // speck on a 600 dpi page and would not fit a note on a small preview.
    FontStyle font = cell.style->font;
    font.color.Set(0, 0, 0);
    font.height = b / 2;
    // Multiplies before dividing to lose less in whole numbers: a stone size of 28 gives a font 14
    // high and 6 wide.
    font.width = font.height * 3 / 7;
    TextPlacement placement = cell.style->placement;
    placement.Set(TextPlacement::kCentre, TextPlacement::kLeft, TextPlacement::kOneLine);
    cell.SubRectAt(static_cast<int>(1.3 * b), 1, 3 * b, b)
        .DrawTextWith(entry.move.JapaneseText(), font, placement);
}

int PageRenderer::DrawEvaluation(const CellPainter& area)
{
    if (TooSmallForBlock(area)) {
        return 0;
    }
    LinePrinter printer;
    SetUpBlockPrinter(printer, area);
    const Position& position = scene->GetPosition();
    const int code = position.note.evaluation;
    // Unlike the side texts, the print does not fall back on the default evaluation: a code of 0
    // writes no label.
    if (code > 0) {
        printer.WriteWrapped(scene->labels->positionEvaluations.ItemByCode(code).label);
    }
    if (!position.note.comment.empty()) {
        // The comment's own line breaks are removed first, so it wraps by the width of the page
        // alone.
        printer.WriteWrapped(TextFileUtil::AsOneLine(position.note.comment));
    }
    return printer.y;
}

int PageRenderer::DrawHeader(const CellPainter& area)
{
    if (TooSmallForBlock(area)) {
        return 0;
    }
    LinePrinter printer;
    SetUpBlockPrinter(printer, area);
    // `scene->info` must be set whenever the header is to be printed.
    const GameInfo& game = *scene->info;
    const std::string lines[] = {
        PrefixedText("日時: ", TextFileUtil::AsOneLine(game.dates.DisplayText())),
        PrefixedText("棋戦: ", game.event.name),
        PrefixedText("先番: ", game.black.DisplayText(false)),
        PrefixedText("後番: ", game.white.DisplayText(false)),
        PrefixedText("結果: ", game.result.DisplayText()),
        PrefixedText("備考: ", TextFileUtil::AsOneLine(game.note)),
    };
    for (const std::string& line : lines) {
        printer.WriteWrapped(line);
    }
    // The header is the last block, and `DrawTextHalf` does not use its height.
    return 0;
}

std::string PageRenderer::PrefixedText(const std::string& prefix, const std::string& value)
{
    // A missing value gives an empty string, so its caption is not printed alone.
    return value.empty() ? std::string() : prefix + value;
}
