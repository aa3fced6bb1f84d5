// The database window on a desktop of three screens (tests/data/platform/
// offscreen-several-screens.json): the primary one (1920 x 1080), a taller one to its right and
// a smaller one to its left, at negative x. The window comes back on the screen it was left on,
// maximised there when it was left so; its dialogs open centred over it, whole on its screen.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "app/AboutDialog.h"
#include "app/collection/ListDisplaySettingsDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "database/DatabaseIds.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "games/problemgame/GameSelectDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

constexpr PixelRect kMain{0, 0, 1920, 1080};
constexpr PixelRect kRight{1920, 0, 3840, 1200};
constexpr PixelRect kLeft{-1280, 56, 0, 1080};

class DatabaseWindowOnSeveralScreens : public WindowTest {
protected:
    // One start of the program, ended by the window's exit after `body`.
    static void StartAndExit(const std::function<void(DatabaseDialog&)>& body)
    {
        Start([&](DatabaseDialog& w) {
            body(w);
            TestHooks::ClickItem(w, kExitButton);
        });
    }
};

}  // namespace

// A window left on any screen, also low on the taller screen where the primary one would not
// hold it, comes back at the rectangle it was left at, start after start (where the offscreen
// platform shows a window given it).
TEST_F(DatabaseWindowOnSeveralScreens, ComesBackOnTheScreenItWasLeftOn)
{
    const struct {
        const char* name;
        PixelRect place;
    } cases[] = {
        {"on the right screen", {2000, 100, 2900, 800}},
        {"on the left screen, at negative x", {-1200, 120, -300, 820}},
        {"low on the taller right screen", {2100, 480, 3000, 1190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelRect left;
        StartAndExit([&](DatabaseDialog& w) {
            w.MoveWindow(c.place);
            TestHooks::PumpEvents();
            left = w.WindowRect();
        });
        EXPECT_EQ(left, testsupport::OffscreenShown(c.place));
        for (int start = 2; start <= 3; ++start) {
            SCOPED_TRACE(start);
            StartAndExit([&](DatabaseDialog& w) {
                EXPECT_EQ(w.WindowRect(), testsupport::OffscreenShown(left));
                left = w.WindowRect();
            });
        }
    }
}

// Maximised on the right screen, the window keeps that screen's free area as its rectangle and
// comes back maximised there.
TEST_F(DatabaseWindowOnSeveralScreens, MaximisedOnASecondScreenComesBackMaximisedThere)
{
    StartAndExit([&](DatabaseDialog& w) {
        w.MoveWindow(2000, 100, 900, 700);
        TestHooks::PumpEvents();
        w.ShowMaximized();
        TestHooks::PumpEvents();
        EXPECT_EQ(w.WindowRect(), kRight);
    });
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        StartAndExit([&](DatabaseDialog& w) {
            EXPECT_TRUE(w.IsMaximized());
            EXPECT_EQ(w.WindowRect(), kRight);
        });
    }
}

// The window's dialogs open centred over it, then moved whole onto the screen that holds it:
// over a window at the lower right of the primary screen, and over one on the left screen.
TEST_F(DatabaseWindowOnSeveralScreens, ItsDialogsOpenCentredOverItOnItsScreen)
{
    struct Case {
        const char* name;
        std::function<void(DatabaseDialog&)> open;
        int dialog;
    };
    auto menu = [](int id) { return [id](DatabaseDialog& w) { Choose(w, id); }; };
    auto button = [](int id) { return [id](DatabaseDialog& w) { Click(w, id); }; };
    const Case cases[] = {
        {"バージョン情報", menu(kAbout), AboutDialog::kResourceId},
        {"リスト表示設定", menu(kDisplaySettings), ListDisplaySettingsDialog::kResourceId},
        {"対局情報", button(kGameInfoButton), GameInfoDialog::kResourceId},
        {"棋譜再生", button(kReplayButton), ReplayDialog::kResourceId},
        {"棋譜編集", button(kEditButton), RecordEditDialog::kResourceId},
        {"ゲーム選択", button(kGeneralGameButton), GameSelectDialog::kResourceId},
    };
    const struct {
        const char* name;
        PixelRect place;
        PixelRect screen;
    } places[] = {
        {"at the lower right of the primary screen", {960, 380, 1920, 1080}, kMain},
        {"on the left screen", {-1280, 300, -320, 1000}, kLeft},
    };
    DatabaseDialog window;
    Run(window, dbtest::WriteCollection(Data("screens.ki5"), 3), [&](DatabaseDialog& w) {
        for (const auto& place : places) {
            SCOPED_TRACE(place.name);
            w.MoveWindow(place.place);
            TestHooks::PumpEvents();
            ClickRow(w, 1);
            const PixelRect over = w.WindowRect();
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                PixelRect opened;
                TestHooks::OnDialogOpen(c.dialog, [&](Dialog& d) {
                    opened = d.WindowRect();
                    d.EndDialog(DialogResult::Cancel);
                });
                c.open(w);
                const int width = opened.Width(), height = opened.Height();
                int x = over.left + (over.Width() - width) / 2;
                int y = over.top + (over.Height() - height) / 2;
                x = std::max(place.screen.left, std::min(x, place.screen.right - width));
                y = std::max(place.screen.top, std::min(y, place.screen.bottom - height));
                EXPECT_EQ(opened, (PixelRect{x, y, x + width, y + height})) << "over " << over;
            }
        }
    });
}
