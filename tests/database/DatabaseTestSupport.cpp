/*
 * Supports the database window tests: it builds collections with predictable records, reads files
 * back, looks through the message box log and turns rows, columns and command ids into clicks. Run
 * and Start register the test body as a hook for the moment the window opens and then enter a
 * modal loop, so the body works on a live window and the call returns only after it has closed.
 * Run opens a given collection in the caller's window, while Start goes through the start dialog,
 * which provides its own.
 */
#include "DatabaseTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/stat.h>

#include "database/StartDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/text/StrUtil.h"
#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"

namespace {

// The database window fills the screen it starts on; its tests run on a common desktop
// screen (1920 x 1080) rather than the offscreen platform's small default one. Set before the
// test program makes its application object.
[[maybe_unused]] const bool kScreenChosen = [] {
    // Only the bare name "offscreen" is replaced; another platform, or a setting that already
    // names a configuration, is left as it is.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && std::strcmp(platform, "offscreen") == 0) {
        const std::string value = std::string("offscreen:configfile=") + KIYO_TEST_DATA +
                                  "/database/offscreen-screen.json";
        setenv("QT_QPA_PLATFORM", value.c_str(), 1);
    }
    return true;
}();

}  // namespace

namespace dbtest {

// Everything follows from i, so a test can tell from a name or title which record it is looking
// at.
GameRecord MakeRecord(int i)
{
    GameRecord record;
    record.header.dataKind = 9;
    record.game.title = "R" + StrUtil::FromInt(i);
    record.game.black.name = "B" + StrUtil::FromInt(i);
    record.game.white.name = "W" + StrUtil::FromInt(i);
    // The day stays within 1 to 28: record 27 gets day 28 and record 28 gets day 1.
    record.game.dates.first.date = Date{2000, 1, i % 28 + 1};
    // Gives 0 to 29 moves, each on a new point: m = 18 is (19, 1) and m = 19 goes on at (1, 2).
    // Record 30 has none.
    for (int m = 0; m < i % 30; ++m) {
        record.mainLine.Append(m % 19 + 1, m / 19 + 1);
    }
    return record;
}

// The edit, if there is one, gets each finished record with its number from 1 and may override
// anything in it. The path is returned so that the call can be passed straight to Run.
std::string WriteCollection(const std::string& path, int n,
                            const std::function<void(GameRecord&, int)>& edit)
{
    CollectionDocument document;
    document.path = path;
    for (int i = 1; i <= n; ++i) {
        GameRecord record = MakeRecord(i);
        if (edit) {
            edit(record, i);
        }
        document.records.records.push_back(record);
    }
    // Has to wait until the list is complete and come before the save.
    document.StorePositions();
    EXPECT_TRUE(document.Save()) << path;
    return path;
}

// Lines are returned as raw bytes without their line ends, so two readings can be compared
// exactly. A file that cannot be opened gives an empty list.
std::vector<std::string> FileLines(const std::string& path)
{
    std::ifstream in(TextCodec::ToNativePath(path), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// True for a folder as well as for a file.
bool FileExists(const std::string& path)
{
    struct stat info {};
    return stat(TextCodec::ToNativePath(path).c_str(), &info) == 0;
}

void SetReadOnly(const std::string& path, bool readOnly)
{
    struct stat info {};
    const std::string native = TextCodec::ToNativePath(path);
    stat(native.c_str(), &info);
    // A folder keeps its execute bits in both states, so it can still be entered when locked.
    // Unlocking sets these fixed modes and does not bring back earlier ones.
    const bool folder = S_ISDIR(info.st_mode);
    const mode_t writable = folder ? 0755 : 0644;
    const mode_t locked = folder ? 0555 : 0444;
    chmod(native.c_str(), readOnly ? locked : writable);
}

bool BoxShown(const std::string& part)
{
    // Searches the whole log, so a box from an earlier step of the test counts too.
    for (const auto& box : TestHooks::MessageBoxLog()) {
        if (box.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int BoxCount()
{
    return static_cast<int>(TestHooks::MessageBoxLog().size());
}

void WindowTest::SetUp()
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
}

void WindowTest::TearDown()
{
    TestHooks::Reset();
}

void WindowTest::Run(DatabaseDialog& window, const std::string& collection,
                     const std::function<void(DatabaseDialog&)>& body)
{
    window.document.path = collection;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog&) {
        SettleLayout(window);
        body(window);
        // A body may have closed the window itself. If not, it is ended here, since DoModal would
        // otherwise not return.
        if (window.IsVisible()) {
            window.EndDialog(DialogResult::Cancel);
        }
    });
    window.DoModal();
}

// Nothing here closes the window, so the body must do so, for instance with the exit button.
void WindowTest::Start(const std::function<void(DatabaseDialog&)>& body)
{
    StartDialog start;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& d) {
        auto& window = static_cast<DatabaseDialog&>(d);
        SettleLayout(window);
        body(window);
    });
    EXPECT_EQ(start.DoModal(), DialogResult::Ok);
}

void WindowTest::SettleLayout(DatabaseDialog& window)
{
    EXPECT_TRUE(testsupport::SettleRelayout(window));
}

void WindowTest::RunOn(int n, const std::function<void(DatabaseDialog&)>& body)
{
    DatabaseDialog window;
    Run(window, WriteCollection(Data("test.ki5"), n), body);
}

// The row counts from 1 on the visible page and is not a record number. With shift the click
// extends the selection; the keys are let go at once so that later clicks are plain.
void WindowTest::ClickRow(DatabaseDialog& window, int gridRow, bool shift)
{
    TestHooks::HoldKeys(shift, false);
    // Rows are 20 pixels high and the click lands in the middle: row 3 is hit 50 pixels below the
    // header.
    TestHooks::ClickAt(window.grid, 60, GridSheet::kHeaderRowHeight + (gridRow - 1) * 20 + 10);
    TestHooks::HoldKeys(false, false);
    TestHooks::PumpEvents();
}

void WindowTest::ClickHeader(DatabaseDialog& window, int column)
{
    int x = 0;
    // Adds up the columns to the left, so the click falls 5 pixels inside the wanted one even
    // after widths have changed.
    for (int c = 0; c < column; ++c) {
        x += window.grid.ColumnWidth(c);
    }
    TestHooks::ClickAt(window.grid, x + 5, GridSheet::kHeaderRowHeight / 2);
    TestHooks::PumpEvents();
}

void WindowTest::Choose(DatabaseDialog& window, int id)
{
    TestHooks::ChooseMenuItem(window, id);
    TestHooks::PumpEvents();
}

void WindowTest::Click(DatabaseDialog& window, int id)
{
    TestHooks::ClickItem(window, id);
    TestHooks::PumpEvents();
}

std::string WindowTest::Cell(DatabaseDialog& window, int row, int column)
{
    return window.grid.GetCellText(row, column);
}

// The titles of the page's rows, "R1 R2 ...".
std::string WindowTest::Titles(DatabaseDialog& window)
{
    std::string text;
    for (int row = 1; row <= window.grid.sheet->DataArea().y; ++row) {
        text += (row > 1 ? " " : "") + window.grid.GetCellText(row, 1);
    }
    return text;
}

}  // namespace dbtest
