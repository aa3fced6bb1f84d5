/*
 * Turns a button of the selection dialog into the settings of a game through one table. Find picks
 * the entry by its button id, IsEnabled weighs its need against the collection's counts, and
 * MakeSettings writes the settings in layers: defaults, a preset from GamePresets, then the kind's
 * own fields. A later layer overwrites an earlier one, so the order matters. The table is
 * constant, so the pointers Find returns stay good while the program runs.
 */
#include "games/problemgame/GameKind.h"

#include "app/shell/GameSettings.h"
#include "games/problemgame/GamePresets.h"

namespace {

using Needs = GameKind::Needs;

// The tsumego races and duels share their own fields but the numbers.
void TsumegoRace(GameSettings& s, const char* title, const char* key, int count, int moves)
{
    GamePresets::Tsumego(s);
    s.title = title;
    s.fileKey = key;
    s.problemCount = count;
    s.movesAsked = moves;
    s.writeProblemLog = 0;
    s.keepWrongAnswers = 1;
}

void FusekiRun(GameSettings& s, const char* title, const char* key, int moves, bool stones)
{
    GamePresets::Fuseki(s);
    s.title = title;
    s.fileKey = key;
    // ProblemList::Deal cuts a count above the number of candidates down to that number.
    s.problemCount = 99999;
    s.movesAsked = moves;
    // Must follow the preset, which sets showStones to 0; only the blindfold kind leaves it so.
    s.showStones = stones ? 1 : 0;
    s.mainLineAnswer = 1;
    s.allowedWrong = 1;
    s.writeProblemLog = 0;
    s.keepWrongAnswers = 0;
}

void Survival(GameSettings& s, int problems)
{
    GamePresets::Survival(s);
    s.title = "全問サバイバル レース";
    s.fileKey = "Survival";
    s.problemCount = problems;
    s.penaltySeconds = 0;
    s.allowedWrong = 1;
    s.writeProblemLog = 0;
    s.keepWrongAnswers = 1;
}

// The count is unused and is there only to fit the `apply` signature. The preset turns
// recordRanking on and scoreByCorrectCount off; both are reversed below, so the preset has to run
// first.
void Review(GameSettings& s, int /*problems*/)
{
    GamePresets::Tsumego(s);
    s.title = "復習コース";
    s.fileKey = "Fukushuu";
    s.reviewWrongAnswers = 1;
    s.problemCount = 999;
    s.randomOrder = 0;
    s.recordRanking = 0;
    s.scoreByCorrectCount = 1;
    s.movesAsked = 1;
    s.penaltySeconds = 0;
    s.allowedWrong = 999;
    s.showCorrectCount = 0;
    s.showAccuracy = 1;
    s.writeProblemLog = 0;
    s.keepWrongAnswers = 0;
}

// The values follow the member order of GameKind. The lambdas capture nothing, which is what lets
// them convert to the plain function pointer `apply`.
const std::vector<GameKind> kKinds = {
    {1192, "詰碁１０メートル走", "10問が出題されます。初手だけ正解すればOKです", Needs::Problems,
     10, [](GameSettings& s, int) { TsumegoRace(s, "詰碁 10メートル走", "gq10m", 10, 1); }},
    {1193, "詰碁2０メートル走", "20問が出題されます。初手だけ正解すればOKです", Needs::Problems, 20,
     [](GameSettings& s, int) { TsumegoRace(s, "詰碁 20メートル走", "gq20m", 20, 1); }},
    {1200, "全問サバイバル レース", "全問が出題されます。一問でも間違えると失格です",
     Needs::Problems, 1, Survival},
    {1203, "朝一番 詰碁３本勝負",
     "対戦型で3問が出題されます。コンピューターが応手するので、詰みあがるまで回答して下さい",
     Needs::Problems, 3,
     [](GameSettings& s, int) { TsumegoRace(s, "朝一番 詰碁３本勝負", "gta3", 3, 99); }},
    {1202, "対戦型 10番勝負",
     "対戦型で10問が出題されます。コンピューターが応手するので、詰みあがるまで回答して下さい",
     Needs::Problems, 10,
     [](GameSettings& s, int) { TsumegoRace(s, "対戦型10番勝負", "gta10", 10, 99); }},
    {1243, "全問 布石の10手", "棋譜の布石を10手まで当てるゲームです", Needs::Nothing, 0,
     [](GameSettings& s, int) { FusekiRun(s, "布石の10手", "gfuseki10", 10, true); }},
    {1242, "全問 布石の20手", "棋譜の布石を20手まで当てるゲームです", Needs::GameRecords, 1,
     [](GameSettings& s, int) { FusekiRun(s, "布石の20手", "gfuseki20", 20, true); }},
    {1241, "全問 布石の20手 目隠", "棋譜の布石を20手まで目隠しで当てるゲームです",
     Needs::GameRecords, 1,
     [](GameSettings& s, int) { FusekiRun(s, "目隠し布石20手", "gmefu20", 20, false); }},
    {1259, "復習コース", "これまでの不正解問題の復習", Needs::WrongAnswers, 1, Review},
};

}  // namespace

const std::vector<GameKind>& GameKind::BuiltIn()
{
    return kKinds;
}

const GameKind* GameKind::Find(int buttonId)
{
    for (const GameKind& kind : kKinds) {
        if (kind.buttonId == buttonId) {
            return &kind;
        }
    }
    return nullptr;
}

void GameKind::MakeSettings(GameSettings& settings, int problems) const
{
    // Without the defaults, fields from an earlier choice would stay: after the review kind,
    // reviewWrongAnswers would still be 1 in a tsumego race, which never sets it.
    settings.SetDefaults();
    apply(settings, problems);
}

bool GameKind::IsEnabled(int problems, int gameRecords, bool hasWrongAnswers) const
{
    // `minimum` counts only for problems and game records: button 1193 needs 20 problems, so 19
    // leave it disabled.
    switch (needs) {
        case Needs::Problems:
            return problems >= minimum;
        case Needs::GameRecords:
            return gameRecords >= minimum;
        case Needs::WrongAnswers:
            return hasWrongAnswers;
        default:
            return true;
    }
}
