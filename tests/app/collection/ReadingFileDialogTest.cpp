#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/collection/ReadingFileDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/ProgressBoard.h"
#include "platform/Platform.h"
#include "platform/system/BusyGuard.h"
#include "platform/system/System.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

constexpr int kText = ReadingFileDialog::kTextId;

// A reading window that counts its timer's ticks; a load can wait for the ticks it needs, which
// the messages it pumps let run, however slow the machine.
class TickCountingDialog : public ReadingFileDialog {
public:
    int ticks = 0;

protected:
    void OnTimer(int id) override
    {
        ++ticks;
        ReadingFileDialog::OnTimer(id);
    }
    // Pumps messages until `count` more ticks have run (or a generous limit has passed).
    void WaitForTicks(int count, const std::function<void()>& pump = System::PumpMessages)
    {
        const int until = ticks + count;
        const uint32_t start = System::TickCount();
        while (ticks < until && System::TickCount() - start < TestHooks::kWaitLimit) {
            pump();
        }
    }
};

// A load that takes a while and writes its progress as a real load does; it counts how often it
// runs and what the window says meanwhile.
class SlowLoadDialog : public TickCountingDialog {
public:
    bool withProgress = true;
    int loads = 0;
    int ticksDuringLoad = 0;
    std::string textDuringLoad;

protected:
    bool Load() override
    {
        ++loads;
        const int ticksBefore = ticks;
        ProgressBoard board;
        int step = 0;
        WaitForTicks(2, [&] {
            if (withProgress) {
                board.SetInt(++step);  // lets the waiting ticks run
            } else {
                System::PumpMessages();
            }
        });
        ticksDuringLoad = ticks - ticksBefore;
        textDuringLoad = GetItemText(kText);
        return true;
    }
};

// A load whose progress text grows long and then shrinks; it looks at the window meanwhile.
class ShrinkingProgressDialog : public TickCountingDialog {
public:
    testing::AssertionResult shownAsRepainted = testing::AssertionFailure() << "not loaded";
    std::string lastText;

protected:
    bool Load() override
    {
        ProgressBoard board;
        board.SetText("20000");
        board.Move(0, 1);
        board.SetText("件目を読んでいます");
        WaitForTicks(1);
        board.Reset();
        board.SetInt(7);
        WaitForTicks(1);
        lastText = GetItemText(kText);
        shownAsRepainted = testsupport::ShownAsRepainted(*Item(kText), "reading-file-progress");
        return true;
    }
};

// A load that uses the board as the collection reader does: one column to the right of where
// it starts, a count there every thousand records, and back at the end.
class ColumnCountDialog : public TickCountingDialog {
public:
    std::string textDuringLoad;

protected:
    bool Load() override
    {
        ProgressBoard board;
        board.Move(0, 1);
        board.SetText("");
        board.SetInt(3000);
        WaitForTicks(1);
        textDuringLoad = GetItemText(kText);
        board.SetText("");
        board.Move(-1, 1);
        return true;
    }
};

class ReadingFileDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        ProgressBoard().Reset();
    }
    void TearDown() override { ProgressBoard().Reset(); }
};

}  // namespace

TEST_F(ReadingFileDialogTest, LoadsTheDefaultCollectionOnItsFirstTickAndCloses)
{
    CollectionDocument document;
    document.path = std::string(KIYO_TEST_DATA) + "/../../resources/def/_default.ki5";
    ReadingFileDialog dialog;
    dialog.document = &document;
    const uint32_t start = System::TickCount();
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_GE(System::TickCount() - start, 250u);  // the window is shown before the load
    EXPECT_TRUE(dialog.started);
    EXPECT_TRUE(dialog.opened);
    EXPECT_GT(document.records.GetCount(), 400);
    EXPECT_EQ(TestHooks::OpenedDialogs(), std::vector<int>{ReadingFileDialog::kResourceId});
}

TEST_F(ReadingFileDialogTest, TicksDuringALongLoadOnlyShowItsProgress)
{
    SlowLoadDialog dialog;
    ProgressBoard board;
    board.SetText("読込");
    board.Move(0, 1);
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_GE(dialog.ticksDuringLoad, 2);
    EXPECT_EQ(dialog.textDuringLoad.rfind("ファイル読取り中 読込 ", 0), 0u)
        << testsupport::Readable(dialog.textDuringLoad);
}

TEST_F(ReadingFileDialogTest, AnEmptyProgressBoardKeepsTheResourceText)
{
    SlowLoadDialog dialog;
    dialog.withProgress = false;
    dialog.DoModal();
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_GE(dialog.ticksDuringLoad, 2);
    EXPECT_SJIS_EQ("ファイル読取り中です。", dialog.textDuringLoad);
}

TEST_F(ReadingFileDialogTest, AFileThatCannotBeReadStillClosesTheWindow)
{
    testsupport::TempFolder folder;
    CollectionDocument document;
    document.path = folder.Path();  // a folder, not a file
    ReadingFileDialog dialog;
    dialog.document = &document;
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_FALSE(dialog.opened);
    EXPECT_EQ(document.records.GetCount(), 0);
}

TEST_F(ReadingFileDialogTest, EachProgressTextIsDrawnOnAClearedBackground)
{
    ShrinkingProgressDialog dialog;
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_SJIS_EQ("ファイル読取り中 7 ", dialog.lastText);
    EXPECT_TRUE(dialog.shownAsRepainted);
}

// The database window loads a file under its busy guard; an earlier command under the same
// guard (the candidate check writes each record's number and leaves the last one) must not
// show in front of the count.
TEST_F(ReadingFileDialogTest, ALoadAfterAnotherToolShowsOnlyItsOwnCount)
{
    CollectionDocument document;
    {
        BusyGuard busy(&document);
        ProgressBoard board;
        for (int record = 26300; record <= 26306; ++record) {
            board.SetInt(record);
        }
    }
    ColumnCountDialog dialog;
    {
        BusyGuard busy(&document);
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    }
    EXPECT_SJIS_EQ("ファイル読取り中 3000 ", dialog.textDuringLoad);
}
