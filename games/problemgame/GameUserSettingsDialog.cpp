/*
 * Edits one game configuration through three tables that pair a control with a field. OnInitDialog
 * walks the tables to fill the controls and OnOK walks them again to store the values, so a row
 * added to a table is both loaded and saved. In between, OnCommand keeps dependent check boxes
 * consistent, and the configuration itself stays untouched until OK.
 */
#include "games/problemgame/GameUserSettingsDialog.h"

#include <cstdint>

#include "app/shell/GameSettings.h"
#include "foundation/text/StrUtil.h"

namespace {

// Each text, number and flag of a configuration with the control that edits it.
struct TextItem {
    int id;
    // A pointer to member names the field without an object; settings->*item.field then picks it
    // in the configuration being edited.
    std::string GameSettings::*field;
};
struct NumberItem {
    int id;
    int GameSettings::*field;
};
struct FlagItem {
    int id;
    uint8_t GameSettings::*field;
};

const TextItem kTexts[] = {
    {1253, &GameSettings::buttonText},
    {236, &GameSettings::description},
    {235, &GameSettings::title},
    {237, &GameSettings::fileKey},
    {242, &GameSettings::completedComment},
    {243, &GameSettings::notCompletedComment},
};
const NumberItem kNumbers[] = {
    {238, &GameSettings::problemCount},
    {239, &GameSettings::penaltySeconds},
    {240, &GameSettings::allowedWrong},
    {256, &GameSettings::movesAsked},
};
// The ids here must agree with the constants in the class, which OnCommand uses for the same
// boxes: 1094 and 1098, for example, are the two score boxes.
const FlagItem kFlags[] = {
    {1254, &GameSettings::useGameRecords},
    {1255, &GameSettings::randomOrder},
    {1256, &GameSettings::showRecordInfo},
    {1091, &GameSettings::showStones},
    {1101, &GameSettings::mainLineAnswer},
    {1092, &GameSettings::computerReplies},
    {1094, &GameSettings::scoreByCorrectCount},
    {1098, &GameSettings::scoreByCorrectMoves},
    {1095, &GameSettings::useTime},
    {1096, &GameSettings::showAccuracy},
    {1097, &GameSettings::showCorrectCount},
    {1100, &GameSettings::recordRanking},
    {1102, &GameSettings::recordAllResults},
    {1099, &GameSettings::keepWrongAnswers},
};

}  // namespace

GameUserSettingsDialog::GameUserSettingsDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool GameUserSettingsDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetCaption(captionText);
    // Without a configuration the dialog still opens with its caption, and OnOK likewise stores
    // nothing.
    if (settings == nullptr) {
        return true;
    }
    for (const TextItem& item : kTexts) {
        SetItemText(item.id, settings->*item.field);
    }
    for (const NumberItem& item : kNumbers) {
        SetItemText(item.id, std::to_string(settings->*item.field));
    }
    for (const FlagItem& item : kFlags) {
        SetFlag(item.id, settings->*item.field != 0);
    }
    SetFlag(kProblemLogId, false);
    return true;
}

void GameUserSettingsDialog::OnOK()
{
    if (settings != nullptr) {
        for (const TextItem& item : kTexts) {
            settings->*item.field = GetItemText(item.id);
        }
        for (const NumberItem& item : kNumbers) {
            // A problem count above what a collection holds may be stored: the game lowers it in
            // its own copy when it deals the problems.
            settings->*item.field = StrUtil::ToInt(GetItemText(item.id));
        }
        for (const FlagItem& item : kFlags) {
            // Stored as exactly 1 or 0, whatever nonzero value the flag had before.
            settings->*item.field = Flag(item.id) ? 1 : 0;
        }
        settings->writeProblemLog = Flag(kProblemLogId) ? 1 : 0;
    }
    // The fields are filled before the base class handles OK, so the caller finds them complete
    // when DoModal returns.
    Dialog::OnOK();
}

void GameUserSettingsDialog::OnDefaults()
{
    // The caption serves as both button text and title. The file key in control 237 is left alone,
    // so the configuration keeps its own files.
    SetItemText(1253, captionText);
    SetItemText(235, captionText);
    SetItemText(236, "ランダムに10問 出題");
    SetItemText(238, "10");
    SetItemText(239, "60");
    SetItemText(240, "3");
    SetItemText(256, "5");
    SetItemText(242, "全問終了です");
    SetItemText(243, "残念でした");
    // Setting a box from code sends no click, so the exclusion in OnCommand does not run. The two
    // loops keep it themselves: 1094 goes on here and 1098 off below.
    for (int id : {1255, 1256, 1091, 1092, 1094, 1095, 1096, 1097, 1100, 1102, 1099}) {
        SetFlag(id, true);
    }
    for (int id : {1254, 1101, 1098}) {
        SetFlag(id, false);
    }
}

bool GameUserSettingsDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kDefaultsId:
            OnDefaults();
            return true;
        case kScoreByCountId:
            // Only ticking a box clears its rival. Unticking one leaves the other as it is, so
            // both may be off.
            if (Flag(kScoreByCountId)) {
                SetFlag(kScoreByMovesId, false);
            }
            return true;
        case kScoreByMovesId:
            if (Flag(kScoreByMovesId)) {
                SetFlag(kScoreByCountId, false);
                // Scoring by moves rules out the accuracy display, so its tick goes before the box
                // is disabled; otherwise OnOK would store a choice the user can no longer change.
                SetFlag(kShowAccuracyId, false);
            }
            // This stands outside the if so that unticking the box enables the accuracy box again.
            // It comes back unticked.
            EnableItem(kShowAccuracyId, !Flag(kScoreByMovesId));
            return true;
        case kRecordRankingId:
            // These boxes can be changed only while the ranking is recorded. Their ticks are left
            // alone, so turning the ranking off and on again brings back the same choice.
            for (int other : {kRecordAllId, kKeepWrongId, kProblemLogId}) {
                EnableItem(other, Flag(kRecordRankingId));
            }
            return true;
        default:
            return Dialog::OnCommand(id, notifyCode);
    }
}

void GameUserSettingsDialog::EnableItem(int id, bool enable)
{
    // An id without a control in the dialog is passed over.
    if (Window* item = Item(id)) {
        item->Enable(enable);
    }
}
