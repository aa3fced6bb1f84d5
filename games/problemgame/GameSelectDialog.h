#pragma once

#include <string>

#include "app/shell/DialogContext.h"
#include "app/shell/GameSettingsList.h"
#include "games/problemgame/GameCandidates.h"
#include "platform/windows/ToolTip.h"
#include "ui/controls/BaseDialog.h"
#include "ui/draw/BoxLabel.h"

struct GameKind;
class GeneralGameDialog;

// "ゲーム選択": the proverb of the day with the number of problems of the open collection, the
// nine built-in kinds of the general game and the two user configurations, each enabled only
// when the collection can feed it, and the editing of the user configurations. The launcher
// fills `context` (the open collection and the shared records) before it runs.
class GameSelectDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 210;
    static constexpr int kProverbId = 1006;
    static constexpr int kUser1Id = 1249;
    static constexpr int kUser2Id = 1250;
    static constexpr int kEditUser1Id = 1248;
    static constexpr int kEditUser2Id = 1251;
    static constexpr int kReviewId = 1259;

    BoxLabel proverbLabel;
    DialogContext context;
    ToolTip tooltip;
    // Stands in for the database window's list when the launcher gives none.
    GameSettingsList ownSettingsList;

    explicit GameSelectDialog(Window* parent = nullptr);

    // The proverb of a day of the month (1..31); empty for another day.
    static std::string Proverb(int day);
    // The label's text for p problems on that day.
    static std::string ProverbLine(int problems, int day);
    void Refresh();
    void RunKind(const GameKind& kind);
    // Gives a game run from this dialog the environment, the context and the problems found
    // when the dialog opened.
    void PrepareGame(GeneralGameDialog& game);
    void RunUserGame(int i);
    void EditUserSettings(int i);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnHelp() override;

private:
    GameSettingsList& SettingsList();
    std::string WrongAnswerPath() const;
    void SetUpTooltips();
    static int UserButton(int i) { return i == 1 ? kUser1Id : kUser2Id; }

    // Read once when the dialog opens. Nothing changes the collection while it is open: the
    // database window waits behind it, and the games it runs only read their records.
    GameCandidates candidates_;
};
