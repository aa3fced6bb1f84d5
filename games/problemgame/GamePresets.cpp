/*
 * Writes groups of settings fields that GameKind's helpers then adjust. The presets do not clear
 * one another's fields: Survival sets the two closing comments and Tsumego does not, so applying
 * one over another would leave a mixture. Start from the defaults each time, as
 * GameKind::MakeSettings does.
 */
#include "games/problemgame/GamePresets.h"

#include "app/shell/GameSettings.h"

void GamePresets::Tsumego(GameSettings& s)
{
    s.scoreByCorrectCount = 0;
    s.useTime = 1;
    s.showAccuracy = 1;
    s.showCorrectCount = 0;
    s.recordRanking = 1;
    s.recordAllResults = 1;
}

void GamePresets::Survival(GameSettings& s)
{
    s.scoreByCorrectCount = 1;
    s.useTime = 1;
    s.showAccuracy = 0;
    s.showCorrectCount = 1;
    s.completedComment = "全問完走です";
    s.notCompletedComment = "完走出来ませんでした";
    s.recordRanking = 1;
    s.recordAllResults = 1;
}

void GamePresets::Fuseki(GameSettings& s)
{
    s.useGameRecords = 1;
    s.reviewWrongAnswers = 0;
    s.randomOrder = 0;
    s.showRecordInfo = 1;
    s.showStones = 0;
    s.computerReplies = 0;
    s.penaltySeconds = 0;
    s.scoreByCorrectCount = 1;
    s.useTime = 1;
    s.showAccuracy = 0;
    s.showCorrectCount = 1;
    s.completedComment = "全棋譜正解です";
    s.notCompletedComment = "完走出来ませんでした";
    s.recordRanking = 1;
    s.recordAllResults = 1;
}
