#pragma once

#include <string>

#include "app/shell/AppConfig.h"
#include "app/shell/SoundBank.h"
#include "platform/system/SingleInstance.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/controls/BaseDialog.h"
#include "ui/draw/FontLabel.h"

// The root window of the program. It owns the configuration, the stone pictures and the sounds,
// fills the environment that every later window shares, refuses to run beside another copy of
// the program, and 600 ms after it opens runs the database window (or the general game menu);
// when that window returns, the program ends. In start-up mode 0 it shows its three buttons
// instead.
class StartDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 102;
    static constexpr int kDatabaseButton = 1247;
    static constexpr int kGeneralGameButton = 1248;
    static constexpr int kMakerLabel = 1059;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 200;
    static constexpr int kOpenTick = 3;
    static constexpr int kTickLimit = 1000;

    FontLabel byLabel;
    AppConfig config;
    StoneBitmaps stoneBitmaps;
    SoundBank sounds;
    std::string helpPath;
    int tickCount = 0;
    // The start-up mode the configuration gets: the database window opens by itself.
    int startupMode = AppConfig::kOpenDatabase;
    SingleInstance instance;

    explicit StartDialog(Window* parent = nullptr);

    // The key of the single-instance rule: the completed title and the program folder (a copy
    // of the program in another folder has settings of its own and may run beside it).
    static std::string InstanceKey(const std::string& title, const std::string& programFolder);
    // True when another copy of the program was running and this dialog ended at once.
    bool GaveWay() const { return gaveWay_; }

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    bool OnCommand(int id, int notifyCode) override;
    virtual void OnDatabase();
    virtual void OnGeneralGame();

private:
    void FillEnvironment(const std::string& programFolder);
    void SetUpLabel();
    void ComeBack();

    bool gaveWay_ = false;
};
