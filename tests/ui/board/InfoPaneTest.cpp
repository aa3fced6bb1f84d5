#include <vector>

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "formats/exchange/SgfReader.h"
#include "model/record/GameRecord.h"
#include "model/view/PlayController.h"
#include "model/view/RecordViewModel.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/InfoPane.h"

namespace {

using drawingtest::PixelAt;

// A game as an SGF file gives it: players, date, event, place, result and komi.
constexpr char kGame[] =
    "(;GM[1]FF[4]SZ[19]PB[本因坊秀哉]BR[名人]PW[木谷實]WR[七段]DT[1938-06-26]"
    "EV[本因坊秀哉名人引退碁]PC[東京芝公園紅葉館]RE[B+5]KM[0]GN[名人引退碁]"
    ";B[qd];W[dc];B[pq];W[oc];B[cp])";

// The lines written inside the window (the picture has one column and row more).
std::vector<std::pair<int, int>> InkBands(const InfoPane& pane)
{
    const Rect client = pane.ClientRect();
    return drawingtest::InkBands(pane.offscreen,
                                 drawingtest::MakeRect(0, 0, client.right - 1, client.bottom - 1),
                                 pane.background);
}

class InfoPaneTest : public ::testing::Test {
protected:
    Window host;
    InfoPane pane;
    BoardDisplaySettings settings;
    PlayController controller;
    RecordViewModel model;
    GameRecord record;

    void SetUp() override
    {
        uitest::OpenHost(host, 700, 700);
        SgfReader reader;
        reader.target = &record;
        reader.ReadBytes(kGame);
        for (const Move& m : {Move::At(16, 4), Move::At(4, 3), Move::At(16, 17)}) {
            controller.PlayAndRecord(m);
        }
        model.turnOrder.moveNumber = 42;
        model.position.captures.byBlack = 3;
        model.position.captures.byWhite = 1;
        pane.settings = &settings;
    }

    void Open(int width, int height)
    {
        pane.Create(&host, 1042, PixelRect{0, 0, width, height}, Style::Child | Style::Visible);
        pane.EnsureOffscreen();
        pane.Redraw();
    }
};

TEST_F(InfoPaneTest, PositionModeShowsBothMoveBlocksAndTheDetails)
{
    pane.controller = &controller;
    pane.viewModel = &model;
    Open(300, 400);
    drawingtest::SaveForInspection(pane.offscreen, "info-pane-position");
    // Two 手数/アゲハマ pairs, one line each, 30 pixels apart.
    std::vector<std::pair<int, int>> bands = InkBands(pane);
    ASSERT_EQ(4u, bands.size());
    EXPECT_GE(bands[0].first, 8);  // below the 10-pixel margin
    EXPECT_EQ(30, bands[1].first - bands[0].first);

    // The details of the controller's position follow in the smaller font.
    pane.details = 1;
    pane.Redraw();
    drawingtest::SaveForInspection(pane.offscreen, "info-pane-details");
    bands = InkBands(pane);
    EXPECT_GE(bands.size(), 4u + 4u);
    EXPECT_GE(bands[4].first, bands[3].second + 10);
}

TEST_F(InfoPaneTest, RecordModeWritesTheRecordAndLeavesOutWhatDoesNotFit)
{
    pane.mode = InfoPane::kRecordMode;
    pane.SetDefaultColours();
    pane.controller = &controller;
    pane.record = &record;
    pane.SetMainLineEnd(true);
    pane.extraLines.Add("解説: 白の打ち過ぎ");
    Open(420, 640);
    drawingtest::SaveForInspection(pane.offscreen, "info-pane-record");
    const size_t all = InkBands(pane).size();
    // Date, place, event, two players, two move lines, result, extra.
    EXPECT_GE(all, 9u);

    // Without a record the pane stays empty.
    pane.record = nullptr;
    pane.Redraw();
    EXPECT_EQ(0u, InkBands(pane).size());

    // A short pane keeps only the lines that fit whole above its bottom margin.
    pane.record = &record;
    pane.Destroy();
    Open(420, 130);
    const std::vector<std::pair<int, int>> bands = InkBands(pane);
    EXPECT_LT(bands.size(), all);
    ASSERT_FALSE(bands.empty());
    EXPECT_LE(bands.back().second, 130 - 10);
}

TEST_F(InfoPaneTest, RecordModeWithoutTheResultFlagLeavesTheResultOut)
{
    pane.mode = InfoPane::kRecordMode;
    pane.record = &record;
    Open(420, 640);
    const size_t without = InkBands(pane).size();
    pane.resultFlag = 1;
    pane.Redraw();
    EXPECT_EQ(without + 1, InkBands(pane).size());
}

}  // namespace
