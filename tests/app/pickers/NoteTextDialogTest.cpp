/*
 * Drives a modal dialog that adds a sticky note to a list, then looks at what the list holds
 * afterwards. The fixture hands the dialog a list and a record's code and key, registers a script
 * to run when the dialog opens, and enters the modal loop; the script types, clicks and ends the
 * dialog. Results come back along two paths: the changed flag on the dialog, which the fixture
 * keeps alive, and the notes themselves, which the dialog appends through the pointer it was
 * given. One test carries the list on through a file on disk.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/StickyNoteFile.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

class NoteTextDialogTest : public recordinfo::DialogTest {
protected:
    // The script has to end the dialog itself with OK or Cancel, since DoModal returns only when
    // the dialog has closed. The returned reference is good until the next Run replaces the
    // dialog.
    NoteTextDialog& Run(StickyNoteList& notes, const std::function<void(NoteTextDialog&)>& script)
    {
        dialog = std::make_unique<NoteTextDialog>();
        dialog->notes = &notes;
        dialog->note.recordCode = 42;
        dialog->note.recordKey = "2003/10/08 山田 佐藤";
        // Registered before DoModal, which blocks. Capturing the script by reference is enough
        // because it runs while this call is still on the stack.
        TestHooks::OnDialogOpen(NoteTextDialog::kResourceId,
                                [&script](Dialog& d) { script(static_cast<NoteTextDialog&>(d)); });
        dialog->DoModal();
        return *dialog;
    }

    static StickyNote Note(const std::string& text)
    {
        StickyNote note;
        note.text = text;
        return note;
    }

    // Held by the fixture so that changed can still be read after the modal loop has ended.
    std::unique_ptr<NoteTextDialog> dialog;
};

}  // namespace

TEST_F(NoteTextDialogTest, PickerRowsPutNewTextsFirstAndCountRepeats)
{
    StickyNoteList notes;
    // The empty and the blank text are left out of the table. The second "x" raises its count to 2
    // but does not bring it back to the top, so "y" stays in row 1.
    for (const char* text : {"x", "y", "", "   ", "x"}) {
        notes.Add(Note(text));
    }
    CodeTable table;
    NoteTextDialog::CountNoteTexts(notes, table);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.RowAt(1).name, "y");
    EXPECT_EQ(table.RowAt(1).count, 1);
    EXPECT_EQ(table.RowAt(2).name, "x");
    EXPECT_EQ(table.RowAt(2).count, 2);
}

TEST_F(NoteTextDialogTest, OkStampsTheTimeAndAppendsTheNote)
{
    StickyNoteList notes;
    notes.Add(Note("前の付箋"));
    // Must be alive while the dialog runs, because the note is stamped from it when OK is clicked.
    const testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
    NoteTextDialog& d = Run(notes, [](NoteTextDialog& n) {
        EXPECT_TRUE(n.Item(NoteTextDialog::kPicker)->IsEnabled());
        TestHooks::TypeText(*n.Item(NoteTextDialog::kText), "要検討");
        TestHooks::ClickItem(n, DialogResult::Ok);
    });
    EXPECT_EQ(d.changed, 1);
    ASSERT_EQ(notes.GetCount(), 2);
    // The list counts from 1, so the new note stands after the one that was already there.
    const StickyNote& added = notes[2];
    EXPECT_SJIS_EQ("要検討", added.text);
    EXPECT_EQ(added.recordCode, 42);
    EXPECT_SJIS_EQ("2003/10/08 山田 佐藤", added.recordKey);
    EXPECT_EQ("2024/12/31_23:59:59", added.stuckAt.Format());
}

TEST_F(NoteTextDialogTest, EmptyListDisablesThePickerAndAnEmptyTextIsAccepted)
{
    StickyNoteList notes;
    Run(notes, [](NoteTextDialog& n) {
        EXPECT_FALSE(n.Item(NoteTextDialog::kPicker)->IsEnabled());
        TestHooks::ClickItem(n, DialogResult::Ok);
    });
    ASSERT_EQ(notes.GetCount(), 1);
    EXPECT_EQ(notes[1].text, "");
    // No fixed clock here, so the test can only ask that some date was stamped.
    EXPECT_FALSE(notes[1].stuckAt.date.IsEmpty());

    NoteTextDialog& cancelled = Run(notes, [](NoteTextDialog& n) {
        n.SetItemText(NoteTextDialog::kText, "取消");
        TestHooks::ClickItem(n, DialogResult::Cancel);
    });
    EXPECT_EQ(cancelled.changed, 0);
    EXPECT_EQ(notes.GetCount(), 1);
}

TEST_F(NoteTextDialogTest, TheNoteReachesTheCollectionsNotesFile)
{
    testsupport::TempFolder folder;
    StickyNoteFile file;
    file.fileName = StickyNoteFile::PathFor(folder.Path() + "/games.ki5");
    Run(file.notes, [](NoteTextDialog& n) {
        n.SetItemText(NoteTextDialog::kText, "名局");
        TestHooks::ClickItem(n, DialogResult::Ok);
    });
    // The dialog knows just the list, so its result is carried over to the file's flag here,
    // before saving.
    file.modified = dialog->changed != 0;
    ASSERT_TRUE(file.Save(true));
    EXPECT_SJIS_EQ(folder.Path() + "/games_付箋.ktx", file.fileName);
    // A second file object, so that the checks see what was written to disk and not what is still
    // in memory.
    StickyNoteFile read;
    read.fileName = file.fileName;
    read.Load();
    ASSERT_EQ(read.notes.GetCount(), 1);
    EXPECT_SJIS_EQ("名局", read.notes[1].text);
    EXPECT_EQ(read.notes[1].recordCode, 42);
}

TEST_F(NoteTextDialogTest, PickerOffersTheNotesTextsAndCancelKeepsTheField)
{
    StickyNoteList notes;
    for (const char* text : {"x", "y", "x"}) {
        notes.Add(Note(text));
    }
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose);
        std::string caption;
        std::vector<std::string> rows;
        // Starts at a value the check refuses, so the expected 0 also proves that the picker's
        // script ran.
        int showCode = -1;
        std::string text;
        Run(notes, [&](NoteTextDialog& n) {
            n.SetItemText(NoteTextDialog::kText, "typed");
            // The picker opens inside the click below, so its script has to be in place first.
            recordinfo::ScriptListPicker(
                choose ? recordinfo::PickAction::Choose : recordinfo::PickAction::Cancel, "x",
                [&](ListSelectDialog& p) {
                    caption = p.GetText();
                    rows = recordinfo::RowNames(p);
                    showCode = p.showCode;
                });
            TestHooks::ClickItem(n, NoteTextDialog::kPicker);
            text = n.GetItemText(NoteTextDialog::kText);
            TestHooks::ClickItem(n, DialogResult::Cancel);
        });
        EXPECT_SJIS_EQ("付箋文字選択", caption);
        EXPECT_EQ((std::vector<std::string>{"y", "x"}), rows);
        EXPECT_EQ(0, showCode);
        EXPECT_EQ(choose ? "x" : "typed", text);
    }
    EXPECT_EQ(notes.GetCount(), 3);  // the dialogs were cancelled
}
