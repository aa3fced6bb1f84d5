#include "ui/board/paper/PageTextLayout.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/files/kinds/TextFileUtil.h"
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
// The rows the game's note keeps in the header whatever the comment takes.
constexpr int kLeastNoteRows = 3;

// The lines of a comment as its writer broke them (CR LF, or a lone CR or LF), without the
// blank lines (empty, or of nothing but blanks) before the first and after the last; blank lines
// between them are kept. Views into the comment.
std::vector<std::string_view> CommentLines(std::string_view comment)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < comment.size(); ++i) {
        const char byte = comment[i];
        if (byte == '\r' || byte == '\n') {
            lines.push_back(comment.substr(start, i - start));
            if (byte == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(comment.substr(std::min(start, comment.size())));
    while (!lines.empty() && BoardSideTexts::IsBlank(lines.back())) {
        lines.pop_back();
    }
    const auto first = std::find_if(lines.begin(), lines.end(), [](std::string_view line) {
        return !BoardSideTexts::IsBlank(line);
    });
    lines.erase(lines.begin(), first);
    return lines;
}

// The position's comment split into its lines once for every size the layout is tried at; the
// character ends of a line are found the first time it is cut and kept for the other sizes, so
// that a line of a megabyte is walked once, not once a size.
class CommentText {
public:
    explicit CommentText(std::string_view comment) : lines_(CommentLines(comment)) {}

    const std::vector<std::string_view>& Lines() const { return lines_; }
    const std::vector<int>& Ends(size_t line)
    {
        const auto [at, added] = ends_.try_emplace(line);
        if (added) {
            at->second = Painter::CharacterEnds(lines_[line]);
        }
        return at->second;
    }

private:
    std::vector<std::string_view> lines_;
    std::unordered_map<size_t, std::vector<int>> ends_;
};

// The game's note as the header writes it, "備考: " and the note as one line, made once for
// every size the layout is tried at, with its character ends found the first time it is cut.
class NoteLine {
public:
    explicit NoteLine(const GameInfo* game)
    {
        if (game != nullptr) {
            text_ = PageRenderer::PrefixedText("備考: ", TextFileUtil::AsOneLine(game->note));
        }
    }

    const std::string& Text() const { return text_; }
    const std::vector<int>& Ends()
    {
        if (ends_.empty() && !text_.empty()) {
            ends_ = Painter::CharacterEnds(text_);
        }
        return ends_;
    }

private:
    std::string text_;
    std::vector<int> ends_;
};

// The lines of a block as a line printer cuts them: one text a row, an empty one for a row
// left free; all in the block's font, inset at the sides and one line height apart. Rows past
// those the area could hold are only counted.
struct Block {
    std::vector<std::string> rows;
    int counted = 0;
    FontStyle font;
    int inset = 0;
    int lineHeight = 0;

    int Total() const { return static_cast<int>(rows.size()) + counted; }
    int Height() const { return Total() * lineHeight; }
};

// Cuts texts into the rows of one block, in the block's font, on a measuring painter. The rows
// the area could hold are written out; those after them are counted as they would be cut, or,
// for a layout that only has to tell whether everything fits, not cut at all.
class RowCutter {
public:
    // `keep`: the rows written out; `count`: whether the rows after them are counted.
    RowCutter(Painter& painter, Block& block, int width, size_t keep, bool count)
        : painter_(painter),
          block_(block),
          fitter_(painter, width - 1),
          limit_(width - 1),
          keep_(keep),
          count_(count)
    {
        painter_.Fonts().Select(block.font);
    }
    ~RowCutter() { painter_.Fonts().Release(); }
    RowCutter(const RowCutter&) = delete;
    RowCutter& operator=(const RowCutter&) = delete;

    // Whether cutting is over: every row the layout needs is there.
    bool Done() const { return !count_ && block_.rows.size() >= keep_; }
    // Whether the next row would only be counted.
    bool Counting() const { return block_.rows.size() >= keep_; }

    void FreeRow() { AddRow({}); }

    // The text cut into the block's rows, each narrower than its band: each row takes as many
    // characters as fit, the next row goes on after them. Blanks are left out where the text
    // breaks, as the board leaves them out of its lines: those that end a row (a tab that would
    // not fit among them), and those that would begin the next; so no row holds nothing but
    // blanks. Those that begin the text stay only where they push nothing of it to the next
    // row, and a text of nothing but blanks is one free row (an empty one none). A row too
    // narrow for one character still moves on by one (and stays empty). The rows are found by a
    // fitter, so a long text (a pasted log) costs time in proportion to its length however many
    // rows are counted. `ends`: the text's character ends.
    void Cut(std::string_view text, const std::vector<int>& ends)
    {
        fitter_.Load(text, ends);
        CutLoaded();
    }
    void Cut(std::string_view text)
    {
        fitter_.Load(text);
        CutLoaded();
    }

    // Whether a text is surely one row, told from its characters' widths alone, without
    // measuring it whole: their sum is below the row by more than a pixel for every two
    // characters, as much as the rounding of each character's width to whole pixels could
    // make the text wider together than apart.
    bool SurelyOneRow(std::string_view text)
    {
        const int slack = static_cast<int>(text.size() / 2) + 1;
        return limit_ - slack >= 0 && fitter_.WidthOf(text, limit_ + 1) <= limit_ - slack;
    }

    // One row counted, or written out while the area could hold it.
    void AddRow(std::string_view text)
    {
        if (!Counting()) {
            block_.rows.emplace_back(text);
        } else if (count_) {
            ++block_.counted;
        }
    }

private:
    void CutLoaded()
    {
        const int n = fitter_.Count();
        int from = fitter_.SkipBlanks(0);
        if (n > 0 && from == n) {
            FreeRow();
            return;
        }
        if (from > 0) {
            const int indented = fitter_.TextEnd(0, RowFit(0));
            const int flush = fitter_.TextEnd(from, RowFit(from));
            from = std::max(0, indented - from) == flush - from ? 0 : from;
        }
        while (from < n && !Done()) {
            const int fit = RowFit(from);
            AddRow(Counting() ? std::string_view()
                              : fitter_.Chars(from, fitter_.TextEnd(from, fit)));
            from = fitter_.SkipBlanks(std::max(fit, from + 1));
        }
    }

    // The end of the row from `from`: a row only counted is found from the characters' widths.
    int RowFit(int from) { return Counting() ? fitter_.FitCounted(from) : fitter_.Fit(from); }

    Painter& painter_;
    Block& block_;
    TextFitter fitter_;
    const int limit_;
    const size_t keep_;
    const bool count_;
};

// Lays the blocks of the text half out one below the other, at one size. Texts are measured on
// a bitmap of the layout's own, so that the paper and the preview, whatever devices they draw
// on, break their lines at the same characters.
class Builder {
public:
    // `countAll`: the rows of the evaluation block past those the area could hold are counted,
    // to tell how many are left out; without it, cutting stops there, for a layout that only has
    // to tell whether everything fits. `cutEveryRow`: those rows are cut and written out, not
    // only counted.
    Builder(const BoardScene& scene, int pageSide, const Point& area, bool countAll,
            bool cutEveryRow, CommentText& comment, NoteLine& note, PageTextLayout& out)
        : scene_(scene),
          side_(pageSide),
          area_(area),
          countAll_(countAll),
          cutEveryRow_(cutEveryRow),
          comment_(comment),
          note_(note),
          out_(out)
    {
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        CellStyle defaults;
        defaults.SetDefaults();
        base_ = defaults.font;
        base_.color.Set(0, 0, 0);
    }

    // The comment gives way to the header: where both do not fit, the header keeps its lines
    // and the evaluation block is cut, its last line written telling how many are left out. The
    // header's note in turn takes only the rows the evaluation block leaves (`HeaderBlock`).
    void Run()
    {
        int y = Titles(0);
        y = OverlapNotes(y);
        const Block evaluation = scene_.printEvaluation ? EvaluationBlock() : Block{};
        const Block header = scene_.printHeader ? HeaderBlock(y, evaluation) : Block{};
        const bool headerHasText = !header.rows.empty();
        if (scene_.printEvaluation) {
            if (!NoRoomForBlock(y, evaluation.Total() > 0)) {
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

    // A cutter that writes out every row of a short block.
    RowCutter WholeCutter(Block& block)
    {
        return RowCutter(painter_, block, Width(block), std::numeric_limits<size_t>::max(), true);
    }

    int Titles(int y);
    int OverlapNotes(int y);
    Block EvaluationBlock();
    void CountComment(RowCutter& cutter, size_t from);
    Block HeaderBlock(int y, const Block& evaluation);
    void AddNote(Block& header, int y, const Block& evaluation);
    int Place(const Block& block, const std::vector<std::string>& rows, int y);
    std::vector<int> PieceStarts(const std::string& text, const FontStyle& font);
    int PlaceGivingWay(const Block& block, int y, int bottom);

    const BoardScene& scene_;
    const int side_;
    const Point area_;
    const bool countAll_;
    const bool cutEveryRow_;
    CommentText& comment_;
    NoteLine& note_;
    PageTextLayout& out_;
    OffscreenBitmap measure_;
    Painter painter_;
    FontStyle base_;
};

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
    const int total = block.Total();
    if (total <= room) {
        return Place(block, block.rows, y);
    }
    out_.whole = false;
    const auto shown =
        static_cast<std::ptrdiff_t>(std::min(static_cast<size_t>(room), block.rows.size()));
    std::vector<std::string> rows(block.rows.begin(), block.rows.begin() + shown);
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
    {
        RowCutter cutter = WholeCutter(block);
        for (const std::string& title : titles) {
            cutter.Cut(title);
        }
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
// row free. Only the rows the area could hold are cut and written out (all of them with
// `cutEveryRow`); the rest are counted, or, where the layout only has to tell whether
// everything fits, left alone.
Block Builder::EvaluationBlock()
{
    Block block = TextBlock();
    // Rows past the area's height are never written: the first of them tells that the block
    // does not fit.
    const size_t keep = cutEveryRow_ || block.lineHeight < 1
                            ? std::numeric_limits<size_t>::max()
                            : static_cast<size_t>(std::max(0, area_.y) / block.lineHeight) + 1;
    RowCutter cutter(painter_, block, Width(block), keep, countAll_ || cutEveryRow_);
    const Position& position = scene_.GetPosition();
    const int code = position.note.evaluation;
    if (code > 0) {
        cutter.Cut(scene_.labels->positionEvaluations.ItemByCode(code).label);
    }
    const std::vector<std::string_view>& lines = comment_.Lines();
    for (size_t i = 0; i < lines.size() && !cutter.Done(); ++i) {
        if (cutter.Counting()) {
            CountComment(cutter, i);
            break;
        }
        if (lines[i].empty()) {
            cutter.FreeRow();
        } else {
            cutter.Cut(lines[i], comment_.Ends(i));
        }
    }
    return block;
}

// Counts the rows of the comment's lines from `from` on, each as it would be cut: a line that
// is surely one row is counted from its characters' widths alone, so that a comment of a
// hundred thousand short lines is counted in time; any other line is cut.
void Builder::CountComment(RowCutter& cutter, size_t from)
{
    const std::vector<std::string_view>& lines = comment_.Lines();
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].empty() || cutter.SurelyOneRow(lines[i])) {
            cutter.AddRow({});
        } else {
            cutter.Cut(lines[i], comment_.Ends(i));
        }
    }
}

// The game header: a line for each item of the game information that has a value, the note
// last (`AddNote`).
Block Builder::HeaderBlock(int y, const Block& evaluation)
{
    const GameInfo& game = *scene_.info;
    const std::string lines[] = {
        PageRenderer::PrefixedText("日時: ", TextFileUtil::AsOneLine(game.dates.DisplayText())),
        PageRenderer::PrefixedText("棋戦: ", game.event.name),
        PageRenderer::PrefixedText("先番: ", game.black.DisplayText(false)),
        PageRenderer::PrefixedText("後番: ", game.white.DisplayText(false)),
        PageRenderer::PrefixedText("結果: ", game.result.DisplayText()),
    };
    Block block = TextBlock();
    {
        RowCutter cutter = WholeCutter(block);
        for (const std::string& line : lines) {
            cutter.Cut(line);
        }
    }
    AddNote(block, y, evaluation);
    return block;
}

// The note takes the rows that the evaluation block, whole, and the header's other lines leave
// in the area below y, and never fewer than `kLeastNoteRows`: a note of many lines then pushes
// neither the comment nor the header's other lines off the page. Past its rows it is only
// counted, and its last row written ends in the count of the rows left out, as the comment's
// does. The note is one line of the header, its writer's line breaks written as blanks.
void Builder::AddNote(Block& header, int y, const Block& evaluation)
{
    if (note_.Text().empty()) {
        return;
    }
    Block note = TextBlock();
    const int free = area_.y - y - evaluation.Height() - header.Height();
    const int rows =
        std::max(kLeastNoteRows, note.lineHeight < 1 ? kLeastNoteRows : free / note.lineHeight);
    // One row more than it gets tells whether the note has more.
    const size_t keep =
        cutEveryRow_ ? std::numeric_limits<size_t>::max() : static_cast<size_t>(rows) + 1;
    {
        RowCutter cutter(painter_, note, Width(note), keep, countAll_ || cutEveryRow_);
        cutter.Cut(note_.Text(), note_.Ends());
    }
    const int total = note.Total();
    if (total > rows) {
        out_.whole = false;
        note.rows.resize(static_cast<size_t>(rows));
        note.rows.back() = BoardSideTexts::WithLinesLeftOut(note.rows.back(), total - rows,
                                                            painter_, note.font, Width(note));
    }
    header.rows.insert(header.rows.end(), note.rows.begin(), note.rows.end());
}

PageTextLayout LayOut(const BoardScene& scene, int pageSide, const Point& area, int percent,
                      bool countAll, bool cutEveryRow, CommentText& comment, NoteLine& note)
{
    PageTextLayout layout;
    layout.percent = percent;
    Builder(scene, pageSide, area, countAll, cutEveryRow, comment, note, layout).Run();
    return layout;
}

}  // namespace

PageTextLayout PageTextLayout::Fit(const BoardScene& scene, int pageSide, const Point& area)
{
    CommentText comment(scene.GetPosition().note.comment);
    NoteLine note(scene.printHeader ? scene.info : nullptr);
    for (int percent = kFullSize; percent > kSmallestSize; percent -= kSizeStep) {
        // A layout that fits has every row; one that does not is only tried.
        PageTextLayout layout = LayOut(scene, pageSide, area, percent, false, false, comment, note);
        if (layout.whole) {
            return layout;
        }
    }
    return LayOut(scene, pageSide, area, kSmallestSize, true, false, comment, note);
}

PageTextLayout PageTextLayout::At(const BoardScene& scene, int pageSide, const Point& area,
                                  int percent, bool cutEveryRow)
{
    CommentText comment(scene.GetPosition().note.comment);
    NoteLine note(scene.printHeader ? scene.info : nullptr);
    return LayOut(scene, pageSide, area, percent, true, cutEveryRow, comment, note);
}

int PageTextLayout::NoteHeight(int pageSide, int percent)
{
    return pageSide * percent / 100 / 20;
}

int PageTextLayout::NoteStoneSize(int pageSide, int percent)
{
    return pageSide * percent / 100 / 25;
}
