#include "ui/board/render/PointPainter.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/StrUtil.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardTextStyle.h"
#include "ui/board/stones/StoneWorkPair.h"
#include "ui/draw/Painter.h"

namespace {

constexpr int kBlack = 1;
constexpr int kWhite = 2;
// Stones from this size on get the lighter number font.
constexpr int kLargeStone = 100;
// Stones below this size give their text no inner margin.
constexpr int kSmallStone = 20;
// A coloured number stays readable on a stone when its brightness differs this much.
constexpr double kReadableContrast = 80.0;

double Brightness(Color c)
{
    return 0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue();
}

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

// Whether a text in the colour reads on a stone of the display colour (0: no stone).
bool ReadsOnStone(Color colour, int displayColour)
{
    if (displayColour != kBlack && displayColour != kWhite) {
        return true;
    }
    const double stone = displayColour == kBlack ? 0.0 : 255.0;
    return std::abs(Brightness(colour) - stone) >= kReadableContrast;
}

// The colour of a plain text on a stone: white on black, black on white.
Color PlainOnStone(int displayColour)
{
    return displayColour == kBlack ? Rgb3(255, 255, 255) : Rgb3(0, 0, 0);
}

}  // namespace

PointPainter::PointPainter(const CellPainter& cellTarget, const StoneWorkPair* stonePair,
                           const BoardScene* boardScene, const PointCell* pointCell)
    : target(cellTarget), pair(stonePair), scene(boardScene), cell(pointCell)
{
}

const BoardDisplaySettings& PointPainter::Settings() const
{
    return scene->Settings();
}

bool PointPainter::HasBitmapStones() const
{
    return pair != nullptr && pair->stoneSize > 0;
}

int PointPainter::StoneSide() const
{
    // Without prepared pictures (an empty bitmap folder) the stones are drawn at the cell size
    // instead of vanishing.
    return HasBitmapStones() ? pair->stoneSize : target.rect.Width();
}

void PointPainter::Draw()
{
    if (cell == nullptr || scene == nullptr || !cell->HasContent(false)) {
        return;
    }
    const BoardDisplaySettings& s = Settings();
    const int a = StoneSide();
    const CellPainter stoneRect = target.CenterSize(a, a);
    const CellPainter textRect = TextRect(a);
    const bool hasStone = cell->HasStone(false);
    const bool numbered = hasStone && cell->info.number > 0 && s.showMoveNumbers;
    const bool lastMove = s.showLastMove && cell->flags.lastMove;
    // The colour of the stone drawn on the point (0: none).
    int shownStone = 0;
    if (hasStone) {
        const int displayColour = s.userOrientation.TransformColour(cell->info.stone);
        if (s.drawStones) {
            shownStone = displayColour;
            DrawStone(displayColour, stoneRect);
        }
        if (numbered) {
            DrawNumber(displayColour, a, textRect, lastMove);
        }
    }
    if (!hasStone && s.showCandidates && cell->annotation.IsCandidate()) {
        DrawCandidate(a, textRect);
    }
    if (cell->mark.IsSet() && !markOverLines) {
        DrawMark(a, textRect);
    }
    // A numbered last move is told by its number's colour: a mark over it would hide it.
    if (lastMove && !numbered) {
        DrawLastMoveMark(a, textRect, shownStone);
    }
    if (!hasStone && s.markRotatedLinks && cell->annotation.link.IsRotated()) {
        DrawLinkMark(a, textRect);
    }
}

CellPainter PointPainter::TextRect(int a) const
{
    // Tiny stones (a page previewed small) keep their whole side for the text.
    const int inset = a >= kSmallStone ? 2 : 0;
    return target.CenterSize(a, a).Inset(inset, inset);
}

void PointPainter::DrawMarkAlone()
{
    if (cell != nullptr && scene != nullptr && cell->mark.IsSet()) {
        const int a = StoneSide();
        DrawMark(a, TextRect(a));
    }
}

void PointPainter::DrawStone(int colour, const CellPainter& stoneRect)
{
    if (colour != kBlack && colour != kWhite) {
        return;
    }
    if (Settings().bitmapStones && HasBitmapStones()) {
        DrawBitmapStone(colour, stoneRect);
    } else {
        DrawDrawnStone(colour, stoneRect);
    }
}

void PointPainter::DrawDrawnStone(int colour, const CellPainter& stoneRect)
{
    CellPainter area = stoneRect;
    const Color fill = colour == kBlack ? Rgb3(0, 0, 0) : Rgb3(255, 255, 255);
    if (Settings().hatchedStones) {
        area.HatchedDisc(fill);
    } else {
        area.Disc(fill);
    }
    if (colour == kWhite) {
        area.Circle(Rgb3(0, 0, 0));
    }
}

void PointPainter::DrawBitmapStone(int colour, const CellPainter& stoneRect)
{
    CellPainter area = stoneRect;
    // The whole picture: its last row and column hold the rim of the stone's shadow.
    const int s = pair->stoneSize;
    const OffscreenBitmap& mask = colour == kBlack ? pair->BlackMask() : pair->WhiteMask();
    const OffscreenBitmap& image = colour == kBlack ? pair->BlackImage() : pair->WhiteImage();
    const int mode = scene->printing ? Settings().printStoneMode : 1;
    if (mode == 1) {
        area.BlitFrom(mask.DC(), s, s, Rop::SrcAnd);
        area.BlitFrom(image.DC(), s, s, Rop::SrcInvert);
    } else if (mode == 2) {
        area.BlitFrom(image.DC(), s, s, Rop::SrcCopy);
    } else if (mode == 3) {
        area.CopyMasked(mask.DC(), image.DC(), 0, 0, s, s);
    }
}

void PointPainter::DrawNumber(int displayColour, int a, const CellPainter& textRect, bool lastMove)
{
    // The last move's number is written in the last-move colour where that reads on the
    // stone, else in bold.
    Color colour = PlainOnStone(displayColour);
    int weight = 0;
    if (lastMove) {
        const Color marked = LastMoveColour();
        if (ReadsOnStone(marked, displayColour)) {
            colour = marked;
        } else {
            weight = FontStyle::kBold;
        }
    }
    const double m = Settings().numberScale * a;
    // A page's stones are large in pixels on paper and small in its preview: both take the
    // proportion of large stones, so that the numbers shrink with the stones.
    const bool large = a >= kLargeStone || scene->page;
    const int width = static_cast<int>(m * (large ? 0.3 : 0.5));
    const int height = static_cast<int>(m * (large ? 0.7 : 0.9));
    Write(textRect, StrUtil::FromInt(cell->info.number),
          BoardTextStyle::Centred(width, height, weight, colour));
}

Color PointPainter::LastMoveColour() const
{
    const BoardDisplaySettings& s = Settings();
    if (s.lastMoveColourByEvaluation) {
        const int code = scene->GetPosition().lastMoveCell.annotation.a.code;
        return scene->labels->moveEvaluations.ItemByCode(code).colour;
    }
    return s.lastMoveColour;
}

void PointPainter::DrawCandidate(int a, const CellPainter& textRect)
{
    const Color colour = scene->labels->moveEvaluations.ItemByCode(cell->annotation.a.code).colour;
    if (!Settings().candidateLabelStyle) {
        Write(textRect, "◇", BoardTextStyle::Centred(a, a, 0, colour));
        return;
    }
    const bool flagged = cell->annotation.mainLine;
    const int b = flagged ? a : static_cast<int>(a * 0.8);
    BoardTextStyle style =
        BoardTextStyle::Centred(static_cast<int>(b * 0.45), b, FontStyle::kBold, colour);
    style.font.width = FullWidthMarkWidth(style.font);
    Write(textRect, flagged ? "◇" : "○", style);
}

// A font's width is that of its half-width characters, so a full-width mark comes out twice
// as wide. A bold face made from a regular one has wider half-width characters than that face
// has, and asked for by them it draws its full-width characters narrower than twice the width:
// the candidate's ○ became an upright oval. The regular face's half-width characters are the
// measure, with the width the bold face asks for scaled to its own.
int PointPainter::FullWidthMarkWidth(const FontStyle& font) const
{
    Painter* painter = target.painter;
    if (painter == nullptr || font.weight == 0) {
        return font.width;
    }
    FontStyle natural = font;
    natural.width = 0;
    const int bold = painter->TextWidth("x", natural);
    natural.weight = 0;
    const int regular = painter->TextWidth("x", natural);
    if (bold <= 0 || regular <= 0) {
        return font.width;
    }
    return std::max(1, static_cast<int>(std::lround(font.width * double(bold) / regular)));
}

void PointPainter::DrawMark(int a, const CellPainter& textRect)
{
    Color colour;
    colour.value = static_cast<uint32_t>(cell->mark.colour);
    const CellPainter rows = textRect.RowSpan(0, static_cast<int>(a * 0.8), true);
    Write(rows, cell->mark.text,
          BoardTextStyle::Centred(static_cast<int>(a * 0.5), static_cast<int>(a * 0.9), 0, colour));
}

void PointPainter::DrawLastMoveMark(int a, const CellPainter& textRect, int stoneColour)
{
    const BoardDisplaySettings& s = Settings();
    // A mark that would vanish on its stone (a black mark, the colour of a missing evaluation,
    // on a black stone) takes the stone's plain text colour.
    Color colour = LastMoveColour();
    if (!ReadsOnStone(colour, stoneColour)) {
        colour = PlainOnStone(stoneColour);
    }
    const double m = s.lastMoveScale * a;
    Write(
        textRect, s.lastMoveMark,
        BoardTextStyle::Centred(static_cast<int>(m * 0.5 - 4), static_cast<int>(m - 4), 0, colour));
}

void PointPainter::DrawLinkMark(int a, const CellPainter& textRect)
{
    Write(textRect, "●",
          BoardTextStyle::Centred(static_cast<int>(a * 0.2), static_cast<int>(a * 0.4), 0,
                                  Rgb3(255, 0, 255)));
}

void PointPainter::Write(const CellPainter& area, const std::string& text,
                         const BoardTextStyle& style)
{
    CellPainter painter = area;
    painter.DrawTextWith(text, style.font, style.placement);
}
