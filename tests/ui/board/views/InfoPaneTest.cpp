#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "TabTexts.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "model/record/GameRecord.h"
#include "model/view/PlayController.h"
#include "model/view/RecordViewModel.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/InfoPane.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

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

// The smallest rectangle of the window holding every written pixel.
Rect InkInside(const InfoPane& pane)
{
    const Rect client = pane.ClientRect();
    Rect ink = drawingtest::MakeRect(client.right, client.bottom, -1, -1);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (PixelAt(pane.offscreen, x, y) != pane.background) {
                ink.Set(std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                        std::max(ink.bottom, y));
            }
        }
    }
    return ink;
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

    // The record, with the result as at the end of the main line.
    void ShowRecord()
    {
        pane.mode = InfoPane::kRecordMode;
        pane.SetDefaultColours();
        pane.record = &record;
        pane.SetMainLineEnd(true);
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
    ShowRecord();
    pane.controller = &controller;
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

// A record's lines in the pane of a board window: where they do not all fit at the line height
// given, they are written smaller and every one of them still shows, inside the margin.
TEST_F(InfoPaneTest, EveryLineShowsInAPaneTooShortForTheLineHeight)
{
    struct Case {
        const char* pane;
        int width;
        int height;
        int lineHeight;
        bool smaller;
    };
    const Case cases[] = {
        {"editor, default size", 301, 273, 27, true},
        {"replay, default size", 301, 348, 30, true},
        {"editor, smallest size", 256, 232, 27, true},
        {"tall", 301, 640, 27, false},
    };
    ShowRecord();
    pane.viewModel = &model;
    // The three lines the editor adds in the system view.
    pane.extraLines.Add("棋譜Code = 123 ACode=45");
    pane.extraLines.Add("局面No = 42");
    pane.extraLines.Add("局面=2 変化=3 参考=1");
    // Date, place, event and title, two players, move number, prisoners, result, three more.
    const size_t lines = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        pane.lineHeight = c.lineHeight;
        Open(c.width, c.height);
        drawingtest::SaveForInspection(
            pane.offscreen,
            std::string("info-pane-") + std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<std::pair<int, int>> bands = InkBands(pane);
        EXPECT_GE(bands.size(), lines);
        ASSERT_FALSE(bands.empty());
        EXPECT_LE(bands.back().second, c.height - 10);
        EXPECT_TRUE(pane.AllLinesShown());
        EXPECT_EQ(pane.Scale() < 1.0, c.smaller);
        EXPECT_GE(pane.Scale(), InfoPane::kSmallestScale);
        pane.Destroy();
    }
}

// A line that is not wrapped and is wider than the pane (the prisoners in a narrow study
// board) is written smaller, whole, not cut at the pane's right edge.
TEST_F(InfoPaneTest, ALineWiderThanThePaneIsWrittenSmallerAndWhole)
{
    pane.viewModel = &model;
    Open(400, 200);
    const Rect wide = InkInside(pane);
    EXPECT_EQ(pane.Scale(), 1.0);
    pane.Destroy();
    Open(160, 200);
    drawingtest::SaveForInspection(pane.offscreen, "info-pane-narrow");
    const Rect narrow = InkInside(pane);
    EXPECT_TRUE(pane.AllLinesShown());
    EXPECT_LT(pane.Scale(), 1.0);
    EXPECT_LE(narrow.right, 160 - 10);
    EXPECT_GE(narrow.Width(), 0.85 * wide.Width() * pane.Scale());
}

// A pane too small for its lines even in the least font: no font gets smaller than that (the
// ink of the kanji lines stays as high as the least font's), and what does not fit is left
// out rather than written smaller.
TEST_F(InfoPaneTest, NoFontIsWrittenBelowTheLeastHeight)
{
    ShowRecord();
    pane.viewModel = &model;
    for (const PixelSize size : {PixelSize{420, 120}, PixelSize{110, 400}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        Open(size.cx, size.cy);
        drawingtest::SaveForInspection(
            pane.offscreen,
            "info-pane-least-" + std::to_string(size.cx) + "x" + std::to_string(size.cy));
        EXPECT_FALSE(pane.AllLinesShown());
        EXPECT_GE(pane.Scale(), InfoPane::kSmallestScale);
        int tallest = 0;
        for (const auto& band : InkBands(pane)) {
            tallest = std::max(tallest, band.second - band.first + 1);
        }
        EXPECT_GE(tallest, InfoPane::kLeastFontHeight - 2);
        EXPECT_GE(pane.printer.style.font.height, InfoPane::kLeastFontHeight);
        pane.Destroy();
    }
}

// The least size a pane of a given width needs: there every line shows, the result too once
// the dialog marks the end of the main line (it is counted wherever the record is shown); a
// pixel lower, or much narrower, and a line is left out.
TEST_F(InfoPaneTest, TheLeastSizeIsWhereEveryLineShows)
{
    ShowRecord();
    pane.SetMainLineEnd(false);
    pane.viewModel = &model;
    pane.extraLines.Add("局面=2 変化=3 参考=1 棋譜Code = 123 ACode=45");
    for (int asked : {300, 200, 120}) {
        SCOPED_TRACE(asked);
        Open(300, 300);
        // No narrower than its widest unwrapped line.
        const int width = std::max(asked, pane.LeastSize(asked).cx);
        const PixelSize least = pane.LeastSize(width);
        ASSERT_GT(least.cy, 0);
        pane.Destroy();
        Open(width, least.cy);
        EXPECT_TRUE(pane.AllLinesShown());
        pane.SetMainLineEnd(true);
        pane.Redraw();
        EXPECT_TRUE(pane.AllLinesShown());
        pane.Destroy();
        Open(width, least.cy - 1);
        EXPECT_FALSE(pane.AllLinesShown());
        pane.SetMainLineEnd(false);
        pane.Destroy();
        Open(least.cx * 2 / 3, 2 * least.cy);
        EXPECT_FALSE(pane.AllLinesShown());
        pane.Destroy();
    }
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

// The rows a text takes cut one after another, each measured, in the font and the width of the
// pane's printer as the last redraw left it.
int RowsCut(InfoPane& pane, const std::string& text)
{
    Painter& painter = *pane.printer.area.painter;
    painter.Fonts().Select(pane.printer.style.font);
    TextFitter fitter(painter, pane.printer.area.rect.Width());
    fitter.Load(text);
    int rows = 0;
    for (int from = 0; from < fitter.Count(); ++rows) {
        from = std::max(fitter.Fit(from), from + 1);
    }
    painter.Fonts().Release();
    return rows;
}

std::string NoteOfLines(int lines)
{
    std::string note;
    for (int i = 1; i <= lines; ++i) {
        note += "備考行 " + std::to_string(i) + ": 長い備考です\r\n";
    }
    return note;
}

// A note of thousands of lines (written as one wrapped line) at the end of the main line: the
// pane writes its fonts no smaller, and needs no more room, for a note ten times as long; the
// note takes its three rows and then the room the other lines leave, the extra line below it
// keeps its place above the bottom margin, and the note's last row ends in the count of its
// rows left out: with the rows written, all the rows the note takes cut one after another.
TEST_F(InfoPaneTest, ALongNoteTakesTheRoomTheOtherLinesLeaveAndCountsTheRest)
{
    ShowRecord();
    pane.viewModel = &model;
    pane.extraLines.Add("局面No = 42");
    for (const PixelSize size : {PixelSize{301, 273}, PixelSize{420, 640}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        record.game.note.clear();
        Open(size.cx, size.cy);
        const size_t without = InkBands(pane).size();
        const PixelSize leastWithout = pane.LeastSize(size.cx);
        record.game.note = NoteOfLines(3000);
        pane.Redraw();
        drawingtest::SaveForInspection(
            pane.offscreen,
            "info-pane-long-note-" + std::to_string(size.cx) + "x" + std::to_string(size.cy));
        const std::vector<std::pair<int, int>> bands = InkBands(pane);
        const int written = static_cast<int>(bands.size() - without);
        const double scale = pane.Scale();
        const PixelSize least = pane.LeastSize(size.cx);
        EXPECT_TRUE(pane.AllLinesShown());
        EXPECT_GE(written, InfoPane::kRowsOfALongLine);
        EXPECT_LE(bands.back().second, size.cy - 10);
        // No room for one more row of the note above the extra line.
        EXPECT_GT(bands.back().first + 2 * pane.printer.lineHeight, size.cy - 10);
        EXPECT_EQ(RowsCut(pane, TextFileUtil::AsOneLine(record.game.note)),
                  written + pane.RowsLeftOut());
        EXPECT_LE(least.cy, leastWithout.cy + InfoPane::kRowsOfALongLine * pane.printer.lineHeight);

        record.game.note = NoteOfLines(30000);
        pane.Redraw();
        EXPECT_EQ(scale, pane.Scale());
        EXPECT_EQ(bands.size(), InkBands(pane).size());
        EXPECT_EQ(least.cx, pane.LeastSize(size.cx).cx);
        EXPECT_EQ(least.cy, pane.LeastSize(size.cx).cy);
        EXPECT_EQ(RowsCut(pane, TextFileUtil::AsOneLine(record.game.note)),
                  written + pane.RowsLeftOut());
        pane.Destroy();
    }
}

// A note of lines with tabs (written as one wrapped line) past the rows the pane shows is
// counted as cutting every row cuts it: a tab takes the room to the next tab stop from where it
// stands in its row, and so does a lead byte that a tab follows.
TEST_F(InfoPaneTest, ANoteWithTabsCountsTheRowsCuttingEveryRowGives)
{
    ShowRecord();
    pane.viewModel = &model;
    // No row of the note holds nothing but blanks at this width, so each written row shows.
    Open(420, 640);
    const size_t without = InkBands(pane).size();
    std::string note;
    for (int i = 0; i < 100; ++i) {
        for (const std::string& line : tabtexts::Lines()) {
            note += line + "\r\n";
        }
    }
    record.game.note = note;
    pane.Redraw();
    const int written = static_cast<int>(InkBands(pane).size() - without);
    EXPECT_GE(written, InfoPane::kRowsOfALongLine);
    EXPECT_GT(pane.RowsLeftOut(), 0);
    EXPECT_EQ(RowsCut(pane, TextFileUtil::AsOneLine(note)), written + pane.RowsLeftOut());
    pane.Destroy();
}

}  // namespace
