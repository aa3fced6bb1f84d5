#include "ui/board/render/BoardSideTexts.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/text/StrUtil.h"
#include "model/rules/Orientation.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardScene.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

namespace {

// Labels of the last move that carry follow-up evaluations for both sides.
constexpr int kLadderCode = 220;
constexpr int kKoCode = 230;
// A last-move label that names no evaluation of its own.
constexpr int kNeutralCode = 80;

// Characters that never begin a broken line, and those that never end one.
constexpr std::string_view kNoLineStart[] = {"、", "。", "，", "．", "・", "：", "；", "？", "！",
                                             "ー", "）", "」", "』", "】", "〕", "］", "｝", "〉",
                                             "》", "’",  "”",  "…",  "ﾞ",  "ﾟ",  "ｰ",  ",",  ".",
                                             ";",  ":",  "!",  "?",  ")",  "]",  "}"};
constexpr std::string_view kNoLineEnd[] = {"（", "「", "『", "【", "〔", "［", "｛",
                                           "〈", "《", "‘",  "“",  "(",  "[",  "{"};
// The signs that begin the lines of evaluations and notes.
constexpr std::string_view kSigns[] = {"■", "※", "★", "☆"};
// Half-width katakana: single bytes written as Japanese.
constexpr unsigned char kFirstHalfWidthKana = 0xA1;
constexpr unsigned char kLastHalfWidthKana = 0xDF;

bool OneOf(std::string_view c, const std::string_view* first, const std::string_view* last)
{
    return std::find(first, last, c) != last;
}

bool IsSpace(std::string_view c)
{
    return c == " " || c == "\t" || c == "　";
}

// A character of Japanese or Chinese text, which a line may break before or after.
bool IsWide(std::string_view c)
{
    const auto byte = static_cast<unsigned char>(c.front());
    return c.size() == 2 || (byte >= kFirstHalfWidthKana && byte <= kLastHalfWidthKana);
}

// Breaks lines too long for their rows, measured on a bitmap of its own, so that the layout
// and every device the lines are drawn on break them at the same characters. A row is found by
// a fitter that measures nothing beyond about a row's worth per row, so a line takes time in
// proportion to its length (a pasted log or a damaged file may hold a comment line of a
// megabyte).
class LineBreaker {
public:
    LineBreaker(int width, const FontStyle& font)
        : width_(width), fitter_(painter_, width - 1), narrowFitter_(narrowPainter_, width - 1)
    {
        narrowest_ = font;
        narrowest_.width = (font.width + 1) / 2;
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        painter_.Fonts().Select(font);
        narrowMeasure_.Create(nullptr, 1, 1);
        narrowPainter_.SetDC(&narrowMeasure_.DC());
        narrowPainter_.Fonts().Select(narrowest_);
    }
    ~LineBreaker()
    {
        painter_.Fonts().Release();
        painter_.SetDC(nullptr);
        narrowPainter_.Fonts().Release();
        narrowPainter_.SetDC(nullptr);
    }
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // Adds the line whole where its row's narrowing keeps it legible, else in pieces that fit,
    // each holding more than blanks. Blanks are left out where the line breaks; those that begin
    // its text (after the sign of the line, when it has one) stay only where they push nothing
    // of it to the next row. A line of nothing but blanks is one empty row. Only the first
    // `most` rows are written out: those after them are counted as `RowsOf` counts, each an
    // empty text.
    void Add(StringArray& written, const std::string& line, int most = INT_MAX)
    {
        Break(&written, line, most);
    }

    // How many rows Add would write for the line, found from its characters' widths alone (a
    // comment of ten thousand paragraphs is counted in time): as Add breaks it, each row as
    // many characters as the fitter finds from their widths (`TextFitter::FitCounted`).
    int RowsOf(const std::string& line)
    {
        if (fitter_.WidthOf(line, width_) < width_) {
            return 1;
        }
        return Break(nullptr, line, 0);
    }

private:
    // Adds the rows of the line to `written`, the first `most` of them written out and the
    // others as empty texts, or with none only counts them; returns how many.
    int Break(StringArray* written, const std::string& line, int most)
    {
        counting_ = most < 1;
        int rows = 0;
        const auto add = [this, written, most, &rows](std::string_view row) {
            if (written != nullptr) {
                written->Add(rows < most ? std::string(row) : std::string());
            }
            counting_ = ++rows >= most;
        };
        Load(line);
        if (Fit(0) == n_ || Legible()) {
            add(line);
            return 1;
        }
        const int sign = OneOf(Char(0), std::begin(kSigns), std::end(kSigns)) ? 1 : 0;
        const int text = SkipBlanks(sign);
        if (text == n_) {
            add(Chars(0, sign));
            return 1;
        }
        if (text > sign) {
            const int held = std::max(0, TextEnd(0, RowEnd(0)) - text);
            joined_ = std::string(Chars(0, sign)) + std::string(Chars(text, n_));
            Load(joined_);
            if (TextEnd(0, RowEnd(0)) - sign == held) {
                Load(line);
            }
        }
        for (int from = 0; from < n_;) {
            const int cut = RowEnd(from);
            add(counting_ ? std::string_view() : Chars(from, TextEnd(from, cut)));
            from = SkipBlanks(cut);
        }
        return rows;
    }

    int SkipBlanks(int i) const { return fitter_.SkipBlanks(i); }

    // Whether the line, too wide for its row, still fits it in half the font's width. A line
    // of more characters than the row has pixels never does, and is not measured; one only
    // counted is measured by its characters' widths, its tabs where they stand, as the line
    // written is measured.
    bool Legible()
    {
        if (n_ > width_) {
            return false;
        }
        if (counting_) {
            return narrowFitter_.RowWidth(line_, width_) < width_;
        }
        return painter_.TextWidth(std::string(line_), narrowest_) < width_;
    }

    void Load(std::string_view line)
    {
        line_ = line;
        fitter_.Load(line);
        n_ = fitter_.Count();
    }

    std::string_view Chars(int from, int to) const { return fitter_.Chars(from, to); }
    std::string_view Char(int i) const { return fitter_.Char(i); }
    int Width(int i) { return fitter_.Width(i); }
    // The end of the most characters from `from` that are narrower than the row, at least one.
    int Fit(int from)
    {
        return std::max(counting_ ? fitter_.FitCounted(from) : fitter_.Fit(from), from + 1);
    }

    // Where the row from `from` ends: at the last place where the line may break among the
    // characters that fit, or after all of them where the word after that place is longer than
    // a row anyway (breaking before it would only leave room unused) or where there is none.
    int RowEnd(int from)
    {
        const int end = Fit(from);
        if (end == n_) {
            return n_;
        }
        for (int i = end; i > from; --i) {
            if (MayBreakAt(i)) {
                return WordLongerThanRow(SkipBlanks(i)) ? end : i;
            }
        }
        return end;
    }

    // The end of the row from `from` to `cut` without the blanks that end it.
    int TextEnd(int from, int cut) const { return fitter_.TextEnd(from, cut); }

    bool MayBreakAt(int i) const { return MayBreakBetween(Char(i - 1), Char(i)); }

    // Whether the word from character i, up to the next place where the line may break, is as
    // wide as a row or wider.
    bool WordLongerThanRow(int i)
    {
        int sum = 0;
        for (int k = i; k < n_; ++k) {
            if (k > i && MayBreakAt(k)) {
                return false;
            }
            sum += Width(k);
            if (sum >= width_) {
                return true;
            }
        }
        return false;
    }

    static bool MayBreakBetween(std::string_view before, std::string_view after)
    {
        if (OneOf(after, std::begin(kNoLineStart), std::end(kNoLineStart)) ||
            OneOf(before, std::begin(kNoLineEnd), std::end(kNoLineEnd))) {
            return false;
        }
        return IsSpace(before) || IsSpace(after) || IsWide(before) || IsWide(after);
    }

    const int width_;
    FontStyle narrowest_;
    OffscreenBitmap measure_;
    Painter painter_;
    TextFitter fitter_;
    OffscreenBitmap narrowMeasure_;
    Painter narrowPainter_;
    TextFitter narrowFitter_;
    // The line without the blanks that begin its text.
    std::string joined_;
    std::string_view line_;
    // The rows are only counted.
    bool counting_ = false;
    int n_ = 0;
};

}  // namespace

FontStyle BoardSideTexts::Font(Color colour)
{
    FontStyle font;
    font.SetDefaults();
    font.height = kRowHeight - kRowTextGap;
    font.width = font.height / 2;
    font.color = colour;
    return font;
}

StringArray BoardSideTexts::Written(const StringArray& lines, const Orientation& orientation,
                                    int width, int rowsWritten)
{
    StringArray written;
    const FontStyle font = Font(Color());
    std::optional<LineBreaker> breaker;
    for (const std::string& line : lines) {
        std::string text = orientation.RewriteDirectionWords(line);
        DirectionWords::ToKanji(text);
        // A row narrower than a double-byte character breaks nothing.
        if (width < 2 * font.width || text.empty()) {
            written.Add(written.GetCount() < rowsWritten ? text : std::string());
            continue;
        }
        if (!breaker) {
            breaker.emplace(width, font);
        }
        if (written.GetCount() < rowsWritten) {
            breaker->Add(written, text, rowsWritten - written.GetCount());
            continue;
        }
        for (int row = breaker->RowsOf(text); row > 0; --row) {
            written.Add(std::string());
        }
    }
    return written;
}

void BoardSideTexts::Add(StringArray& lines, const std::string& prefix, const std::string& text,
                         const std::string& more)
{
    if (text.empty() && more.empty()) {
        return;
    }
    const std::string whole = prefix + text + more;
    if (whole.find("\r\n") == std::string::npos) {
        lines.Add(whole);
        return;
    }
    lines.Split(whole, "\r\n", false);
}

void BoardSideTexts::Build(const BoardScene& scene, StringArray& lines)
{
    lines.Clear();
    const BoardDisplaySettings& s = scene.Settings();
    if (s.showSceneTexts) {
        Add(lines, "", scene.firstText, "");
    }
    if (s.showExplanations) {
        AddPositionEvaluation(scene, lines);
        // The position's comment: the viewer models put the comment of the node shown there.
        Add(lines, "※", scene.GetPosition().note.comment, "");
        AddLastMoveTexts(scene, lines);
    }
    if (s.showSceneTexts) {
        Add(lines, "", scene.lastText, "");
    }
}

void BoardSideTexts::AddPositionEvaluation(const BoardScene& scene, StringArray& lines)
{
    const BoardDisplaySettings& s = scene.Settings();
    const Position& position = scene.GetPosition();
    const EvalList& list = scene.labels->positionEvaluations;
    int code = position.note.evaluation;
    if (code == 0 && s.defaultPositionEvaluation && position.points.CountCandidates() == 0) {
        code = list.defaultCode;
    }
    if (code < 0) {
        return;
    }
    const EvalItem& item = list.ItemByCode(code);
    Add(lines, "■", item.label, s.showLabelComments ? item.alternative : "");
}

void BoardSideTexts::AddLastMoveTexts(const BoardScene& scene, StringArray& lines)
{
    const CellAnnotation& note = scene.GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene.labels->moveEvaluations;
    const int code = note.a.code;
    if (code != 0 && code != kNeutralCode) {
        const EvalItem& item = moves.ItemByCode(code);
        Add(lines, "★", item.label, scene.Settings().showLabelComments ? item.alternative : "");
    }
    Add(lines, "☆", note.a.text, "");
    if (code == kLadderCode) {
        AddFollowUps(scene, lines, "ｼﾁｮｳ黒良→", "ｼﾁｮｳ白良→");
    } else if (code == kKoCode) {
        AddFollowUps(scene, lines, "コウ黒強→", "コウ白強→");
    }
}

void BoardSideTexts::AddFollowUps(const BoardScene& scene, StringArray& lines,
                                  const std::string& blackPrefix, const std::string& whitePrefix)
{
    const CellAnnotation& note = scene.GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene.labels->moveEvaluations;
    const TextLabel* labels[2] = {&note.b, &note.c};
    const std::string* prefixes[2] = {&blackPrefix, &whitePrefix};
    for (int i = 0; i < 2; ++i) {
        if (labels[i]->code > 0) {
            const EvalItem& item = moves.ItemByCode(labels[i]->code);
            Add(lines, *prefixes[i], item.label, item.alternative + " " + labels[i]->text);
        }
    }
}

std::string BoardSideTexts::WithLinesLeftOut(const std::string& line, int leftOut)
{
    return line + "…（あと" + std::to_string(leftOut) + "行）";
}

// A line too long for its row is narrowed to fit it: the line gives up its last characters
// instead, so that the count of the lines left out keeps the rows' font. Only as much of the line
// is measured as the row could ever show.
std::string BoardSideTexts::WithLinesLeftOut(const std::string& line, int leftOut, Painter& painter,
                                             const FontStyle& font, int width)
{
    const std::string whole = WithLinesLeftOut(line, leftOut);
    const size_t measurable = Painter::MeasurableLength(line, width);
    if (measurable == line.size() && painter.TextWidth(whole, font) < width) {
        return whole;
    }
    const std::vector<int> ends = Painter::CharacterEnds(line.substr(0, measurable));
    const auto keeping = [&line, &ends, leftOut](size_t kept) {
        const size_t bytes = kept > 0 ? static_cast<size_t>(ends[kept - 1]) : 0;
        return WithLinesLeftOut(line.substr(0, bytes), leftOut);
    };
    // The most characters that leave room for the count; none when not even the count fits.
    size_t low = 0;
    size_t high = measurable == line.size() ? ends.size() : ends.size() + 1;
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (painter.TextWidth(keeping(middle), font) < width ? low : high) = middle;
    }
    return keeping(low);
}

bool BoardSideTexts::IsBlank(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t size = StrUtil::IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
        if (!IsSpace(text.substr(at, size))) {
            return false;
        }
        at += size;
    }
    return true;
}

int BoardSideTexts::PreferredPlacement(const BoardScene& scene)
{
    const BoardDisplaySettings& s = scene.Settings();
    if (s.explanationPlacement != BoardDisplaySettings::kPlaceAutomatic) {
        return s.explanationPlacement;
    }
    const Position& position = scene.GetPosition();
    const Move shown = s.TransformPoint(position.lastMove, position.size.x, true);
    const int row = shown.IsBoardPoint() ? shown.y : 1;
    return row <= position.size.y / 2 + 1 ? BoardDisplaySettings::kPlaceBottom
                                          : BoardDisplaySettings::kPlaceTop;
}
