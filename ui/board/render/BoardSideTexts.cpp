#include "ui/board/render/BoardSideTexts.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/text/StrUtil.h"
#include "model/rules/Orientation.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardScene.h"
#include "ui/draw/Painter.h"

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
// and every device the lines are drawn on break them at the same characters.
//
// A row is found from the widths of its characters, each measured once per breaker, and the
// row's piece is then measured whole to confirm it; nothing is measured or copied beyond about a
// row's worth per row, so a line takes time in proportion to its length (a pasted log or a
// damaged file may hold a comment line of a megabyte).
class LineBreaker {
public:
    LineBreaker(int width, const FontStyle& font) : width_(width)
    {
        narrowest_ = font;
        narrowest_.width = (font.width + 1) / 2;
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        painter_.Fonts().Select(font);
    }
    ~LineBreaker()
    {
        painter_.Fonts().Release();
        painter_.SetDC(nullptr);
    }
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // Adds the line whole where its row's narrowing keeps it legible, else in pieces that fit,
    // each holding more than blanks. Blanks are left out where the line breaks; those that begin
    // its text (after the sign of the line, when it has one) stay only where they push nothing
    // of it to the next row. A line of nothing but blanks is one empty row.
    void Add(StringArray& written, const std::string& line)
    {
        Load(line);
        if (Fit(0) == n_ || Legible()) {
            written.Add(line);
            return;
        }
        const int sign = OneOf(Char(0), std::begin(kSigns), std::end(kSigns)) ? 1 : 0;
        const int text = SkipBlanks(sign);
        if (text == n_) {
            written.Add(std::string(Chars(0, sign)));
            return;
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
            written.Add(std::string(Chars(from, TextEnd(from, cut))));
            from = SkipBlanks(cut);
        }
    }

private:
    // The characters [from, to) of the line.
    std::string_view Chars(int from, int to) const
    {
        const int start = from > 0 ? ends_[static_cast<size_t>(from) - 1] : 0;
        const int stop = to > 0 ? ends_[static_cast<size_t>(to) - 1] : 0;
        return line_.substr(static_cast<size_t>(start), static_cast<size_t>(stop - start));
    }
    std::string_view Char(int i) const { return Chars(i, i + 1); }

    int Extent(std::string_view text) const
    {
        return painter_.GetDC()->GetTextExtent(std::string(text)).cx;
    }

    // The width of character i, measured the first time the breaker meets the character.
    int Width(int i)
    {
        const std::string_view c = Char(i);
        const auto byte = [&c](size_t k) {
            return static_cast<size_t>(static_cast<unsigned char>(c[k]));
        };
        const size_t code = c.size() == 2 ? byte(0) << 8 | byte(1) : byte(0);
        if (widths_.empty()) {
            widths_.assign(kCodes, kUnknown);
        }
        int& w = widths_[code];
        if (w == kUnknown) {
            w = Extent(c);
        }
        return w;
    }

    int SkipBlanks(int i) const
    {
        while (i < n_ && IsSpace(Char(i))) {
            ++i;
        }
        return i;
    }

    // The end of the most characters from `from` that are narrower than the row in the font,
    // at least one: found from the characters' widths, then the piece is measured whole. A
    // font whose piece measures otherwise than its characters (kerning) is searched by
    // measuring, from there.
    int Fit(int from)
    {
        int sum = 0;
        int end = from;
        while (end < n_) {
            const int w = Width(end);
            if (sum + w >= width_) {
                break;
            }
            sum += w;
            ++end;
        }
        if (end == from) {
            return from + 1;
        }
        if (end - from == 1 || Extent(Chars(from, end)) == sum) {
            return end;
        }
        return Search(from, end);
    }

    // Fit by measuring the pieces themselves, from a guess, in steps that double until they
    // pass the answer, then halve: a few measurements of about a row's length.
    int Search(int from, int guess) const
    {
        const auto fits = [this, from](int end) { return Extent(Chars(from, end)) < width_; };
        int low = from;     // fits
        int high = n_ + 1;  // does not fit
        if (fits(guess)) {
            low = guess;
            for (int step = 1; low < n_; step *= 2) {
                const int k = std::min(low + step, n_);
                if (!fits(k)) {
                    high = k;
                    break;
                }
                low = k;
            }
        } else {
            high = guess;
            for (int step = 1; high > from + 1; step *= 2) {
                const int k = std::max(high - step, from + 1);
                if (fits(k)) {
                    low = k;
                    break;
                }
                high = k;
            }
        }
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return std::max(low, from + 1);
    }

    // Whether the line, too wide for its row, still fits it in half the font's width. A line
    // of more characters than the row has pixels never does, and is not measured.
    bool Legible()
    {
        if (n_ > width_) {
            return false;
        }
        return painter_.TextWidth(std::string(line_), narrowest_) < width_;
    }

    void Load(std::string_view line)
    {
        line_ = line;
        ends_ = Painter::CharacterEnds(std::string(line));
        n_ = static_cast<int>(ends_.size());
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
    int TextEnd(int from, int cut) const
    {
        while (cut > from && IsSpace(Char(cut - 1))) {
            --cut;
        }
        return cut;
    }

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

    // Character codes: a single byte, or a lead byte and its trail byte.
    static constexpr size_t kCodes = 1 << 16;
    static constexpr int kUnknown = -1;

    const int width_;
    FontStyle narrowest_;
    OffscreenBitmap measure_;
    Painter painter_;
    std::vector<int> widths_;
    // The line without the blanks that begin its text.
    std::string joined_;
    std::string_view line_;
    std::vector<int> ends_;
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
                                    int width)
{
    StringArray written;
    const FontStyle font = Font(Color());
    std::optional<LineBreaker> breaker;
    for (const std::string& line : lines) {
        std::string text = orientation.RewriteDirectionWords(line);
        DirectionWords::ToKanji(text);
        // A row narrower than a double-byte character breaks nothing.
        if (width < 2 * font.width || text.empty()) {
            written.Add(text);
            continue;
        }
        if (!breaker) {
            breaker.emplace(width, font);
        }
        breaker->Add(written, text);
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
    StringArray rows;
    rows.Split(whole, "\r\n");
    for (const std::string& row : rows) {
        lines.Add(row);
    }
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
