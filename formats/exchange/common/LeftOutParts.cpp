#include "formats/exchange/common/LeftOutParts.h"

#include <vector>

#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"

namespace {

template <typename Counter>
int CountNodes(const GameRecord& record, Counter count)
{
    int total = 0;
    for (const NodeList* list : {&record.annotations, &record.variations}) {
        for (int i = 1; i <= list->GetCount(); ++i) {
            total += count((*list)[i]);
        }
    }
    return total;
}

// Whether the problem's statement says more than a file showing `firstColour` moving first
// tells: a goal (白死, コウ, 生), a note, or a side the file does not show.
bool StatementLeftOut(const ProblemInfo& problem, int firstColour)
{
    if (!StrUtil::IsBlank(problem.note)) {
        return true;
    }
    const int statement = problem.statement;
    if ((statement < 10 || statement > 14) && (statement < 20 || statement > 24)) {
        return false;  // no statement, or a code that names none
    }
    return statement % 10 != 0 || statement / 10 != firstColour;
}

// What a file holds of a person: nothing, the name, or the name and the rank.
enum class PersonPlace { kNone, kName, kNameAndRank };

// The person as a whole when the file holds nothing of them, else each part it does not hold.
// The code is not named: it stands for the name in the collection's own table, and the name
// is what the file holds.
void AddPerson(std::vector<std::string>& names, const PlayerInfo& person, const char* role,
               PersonPlace place)
{
    const bool name = !StrUtil::IsBlank(person.name);
    const bool rank = !StrUtil::IsBlank(person.rank);
    const bool affiliation = !StrUtil::IsBlank(person.affiliation);
    if (place == PersonPlace::kNone) {
        if (name || rank || affiliation) {
            names.emplace_back(role);
        }
        return;
    }
    if (rank && place != PersonPlace::kNameAndRank) {
        names.push_back(role + std::string("の段位・称号"));
    }
    if (affiliation) {
        names.push_back(role + std::string("の国籍・所属"));
    }
}

// The parts of the time settings the file holds only in words.
void AddTimeParts(std::vector<std::string>& names, const TimeSettings& time, bool inWords)
{
    auto add = [&names](bool filled, const char* name) {
        if (filled) {
            names.emplace_back(name);
        }
    };
    add(!inWords && time.periods > 0, "考慮回数");
    // In words a period's length is told only with the number of periods.
    add(time.periodLength > 0 && (!inWords || time.periods <= 0), "考慮時間");
    if (inWords) {
        return;
    }
    add(time.byoYomi > 0, "秒読み");
    add(!StrUtil::IsBlank(time.remark), "持ち時間の備考");
    add(time.blackUsed > 0 || time.blackPeriodsUsed > 0 || !StrUtil::IsBlank(time.blackRemark),
        "黒の消費時間");
    add(time.whiteUsed > 0 || time.whitePeriodsUsed > 0 || !StrUtil::IsBlank(time.whiteRemark),
        "白の消費時間");
}

}  // namespace

void LeftOutParts::AddInfoFields(StringArray& lines, const GameInfo& game, const InfoPlaces& places)
{
    std::vector<std::string> names;
    auto add = [&names](bool leftOut, const char* name) {
        if (leftOut) {
            names.emplace_back(name);
        }
    };
    add(!StrUtil::IsBlank(game.title), "タイトル");
    const GameDates& dates = game.dates;
    add(!dates.first.times->IsEmpty(), "開始日の時間");
    add(!StrUtil::IsBlank(dates.first.comment), "開始日の備考");
    add(!dates.last->IsEmpty(), "終了日");
    add(!dates.inputDate.IsEmpty(), "入力日");
    add(!places.dateRemarks && !StrUtil::IsBlank(dates.remarks), "対局日の備考");
    AddPerson(names, game.black, "黒番", PersonPlace::kNameAndRank);
    AddPerson(names, game.white, "白番", PersonPlace::kNameAndRank);
    const StaffInfo& staff = *game.staff;
    AddPerson(names, staff.commentator, "解説者", PersonPlace::kNone);
    AddPerson(names, staff.interviewer, "聞き手", PersonPlace::kNone);
    AddPerson(names, staff.recorder, "記録係",
              places.recorderName ? PersonPlace::kName : PersonPlace::kNone);
    AddPerson(names, staff.timeReader, "読上げ", PersonPlace::kNone);
    AddPerson(names, staff.referee, "立会人", PersonPlace::kNone);
    add(!StrUtil::IsBlank(game.rules.note), "対局条件の備考");
    add(!places.firstPlayer && game.rules.firstPlayer == StoneColor::kWhite, "最初の手番");
    AddTimeParts(names, *game.time, places.timeTexts);
    add(!StrUtil::IsBlank(game.time->overallRemark), "持時間と消費時間全体の備考");
    const GameResult& result = game.result;
    add(!places.winner && result.winner != 0, "対局結果");
    add(result.moves > 0, "対局結果の手数");
    add(!places.resultRemarks && !StrUtil::IsBlank(result.remarks), "対局結果の備考");
    if (names.empty()) {
        return;
    }
    std::string line;
    for (const std::string& name : names) {
        line += (line.empty() ? "" : "、") + name;
    }
    lines.Add(line + "は書き出せません");
}

void LeftOutParts::AddShared(StringArray& lines, const GameRecord& record, int firstColour)
{
    // A diagram's own evaluation and marks go with it: they are not counted again.
    AddCount(lines, "参考図", record.diagrams.GetCount());
    AddCount(lines, "評価", EvaluationCount(record));
    AddCount(lines, "記号", MarkCount(record));
    const ProblemInfo& problem = *record.problem;
    std::string names;
    if (StatementLeftOut(problem, firstColour)) {
        names = "出題題意";
    }
    if (problem.level != 0) {
        names += (names.empty() ? "" : "、") + std::string("出題レベル");
    }
    if (!names.empty()) {
        lines.Add(names + "は書き出せません");
    }
}

void LeftOutParts::AddCount(StringArray& lines, const char* what, int count)
{
    if (count > 0) {
        lines.Add(what + StrUtil::FromInt(count) + "件は書き出せません");
    }
}

int LeftOutParts::EvaluationCount(const GameRecord& record)
{
    return CountNodes(record,
                      [](const VariationNode& node) { return node.HasEvaluation() ? 1 : 0; });
}

int LeftOutParts::MarkCount(const GameRecord& record)
{
    return CountNodes(record, [](const VariationNode& node) { return node.marks.GetCount(); });
}
