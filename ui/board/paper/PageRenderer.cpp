#include "ui/board/paper/PageRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/rules/PointCell.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/PointPainter.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/draw/TextDrawer.h"

namespace {

const StoneWorkPair* PairOf(const BoardScene& scene)
{
    return scene.stones != nullptr ? &scene.stones->pair : nullptr;
}

bool IsPortrait(const Rect& page)
{
    return page.Width() < page.Height();
}

}  // namespace

PageRenderer::PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene)
    : PageRenderer(pagePainter, boardScene, pagePainter.rect)
{
}

PageRenderer::PageRenderer(const CellPainter& pagePainter, BoardScene* boardScene,
                           const Rect& paperPage)
    : page(pagePainter), scene(boardScene), paper(paperPage)
{
}

Rect PageRenderer::PaperPage(const Point& size, int scalePercent)
{
    const double s = scalePercent * 0.01;
    Rect r;
    r.Init(0, 0, size.x, size.y);
    r.right = static_cast<int>(r.right * s);
    r.bottom = static_cast<int>(r.bottom * s);
    return r;
}

Rect PageRenderer::BoardHalfOf(const Rect& page)
{
    const int w = page.Width();
    const int h = page.Height();
    Rect half = IsPortrait(page) ? page.RowBand(0, w - 1) : page.ColumnBand(0, h - 1);
    half.Intersect(page);
    return half;
}

Rect PageRenderer::TextHalfOf(const Rect& page)
{
    const int w = page.Width();
    const int h = page.Height();
    Rect half = IsPortrait(page) ? page.RowBand(w, h) : page.ColumnBand(h, w);
    half.Intersect(page);
    return half;
}

CellPainter PageRenderer::BoardHalf() const
{
    return CellPainter(page.painter, page.style, BoardHalfOf(page.rect));
}

CellPainter PageRenderer::TextHalf() const
{
    return CellPainter(page.painter, page.style, TextHalfOf(page.rect));
}

CellPainter PageRenderer::BoardArea(const CellPainter& half)
{
    const int d = half.rect.Width() / 35;
    return half.Inset(d, d);
}

CellPainter PageRenderer::TextArea(const CellPainter& half)
{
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
    if (area.rect.Width() < 1 || half.rect.Height() < 1) {
        return;
    }
    const PageTextLayout layout = LayOutTextHalf();
    for (const PageTextLayout::Line& line : layout.lines) {
        DrawLine(area, line);
    }
    for (const PageTextLayout::Note& note : layout.notes) {
        DrawNote(area, note);
    }
}

PageTextLayout PageRenderer::LayOutTextHalf() const
{
    const Rect half = TextHalfOf(paper);
    const Rect area = TextArea(CellPainter(nullptr, half)).rect;
    return PageTextLayout::Fit(*scene, paper.MinSide(), Point{area.Width(), half.Height()});
}

int PageRenderer::NoteHeight() const
{
    return PageTextLayout::NoteHeight(paper.MinSide(), PageTextLayout::kFullSize);
}

int PageRenderer::NoteStoneSize() const
{
    return PageTextLayout::NoteStoneSize(paper.MinSide(), PageTextLayout::kFullSize);
}

double PageRenderer::Scale() const
{
    return paper.Width() > 0 ? static_cast<double>(page.rect.Width()) / paper.Width() : 1.0;
}

// Neighbouring rectangles of the paper stay neighbours on the page: each edge is scaled and
// rounded on its own.
Rect PageRenderer::ToPage(const Rect& onPaper) const
{
    const double f = Scale();
    const auto at = [f](int v) { return static_cast<int>(std::lround(v * f)); };
    Rect r;
    r.Set(at(onPaper.left), at(onPaper.top), at(onPaper.right + 1) - 1, at(onPaper.bottom + 1) - 1);
    return r;
}

// A preview at a small zoom scales a line's band below the height under which the text drawer
// writes nothing, while its font still has a pixel or more: the band grows (downward for a line
// written at its top, both ways for one centred in it) so that the line shows where the paper
// prints it.
Rect PageRenderer::TextBox(const Rect& band, bool centred)
{
    const int missing = TextDrawer::kMinHeight - band.Height();
    if (missing <= 0) {
        return band;
    }
    Rect r = band;
    r.top -= centred ? missing / 2 : 0;
    r.bottom = r.top + TextDrawer::kMinHeight - 1;
    return r;
}

FontStyle PageRenderer::ToPage(const FontStyle& onPaper) const
{
    const double f = Scale();
    FontStyle font = onPaper;
    font.height = std::max(1, static_cast<int>(std::lround(onPaper.height * f)));
    font.width = std::max(1, static_cast<int>(std::lround(onPaper.width * f)));
    return font;
}

// A line at its top-left corner, narrowed to its band should the page's font come out wider
// than the paper's; a line with tabs piece by piece, each where the paper has it. A bold line is
// drawn as the regular face written again a pixel to the right, up to a twenty-fourth of its
// height (the strength of a synthesized bold face): the desktop gives a bold face without a bold
// design its weight only while the letters are small, so that a title would be bold in the
// preview and regular on a 600 dpi page.
void PageRenderer::DrawLine(const CellPainter& area, const PageTextLayout::Line& line) const
{
    TextPlacement placement;
    placement.Enable();
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kNarrowed);
    FontStyle font = ToPage(line.font);
    int strokes = 1;
    if (font.weight >= FontStyle::kBold) {
        font.weight = 0;
        strokes += std::max(1, static_cast<int>(std::lround(font.height / 24.0)));
    }
    size_t from = 0;
    for (size_t piece = 0; from <= line.text.size(); ++piece) {
        const size_t tab = std::min(line.text.find('\t', from), line.text.size());
        const std::string text = line.text.substr(from, tab - from);
        from = tab + 1;
        if (text.empty()) {
            continue;
        }
        Rect onPaper = line.band;
        if (piece < line.pieceStarts.size()) {
            onPaper.left += line.pieceStarts[piece];
        }
        const Rect box = TextBox(ToPage(onPaper), false);
        for (int dx = 0; dx < strokes; ++dx) {
            Rect shifted = box;
            shifted.Offset(dx, 0);
            area.SubRect(shifted).DrawTextWith(text, font, placement);
        }
    }
}

// A numbered stone, its square kept square on the page, and its coordinates narrowed to their
// room should the page's font come out wider than the paper's.
void PageRenderer::DrawNote(const CellPainter& area, const PageTextLayout::Note& note)
{
    const OverlapEntry& entry = scene->GetPosition().overlaps[note.entry];
    PointCell point;
    point.Clear();
    point.info.stone = entry.colour;
    point.info.number = entry.number;
    Rect stone = ToPage(note.stone);
    const int side = std::max(1, static_cast<int>(std::lround(note.stone.Width() * Scale())));
    stone.right = stone.left + side - 1;
    stone.bottom = stone.top + side - 1;
    PointPainter(area.SubRect(stone), PairOf(*scene), scene, &point).Draw();
    TextPlacement placement;
    placement.Enable();
    placement.Set(TextPlacement::kCentre, TextPlacement::kLeft, TextPlacement::kNarrowed);
    area.SubRect(TextBox(ToPage(note.coordinates), true))
        .DrawTextWith(entry.move.JapaneseText(), ToPage(note.font), placement);
}

std::string PageRenderer::PrefixedText(const std::string& prefix, const std::string& value)
{
    return value.empty() ? std::string() : prefix + value;
}
