/*
 * Checks the dialog that appends the shown position, with the moves after it, to another
 * collection file, and the appender that does the writing. The fixture saves two small collections
 * in a temporary folder, one standing for the open file and one for the target, and Run opens the
 * dialog on a chosen move while a script acts in it. Raw bytes are compared before and after,
 * because an append must leave the existing content untouched; where the new record itself
 * matters, the file is opened again and read.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RecordInfoTestSupport.h"
#include "app/collection/AddToCollectionDialog.h"
#include "app/collection/CollectionAppender.h"
#include "app/shell/AppConfig.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/FileTestHelpers.h"
#include "model/view/RecordEditModel.h"
#include "platform/Platform.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// Reads the whole file unconverted. One that cannot be opened gives an empty string.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts line feeds, so a last line without one would not count. A collection saved by the fixture
// has 3: the header line and one for each of its two records.
int LineCount(const std::string& bytes)
{
    int lines = 0;
    for (char c : bytes) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// The dialog is kept as a member after Run, so that a test can still look at it once it has
// closed.
class AddToCollectionTest : public recordinfo::DialogTest {
protected:
    void SetUp() override
    {
        // The base goes first: it makes the application and resets the hooks that the dialogs of
        // the test depend on.
        recordinfo::DialogTest::SetUp();
        source = recordinfo::SomeRealGame();
        openPath = folder.Path() + "/open.ki5";
        targetPath = folder.Path() + "/target.ki5";
        SaveCollection(openPath, false);
        SaveCollection(targetPath, false);
        config.addTargetPath = targetPath;
    }
    static void SaveCollection(const std::string& path, bool encipher)
    {
        CollectionDocument document;
        document.path = path;
        document.encipher = encipher;
        GameRecord first;
        first.header.dataKind = 9;
        first.game.title = "一局目";
        first.mainLine.Append(4, 4);
        first.modified = true;
        // Two records, so an appended one becomes number 3 and the file grows from 3 lines to 4.
        document.records.records = {first, first};
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this
        // function; the caller goes on with the failure recorded.
        ASSERT_TRUE(document.Save());
    }

    // Runs the dialog on the model at the key; the script acts in it.
    AddToCollectionDialog& Run(int key, const std::function<void(AddToCollectionDialog&)>& script)
    {
        // Bound and reset before the move to the key, so each Run starts from the source record
        // and not from where the last one stopped.
        model.BindRecord(&source);
        model.ResetFromRecord();
        model.GoTo(key);
        // Replaces the dialog of an earlier Run, so a reference returned by that call is no longer
        // valid.
        dialog = std::make_unique<AddToCollectionDialog>();
        dialog->appConfig = &config;
        dialog->model = &model;
        dialog->openPath = openPath;
        // The script is captured by reference, which holds because DoModal returns before Run
        // does.
        TestHooks::OnDialogOpen(AddToCollectionDialog::kResourceId, [&script](Dialog& d) {
            script(static_cast<AddToCollectionDialog&>(d));
        });
        dialog->DoModal();
        return *dialog;
    }

    static bool OkEnabled(Dialog& d) { return d.Item(DialogResult::Ok)->IsEnabled(); }

    testsupport::TempFolder folder;
    GameRecord source;
    RecordEditModel model;
    AppConfig config;
    std::string openPath;
    std::string targetPath;
    std::unique_ptr<AddToCollectionDialog> dialog;
};

}  // namespace

TEST_F(AddToCollectionTest, AppendsTheShownPositionAsOneNewLine)
{
    // With 20 moves or more, the fallback key 10 below has moves both before and after it.
    ASSERT_GE(source.mainLine.Count(), 20);
    // The start of the game and a point within it: a game of 120 moves is tried at 0 and 50, one
    // of 35 moves at 0 and 10.
    for (int key : {0, 50 < source.mainLine.Count() ? 50 : 10}) {
        SCOPED_TRACE(key);
        // Read again in each round, because the second append starts from the file that the first
        // one made longer: 3 lines become 4, then 5.
        const std::string before = Bytes(targetPath);
        SetupStones shown;
        int toMove = 0;
        Run(key, [&](AddToCollectionDialog& d) {
            EXPECT_SJIS_EQ(targetPath, d.target.GetText());
            EXPECT_TRUE(OkEnabled(d));
            EXPECT_EQ(model.currentKey, key);
            // Stones and turn are noted from the model before OK is clicked; they are what the
            // appended record must start from.
            shown.Load(model.position.points.SetupStonesText());
            toMove = model.turnOrder.NextColour();
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_FALSE(dialog->IsRunning());
        const std::string after = Bytes(targetPath);
        ASSERT_GT(after.size(), before.size());
        EXPECT_EQ(after.substr(0, before.size()), before);  // the header line included
        EXPECT_EQ(LineCount(after), LineCount(before) + 1);

        CollectionDocument read;
        read.path = targetPath;
        ASSERT_TRUE(read.Open());
        // Records count from 1, so the index equal to the count is the last one, the one just
        // added.
        const GameRecord& added = read.records[read.records.GetCount()];
        EXPECT_EQ(added.game.rules.setup.black, shown.black);
        EXPECT_EQ(added.game.rules.setup.white, shown.white);
        // The player to move in the shown position becomes the first player of the new record,
        // whoever began the source game.
        EXPECT_EQ(added.game.rules.firstPlayer, toMove);
        // The moves up to the key are now setup stones, so the line keeps those after it: at key
        // 50 it begins with move 51.
        EXPECT_EQ(added.mainLine, source.mainLine.From(key + 1));
        EXPECT_SJIS_EQ(source.game.black.name, added.game.black.name);
        EXPECT_EQ(added.header.dataKind, source.header.dataKind);
        EXPECT_EQ(added.header.autoCode, 0);
        // No move has been played at key 0, so the setup must be the source's own.
        if (key == 0) {
            EXPECT_EQ(added.game.rules.setup.black, source.game.rules.setup.black);
        }
    }
    EXPECT_SJIS_EQ(targetPath, config.addTargetPath);
}

TEST_F(AddToCollectionTest, TheOpenCollectionIsRefusedThroughALinkButNotByLetterCase)
{
    const std::string link = folder.Path() + "/link.ki5";
    ASSERT_EQ(symlink(openPath.c_str(), link.c_str()), 0);
    // Differs from the open file in letter case alone. It is a separate file here, so it has to be
    // accepted.
    const std::string otherCase = folder.Path() + "/OPEN.ki5";
    SaveCollection(otherCase, false);

    // A remembered target that leads to the open file leaves OK disabled from the start, without a
    // choice being made.
    config.addTargetPath = link;
    Run(0, [](AddToCollectionDialog& d) {
        EXPECT_FALSE(OkEnabled(d));
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });

    config.addTargetPath = targetPath;
    // Goes up out of the folder and back in by its name, as in /a/b/../b/open.ki5. The text
    // differs from openPath but the file is the same, so comparing the texts would not find it.
    const std::string dotted = folder.Path() + "/../" +
                               std::filesystem::path(folder.Path()).filename().string() +
                               "/open.ki5";
    Run(0, [&](AddToCollectionDialog& d) {
        for (const std::string& chosen : {link, dotted}) {
            TestHooks::AnswerFileDialogs({{chosen}});
            TestHooks::ClickItem(d, AddToCollectionDialog::kChooseFile);
            // A refused choice leaves the earlier target in place.
            EXPECT_SJIS_EQ(targetPath, d.target.GetText());
        }
        // One message for each of the two refused choices.
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 2u);
        EXPECT_SJIS_EQ("現在開いているファイルと同じです", TestHooks::MessageBoxLog()[0].text);
        EXPECT_EQ(TestHooks::LastFileDialog().folder, folder.Path() + "/");
        TestHooks::AnswerFileDialogs({{otherCase}});
        TestHooks::ClickItem(d, AddToCollectionDialog::kChooseFile);
        EXPECT_EQ(d.target.GetText(), otherCase);
        EXPECT_TRUE(OkEnabled(d));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(config.addTargetPath, otherCase);
    // The new line went to the accepted file, 3 lines to 4, while the open collection still has
    // its 3.
    EXPECT_EQ(LineCount(Bytes(otherCase)), 4);
    EXPECT_EQ(LineCount(Bytes(openPath)), 3);
}

TEST_F(AddToCollectionTest, AVanishedTargetGetsAMessageAndNothingIsWritten)
{
    config.addTargetPath = targetPath;
    Run(5, [&](AddToCollectionDialog& d) {
        EXPECT_TRUE(OkEnabled(d));
        // Removed while the dialog is open and OK already enabled, so the target has to be checked
        // again at the click.
        std::filesystem::remove(targetPath);
        TestHooks::ClickItem(d, DialogResult::Ok);
        EXPECT_TRUE(d.IsRunning());
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        EXPECT_NE(TestHooks::MessageBoxLog()[0].text.find(targetPath), std::string::npos);
        // After the failure OK is disabled, so the same missing target cannot be tried again at
        // once.
        EXPECT_FALSE(OkEnabled(d));
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    // Appending must not create a file that is gone.
    EXPECT_FALSE(std::filesystem::exists(targetPath));
}

TEST_F(AddToCollectionTest, AnEncipheredTargetGetsAnEncipheredLine)
{
    // Overwrites the plain target from SetUp; the append takes no option and has to follow what it
    // finds in the file.
    SaveCollection(targetPath, true);
    const std::string before = Bytes(targetPath);
    Run(10, [](AddToCollectionDialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    const std::string after = Bytes(targetPath);
    ASSERT_EQ(after.substr(0, before.size()), before);
    // The first byte after the old content is the first of the new line, and '>' is what marks it
    // as enciphered.
    EXPECT_EQ(after[before.size()], '>');
    CollectionDocument read;
    read.path = targetPath;
    ASSERT_TRUE(read.Open());
    ASSERT_EQ(read.records.GetCount(), 3);
    EXPECT_EQ(read.undecipherableLines, 0);
    // The position at key 10 became the setup, so the moves go on from 11.
    EXPECT_EQ(read.records[3].mainLine, source.mainLine.From(11));
}

TEST_F(AddToCollectionTest, UnreadableOrUnwritableTargetsKeepTheirBytes)
{
    const std::string before = Bytes(targetPath);
    GameRecord record;
    record.mainLine.Append(3, 3);
    ASSERT_EQ(chmod(targetPath.c_str(), 0), 0);
    // A user such as root can read the file whatever its mode, and then there is no failure to
    // check.
    if (access(targetPath.c_str(), R_OK) != 0) {
        EXPECT_EQ(CollectionAppender::Append(targetPath, record),
                  CollectionAppender::Result::Unreadable);
    }
    ASSERT_EQ(chmod(targetPath.c_str(), 0644), 0);
    // The file itself is writable again, but its folder is not. The append is expected to fail all
    // the same, so it needs more than write permission on the target.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    if (access(folder.Path().c_str(), W_OK) != 0) {
        EXPECT_EQ(CollectionAppender::Append(targetPath, record),
                  CollectionAppender::Result::WriteFailed);
    }
    // Restored before the test ends, so that the temporary folder can be removed.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    EXPECT_EQ(Bytes(targetPath), before);

    const std::string empty = folder.Path() + "/empty.ki5";
    // An empty file exists and can be read but has no header line, which makes it a different case
    // from a missing one.
    std::ofstream(empty).close();
    EXPECT_EQ(CollectionAppender::Append(empty, record),
              CollectionAppender::Result::NotACollection);
    EXPECT_EQ(Bytes(empty), "");
    EXPECT_EQ(CollectionAppender::Append(folder.Path() + "/none.ki5", record),
              CollectionAppender::Result::Missing);
    // A folder exists under this path, yet it is reported as missing because it is not a file.
    EXPECT_EQ(CollectionAppender::Append(folder.Path(), record),
              CollectionAppender::Result::Missing);
}

// A target the new line cannot be written to keeps its bytes, and the dialog stays open with a
// message that names it and says why.
TEST_F(AddToCollectionTest, ATargetThatCannotBeWrittenIsToldWhy)
{
    const std::string before = Bytes(targetPath);
    struct Case {
        const char* what;
        bool readOnly;
        bool sizeLimit;
        const char* reason;
    };
    const Case cases[] = {
        {"made read-only", true, false, "ファイルが読み取り専用になっています。"},
        {"past the size the system allows", false, true,
         "ファイルが書き込める大きさの上限を超えます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is not reset between the cases, so each one counts from where it stands and
        // reads the box at that index.
        const size_t boxes = TestHooks::MessageBoxLog().size();
        ASSERT_EQ(chmod(targetPath.c_str(), c.readOnly ? 0444 : 0644), 0);
        Run(5, [&](AddToCollectionDialog& d) {
            {
                // The limit lies 10 bytes above the present size: the old content fits and the new
                // line does not. The inner block lifts it right after the click, before other
                // files such as a test log are written.
                filetest::FileSizeLimit limit(before.size() + 10, c.sizeLimit);
                TestHooks::ClickItem(d, DialogResult::Ok);
            }
            EXPECT_TRUE(d.IsRunning());
            ASSERT_EQ(TestHooks::MessageBoxLog().size(), boxes + 1);
            EXPECT_SJIS_EQ(
                targetPath + "\r\nに書き込めませんでした。" + c.reason + "ファイルは元のままです。",
                TestHooks::MessageBoxLog()[boxes].text);
            TestHooks::ClickItem(d, DialogResult::Cancel);
        });
        // Writable again, so that the next case fails for its own reason.
        ASSERT_EQ(chmod(targetPath.c_str(), 0644), 0);
        EXPECT_EQ(Bytes(targetPath), before);
    }
}

TEST_F(AddToCollectionTest, ALinkedTargetStaysALink)
{
    const std::string link = folder.Path() + "/to-target.ki5";
    ASSERT_EQ(symlink(targetPath.c_str(), link.c_str()), 0);
    config.addTargetPath = link;
    Run(3, [](AddToCollectionDialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
    // Had the link itself been replaced by a new file, this would fail and the file behind it
    // would still have 3 lines.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(LineCount(Bytes(targetPath)), 4);
}

TEST_F(AddToCollectionTest, NoRememberedTargetDisablesOkUntilOneIsChosen)
{
    config.addTargetPath.clear();
    Run(0, [&](AddToCollectionDialog& d) {
        EXPECT_FALSE(OkEnabled(d));
        recordinfo::SavePicture(d, "add-to-collection-dialog.png");
        TestHooks::AnswerFileDialogs({{targetPath}});
        TestHooks::ClickItem(d, AddToCollectionDialog::kChooseFile);
        EXPECT_TRUE(OkEnabled(d));
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    // The target was chosen but the dialog cancelled, so it must not be remembered.
    EXPECT_EQ(config.addTargetPath, "");
}

TEST(CollectionAppenderMessage, ALongPathGoesWholeOnLinesOfItsOwn)
{
    // 259 bytes with long runs of one letter, so there is no natural place to break it.
    const std::string path =
        "/home/teacher/" + std::string(150, 'k') + "/" + std::string(90, 'g') + ".ki5";
    const CollectionAppender::Result results[] = {
        CollectionAppender::Result::Missing, CollectionAppender::Result::Unreadable,
        CollectionAppender::Result::NotACollection, CollectionAppender::Result::WriteFailed};
    for (CollectionAppender::Result result : results) {
        SCOPED_TRACE(static_cast<int>(result));
        const std::string text = CollectionAppender::Message(result, path, ENOSPC);
        // The path's lines come first; the sentence after them the box wraps itself.
        std::string joined;
        for (const std::string& line : testsupport::LinesOf(text)) {
            // Once as many bytes are joined as the path has, the rest is the sentence, which may
            // be longer than a whole line.
            if (joined.size() >= path.size()) {
                break;
            }
            EXPECT_LE(line.size(), static_cast<size_t>(MessageBox::kWholeLineColumns));
            joined += line;
        }
        // Holds only if the text begins with the path and the line breaks neither drop nor add a
        // byte.
        EXPECT_EQ(joined, path);
    }
}
