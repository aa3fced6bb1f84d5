#include "ui/board/paper/PageTextLayout.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "foundation/files/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "model/info/GameInfo.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/controls/FixedGrid.h"
#include "ui/draw/CellStyle.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

namespace {

constexpr int kMinimumBlock = 50;

// The lines of a comment as its writer broke them (CR LF, or a lone CR or LF), without the
// blank lines (empty, or of nothing but blanks) before the first and after the last; blank lines
// between them are kept.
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
    while (!lines.empty() && BoardSideTexts::IsBlank(lines.back())) {
        lines.pop_back();
    }
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return !BoardSideTexts::IsBlank(line);
    });
    lines.erase(lines.begin(), first);
    return lines;
}

// The lines of a block as a line printer cuts them: one text a row, an empty one for a row
// left free; all in the block's font, inset at the sides and one line height apart.
struct Block {
    std::vector<std::string> rows;
    FontStyle font;
    int inset = 0;
    int lineHeight = 0;

    int Height() const { return static_cast<int>(rows.size()) * lineHeight; }
};

// Lays the blocks of the text half out one below the other, at one size. Texts are measured on
// a bitmap of the layout's own, so that the paper and the preview, whatever devices they draw
// on, break their lines at the same characters.
class Builder {
public:
    // `countAll`: the evaluation block is cut into all its rows, to count those left out;
    // without it, cutting stops at a row past the area's height, for a layout that only has to
    // tell whether everything fits.
    Builder(const BoardScene& scene, int pageSide, const Point& area, bool countAll,
            PageTextLayout& out)
        : scene_(scene), side_(pageSide), area_(area), countAll_(countAll), out_(out)
    {
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        CellStyle defaults;
        defaults.SetDefaults();
        base_ = defaults.font;
        base_.color.Set(0, 0, 0);
    }

    // The comment gives way to the header: where both do not fit, the header keeps its lines
    // and the evaluation block is cut, its last line written telling how many are left out.
    void Run()
    {
        int y = Titles(0);
        y = OverlapNotes(y);
        const Block header = scene_.printHeader ? HeaderBlock() : Block{};
        const bool headerHasText = !header.rows.empty();
        if (scene_.printEvaluation) {
            const Block evaluation = EvaluationBlock();
            if (!NoRoomForBlock(y, !evaluation.rows.empty())) {
                const int headerRoom = headerHasText ? std::max(header.Height(), kMinimumBlock) : 0;
                y = PlaceGivingWay(evaluation, y, area_.y - headerRoom);
            }
        }
        if (!NoRoomForBlock(y, headerHasText)) {
            y = Place(header, header.rows, y);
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

    // The evaluation and header blocks' shape, without rows.
    Block TextBlock() const
    {
        const int c = BlockUnit();
        Block block;
        block.font = BlockFont(static_cast<int>(0.4 * c), c, 0);
        block.inset = c;
        block.lineHeight = static_cast<int>(1.5 * c);
        return block;
    }

    int Width(const Block& block) const { return area_.x - 2 * block.inset; }

    int Titles(int y);
    int OverlapNotes(int y);
    Block EvaluationBlock();
    Block HeaderBlock();
    void Break(const std::string& text, Block& block,
               size_t enough = std::numeric_limits<size_t>::max());
    int Place(const Block& block, const std::vector<std::string>& rows, int y);
    std::vector<int> PieceStarts(const std::string& text, const FontStyle& font);
    int PlaceGivingWay(const Block& block, int y, int bottom);

    const BoardScene& scene_;
    const int side_;
    const Point area_;
    const bool countAll_;
    PageTextLayout& out_;
    OffscreenBitmap measure_;
    Painter painter_;
    FontStyle base_;
};

// The text cut into the block's rows, each narrower than its band: each row takes as many
// characters as fit, the next row goes on after them. Blanks are left out where the text breaks,
// as the board leaves them out of its lines: those that end a row (a tab that would not fit
// among them), and those that would begin the next; so no row holds nothing but blanks. Those
// that begin the text stay only where they push nothing of it to the next row, and a text of
// nothing but blanks is one free row (an empty one none). A row too narrow for one character still
// moves on by one (and stays empty). Cutting stops once the block has more than `enough` rows. The
// rows are found by a fitter, so a long text (a pasted log) costs time in proportion to its length
// however many rows are counted.
void Builder::Break(const std::string& text, Block& block, size_t enough)
{
    painter_.Fonts().Select(block.font);
    TextFitter fitter(painter_, Width(block) - 1);
    fitter.Load(text);
    const int n = fitter.Count();
    int from = fitter.SkipBlanks(0);
    if (n > 0 && from == n) {
        block.rows.emplace_back();
    } else if (from > 0) {
        const int indented = fitter.TextEnd(0, fitter.Fit(0));
        const int flush = fitter.TextEnd(from, fitter.Fit(from));
        from = std::max(0, indented - from) == flush - from ? 0 : from;
    }
    while (from < n && block.rows.size() <= enough) {
        const int fit = fitter.Fit(from);
        block.rows.emplace_back(fitter.Chars(from, fitter.TextEnd(from, fit)));
        from = fitter.SkipBlanks(std::max(fit, from + 1));
    }
    painter_.Fonts().Release();
}

// Writes the rows from y as far as they fit in the area (the layout is not whole where one
// does not); returns the y below the last row that fitted.
int Builder::Place(const Block& block, const std::vector<std::string>& rows, int y)
{
    for (const std::string& text : rows) {
        if (y < 0 || block.lineHeight < 1 || y + block.lineHeight > area_.y) {
            out_.whole = false;
            break;
        }
        if (!text.empty()) {
            PageTextLayout::Line line;
            line.band.Set(block.inset, y, block.inset + Width(block) - 1, y + block.lineHeight - 1);
            line.text = text;
            line.font = block.font;
            line.pieceStarts = PieceStarts(text, block.font);
            out_.lines.push_back(line);
        }
        y += block.lineHeight;
    }
    return y;
}

// Where the pieces of a row with tabs start: each tab reaches its stop as measured in the row
// (a tab's byte is never part of a double-byte character).
std::vector<int> Builder::PieceStarts(const std::string& text, const FontStyle& font)
{
    std::vector<int> starts;
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', tab + 1)) {
        if (starts.empty()) {
            starts.push_back(0);
        }
        starts.push_back(painter_.TextWidth(text.substr(0, tab + 1), font));
    }
    return starts;
}

// Writes the rows that fit above `bottom`; when some do not, the last one written ends in the
// count of the rows left out (giving up its own last characters where both would not fit its
// width), as the board tells the lines it has no row for. A free row never carries the count:
// the row of text before it does, and the free rows after that are counted as left out.
int Builder::PlaceGivingWay(const Block& block, int y, int bottom)
{
    const int room = block.lineHeight < 1 ? 0 : std::max(0, bottom - y) / block.lineHeight;
    const int total = static_cast<int>(block.rows.size());
    if (total <= room) {
        return Place(block, block.rows, y);
    }
    out_.whole = false;
    std::vector<std::string> rows(block.rows.begin(), block.rows.begin() + room);
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    if (rows.empty()) {
        return y;
    }
    const int leftOut = total - static_cast<int>(rows.size());
    rows.back() =
        BoardSideTexts::WithLinesLeftOut(rows.back(), leftOut, painter_, block.font, Width(block));
    Place(block, rows, y);
    return y + room * block.lineHeight;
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
    Block block;
    block.font = BlockFont(static_cast<int>(0.6 * c), static_cast<int>(1.4 * c), FontStyle::kBold);
    block.inset = c;
    block.lineHeight = 2 * c;
    for (const std::string& title : titles) {
        Break(title, block);
    }
    return Place(block, block.rows, y);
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

// The position's evaluation label and its comment. The comment keeps the lines its writer
// made, each wrapped on its own, as the board shows them; a blank line between them leaves a
// row free.
Block Builder::EvaluationBlock()
{
    Block block = TextBlock();
    const Position& position = scene_.GetPosition();
    const int code = position.note.evaluation;
    if (code > 0) {
        Break(scene_.labels->positionEvaluations.ItemByCode(code).label, block);
    }
    // Rows past the area's height all tell the same: the block does not fit.
    const size_t enough = countAll_ || block.lineHeight < 1
                              ? std::numeric_limits<size_t>::max()
                              : static_cast<size_t>(std::max(0, area_.y) / block.lineHeight);
    for (const std::string& line : CommentLines(position.note.comment)) {
        if (block.rows.size() > enough) {
            break;
        }
        if (line.empty()) {
            block.rows.emplace_back();
        } else {
            Break(line, block, enough);
        }
    }
    return block;
}

// The game header: a line for each item of the game information that has a value.
Block Builder::HeaderBlock()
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
    Block block = TextBlock();
    for (const std::string& line : lines) {
        Break(line, block);
    }
    return block;
}

}  // namespace

namespace {

PageTextLayout LayOut(const BoardScene& scene, int pageSide, const Point& area, int percent,
                      bool countAll)
{
    PageTextLayout layout;
    layout.percent = percent;
    Builder(scene, pageSide, area, countAll, layout).Run();
    return layout;
}

}  // namespace

PageTextLayout PageTextLayout::Fit(const BoardScene& scene, int pageSide, const Point& area)
{
    for (int percent = kFullSize; percent > kSmallestSize; percent -= kSizeStep) {
        // A layout that fits has every row; one that does not is only tried.
        PageTextLayout layout = LayOut(scene, pageSide, area, percent, false);
        if (layout.whole) {
            return layout;
        }
    }
    return At(scene, pageSide, area, kSmallestSize);
}

PageTextLayout PageTextLayout::At(const BoardScene& scene, int pageSide, const Point& area,
                                  int percent)
{
    return LayOut(scene, pageSide, area, percent, true);
}

int PageTextLayout::NoteHeight(int pageSide, int percent)
{
    return pageSide * percent / 100 / 20;
}

int PageTextLayout::NoteStoneSize(int pageSide, int percent)
{
    return pageSide * percent / 100 / 25;
}
