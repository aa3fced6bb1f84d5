#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "editor/StudyBoardDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/NumberInputDialog.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/recordgame/GameModeDialog.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/TestSupport.h"
#include "ui/board/views/InfoPane.h"
#include "ui/canvas/TextLogWnd.h"

// The text panes of the board windows at the windows' smallest sizes, the windows opened as the
// program opens them from the database window on the default collection (record 1 吐血の一局,
// record 7 with the long names of the 2011 Russian championship): every line is written, in a
// font no smaller than the least (measured from the pixels), and the number input's board is
// drawn under its grid at every size.

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

// Far below every board window's smallest size.
constexpr int kTiny = 200;
// The ink of a line with kanji in the least font is this high at least.
constexpr int kLeastInk = InfoPane::kLeastFontHeight - 2;

class BoardPanes : public WindowTest {
protected:
    // The default collection, as the first start copies it into the data folder.
    void RunOnDefault(const std::function<void(DatabaseDialog&)>& body)
    {
        std::filesystem::copy_file(folder.Path() + "def/_default.ki5", Data("default.ki5"));
        DatabaseDialog window;
        Run(window, Data("default.ki5"), body);
    }

    // Opens a window from the database window's row; `check` runs in it, then it closes.
    static void OpenFromRow(DatabaseDialog& w, int row, int button, int resourceId,
                            const std::function<void(Dialog&)>& check)
    {
        bool opened = false;
        TestHooks::OnDialogOpen(resourceId, [&](Dialog& d) {
            opened = true;
            check(d);
            d.EndDialog(DialogResult::Cancel);
        });
        ClickRow(w, row);
        Click(w, button);
        EXPECT_TRUE(opened) << "window " << resourceId << " did not open";
    }

    // Resized as a person resizes it (far smaller than it lets itself be), once its children
    // have followed.
    static PixelSize Shrink(Dialog& d, int width = kTiny, int height = kTiny)
    {
        TestHooks::ResizeFromOutside(d, width, height);
        Settle(d);
        return PixelSize{d.WindowRect().Width(), d.WindowRect().Height()};
    }

    static void Settle(Dialog& d)
    {
        EXPECT_TRUE(testsupport::SettleRelayout(static_cast<SkinDialog&>(d)));
    }

    // The heights of the bands of rows holding ink, top to bottom (the lines written).
    static std::vector<int> LineHeights(const OffscreenBitmap& picture, const Window& pane,
                                        Color background)
    {
        const PixelRect client = pane.ClientRect();
        std::vector<int> heights;
        bool inLine = false;
        for (int y = 0; y < client.Height(); ++y) {
            bool ink = false;
            for (int x = 0; x < client.Width() && !ink; ++x) {
                Color c;
                c.value = picture.DC().GetPixel(x, y);
                ink = c != background;
            }
            if (ink && !inLine) {
                heights.push_back(0);
            }
            if (ink) {
                ++heights.back();
            }
            inLine = ink;
        }
        return heights;
    }

    // Every line of the pane written, none in a font below the least.
    static void ExpectLegible(const std::vector<int>& heights, size_t lines)
    {
        EXPECT_EQ(heights.size(), lines);
        ASSERT_FALSE(heights.empty());
        EXPECT_GE(*std::max_element(heights.begin(), heights.end()), kLeastInk);
        // Digits and kana are lower than kanji, but not much.
        EXPECT_GE(*std::min_element(heights.begin(), heights.end()), kLeastInk * 2 / 3);
    }

    static void CheckInfoPane(Dialog& d, InfoPane& pane, size_t lines, const std::string& name)
    {
        SCOPED_TRACE(name);
        TestHooks::RenderToPng(d, testsupport::PicturePath("panes/" + name + ".png"));
        pane.offscreen.Bitmap().SavePng(testsupport::PicturePath("panes/" + name + "-pane.png"));
        EXPECT_TRUE(pane.AllLinesShown());
        ExpectLegible(LineHeights(pane.offscreen, pane, pane.background), lines);
    }

    static void CheckTextLog(Dialog& d, TextLogWnd& pane, const std::string& name)
    {
        SCOPED_TRACE(name);
        TestHooks::RenderToPng(d, testsupport::PicturePath("panes/" + name + ".png"));
        pane.offscreen.Bitmap().SavePng(testsupport::PicturePath("panes/" + name + "-pane.png"));
        EXPECT_EQ(pane.LinesShown(), pane.LinesWritten());
        ExpectLegible(LineHeights(pane.offscreen, pane, pane.background),
                      static_cast<size_t>(pane.LinesWritten()));
    }
};

// The share of the grid's cells in view that are near black: under a board picture only the
// black stones are.
double NearBlackShare(BoardGrid& grid)
{
    const Rect first = grid.view.CellRect(1, 1);
    const Rect area = grid.view.area;
    int dark = 0;
    int all = 0;
    for (int y = first.top; y <= area.bottom; ++y) {
        for (int x = first.left; x <= area.right; ++x) {
            Color c;
            c.value = grid.offscreen.DC().GetPixel(area.left + x, area.top + y);
            const int r = c.value & 0xff;
            const int g = (c.value >> 8) & 0xff;
            const int b = (c.value >> 16) & 0xff;
            dark += r < 60 && g < 60 && b < 60 ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? double(dark) / all : 1.0;
}

}  // namespace

// The record editor, its study board and the replay: at their smallest sizes the panes write
// every line of the record (and the result at the end of the main line) legibly; where the
// long names of record 7 need it, the replay stays wider.
TEST_F(BoardPanes, EditorStudyBoardAndReplayShowEveryLineAtTheirSmallestSize)
{
    RunOnDefault([](DatabaseDialog& w) {
        OpenFromRow(w, 1, kEditButton, RecordEditDialog::kResourceId, [](Dialog& d) {
            auto& editor = static_cast<RecordEditDialog&>(d);
            const PixelSize opened{d.WindowRect().Width(), d.WindowRect().Height()};
            const PixelSize smallest = Shrink(d);
            EXPECT_LT(smallest.cx, opened.cx);
            editor.model.ToEnd();
            editor.Refresh();
            Settle(d);
            // Date, place, title, event, black, white, move, prisoners, the result.
            CheckInfoPane(d, editor.infoPane, 9, "editor-smallest");

            bool studied = false;
            TestHooks::OnDialogOpen(StudyBoardDialog::kResourceId, [&](Dialog& s) {
                studied = true;
                Shrink(s);
                // The move and the prisoners.
                CheckInfoPane(s, static_cast<StudyBoardDialog&>(s).infoPane, 2,
                              "study-board-smallest");
                s.EndDialog(DialogResult::Cancel);
            });
            TestHooks::ClickItem(d, RecordEditDialog::kStudyBoardButtonId);
            TestHooks::PumpEvents();
            EXPECT_TRUE(studied);
        });

        PixelSize narrowest;
        for (int row : {1, 7}) {
            SCOPED_TRACE(row);
            OpenFromRow(w, row, kReplayButton, ReplayDialog::kResourceId, [&](Dialog& d) {
                auto& replay = static_cast<ReplayDialog&>(d);
                replay.model.ToEnd();
                replay.Refresh();
                const PixelSize smallest = Shrink(d);
                // Record 1: date, place, title, event, black, white, move, prisoners, the
                // result; record 7 has one line for its event and the komi.
                CheckInfoPane(d, replay.infoPane, 9, "replay-" + std::to_string(row) + "-smallest");
                if (row == 1) {
                    narrowest = smallest;
                } else {
                    EXPECT_GT(smallest.cx, narrowest.cx);
                }
            });
        }
    });
}

// The record game and the general game (with the record's information shown, and a tsumego
// race stopped to its end lines) at their smallest sizes.
TEST_F(BoardPanes, TheGamesShowEveryLineAtTheirSmallestSize)
{
    RunOnDefault([](DatabaseDialog& w) {
        OpenFromRow(w, 1, kRecordGameButton, GameModeDialog::kResourceId, [](Dialog& d) {
            Shrink(d);
            auto& game = static_cast<GameModeDialog&>(d);
            // Date, place, title, event, black, white, move, prisoners.
            CheckInfoPane(d, game.infoPane, 8, "record-game-smallest");
        });

        const struct {
            int kind;
            const char* name;
        } kinds[] = {{1243, "general-game-fuseki-smallest"}, {1192, "general-game-end-smallest"}};
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.name);
            TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
                auto& game = static_cast<GeneralGameDialog&>(d);
                Shrink(d);
                if (kind.kind == 1192) {
                    TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                                            [](Dialog& r) { r.EndDialog(DialogResult::Ok); });
                    TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                                            [](Dialog& r) { r.EndDialog(DialogResult::Ok); });
                    TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
                    TestHooks::PumpEvents();
                    EXPECT_EQ(game.ended, 1);
                }
                CheckTextLog(d, game.pane, kind.name);
                d.EndDialog(DialogResult::Cancel);
            });
            TestHooks::OnDialogOpen(GameSelectDialog::kResourceId, [&](Dialog& s) {
                TestHooks::ClickItem(s, kind.kind);
                TestHooks::PumpEvents();
                s.EndDialog(DialogResult::Cancel);
            });
            Click(w, kGeneralGameButton);
        }
    });
}

// 数値入力 on record 1: at the size it opens at, which a drag does not change, its pane writes
// the record's lines as the editor's does, legibly; the board under the grid is drawn, with the
// last cell chosen too.
TEST_F(BoardPanes, TheNumberInputShowsTheRecordAndItsBoardAtEverySize)
{
    RunOnDefault([](DatabaseDialog& w) {
        OpenFromRow(w, 1, kEditButton, RecordEditDialog::kResourceId, [](Dialog& e) {
            bool opened = false;
            TestHooks::OnDialogOpen(NumberInputDialog::kResourceId, [&](Dialog& d) {
                opened = true;
                auto& input = static_cast<NumberInputDialog&>(d);
                Settle(d);
                // Date, place, title, event, black, white, move, prisoners.
                CheckInfoPane(d, input.infoPane, 8, "number-input-default");
                EXPECT_LT(NearBlackShare(input.entryGrid), 0.4);

                // It keeps the size it is made at: dragged smaller, it shows the same.
                const PixelSize opened{d.WindowRect().Width(), d.WindowRect().Height()};
                const PixelSize dragged = Shrink(d, 300, 200);
                EXPECT_EQ(dragged.cx, opened.cx);
                EXPECT_EQ(dragged.cy, opened.cy);
                CheckInfoPane(d, input.infoPane, 8, "number-input-dragged-smaller");
                EXPECT_LT(NearBlackShare(input.entryGrid), 0.4);
                input.entryGrid.SelectCell(19, 19, false);
                input.entryGrid.Refresh();
                TestHooks::PumpEvents();
                TestHooks::RenderToPng(
                    d, testsupport::PicturePath("panes/number-input-last-cell.png"));
                EXPECT_LT(NearBlackShare(input.entryGrid), 0.4);
                d.EndDialog(DialogResult::Cancel);
            });
            TestHooks::ChooseMenuItem(e, RecordEditCommandSet::kNumberInput);
            TestHooks::PumpEvents();
            EXPECT_TRUE(opened);
        });
    });
}
