#pragma once

#include <string>

#include "platform/windows/Dialog.h"

struct GameSettings;

// "ゲームモード ユーザー設定": edits one user configuration in place; OK stores every control's
// value, Cancel nothing. The caller sets the caption text and the configuration.
class GameUserSettingsDialog : public Dialog {
public:
    static constexpr int kResourceId = 221;
    static constexpr int kDefaultsId = 1257;
    static constexpr int kScoreByCountId = 1094;
    static constexpr int kScoreByMovesId = 1098;
    static constexpr int kShowAccuracyId = 1096;
    static constexpr int kRecordRankingId = 1100;
    static constexpr int kRecordAllId = 1102;
    static constexpr int kKeepWrongId = 1099;
    static constexpr int kProblemLogId = 1093;

    std::string captionText;
    GameSettings* settings = nullptr;

    explicit GameUserSettingsDialog(Window* parent = nullptr);

    // Fills the controls (not the configuration) with a tsumego-like set.
    void OnDefaults();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;

private:
    void SetFlag(int id, bool checked) { CheckDlgButton(id, checked ? 1 : 0); }
    bool Flag(int id) const { return IsDlgButtonChecked(id) != 0; }
    void EnableItem(int id, bool enable);
};
