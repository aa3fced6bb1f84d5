/*
 * Gives dialog tests a common fixture, game records, scripted answers and geometry checks. Scripts
 * are hooked to a resource id and run inside the dialog's modal loop, so a test registers them
 * first and opens the dialog afterwards. The fixture resets the hooks around each test, which
 * keeps a script from answering a dialog in the next one.
 */
#include "RecordInfoTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/pickers/ListSelectDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace recordinfo {

void DialogTest::SetUp()
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    // Set after the reset, this limit keeps a dialog that no script answers from holding up the
    // run.
    TestHooks::EndUnscriptedDialogsAfter(20000);
}

void DialogTest::TearDown()
{
    TestHooks::Reset();
}

std::vector<std::string> RealSgfFiles()
{
    std::vector<std::string> files;
    for (const std::string& relative : testsupport::RealDataFiles("sgf")) {
        files.push_back(testsupport::RealDataPath(relative));
    }
    return files;
}

GameRecord ReadSgf(const std::string& path)
{
    GameRecord record;
    SgfReader reader(path, record);
    reader.Read();
    return record;
}

// Prefers a game from the real data and falls back to a built-in one of 16 moves, so tests work
// without the data folder. Checks should not depend on which of the two they get.
GameRecord SomeRealGame()
{
    const std::string path = testsupport::RealDataPath("sgf/plain-19x19/honinbo-1941-g1.sgf");
    if (std::filesystem::exists(path)) {
        return ReadSgf(path);
    }
    GameRecord record;
    record.header.dataKind = 9;
    // The built-in game has no path, so the reader is given its target and the bytes separately.
    SgfReader reader;
    reader.target = &record;
    reader.ReadBytes(
        "(;GM[1]SZ[19]PB[Black]PW[White]KM[6.5];B[pd];W[dp];B[pq];W[dd];B[fq];"
        "W[cn];B[jp];W[qk];B[qo];W[cf];B[nc];W[rd];B[qc];W[qi];B[kd];W[ep])");
    return record;
}

// Presses F1 in the open dialog and checks that it starts the viewer with the help file and page
// as its two arguments. Starts are intercepted, so they are recorded for the checks below.
void ExpectHelpPage(Dialog& dialog, const std::string& helpPath, const std::string& page)
{
    TestHooks::InterceptProcessStarts(true);
    // Comparing with the earlier count demands exactly one new start, whatever was recorded
    // before.
    const size_t before = TestHooks::StartedProcesses().size();
    TestHooks::PressKey(dialog, Vk::F1);
    const auto& started = TestHooks::StartedProcesses();
    ASSERT_EQ(started.size(), before + 1);
    const TestHooks::ProcessRecord& viewer = started.back();
    EXPECT_NE(viewer.program.rfind("/Kiyoview"), std::string::npos) << viewer.program;
    // Stops here on a wrong count, since the next lines index both arguments.
    ASSERT_EQ(viewer.arguments.size(), 2u);
    EXPECT_SJIS_EQ(helpPath, viewer.arguments[0]);
    EXPECT_SJIS_EQ(page, viewer.arguments[1]);
    TestHooks::InterceptProcessStarts(false);
}

// Opens a throwaway owner dialog, moves it to the given place and calls the function while the
// owner's modal loop is running. The owner closes once the function returns, so a dialog opened
// inside must have ended by then.
void WithOwnerAt(const PixelRect& place, const std::function<void(Dialog& owner)>& inside)
{
    // The hook, the definition and the constructor share this id; with a different one the hook
    // would not match the owner.
    constexpr int kOwnerId = 7341;
    DialogDefinition definition;
    definition.resourceId = kOwnerId;
    definition.caption = "owner";
    definition.cx = 100;
    definition.cy = 60;
    Dialog owner(kOwnerId);
    owner.SetDefinition(definition);
    TestHooks::OnDialogOpen(kOwnerId, [&](Dialog& d) {
        d.MoveWindow(place, true);
        TestHooks::PumpEvents();
        inside(d);
        d.EndDialog(DialogResult::Ok);
    });
    owner.DoModal();
}

// Compares the centres of the two window rectangles and accepts 3 pixels of difference on each
// axis, which also absorbs the halves lost by integer division. For an owner from 60 to 700 the
// centre is 380: a dialog from 183 to 583 has 383 and passes, one from 184 to 584 has 384 and
// fails.
testing::AssertionResult CentredOver(const Window& dialog, const Window& owner)
{
    constexpr int kSlack = 3;
    const PixelRect d = dialog.WindowRect();
    const PixelRect o = owner.WindowRect();
    const int dx = (d.left + d.right) / 2 - (o.left + o.right) / 2;
    const int dy = (d.top + d.bottom) / 2 - (o.top + o.bottom) / 2;
    if (std::abs(dx) <= kSlack && std::abs(dy) <= kSlack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the dialog (" << d.left << ", " << d.top << ") - (" << d.right << ", " << d.bottom
           << ") lies off the centre of its owner (" << o.left << ", " << o.top << ") - ("
           << o.right << ", " << o.bottom << ") by (" << dx << ", " << dy << ")";
}

// Both rectangles are in the dialog's client coordinates, so the control must be its direct child.
// Touching an edge still counts as inside.
bool InsideClient(const Window& dialog, const Window& control)
{
    const PixelRect client = dialog.ClientRect();
    const PixelRect r = control.RectInParent();
    return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
           r.bottom <= client.bottom;
}

void SavePicture(Window& dialog, const std::string& name)
{
    EXPECT_TRUE(TestHooks::RenderToPng(dialog, testsupport::PicturePath(name)));
}

namespace {

void ClickRow(ListSelectDialog& picker, const std::string& name)
{
    const std::vector<std::string> names = RowNames(picker);
    const auto found = std::find(names.begin(), names.end(), name);
    ASSERT_NE(found, names.end()) << "no row named " << name;
    // The vector counts from 0 and the grid's rows from 1, so a name found at index 2 is row 3.
    // Among equal names the first is taken.
    const int row = static_cast<int>(found - names.begin()) + 1;
    const Rect r = picker.grid.view.CellRect(row, 1);
    TestHooks::ClickAt(picker.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    TestHooks::PumpEvents();
    // Confirms that the click selected the row before the caller presses OK.
    EXPECT_EQ(picker.CurrentRow(), row);
}

}  // namespace

// The name matters only for Choose. The optional look function runs first, while the picker is
// still untouched.
void ScriptListPicker(PickAction action, const std::string& name,
                      std::function<void(ListSelectDialog&)> look)
{
    // Captures by copy because the hook runs after this function has returned.
    TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [=](Dialog& d) {
        auto& picker = static_cast<ListSelectDialog&>(d);
        if (look) {
            look(picker);
        }
        switch (action) {
            case PickAction::Choose:
                ClickRow(picker, name);
                TestHooks::ClickItem(d, DialogResult::Ok);
                break;
            case PickAction::Cancel:
                TestHooks::ClickItem(d, DialogResult::Cancel);
                break;
            case PickAction::Clear:
                TestHooks::ClickItem(d, ListSelectDialog::kClearChoiceId);
                break;
            case PickAction::Ok:
                TestHooks::ClickItem(d, DialogResult::Ok);
                break;
        }
    });
}

std::vector<std::string> RowNames(const ListSelectDialog& picker)
{
    std::vector<std::string> names;
    // Table rows run from 1 to GetCount inclusive; an empty table gives an empty list.
    for (int i = 1; i <= picker.table->GetCount(); ++i) {
        names.push_back(picker.table->RowAt(i).name);
    }
    return names;
}

}  // namespace recordinfo
