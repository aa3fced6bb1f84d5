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
    // The lines that found no row are the last ones: the last line written says how many.
    const int shown = static_cast<int>(rows.size());
    for (int i = 1; i <= shown; ++i) {
        written.push_back(
            WrittenLine{rows[static_cast<size_t>(i - 1)], broken[i], i == shown ? k - shown : 0});
    }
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
    const FontStyle font = BoardSideTexts::Font(s.explanationColour);
    const BoardTextStyle style =
        BoardTextStyle::LeftAligned(font.width, font.height, s.explanationColour);
    const std::string text =
        leftOut > 0 ? WithLinesLeftOut(line, leftOut, style.font, row.rect.Width()) : line;
    CellPainter(row).DrawTextWith(text, style.font, style.placement);
}

// A line too long for its row is narrowed to fit it: the line gives up its last characters
// instead, so that the count of the lines left out keeps the rows' font.
std::string BoardRenderer::WithLinesLeftOut(const std::string& line, int leftOut,
                                            const FontStyle& font, int width) const
{
    std::string text = BoardSideTexts::WithLinesLeftOut(line, leftOut);
    if (target.painter == nullptr) {
        return text;
    }
    const std::vector<int> ends = Painter::CharacterEnds(line);
    for (size_t kept = ends.size(); kept > 0 && target.painter->TextWidth(text, font) >= width;
         --kept) {
        const size_t bytes = kept > 1 ? static_cast<size_t>(ends[kept - 2]) : 0;
        text = BoardSideTexts::WithLinesLeftOut(line.substr(0, bytes), leftOut);
    }
    return text;
}
