/*
 * Drives the command box of a database window: text is set or typed, the run button or Enter
 * executes it, and the cursor row, the text left in the box and the modified state are checked.
 * The checks run in a callback that receives the window. The box doubles as a caption showing the
 * collection, row and page count, so several tests are about when a typed text or result gives way
 * to that caption.
 */
#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

class CommandBox : public WindowTest {};

}  // namespace

TEST_F(CommandBox, JumpsSearchesAndHiddenCommands)
{
    struct Case {
        const char* typed;
        int cursorBefore;
        int cursorAfter;
        const char* shown;  // nullptr: the typed text stays
    };
    // Searches start after the cursor row. With players named B1 to B40, "NB3" from row 31 stops
    // at 32, since B32 contains B3, while "NB5" from row 10 finds nothing further down and comes
    // back to 5.
    const Case cases[] = {
        {"7", 1, 7, nullptr},     {" 12 ", 1, 12, nullptr},
        {"250", 30, 1, nullptr},  // no such row: row 1
        {"NB5", 10, 5, nullptr},  // only before the cursor: the second pass
        {"NB3", 31, 32, nullptr}, {"NQQ", 1, 1, "NQQ Not Found"},
        {"S1", 1, 2, nullptr},    {"S1", 5, 5, "S1 Not Found"},  // never wraps
        {">XYZ", 1, 7, nullptr},  {"?", 1, 12, nullptr},
        {"?", 13, 12, nullptr},   {"/sv ", 4, 4, ""},  // not a command, not a number, not a search
        {"hello", 4, 4, ""},      {"/Gengou", 4, 4, nullptr},
    };
    DatabaseDialog window;
    const std::string path = dbtest::WriteCollection(Data("box.ki5"), 40, [](GameRecord& r, int i) {
        if (i == 2) {
            r.game.result.winner = 1;
        } else if (i == 7) {
            // Rows 2, 7 and 12 each carry one special value, the targets of "S1", ">XYZ" and "?"
            // in the table.
            r.header.codes.Edit().dataCode = "XYZ";
        } else if (i == 12) {
            r.game.black.code = "ZZ";
        }
    });
    Run(window, path, [&](DatabaseDialog& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Each case sets its own starting row, so none depends on where the one before it
            // ended.
            w.listModel.SetCurrentRow(c.cursorBefore);
            w.commandBox.SetText(c.typed);
            Click(w, kRunButton);
            EXPECT_EQ(w.listModel.pager.cursor, c.cursorAfter);
            EXPECT_SJIS_EQ(c.shown != nullptr ? c.shown : c.typed, w.commandBox.GetText());
        }
        // Effects of the loop: "/Gengou" switched the era dates on, whereas "/sv " with its
        // trailing blank did not switch the system view.
        EXPECT_EQ(w.columns.eraDates, 1);
        EXPECT_EQ(w.appConfig->systemView, 0);
        w.commandBox.SetText("/sv");
        Click(w, kRunButton);
        EXPECT_EQ(w.commandBox.GetText(), "System View Mode");
        EXPECT_EQ(w.appConfig->systemView, 1);
        const int last = w.grid.sheet->DataArea().x;
        EXPECT_EQ(w.grid.GetCellText(0, last), "ACode");
        // Jumps, searches and view switches leave the collection unmodified.
        EXPECT_EQ(w.modified, 0);
    });
}

TEST_F(CommandBox, AResultStaysUntilTheCaptionsCatchUpAndEnterRunsTheBox)
{
    RunOn(40, [](DatabaseDialog& w) {
        TestHooks::TypeText(w.commandBox, "9");
        TestHooks::PressKey(w.commandBox, Vk::Return);
        TestHooks::PumpEvents();
        EXPECT_EQ(w.listModel.pager.cursor, 9);
        EXPECT_EQ(w.commandBox.GetText(), "9");
        // One click on another row must not wipe the result; the further clicks below give the
        // caption time to return.
        ClickRow(w, 3);
        EXPECT_EQ(w.commandBox.GetText(), "9");
        for (int i = 0; i < 3; ++i) {
            ClickRow(w, 4);
        }
        EXPECT_SJIS_EQ("test 4/40  全2Page", w.commandBox.GetText());
    });
}

// A row number typed into the box belongs to the collection it was typed for: another
// collection, opened, made or saved under a new name, shows its own caption at once.
TEST_F(CommandBox, AnotherCollectionShowsItsOwnCaptionAtOnce)
{
    const std::string other = dbtest::WriteCollection(Data("other.ki5"), 12);
    struct Case {
        const char* name;
        int command;
        std::string answer;
        const char* caption;
    };
    const Case cases[] = {
        {"open", kOpen, other, "other 1/12  全1Page"},
        {"new", kNewCollection, Data("empty.ki5"), "empty 0/0  全1Page"},
        {"save as", kSaveAs, Data("copy.ki5"), "copy 1/12  全1Page"},
    };
    RunOn(40, [&](DatabaseDialog& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The case before left an empty collection open. The one with 12 records is opened
            // again, otherwise the copy's caption would be 0/0 instead of 1/12.
            if (c.command == kSaveAs) {
                TestHooks::AnswerFileDialogs({{other}});
                Choose(w, kOpen);
            }
            // The box still holds a caption here; it is emptied so that it reads exactly "30"
            // after typing.
            w.commandBox.SetText(std::string());
            TestHooks::TypeText(w.commandBox, "30");
            TestHooks::PressKey(w.commandBox, Vk::Return);
            TestHooks::PumpEvents();
            // Without the typed number in place, the caption check below would prove nothing.
            ASSERT_EQ(w.commandBox.GetText(), "30");
            TestHooks::AnswerFileDialogs({{c.answer}});
            Choose(w, c.command);
            EXPECT_SJIS_EQ(c.caption, w.commandBox.GetText());
        }
    });
}

TEST_F(CommandBox, ShortensSevenCharacterPlayerCodes)
{
    DatabaseDialog window;
    const std::string path =
        dbtest::WriteCollection(Data("codes.ki5"), 3, [](GameRecord& r, int i) {
            // Just record 2 gets a code of seven characters; the conversion keeps its first five,
            // ABCDEFG becoming ABCDE.
            if (i == 2) {
                r.game.black.code = "ABCDEFG";
            }
        });
    Run(window, path, [](DatabaseDialog& w) {
        w.commandBox.SetText("/KisiCode5KetaConv");
        Click(w, kRunButton);
        EXPECT_EQ(w.commandBox.GetText(), "変換完了");
        EXPECT_EQ(w.document.records[2].game.black.code, "ABCDE");
        // Unlike the jumps and searches, this command changes records, so the collection counts as
        // modified.
        EXPECT_EQ(w.modified, 1);
    });
}
