#include <vector>

#include "model/rules/Orientation.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/board/render/BoardTextStyle.h"
#include "ui/draw/Painter.h"

// The explanation lines beside the board, drawn in the rows the geometry keeps for them.

void BoardRenderer::BuildSideTexts()
{
    BoardSideTexts::Build(*scene, *lines);
}

int BoardRenderer::SideTextPlacement() const
{
    return BoardSideTexts::PreferredPlacement(*scene);
}

void BoardRenderer::LayOutSideTexts()
{
    written.clear();
    if (lines->GetCount() == 0) {
        return;
    }
    const StringArray& broken = geometry->WrittenSideTexts(*lines, Settings().userOrientation);
    const int k = broken.GetCount();
    const std::vector<Rect> rows = SideTextRows(k);
    const int shown = static_cast<int>(rows.size());
    for (int i = 1; i <= shown; ++i) {
        written.push_back(WrittenLine{rows[static_cast<size_t>(i - 1)], broken[i], 0});
    }
    if (shown == 0 || shown == k) {
        return;
    }
    // The lines that found no row are the last ones: the last line written says how many.
    const int last = LineTellingLinesLeftOut(k);
    written.resize(static_cast<size_t>(last));
    written.back().leftOut = k - last;
}

// The count follows text, where the reader finds it: a last row that would hold nothing but
// the count (a blank line of the comment, or a line the count leaves no room for) gives it to
// the last row above with text when the count fits after that row's line; the blank rows
// between are then left out, and counted, with the others.
int BoardRenderer::LineTellingLinesLeftOut(int k) const
{
    const int shown = static_cast<int>(written.size());
    if (target.painter == nullptr) {
        return shown;
    }
    const FontStyle font = SideTextStyle().font;
    const WrittenLine& last = written.back();
    const std::string told = WithLinesLeftOut(last.text, k - shown, font, last.row.Width());
    const std::string sign = BoardSideTexts::WithLinesLeftOut("", k - shown);
    if (!BoardSideTexts::IsBlank(std::string_view(told).substr(0, told.size() - sign.size()))) {
        return shown;
    }
    int above = shown - 1;
    while (above >= 1 && BoardSideTexts::IsBlank(written[static_cast<size_t>(above - 1)].text)) {
        --above;
    }
    if (above < 1) {
        return shown;
    }
    const WrittenLine& line = written[static_cast<size_t>(above - 1)];
    const int width =
        target.painter->TextWidth(BoardSideTexts::WithLinesLeftOut(line.text, k - above), font);
    return width < line.row.Width() ? above : shown;
}

void BoardRenderer::DrawSideTexts()
{
    for (const WrittenLine& line : written) {
        DrawSideTextRow(Area(line.row), line.text, line.leftOut);
    }
}

std::vector<Rect> BoardRenderer::SideTextRows(int k) const
{
    std::vector<Rect> rows;
    const int h = BoardSideTexts::kRowHeight;
    // The geometry placed the rows when it was laid out; a scene whose lines changed since
    // then gets them at the edge its settings ask for.
    if (geometry->sideTextRows != k) {
        const bool top = SideTextPlacement() == BoardDisplaySettings::kPlaceTop;
        if (geometry->SideTextBand(top, 1).Height() < h) {
            return rows;
        }
        const int fit =
            geometry->MostLines(k, [this, top](int m) { return geometry->SideTextBand(top, m); });
        const Rect band = geometry->SideTextBand(top, fit);
        for (int i = 1; i <= fit; ++i) {
            rows.push_back(
                Rect{band.left, band.top + (i - 1) * h, band.right, band.top + i * h - 1});
        }
        return rows;
    }
    for (int i = 1; i <= k; ++i) {
        const Rect row = geometry->SideTextRow(i);
        if (row.Height() < 1 || row.top < 0 || row.bottom >= target.rect.Height()) {
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

BoardTextStyle BoardRenderer::SideTextStyle() const
{
    const BoardDisplaySettings& s = Settings();
    const FontStyle font = BoardSideTexts::Font(s.explanationColour);
    return BoardTextStyle::LeftAligned(font.width, font.height, s.explanationColour);
}

void BoardRenderer::DrawSideTextRow(const CellPainter& row, const std::string& line, int leftOut)
{
    const BoardDisplaySettings& s = Settings();
    Color white;
    white.Set(255, 255, 255);
    CellPainter lightened = row;
    if (s.explanationTint) {
        lightened.rect.bottom -= 1;
        lightened.Tint(white, 0.5);
    } else {
        lightened.DiagonalDots(white, 4);
    }
    const BoardTextStyle style = SideTextStyle();
    const std::string text =
        leftOut > 0 ? WithLinesLeftOut(line, leftOut, style.font, row.rect.Width()) : line;
    CellPainter(row).DrawTextWith(text, style.font, style.placement);
}

std::string BoardRenderer::WithLinesLeftOut(const std::string& line, int leftOut,
                                            const FontStyle& font, int width) const
{
    if (target.painter == nullptr) {
        return BoardSideTexts::WithLinesLeftOut(line, leftOut);
    }
    return BoardSideTexts::WithLinesLeftOut(line, leftOut, *target.painter, font, width);
}
