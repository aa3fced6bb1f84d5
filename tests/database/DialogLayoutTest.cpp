// Every dialog of both programs, opened as the program opens it and laid out: its controls stay
// in the client area, keep clear of each other and of the group boxes they do not belong to,
// stay in the group boxes they do belong to, and show their whole texts; the text in its grids
// stands in the middle of the row, not against the line above. A picture of each
// dialog is saved in build/test-pictures/dialogs/ for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogCases.h"
#include "DialogLayoutCheck.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/InfoPane.h"
#include "ui/controls/SkinDialog.h"
#include "ui/grid/GridWnd.h"

using namespace dialogcases;

namespace {

// The first cell of each grid of the dialog that shows a text has as much room above the text
// as below it.
void ExpectGridTextsCentred(const Dialog& dialog)
{
    for (Window* child : dialog.Children()) {
        const auto* grid = dynamic_cast<const GridWnd*>(child);
        if (grid == nullptr) {
            continue;
        }
        const auto [row, column] = testsupport::FirstCellWithText(*grid);
        if (row == 0) {
            continue;
        }
        const testsupport::TextMargins m = testsupport::CellTextMargins(*grid, row, column);
        EXPECT_LE(std::abs(m.above - m.below), 3)
            << "grid " << grid->Id() << ", cell " << row << "," << column << ": " << m.above
            << " pixels above the text, " << m.below << " below";
    }
}

using DialogLayout = DialogTest<DialogCase>;

}  // namespace

TEST_P(DialogLayout, ControlsKeepTheirPlacesAndShowTheirTexts)
{
    const DialogCase& c = GetParam();
    CheckOpened(c, [&](Dialog& d, const DialogDefinition& definition) {
        for (const std::string& fault : layouttest::LayoutFaults(d, definition, c.paging)) {
            ADD_FAILURE() << fault;
        }
        for (const std::string& fault : TabFaults(d, c)) {
            ADD_FAILURE() << fault;
        }
        ExpectGridTextsCentred(d);
        EXPECT_TRUE(TestHooks::RenderToPng(d, testsupport::PicturePath(PictureName(c))));
    });
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DialogLayout, testing::ValuesIn(Cases()), CaseName);

namespace {

// ---- the board windows at other sizes ------------------------------------------------------

// The information panes of the dialog write every line.
void ExpectPanesShowEveryLine(const Dialog& dialog)
{
    for (Window* child : dialog.Children()) {
        if (auto* pane = dynamic_cast<InfoPane*>(child)) {
            EXPECT_TRUE(pane->AllLinesShown()) << "the information pane leaves lines out";
        }
    }
}

// With coordinates on, every board of the window shows them along the board, legibly.
void ExpectCoordinatesAlongTheBoards(const Dialog& dialog)
{
    for (Window* child : dialog.Children()) {
        auto* view = dynamic_cast<BoardView*>(child);
        if (view != nullptr && view->IsVisible() && view->scene.Settings().showCoordinates) {
            testsupport::ExpectBandsAlongTheBoard(*view);
        }
    }
}

struct SizeCase {
    DialogCase dialog;
    PixelSize size;  // 0 x 0: the size it opens at
};

// What the user does first in a board window: the reference-diagram editor gets a diagram, so
// that its board shows one with its caption.
void ActIn(Dialog& d)
{
    if (d.ResourceId() == ReferenceDiagramDialog::kResourceId) {
        Clicking(ReferenceDiagramDialog::kAddId)(d);
    }
}

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.dialog.name << " at " << c.size.cx << " x " << c.size.cy;
}

std::vector<SizeCase> BoardWindowSizes()
{
    const char* windows[] = {"RecordEdit",       "Replay",       "StudyBoard",  "VariationEdit",
                             "ReferenceDiagram", "PrintPreview", "GeneralGame", "RecordGame"};
    const PixelSize sizes[] = {{720, 470}, {0, 0}, {1280, 1024}, {560, 453}, {300, 200}};
    std::vector<SizeCase> cases;
    for (const DialogCase& c : Cases()) {
        for (const char* name : windows) {
            if (std::string(c.name) != name) {
                continue;
            }
            for (const PixelSize& size : sizes) {
                cases.push_back({c, size});
            }
        }
    }
    return cases;
}

using BoardWindowSize = DialogTest<SizeCase>;

}  // namespace

// The board windows resized as a person resizes them: shrunk below what their layout allows,
// they stop at the smallest size that keeps every control whole, and at that size, at the size
// they open at and enlarged, their controls stay apart and whole, and their information panes
// show every line.
TEST_P(BoardWindowSize, ControlsStayWholeAndApart)
{
    const SizeCase& c = GetParam();
    LayoutWorld world;
    world.board.showCoordinates = 1;
    bool checked = false;
    TestHooks::OnDialogOpen(c.dialog.resourceId, [&](Dialog& d) {
        ActIn(d);
        SettleLayout(d);
        if (c.size.cx > 0) {
            const PixelRect frame = d.WindowRect();
            d.MoveWindow(frame.left, frame.top, c.size.cx, c.size.cy);
            SettleLayout(d);
            const PixelSize least = static_cast<SkinDialog&>(d).layout.SmallestClientSize();
            EXPECT_GE(d.ClientRect().Width(), least.cx);
            EXPECT_GE(d.ClientRect().Height(), least.cy);
            if (c.size.cx >= 1280) {
                EXPECT_EQ(d.WindowRect().Width(), c.size.cx);  // it grows as asked
            }
        }
        const DialogDefinition definition = *DialogResources::Find(c.dialog.resourceId);
        for (const std::string& fault : layouttest::LayoutFaults(d, definition)) {
            ADD_FAILURE() << fault;
        }
        for (const std::string& fault : TextRoomFaults(d)) {
            ADD_FAILURE() << fault;
        }
        ExpectPanesShowEveryLine(d);
        ExpectCoordinatesAlongTheBoards(d);
        EXPECT_TRUE(TestHooks::RenderToPng(
            d, testsupport::PicturePath("dialogs/sizes/" + std::to_string(c.dialog.resourceId) +
                                        "-" + std::to_string(c.size.cx) + "x" +
                                        std::to_string(c.size.cy) + ".png")));
        checked = true;
        d.EndDialog(DialogResult::Cancel);
    });
    c.dialog.open(world);
    EXPECT_TRUE(checked) << "the dialog did not open";
}

INSTANTIATE_TEST_SUITE_P(BoardWindows, BoardWindowSize, testing::ValuesIn(BoardWindowSizes()),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.dialog.name) + "_" +
                                    std::to_string(info.param.size.cx) + "x" +
                                    std::to_string(info.param.size.cy);
                         });

// A new dialog needs a case of its own above. Kiyorin's dialogs are the ones registered here;
// Kiyoview has one, its help window, which has its case.
TEST(DialogLayoutCases, CoverEveryDialogResource)
{
    std::vector<int> covered;
    for (const DialogCase& c : Cases()) {
        if (!c.kiyoviewDefinition) {
            covered.push_back(c.resourceId);
        }
    }
    // Resource ids are small numbers: every one a definition could have is asked for.
    for (int id = 1; id < 10000; ++id) {
        if (DialogResources::Find(id) != nullptr) {
            EXPECT_NE(std::find(covered.begin(), covered.end(), id), covered.end())
                << "dialog " << id << " has no layout case";
        }
    }
}
