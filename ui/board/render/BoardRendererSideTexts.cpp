#include "model/rules/Orientation.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/board/render/BoardTextStyle.h"

// The explanation lines beside the board, drawn in the rows the geometry keeps for them.

namespace {

// Pixels of a row above and below its text.
constexpr int kRowTextGap = 4;

}  // namespace

void BoardRenderer::BuildSideTexts()
{
    BoardSideTexts::Build(*scene, *lines);
}

int BoardRenderer::SideTextPlacement() const
{
    return BoardSideTexts::PreferredPlacement(*scene);
}

void BoardRenderer::DrawSideTexts()
{
    const int k = lines->GetCount();
    if (k == 0) {
        return;
    }
    // The geometry placed the rows when it was laid out; a scene whose lines changed since
    // then gets them at the edge its settings ask for.
    const bool laidOut = geometry->sideTextRows == k;
    const Rect band =
        laidOut ? geometry->sideTextArea
                : geometry->SideTextBand(SideTextPlacement() == BoardDisplaySettings::kPlaceTop, k);
    if (band.Height() < 1) {
        return;  // no room for a single line
    }
    // Rows keep their height; lines beyond the drawing fall outside it.
    const int h = BoardSideTexts::kRowHeight;
    for (int i = 1; i <= k; ++i) {
        const Rect row =
            laidOut ? geometry->SideTextRow(i)
                    : Rect{band.left, band.top + (i - 1) * h, band.right, band.top + i * h - 1};
        if (row.Height() >= 1 && row.top >= 0 && row.bottom < target.rect.Height()) {
            DrawSideTextRow(Area(row), (*lines)[i]);
        }
    }
}

void BoardRenderer::DrawSideTextRow(const CellPainter& row, const std::string& line)
{
    const BoardDisplaySettings& s = Settings();
    std::string text = s.userOrientation.RewriteDirectionWords(line);
    DirectionWords::ToKanji(text);
    Color white;
    white.Set(255, 255, 255);
    CellPainter lightened = row;
    if (s.explanationTint) {
        lightened.rect.bottom -= 1;
        lightened.Tint(white, 0.5);
    } else {
        lightened.DiagonalDots(white, 4);
    }
    // The font fills the row but for a few pixels: 26 pixels high in a row of 30.
    const int height = row.rect.Height() - kRowTextGap;
    const BoardTextStyle style =
        BoardTextStyle::LeftAligned(height / 2, height, s.explanationColour);
    CellPainter(row).DrawTextWith(text, style.font, style.placement);
}
