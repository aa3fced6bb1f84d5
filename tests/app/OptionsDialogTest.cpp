/*
 * Runs the options dialog under scripts and checks what it leaves in the play settings, board
 * settings and environment it is given by pointer. A script is hooked to the dialog's resource id
 * before DoModal, acts while the dialog is open and closes it with OK or Cancel. Checks on the
 * outcome follow once DoModal has returned. The last test also saves these settings to a file and
 * looks for the expected lines in it.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/OptionsDialog.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/ProgramFolder.h"
#include "app/shell/SettingsStore.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StringArray.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

namespace {

class OptionsDialogTest : public recordinfo::DialogTest {
protected:
    void SetUp() override
    {
        recordinfo::DialogTest::SetUp();
        // The folder that browsing falls back on is derived from the program folder, so the
        // override makes it lie inside the temporary folder.
        ProgramFolder::SetForTests(folder.Path());
        environment.defaultPictureFile = folder.Path() + "/bmp/AQ020c.bmp";
        // The picture starts as the default, switched on and with its flag set; the expected
        // values in the picture tests count from this state.
        environment.pictureFile = environment.defaultPictureFile;
        environment.pictureOn = 1;
        environment.pictureFlag = 1;
    }
    void TearDown() override
    {
        ProgramFolder::SetForTests("");
        recordinfo::DialogTest::TearDown();
    }

    // Opens a new dialog on the fixture's settings and returns it after it has closed, so that
    // callers can still read okPressed and backgroundChanged. The script must close the dialog
    // itself. The next call destroys the previous dialog, and references to it end there.
    OptionsDialog& Run(const std::function<void(OptionsDialog&)>& script)
    {
        dialog = std::make_unique<OptionsDialog>();
        dialog->environment = &environment;
        dialog->playSettings = &play;
        dialog->boardSettings = &board;
        // The hook has to be in place before DoModal opens the window. Capturing the script by
        // reference works because Run does not return until the modal loop has ended.
        TestHooks::OnDialogOpen(OptionsDialog::kResourceId,
                                [&script](Dialog& d) { script(static_cast<OptionsDialog&>(d)); });
        dialog->DoModal();
        return *dialog;
    }

    testsupport::TempFolder folder;
    AppEnvironment environment;
    PlaySettings play;
    BoardDisplaySettings board;
    // Declared last and so destroyed first, while the settings it points to still exist.
    std::unique_ptr<OptionsDialog> dialog;
};

}  // namespace

TEST_F(OptionsDialogTest, OpensCentredOverItsOwner)
{
    recordinfo::WithOwnerAt({60, 40, 700, 560}, [&](Dialog& owner) {
        // Built by hand because Run creates its dialog without an owner.
        OptionsDialog shown(&owner);
        shown.environment = &environment;
        shown.playSettings = &play;
        shown.boardSettings = &board;
        TestHooks::OnDialogOpen(OptionsDialog::kResourceId, [&](Dialog& d) {
            EXPECT_TRUE(recordinfo::CentredOver(d, owner));
            TestHooks::ClickItem(d, DialogResult::Cancel);
        });
        shown.DoModal();
    });
}

TEST_F(OptionsDialogTest, ResetActsAtOnceAndCancelDoesNotUndoIt)
{
    // The values start away from what the reset should restore, for example continuousStep at 1
    // against an expected 0 and pictureOn at 0 against 1, so a field the reset misses shows up.
    play.stoneSound = 0;
    play.continuousStep = 1;
    board.showCoordinates = 1;
    board.boardType = 2;
    board.lastMoveMark = "◆";
    environment.pictureOn = 0;
    environment.pictureFile = "/elsewhere/picture.bmp";
    OptionsDialog& d = Run([](OptionsDialog& o) {
        TestHooks::ClickItem(o, OptionsDialog::kReset);
        EXPECT_EQ(o.IsDlgButtonChecked(OptionsDialog::kStoneSound), 1);
        EXPECT_SJIS_EQ("1:通常碁盤", o.boardKind.GetText());
        TestHooks::ClickItem(o, DialogResult::Cancel);
    });
    // Shows that the dialog did not close through OK, so the restored values below come from the
    // reset button alone.
    EXPECT_EQ(d.okPressed, 0);
    EXPECT_EQ(play.stoneSound, PlaySettings().stoneSound);
    EXPECT_EQ(play.continuousStep, 0);
    EXPECT_EQ(board.showCoordinates, 0);
    EXPECT_EQ(board.boardType, BoardDisplaySettings::kNormalBoard);
    EXPECT_SJIS_EQ(BoardDisplaySettings().lastMoveMark, board.lastMoveMark);
    EXPECT_EQ(environment.pictureOn, 1);
    EXPECT_EQ(environment.pictureFile, environment.defaultPictureFile);
}

TEST_F(OptionsDialogTest, PictureChangeFlags)
{
    struct Case {
        const char* name;
        bool toggleOn;
        const char* file;  // nullptr: unchanged
        int pictureFlag;
        int backgroundChanged;
    };
    // Changing either the switch or the file sets backgroundChanged, but pictureFlag drops to 0
    // only when both change. In the last case the click turns pictureOn from 1 to 0 and the file
    // differs too, giving flag 0 and backgroundChanged 1.
    const Case cases[] = {
        {"nothing", false, nullptr, 1, 0},
        {"file only", false, "/pictures/other.bmp", 1, 1},
        {"flag only", true, nullptr, 1, 1},
        {"both", true, "/pictures/other.bmp", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once for the whole test, so it is repeated here to undo what
        // the previous case wrote into the environment.
        SetUp();
        OptionsDialog& d = Run([&](OptionsDialog& o) {
            if (c.toggleOn) {
                TestHooks::ClickItem(o, OptionsDialog::kPictureOn);
            }
            if (c.file != nullptr) {
                o.SetItemText(OptionsDialog::kPictureFile, c.file);
            }
            TestHooks::ClickItem(o, DialogResult::Ok);
        });
        EXPECT_EQ(d.okPressed, 1);
        EXPECT_EQ(environment.pictureFlag, c.pictureFlag);
        EXPECT_EQ(d.backgroundChanged, c.backgroundChanged);
        EXPECT_EQ(environment.pictureOn, c.toggleOn ? 0 : 1);
    }
}

TEST_F(OptionsDialogTest, OkTakesTheControlsIncludingBoardKindAndColour)
{
    // A kind other than the normal board: the script only reads it, and OK must hand the same 2
    // back.
    board.boardType = 2;
    OptionsDialog& d = Run([](OptionsDialog& o) {
        EXPECT_SJIS_EQ("2:透明碁盤", o.boardKind.GetText());
        TestHooks::ClickItem(o, OptionsDialog::kCoordinates);
        TestHooks::ClickItem(o, OptionsDialog::kContinuousStep);
        // The answer is queued before the click that opens the colour dialog, and pending events
        // are pumped before OK closes the options dialog.
        TestHooks::AnswerColorDialogs({MakeRgb(10, 20, 30)});
        TestHooks::ClickAt(o.colourButton, 5, 5);
        TestHooks::PumpEvents();
        TestHooks::ClickItem(o, DialogResult::Ok);
    });
    EXPECT_EQ(d.okPressed, 1);
    EXPECT_EQ(board.boardType, 2);
    EXPECT_EQ(board.showCoordinates, 1);
    EXPECT_EQ(play.continuousStep, 1);
    EXPECT_EQ(board.boardColour.value, MakeRgb(10, 20, 30));
}

TEST_F(OptionsDialogTest, BrowsingStartsInTheBitmapFolderOrTheFilesFolder)
{
    // With no file the folder is the program's bmp folder, otherwise the one holding the file;
    // both results keep the trailing slash.
    EXPECT_EQ(OptionsDialog::BrowseFolder(""), folder.Path() + "/bmp/");
    EXPECT_EQ(OptionsDialog::BrowseFolder("/pictures/a.bmp"), "/pictures/");
    Run([&](OptionsDialog& o) {
        o.SetItemText(OptionsDialog::kPictureFile, "");
        // One answer for each of the two browse clicks: the first picks wood.bmp, the empty second
        // one cancels.
        TestHooks::AnswerFileDialogs({{folder.Path() + "/bmp/wood.bmp"}, {}});
        TestHooks::ClickItem(o, OptionsDialog::kBrowse);
        EXPECT_EQ(TestHooks::LastFileDialog().folder, folder.Path() + "/bmp/");
        EXPECT_EQ(o.GetItemText(OptionsDialog::kPictureFile), folder.Path() + "/bmp/wood.bmp");
        TestHooks::ClickItem(o, OptionsDialog::kBrowse);  // cancelled: the text stays
        EXPECT_EQ(TestHooks::LastFileDialog().folder, folder.Path() + "/bmp/");
        EXPECT_EQ(o.GetItemText(OptionsDialog::kPictureFile), folder.Path() + "/bmp/wood.bmp");
        TestHooks::ClickItem(o, DialogResult::Ok);
    });
    EXPECT_EQ(environment.pictureFile, folder.Path() + "/bmp/wood.bmp");
}

TEST_F(OptionsDialogTest, PagesAndTheSettingsFileAfterExit)
{
    const std::string helpPath = "/opt/kiyorin/help/help.txt";
    // The environment keeps only the address, so the string has to live until the dialog has run
    // and the store has saved.
    environment.helpPath = &helpPath;
    Run([&](OptionsDialog& o) {
        auto& tabs = static_cast<TabControl&>(*o.Item(OptionsDialog::kTabs));
        EXPECT_EQ(tabs.GetItemCount(), 2);
        EXPECT_TRUE(o.Item(OptionsDialog::kCoordinates)->IsVisible());
        EXPECT_FALSE(o.Item(OptionsDialog::kPictureOn)->IsVisible());
        for (int id : {OptionsDialog::kCoordinates, OptionsDialog::kBoardKind, 1, 2, 1010}) {
            EXPECT_TRUE(recordinfo::InsideClient(o, *o.Item(id))) << id;
        }
        recordinfo::SavePicture(o, "options-dialog-page1.png");
        // Tab indexes count from zero, so 1 is the second page, and the visibility of the two
        // control groups swaps.
        TestHooks::ChooseItem(tabs, 1);
        EXPECT_FALSE(o.Item(OptionsDialog::kCoordinates)->IsVisible());
        EXPECT_TRUE(o.Item(OptionsDialog::kPictureOn)->IsVisible());
        for (int id : {OptionsDialog::kPictureOn, OptionsDialog::kPictureFile, 1011}) {
            EXPECT_TRUE(recordinfo::InsideClient(o, *o.Item(id))) << id;
        }
        recordinfo::SavePicture(o, "options-dialog-page2.png");
        recordinfo::ExpectHelpPage(o, helpPath, "DlogOption");
        TestHooks::ClickItem(o, OptionsDialog::kPictureOn);
        o.SetItemText(OptionsDialog::kPictureFile, "/pictures/other.bmp");
        TestHooks::ClickItem(o, DialogResult::Ok);
    });
    // The store reads the same structures that OK has just filled, not the dialog, so the file
    // shows the values that were taken over.
    SettingsStore store;
    store.path = folder.Path() + "/設定.ini";
    store.playSettings = &play;
    store.boardSettings = &board;
    store.environment = &environment;
    ASSERT_TRUE(store.Save());
    StringArray lines;
    TextFileUtil::ReadLines(store.path, lines);
    // The settings file writes "_", "/" and "." of keys and values as "\\2", "\\6" and "\\b".
    for (const char* line : {"MainDlogPicOn=0", "MainDlogPicSf=\\6pictures\\6other\\bbmp",
                             "MainDlogPicCv=0", "bsWaveOnOff=1", "盤面設定\\2盤面種別\\2=1"}) {
        // A position of zero or below counts as not found.
        EXPECT_GT(lines.Find(line), 0) << testsupport::Readable(line);
    }
}
