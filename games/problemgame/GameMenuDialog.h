#pragma once

#include "app/shell/PlaySettings.h"
#include "formats/collection/CollectionDocument.h"
#include "games/problemgame/GameMenuItem.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/BaseDialog.h"

struct AppConfig;

// The start screen of the general game when the program starts in game mode: three training
// courses and "おしまい", drawn over the background picture. A course opens its collection from
// the data folder and runs the survival race on it; "おしまい" closes the menu. The start
// dialog sets the environment and `appConfig`.
class GameMenuDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 220;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 200;

    AppConfig* appConfig = nullptr;
    CollectionDocument document;
    GameMenuItemList items;
    int hotItem = 0;
    PlaySettings playSettings;
    BoardDisplaySettings boardSettings;

    explicit GameMenuDialog(Window* parent = nullptr);

    // The pause after the menu is drawn (1000 ms, handling no messages); tests shorten it.
    static void SetOpeningWaitForTests(int milliseconds);

    void BuildItems();
    void DrawItems();
    void OnItemClick();

protected:
    bool OnInitDialog() override;
    void OnBackgroundRebuilt() override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;

private:
    void OpenCourse(const GameMenuItem& item);
    void RunCourse(const GameMenuItem& item);
};
