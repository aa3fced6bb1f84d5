#include "ui/board/paper/PageTextLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/files/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "model/info/GameInfo.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/controls/FixedGrid.h"
#include "ui/draw/CellStyle.h"
#include "ui/draw/Painter.h"

namespace {

constexpr int kMinimumBlock = 50;

// The lines of a comment as its writer broke them (CR LF, or a lone CR or LF), without the
// blank lines before the first and after the last; blank lines between them are kept.
std::vector<std::string> CommentLines(const std::string& comment)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < comment.size(); ++i) {
        const char byte = comment[i];
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += byte;
        }
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return !line.empty(); });
    lines.erase(lines.begin(), first);
    return lines;
}

// Lays the blocks of the text half out one below the other, at one size. Texts are measured on
// a bitmap of the layout's own, so that the paper and the preview, whatever devices they draw
// on, break their lines at the same characters.
class Builder {
public:
    Builder(const BoardScene& scene, int pageSide, const Point& area, PageTextLayout& out)
        : scene_(scene), side_(pageSide), area_(area), out_(out)
    {
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        CellStyle defaults;
        defaults.SetDefaults();
        base_ = defaults.font;
        base_.color.Set(0, 0, 0);
    }

    void Run()
    {
        int y = Titles(0);
        y = OverlapNotes(y);
        if (scene_.printEvaluation) {
            y = Evaluation(y);
        }
        if (scene_.printHeader) {
            y = Header(y);
        }
        out_.height = y;
    }

private:
    int Scaled(int v) const { return v * out_.percent / 100; }

    // A block gets no room in an area under 50 pixels wide or high from y; one with something
    // to write leaves the layout not whole then.
    bool NoRoomForBlock(int y, bool hasText)
    {
        const bool none = area_.x < kMinimumBlock || area_.y - y < kMinimumBlock;
        if (none && hasText) {
            out_.whole = false;
        }
        return none;
    }

    // The unit c of the evaluation and header blocks (and of the titles): their lines are
    // inset by c at the sides, written in a font of 0.4c x c, 1.5c apart.
    int BlockUnit() const { return Scaled(area_.x) / 30; }

    FontStyle BlockFont(int width, int height, int weight) const
    {
        FontStyle font = base_;
        font.width = width;
        font.height = height;
        font.weight = weight;
        return font;
    }

    int Titles(int y);
    int OverlapNotes(int y);
    int Evaluation(int y);
    int Header(int y);
    int Wrap(const std::string& text, const FontStyle& font, int inset, int lineHeight, int y);

    const BoardScene& scene_;
    const int side_;
    const Point area_;
    PageTextLayout& out_;
    OffscreenBitmap measure_;
    Painter painter_;
    FontStyle base_;
};

// The texts as a line printer writes them: each line takes as many characters as fit, the
// next line goes on after them, and writing stops where no further line fits in the area (the
// layout is then not whole). A line too narrow for one character still moves on by one.
int Builder::Wrap(const std::string& text, const FontStyle& font, int inset, int lineHeight, int y)
{
    const int width = area_.x - 2 * inset;
    painter_.Fonts().Select(font);
    std::string rest = text;
    while (!rest.empty()) {
        if (y < 0 || lineHeight < 1 || y + lineHeight > area_.y) {
            out_.whole = false;
            break;
        }
        const std::vector<int> ends = Painter::CharacterEnds(rest);
        const int fit = painter_.CharsThatFit(rest, width);
        if (fit > 0) {
            PageTextLayout::Line line;
            line.band.Set(inset, y, inset + width - 1, y + lineHeight - 1);
            line.text = rest.substr(0, ends[fit - 1]);
            line.font = font;
            out_.lines.push_back(line);
        }
        rest.erase(0, ends[std::max(fit, 1) - 1]);
        y += lineHeight;
    }
    painter_.Fonts().Release();
    return y;
}

// The figure's titles (a reference diagram's "参考図１"), one bold line each, blank ones left
// out.
int Builder::Titles(int y)
{
    std::vector<std::string> titles;
    for (const std::string* text : {&scene_.firstText, &scene_.lastText}) {
        if (!StrUtil::IsBlank(*text)) {
            titles.push_back(TextFileUtil::AsOneLine(*text));
        }
    }
    if (NoRoomForBlock(y, !titles.empty()) || titles.empty()) {
        return y;
    }
    const int c = BlockUnit();
    const FontStyle font =
        BlockFont(static_cast<int>(0.6 * c), static_cast<int>(1.4 * c), FontStyle::kBold);
    for (const std::string& title : titles) {
        y = Wrap(title, font, c, 2 * c, y);
    }
    return y;
}

// One note per move of the figure that fell on an occupied point, in cells of a x (at least
// 3b) filled row by row; below the last row half a note height is left free.
int Builder::OverlapNotes(int y)
{
    const int a = PageTextLayout::NoteHeight(side_, out_.percent);
    const int b = PageTextLayout::NoteStoneSize(side_, out_.percent);
    // A page under 25 pixels, or a text area narrower than one note, has no room for a note.
    if (a < 1 || b < 1 || area_.x < 3 * b) {
        return y;
    }
    // The coordinates are sized to the note, beside the stone: a fixed screen font would be a
    // speck on a 600 dpi page and would not fit a note on a small preview.
    FontStyle font = base_;
    font.height = b / 2;
    font.width = font.height * 3 / 7;
    const OverlapList& overlaps = scene_.GetPosition().overlaps;
    const int n = overlaps.GetCount();
    int longest = 0;
    for (int i = 1; i <= n; ++i) {
        longest = std::max(longest, painter_.TextWidth(overlaps[i].move.JapaneseText(), font));
    }
    // Every note keeps room for the longest coordinates of the list, and as much room after
    // them, before the next note's stone, as its own stone leaves before them.
    const int textLeft = static_cast<int>(1.3 * b);
    const int gap = textLeft - b;
    FixedGrid grid;
    grid.area.Set(1, 1, area_.x, std::max(1, area_.y));
    grid.cellSize.Set(std::max(3 * b, textLeft + longest + gap), a);
    for (int i = 1; i <= n; ++i) {
        Rect cell = grid.CellRectOfIndex(i);
        cell.Offset(-1, y - 1);  // the grid counts pixels from 1
        PageTextLayout::Note note;
        note.entry = i;
        note.stone.Set(cell.left + 1, cell.top + 1, cell.left + b, cell.top + b);
        note.coordinates.Set(cell.left + textLeft, cell.top + 1, cell.right + 1 - gap,
                             cell.top + b);
        note.font = font;
        out_.notes.push_back(note);
    }
    const int bottom = grid.CellRectOfIndex(n).bottom;
    if (n > 0 && y + bottom > area_.y) {
        out_.whole = false;
    }
    return y + static_cast<int>(bottom + 0.5 * a);
}

// The position's evaluation label and its comment.
int Builder::Evaluation(int y)
{
    const Position& position = scene_.GetPosition();
    const int code = position.note.evaluation;
    // The comment keeps the lines its writer made, each wrapped on its own, as the board shows
    // them; a blank line between them leaves a line free.
    const std::vector<std::string> comment = CommentLines(position.note.comment);
    if (NoRoomForBlock(y, code > 0 || !comment.empty())) {
        return y;
    }
    const int c = BlockUnit();
    const FontStyle font = BlockFont(static_cast<int>(0.4 * c), c, 0);
    const int lineHeight = static_cast<int>(1.5 * c);
    if (code > 0) {
        y = Wrap(scene_.labels->positionEvaluations.ItemByCode(code).label, font, c, lineHeight, y);
    }
    for (const std::string& line : comment) {
        y = line.empty() ? y + lineHeight : Wrap(line, font, c, lineHeight, y);
    }
    return y;
}

// The game header: a line for each item of the game information that has a value.
int Builder::Header(int y)
{
    const GameInfo& game = *scene_.info;
    const std::string lines[] = {
        PageRenderer::PrefixedText("日時: ", TextFileUtil::AsOneLine(game.dates.DisplayText())),
        PageRenderer::PrefixedText("棋戦: ", game.event.name),
        PageRenderer::PrefixedText("先番: ", game.black.DisplayText(false)),
        PageRenderer::PrefixedText("後番: ", game.white.DisplayText(false)),
        PageRenderer::PrefixedText("結果: ", game.result.DisplayText()),
        PageRenderer::PrefixedText("備考: ", TextFileUtil::AsOneLine(game.note)),
    };
    const bool hasText =
        std::any_of(std::begin(lines), std::end(lines), [](const auto& l) { return !l.empty(); });
    if (NoRoomForBlock(y, hasText)) {
        return y;
    }
    const int c = BlockUnit();
    const FontStyle font = BlockFont(static_cast<int>(0.4 * c), c, 0);
    const int lineHeight = static_cast<int>(1.5 * c);
    for (const std::string& line : lines) {
        y = Wrap(line, font, c, lineHeight, y);
    }
    return y;
}

}  // namespace

PageTextLayout PageTextLayout::Fit(const BoardScene& scene, int pageSide, const Point& area)
{
    for (int percent = kFullSize; percent > kSmallestSize; percent -= kSizeStep) {
        PageTextLayout layout = At(scene, pageSide, area, percent);
        if (layout.whole) {
            return layout;
        }
    }
    return At(scene, pageSide, area, kSmallestSize);
}

PageTextLayout PageTextLayout::At(const BoardScene& scene, int pageSide, const Point& area,
                                  int percent)
{
    PageTextLayout layout;
    layout.percent = percent;
    Builder(scene, pageSide, area, layout).Run();
    return layout;
}

int PageTextLayout::NoteHeight(int pageSide, int percent)
{
    return pageSide * percent / 100 / 20;
}

int PageTextLayout::NoteStoneSize(int pageSide, int percent)
{
    return pageSide * percent / 100 / 25;
}
