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
class LineBreaker {
public:
    LineBreaker(int width, const FontStyle& font) : width_(width), font_(font)
    {
        narrowest_ = font;
        narrowest_.width = (font.width + 1) / 2;
        measure_.Create(nullptr, 1, 1);
        painter_.SetDC(&measure_.DC());
        painter_.Fonts().Select(font_);
    }
    ~LineBreaker()
    {
        painter_.Fonts().Release();
        painter_.SetDC(nullptr);
    }
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // Adds the line whole where its row's narrowing keeps it legible, else in pieces that fit.
    void Add(StringArray& written, const std::string& line)
    {
        const int whole = Extent(line);
        if (whole < width_ || painter_.TextWidth(line, narrowest_) < width_) {
            written.Add(line);
            return;
        }
        const double average =
            static_cast<double>(whole) / static_cast<double>(Painter::CharacterEnds(line).size());
        std::string rest = line;
        while (!rest.empty()) {
            const std::vector<int> ends = Painter::CharacterEnds(rest);
            const int fit = Fit(rest, ends, static_cast<int>((width_ - 1) / average));
            if (fit == static_cast<int>(ends.size())) {
                written.Add(rest);
                break;
            }
            const auto cut =
                static_cast<size_t>(ends[static_cast<size_t>(Cut(rest, ends, fit)) - 1]);
            std::string piece = rest.substr(0, cut);
            rest.erase(0, cut);
            StrUtil::TrimRight(piece);
            StrUtil::TrimLeft(rest);
            written.Add(piece);
        }
    }

private:
    int Extent(std::string_view text) const
    {
        return painter_.GetDC()->GetTextExtent(std::string(text)).cx;
    }

    // The most characters from the start of the text that are narrower than the row in the
    // font, at least one. Measured from a guess in steps that double until they pass the answer,
    // then halve: a long text costs a few measurements of about a row's length.
    int Fit(const std::string& text, const std::vector<int>& ends, int guess) const
    {
        const int n = static_cast<int>(ends.size());
        const auto fits = [&](int k) {
            const auto bytes = static_cast<size_t>(ends[static_cast<size_t>(k) - 1]);
            return Extent(std::string_view(text).substr(0, bytes)) < width_;
        };
        int low = 0;       // fits
        int high = n + 1;  // does not fit
        const int first = std::clamp(guess, 1, n);
        if (fits(first)) {
            low = first;
            for (int step = 1; low < n; step *= 2) {
                const int k = std::min(low + step, n);
                if (!fits(k)) {
                    high = k;
                    break;
                }
                low = k;
            }
        } else {
            high = first;
            for (int step = 1; high > 1; step *= 2) {
                const int k = std::max(high - step, 1);
                if (fits(k)) {
                    low = k;
                    break;
                }
                high = k;
            }
        }
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return std::max(low, 1);
    }

    // The characters of the text that go on its first line, at most `fit`: up to the last place
    // where the line may break, or all `fit` where it may break nowhere (a word longer than the
    // row). A line holds more than blanks.
    static int Cut(const std::string& text, const std::vector<int>& ends, int fit)
    {
        const auto character = [&text, &ends](int i) {
            const int start = i > 0 ? ends[static_cast<size_t>(i) - 1] : 0;
            return std::string_view(text).substr(
                static_cast<size_t>(start),
                static_cast<size_t>(ends[static_cast<size_t>(i)] - start));
        };
        int firstMark = 0;
        while (firstMark < fit && IsSpace(character(firstMark))) {
            ++firstMark;
        }
        for (int i = fit; i > firstMark; --i) {
            if (MayBreakBetween(character(i - 1), character(i))) {
                return i;
            }
        }
        return fit;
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
    const FontStyle font_;
    FontStyle narrowest_;
    OffscreenBitmap measure_;
    Painter painter_;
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
