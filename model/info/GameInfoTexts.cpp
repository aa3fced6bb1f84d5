// The fixed Japanese texts in which game information is shown in lists, panes, prints and
// exports. Their exact wording is what users see and what exported files carry.
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/text/StrUtil.h"
#include "model/info/Classification.h"
#include "model/info/GameInfo.h"
#include "model/info/ProblemInfo.h"

namespace {

const std::string kCrLf = "\r\n";

// A number of points split into whole points and tenths, both toward zero. The tenths are
// taken after rounding to hundredths, so that 2.3 stored as 2.29999... still reads 2.3.
struct Points {
    long whole = 0;
    long tenths = 0;
};

// 2.29999 becomes 230 hundredths, then 23 tenths, then 2 whole points and 3 tenths; cutting
// without rounding would give 2.2. A second decimal is dropped: 3.75 reads 3.7. The tenths carry
// no sign, so -0.5 gives 0 and 5, and a caller that needs the sign must take it from the value.
Points SplitPoints(double value)
{
    const long hundredths = std::lround(value * 100.0);
    const long allTenths = hundredths / 10;
    return Points{allTenths / 10, std::labs(allTenths % 10)};
}

// Shows the amount without its sign. halfWithoutWhole replaces the text for exactly half a point;
// when it is empty, 0.5 reads "0目半".
std::string PointsText(const Points& p, const std::string& halfWithoutWhole)
{
    const std::string n = StrUtil::FromLong(std::labs(p.whole));
    if (p.tenths == 0) {
        return n + "目";
    }
    if (p.tenths == 5) {
        return p.whole == 0 && !halfWithoutWhole.empty() ? halfWithoutWhole : n + "目半";
    }
    return n + "." + StrUtil::FromLong(p.tenths) + "目";
}

}  // namespace

// Uses the first day and the remarks; the last day, the hours and the input date are not shown.
// Date and comment end their own lines, so without remarks the text ends in a line break.
std::string GameDates::DisplayText() const
{
    std::string text;
    if (!first.date.IsEmpty()) {
        text += first.date.Format() + kCrLf;
    }
    if (!first.comment.empty()) {
        text += first.comment + kCrLf;
    }
    if (!StrUtil::IsBlank(remarks)) {
        text += remarks;
    }
    return text;
}

// Takes the same steps as DisplayText, and a change to one belongs in the other; just the form of
// the date differs.
std::string GameDates::DisplayTextKanji() const
{
    std::string text;
    if (!first.date.IsEmpty()) {
        text += first.date.ToKanjiText() + kCrLf;
    }
    if (!first.comment.empty()) {
        text += first.comment + kCrLf;
    }
    if (!StrUtil::IsBlank(remarks)) {
        text += remarks;
    }
    return text;
}

// The code is put right before the name. The blank before the subtitle is added only when
// something visible precedes it.
std::string EventInfo::DisplayText(bool withCode) const
{
    std::string text = (withCode ? code.str() : std::string()) + name;
    if (!StrUtil::IsBlank(subtitle)) {
        if (!StrUtil::IsBlank(text)) {
            text += " ";
        }
        text += subtitle;
    }
    return text;
}

std::string PlayerInfo::DisplayText(bool withCode) const
{
    // Without a name the line is empty, even if a rank or an affiliation is filled in.
    if (StrUtil::IsBlank(name)) {
        return std::string();
    }
    return (withCode ? code.str() : std::string()) + name + " " + rank + " " + affiliation;
}

std::string RulesInfo::KomiText() const
{
    if (komi == 0.0) {
        return std::string();
    }
    const std::string m = StrUtil::FullWidthOf(PointsText(SplitPoints(komi), ""));
    // The sign is told by the word, since PointsText drops it: -5.5 reads "逆コミ" and five and a
    // half points, 6.5 reads "コミ", a blank and six and a half.
    return komi < 0 ? "逆コミ" + m : "コミ " + m;
}

std::string RulesInfo::HandicapKomiText() const
{
    const int stones = setup.Count();
    std::string text;
    if (stones > 0) {
        // The stone count brings its own blank, which separates it from the komi text.
        text = StrUtil::FullWidthOf(StrUtil::FromInt(stones)) + "子 ";
    }
    text += KomiText();
    if (!StrUtil::IsBlank(note)) {
        if (!text.empty()) {
            text += " ";
        }
        text += note;
    }
    return text;
}

std::string TimeSettings::DisplayText() const
{
    // The period length is not tested, as it is shown only together with the periods. With none of
    // these three above 0, the remark stands alone.
    if (mainTime <= 0 && periods <= 0 && byoYomi <= 0) {
        return remark;
    }
    std::string text =
        mainTime == 0 ? "持時間なし " : "持時間" + StrUtil::FromInt(mainTime) + "分 ";
    if (periods > 0) {
        text +=
            "考慮時間" + StrUtil::FromInt(periods) + "回(" + StrUtil::FromInt(periodLength) + ") ";
    }
    // A main time of 60 with nothing else gives "持時間60分 秒読なし", and the remark follows directly.
    text += byoYomi != 0 ? "秒読" + StrUtil::FromInt(byoYomi) + "秒 " : "秒読なし";
    return text + remark;
}

namespace {

// Serves both players. 95 minutes and 3 periods give "95分 3回 " before the remark; values of 0 or
// less are left out.
std::string TimeUsedText(int minutes, int periods, const std::string& remark)
{
    std::string text;
    if (minutes > 0) {
        text += StrUtil::FromInt(minutes) + "分 ";
    }
    if (periods > 0) {
        text += StrUtil::FromInt(periods) + "回 ";
    }
    return text + remark;
}

}  // namespace

std::string TimeSettings::FirstPlayerText() const
{
    return TimeUsedText(blackUsed, blackPeriodsUsed, blackRemark);
}

std::string TimeSettings::SecondPlayerText() const
{
    return TimeUsedText(whiteUsed, whitePeriodsUsed, whiteRemark);
}

std::string GameResult::MarginText() const
{
    if (margin == 0.0) {
        return std::string();
    }
    // 0.5 reads "半目" and 3.5 reads "3目半".
    return PointsText(SplitPoints(margin), "半目");
}

std::string GameResult::OutcomeText() const
{
    // A win is worded by its manner: Black by 3.5 counted points gives "黒3目半勝", and Black on time
    // gives "黒勝(白時間切負)". A manner without a case of its own still names the winner.
    if (winner == kBlackWins || winner == kWhiteWins) {
        const std::string w = winner == kBlackWins ? "黒" : "白";
        const std::string l = winner == kBlackWins ? "白" : "黒";
        switch (manner) {
            case kCounted:
                return w + MarginText() + "勝";
            case kResignation:
                return w + "中押勝";
            case kJigo:
                return w + "持碁勝";
            case kOnTime:
                return w + "勝(" + l + "時間切負)";
            case kFoul:
                return w + "勝(" + l + "反則負)";
            default:
                return w + "勝";
        }
    }
    switch (winner) {
        case kDraw:
            // The same manner reads "持碁勝" above when a winner is set.
            return manner == kJigo ? "引分(ジゴ)" : "引分";
        case kNoContest:
            return "無勝負";
        case kSuspended:
            return "打掛け";
        // Any other winner value has no outcome text; the callers below handle the empty text.
        default:
            return std::string();
    }
}

std::string GameResult::MovesText() const
{
    if (moves <= 0) {
        return OutcomeText();
    }
    // 180 moves and a win by resignation give "黒中押勝(180手完)"; without an outcome the move count
    // stands alone.
    return OutcomeText() + "(" + StrUtil::FromInt(moves) + "手完)";
}

std::string GameResult::DisplayText() const
{
    const std::string m = MovesText();
    return StrUtil::IsBlank(m) ? m + remarks : m + " " + remarks;
}

std::string GameResult::ResultText() const
{
    // Remarks that already name an outcome replace the built text, so the result is not told
    // twice. One of these words anywhere in them is enough.
    for (const char* word : {"勝", "ジゴ", "引分"}) {
        if (StrUtil::FindText(remarks, word) > 0) {
            return remarks;
        }
    }
    return DisplayText();
}

std::string GameInfo::DatePlayersText() const
{
    // The parts are joined without separators, and an empty name leaves no trace.
    return dates.first.date.Format() + black.name + white.name;
}

std::string GameInfo::TitleEventText() const
{
    std::string text = title;
    if (!StrUtil::IsBlank(title)) {
        text += " ";
    }
    return text + event.DisplayText(false);
}

std::string GameInfo::PlayersText() const
{
    // The two marks stay even when a player has no name.
    return "●" + black.DisplayText(false) + " ○" + white.DisplayText(false);
}

std::string ProblemInfo::KindText() const
{
    static const char* const kBlackNames[] = {"黒先", "黒先白死", "黒先白コウ", "黒先黒生",
                                              "黒先黒コウ生"};
    static const char* const kWhiteNames[] = {"白先", "白先黒死", "白先黒コウ", "白先白生",
                                              "白先白コウ生"};
    std::string name;
    // The tens give the side to move and the units the index: 12 reads "黒先白コウ" and 23 reads
    // "白先白生". The ranges match the five entries of each array, so a new name needs a wider range
    // as well.
    if (statement >= 10 && statement <= 14) {
        name = kBlackNames[statement - 10];
    } else if (statement >= 20 && statement <= 24) {
        name = kWhiteNames[statement - 20];
    } else {
        return note;
    }
    return StrUtil::IsBlank(note) ? name : name + "(" + note + ")";
}

std::string ProblemInfo::LevelText() const
{
    static const char* const kStars[] = {"☆", "☆☆", "☆☆☆", "★", "★★", "★★★", "★★★★", "★★★★★"};
    // Levels 1 to 3 are open stars, 4 to 8 one to five filled ones; other values give the empty
    // text.
    return level >= 1 && level <= 8 ? kStars[level - 1] : "";
}

namespace {

// A length of 0 becomes "-", so the four lengths keep their places.
std::string LengthText(int length)
{
    return length == 0 ? "-" : StrUtil::FromInt(length);
}

std::string ResultCodeText(int code)
{
    // The last two decimal digits are shown: 112 reads 12, while 0 and 200 both read "--".
    const int r = code % 100;
    return r == 0 ? " --" : " " + StrUtil::FromInt(r);
}

}  // namespace

std::string Classification::DisplayText() const
{
    std::string text = std::string(corner ? "隅" : "") + (side ? "辺" : "") + (centre ? "中" : "");
    if (StrUtil::IsBlank(text)) {
        return std::string();
    }
    text += std::string(line2 ? "2" : "") + (line3 ? "3" : "") + (line4 ? "4" : "");
    if (line5) {
        text += "5";
    } else if (!line2 && !line3 && !line4) {
        // "-" takes the place of the line digits when none of the four lines is set.
        text += "-";
    }
    text += " " + LengthText(length2) + LengthText(length3) + LengthText(length4) +
            LengthText(length5) + " ";
    // These letters are for display and are not the keys used by Save: liberties shows "d" but is
    // saved under "q".
    text += std::string(basic ? "B" : "") + (general ? "I" : "") + (special ? "T" : "") +
            (otherTesuji ? "J" : "") + (haneDescent ? "s" : "") + (liberties ? "d" : "") +
            (variation ? "h" : "");
    // "+" stands for the absence of the three lower-case letters.
    if (!haneDescent && !liberties && !variation) {
        text += "+";
    }
    return text + ResultCodeText(blackResult) + ResultCodeText(whiteResult);
}
