/*
 * Drives the record editor's copy and paste commands, its board orientation commands and its
 * picture saving through scripted runs of the dialog. A test queues answers for message boxes or
 * file dialogs, performs commands in a callback while the editor runs, and then inspects the
 * collection, the message log or the disk. The clipboard and the display settings live in the
 * test's world and not in the dialog, so a copy made in one run is there for the next. Answers
 * have to be queued before the command that opens the box.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "app/shell/SettingsStore.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "foundation/FileTestHelpers.h"
#include "model/view/RecordEditModel.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"

using commandtest::BuildFixture;
using commandtest::Command;
using commandtest::GoToKey;
using commandtest::kFirstNode;
using commandtest::RunOn;
using editortest::EditorWorld;
using B = RecordBrowseCommands;
using C = RecordEditCommandSet;

namespace {

// The stones on the board after the first m moves of the record.
int StonesOn(const GameRecord& record, int m)
{
    // The model binds to a record it may change, so it replays a local copy; the position is
    // returned by value before that copy and the model go away.
    const std::string text = commandtest::StonesText([&] {
        GameRecord copy = record;
        RecordEditModel model;
        model.BindRecord(&copy);
        model.ResetFromRecord();
        model.ReplaySequence(m);
        return model.position;
    }());
    // A character of the text that is neither '0' nor a line break stands for a stone, so the
    // count is the length less those two. The casts keep the subtraction signed.
    return static_cast<int>(text.size()) -
           static_cast<int>(std::count(text.begin(), text.end(), '0')) -
           static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Seven records of one collection: the fixture at 1 and 7, an empty record between.
class EditorClipboard : public testing::Test {
protected:
    void SetUp() override
    {
        commandtest::StartTest();
        auto& records = world.document.records.records;
        // Sized once before the fixture is built, so the reference to the first record stays valid
        // while it is filled.
        records.resize(7);
        if (!BuildFixture(records[0])) {
            // The skip macro also returns from SetUp, so the lines below do not run on a record
            // that was not built.
            GTEST_SKIP() << "no " << commandtest::kFixtureFile << " in tests/data/sgf";
        }
        records[6] = records[0];
        // Runs after the copy into slot 7, which would otherwise carry record 1's position. Index
        // 0 gets position 1 and index 6 gets position 7. Opening a record of kind 0 marks it
        // modified, so kind 9 is set to keep the modified checks meaningful.
        for (int i = 0; i < 7; ++i) {
            records[static_cast<size_t>(i)].position = i + 1;
            records[static_cast<size_t>(i)].header.dataKind = 9;
        }
        // Comes last, when the seven records are filled; the paste test compares record 7's later
        // code with the one it holds from here.
        world.document.AssignRecordCodes(true);
    }

    // Takes the one-based record number, 1 to 7, without a range check. The reference holds as
    // long as the vector is not resized.
    GameRecord& Record(int index) { return world.document.records.records[index - 1]; }

    // Shared by the runs within one test; the framework builds a fresh one for the next test.
    EditorWorld world;
};

// Copies at three places in one run: the end of the main line, move 20 and a variation node. What
// the clipboard then holds decides whether Paste Problem is enabled.
TEST_F(EditorClipboard, CopyAtTheEndAndInAVariation)
{
    const int n = Record(1).MainLineCount();
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, n);
        Command(e, B::kCopy);
        // The flag says that a move list was copied, not that it has moves in it: at the end
        // nothing follows, yet the paste stays enabled.
        EXPECT_TRUE(world.clipboard.hasMoves);
        EXPECT_TRUE(world.clipboard.moves.empty());
        EXPECT_TRUE(e.IsCommandEnabled(C::kPasteProblem));
        GoToKey(e, 20);
        Command(e, B::kCopy);
        // Key 20 is the position after twenty moves, so the copied remainder starts with move 21.
        EXPECT_EQ(MoveList(world.clipboard.moves), Record(1).mainLine.From(21));
        EXPECT_EQ(world.clipboard.turn.moveNumber, 20);
        GoToKey(e, kFirstNode);
        Command(e, B::kCopy);
        // Inside a variation the record, position and turn are copied but no main-line remainder,
        // which is what disables Paste Problem.
        EXPECT_TRUE(world.clipboard.hasRecord && world.clipboard.hasPosition &&
                    world.clipboard.hasTurn);
        EXPECT_FALSE(world.clipboard.hasMoves);
        EXPECT_FALSE(e.IsCommandEnabled(C::kPasteProblem));
        EXPECT_FALSE(e.modified);
    });
}

// The clipboard outlives the editor: a copy of one run is pasted in the next.
TEST_F(EditorClipboard, PasteAllKeepsThePlaceAndTakesANewCode)
{
    RunOn(world, 1, [&](RecordEditDialog& e) { Command(e, B::kCopy); });
    // Read before the paste overwrites the header.
    const int oldCode = Record(7).header.autoCode;
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
    RunOn(world, 7, [&](RecordEditDialog& e) {
        Command(e, C::kPasteAll);
        EXPECT_TRUE(e.modified);
    });
    // Fatal, because the next line indexes the log.
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_EQ(TestHooks::MessageBoxLog()[0].text, C::kOverwriteData);
    EXPECT_EQ(Record(7).position, 7);
    EXPECT_NE(Record(7).header.autoCode, 0);
    EXPECT_NE(Record(7).header.autoCode, oldCode);
    EXPECT_EQ(Record(7).mainLine, Record(1).mainLine);
}

// Pasting into an empty record asks nothing.
TEST_F(EditorClipboard, PastesIntoAnEmptyRecord)
{
    // The copy key is where record 1 stands when copied: 0 gives the whole main line, 20 gives the
    // stones after move 20 and the moves from 21 on.
    struct Row {
        int command;
        int copyKey;
    };
    const GameRecord source = Record(1);
    const Row rows[] = {{C::kPasteMoves, 0}, {C::kPasteSetup, 20}, {C::kPasteProblem, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        // Emptied for each row, since the previous paste left data there and a further paste would
        // bring up the overwrite question.
        Record(2) = GameRecord();
        Record(2).position = 2;
        TestHooks::Reset();
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, row.copyKey);
            Command(e, B::kCopy);
        });
        RunOn(world, 2, [&](RecordEditDialog& e) {
            Command(e, row.command);
            EXPECT_TRUE(e.modified);
        });
        EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
        const GameRecord& pasted = Record(2);
        if (row.command == C::kPasteMoves) {
            EXPECT_EQ(pasted.mainLine, source.mainLine);
        } else {
            EXPECT_EQ(pasted.game.rules.setup.Count(), StonesOn(source, 20));
        }
        if (row.command == C::kPasteProblem) {
            EXPECT_EQ(pasted.mainLine, source.mainLine.From(21));
            // Twenty is even, so with turns alternating the side that made move 1 is to move
            // again.
            EXPECT_EQ(pasted.game.rules.firstPlayer, 1);
            EXPECT_TRUE(pasted.variations.IsEmpty());
            EXPECT_TRUE(pasted.diagrams.IsEmpty());
            EXPECT_NE(pasted.header.autoCode, 0);
        }
        if (row.command == C::kPasteSetup) {
            EXPECT_TRUE(pasted.mainLine.IsEmpty());
        }
    }
}

// Record 7 is a full copy of record 1, so the three pastes have something to overwrite. Cancel
// must leave its saved text and the modified flag as they were.
TEST_F(EditorClipboard, PasteIntoARecordWithMovesAsksFirst)
{
    RunOn(world, 1, [&](RecordEditDialog& e) { Command(e, B::kCopy); });
    // Taken once for the three rows; it stays valid because a cancelled paste changes nothing.
    const std::string text = Record(7).Save();
    const struct {
        int command;
        const char* question;
    } rows[] = {{C::kPasteAll, C::kOverwriteData},
                {C::kPasteMoves, C::kOverwriteMoves},
                {C::kPasteSetup, C::kOverwriteSetup}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        // Clears the log, so index 0 below is this row's box. The clipboard is part of the world
        // and survives the reset.
        TestHooks::Reset();
        TestHooks::AnswerMessageBoxes({DialogResult::Cancel});
        RunOn(world, 7, [&](RecordEditDialog& e) {
            Command(e, row.command);
            EXPECT_FALSE(e.modified);
        });
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        EXPECT_EQ(TestHooks::MessageBoxLog()[0].text, row.question);
        EXPECT_EQ(Record(7).Save(), text);
    }
}

// The orientation is the shared settings' and is saved with them.
TEST_F(EditorClipboard, OrientationSurvivesARestart)
{
    testsupport::TempFolder folder;
    RunOn(world, 1, [&](RecordEditDialog& e) {
        // A rotation and a flip do not commute, so the expected orientation below is built in the
        // same order.
        Command(e, B::kRotateRight);
        Command(e, B::kFlipHorizontal);
        Command(e, B::kSwapColours);
        EXPECT_FALSE(e.modified);
    });
    Orientation expected;
    expected.RotateRight();
    expected.FlipHorizontal();
    expected.ToggleColourSwap();
    EXPECT_EQ(world.board.userOrientation, expected);
    SettingsStore store;
    store.path = folder.Path() + "/設定.ini";
    store.boardSettings = &world.board;
    ASSERT_TRUE(store.Save());
    // A second store loads into fresh settings, so the orientation compared below can only have
    // come from the file.
    BoardDisplaySettings reread;
    SettingsStore again;
    again.path = store.path;
    again.boardSettings = &reread;
    again.Load();
    EXPECT_EQ(reread.userOrientation, expected);

    // The record is turned to what the board shows; the display keeps its orientation.
    const GameRecord before = Record(1);
    TestHooks::AnswerMessageBoxes({DialogResult::Ok});
    RunOn(world, 1, [&](RecordEditDialog& e) {
        Command(e, C::kConvertToDisplay);
        Command(e, B::kResetOrientation);
        // With the identity the conversion does nothing and asks nothing.
        const std::string text = e.context.record->Save();
        Command(e, C::kConvertToDisplay);
        EXPECT_EQ(e.context.record->Save(), text);
    });
    // One box for two conversions: the first asked, the second ran under the identity.
    EXPECT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const Move first = before.mainLine.MoveAt(1);
    EXPECT_EQ(Record(1).mainLine.MoveAt(1), expected.TransformPoint(19, first, true));
}

// Compares the saved file pixel by pixel with the editor's offscreen board, then provokes four
// write failures and checks the message for each.
TEST_F(EditorClipboard, PictureOfTheBoard)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/局面.bmp";
    TestHooks::AnswerFileDialogs({{path}});
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    RunOn(world, 1, [&](RecordEditDialog& e) {
        GoToKey(e, 30);
        Command(e, C::kSavePicture);
        DeviceContext& dc = e.boardView.offscreen.DC();
        const PixelRect box = dc.GetClipBox();
        // The picture leaves out the last column and row of the clip box: a right edge of 601
        // would give a width of 600.
        width = box.right - 1;
        height = box.bottom - 1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The mask drops the top byte, which is not part of the colour. Pixels are stored
                // row by row, so (x, y) is found at y * width + x.
                pixels.push_back(dc.GetPixel(x, y) & 0x00FFFFFF);
            }
        }
    });
    EXPECT_EQ(TestHooks::LastFileDialog().title, C::kPictureTitle);
    EXPECT_TRUE(TestHooks::LastFileDialogWasSave());
    BmpFile file;
    file.path = path;
    ASSERT_TRUE(file.Load());
    // The sizes are fatal checks because the comparison below indexes by them.
    ASSERT_EQ(file.dib.Width(), width);
    ASSERT_EQ(file.dib.Height(), height);
    // Counted first and checked once, so a wrong picture gives one failure instead of one per
    // pixel.
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differing += (file.dib.ColorAt(x, y).value & 0x00FFFFFF) !=
                         pixels[static_cast<size_t>(y * width + x)];
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());

    // Whatever stops the write, the message names the file and says why; a picture already
    // there stays as it was.
    const std::string old = folder.Path() + "/old.bmp";
    filetest::WriteBytes(old, "an older picture");
    // The preparation runs just before the save, and the order of the table matters: the third
    // case makes the old picture read-only, the fourth gives the rights back so that the size
    // limit alone stops the write.
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> make;
        bool sizeLimit;
        const char* reason;
    };
    const Case cases[] = {
        {"no folder", folder.Path() + "/無い/局面.bmp", [] {}, false, "フォルダがありません。"},
        {"a folder in the file's place", folder.Path() + "/taken.bmp",
         [&] { std::filesystem::create_directory(folder.Path() + "/taken.bmp"); }, false,
         "同じ名前のフォルダがあります。"},
        {"a picture made read-only", old,
         [&] { std::filesystem::permissions(old, std::filesystem::perms::owner_read); }, false,
         "ファイルが読み取り専用になっています。"},
        {"past the size the system allows", old,
         [&] { std::filesystem::permissions(old, std::filesystem::perms::owner_all); }, true,
         "ファイルが書き込める大きさの上限を超えます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // The log is not reset between cases, so the new box is found by the count before the
        // command.
        const size_t boxes = TestHooks::MessageBoxLog().size();
        TestHooks::AnswerFileDialogs({{c.path}});
        RunOn(world, 1, [&](RecordEditDialog& e) {
            // Local to the callback, so the limit covers this command and not the reads that
            // follow.
            filetest::FileSizeLimit limit(1000, c.sizeLimit);
            Command(e, C::kSavePicture);
        });
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), boxes + 1);
        EXPECT_SJIS_EQ(
            "次の画像ファイルに書き込めませんでした。" + std::string(c.reason) + "\r\n" + c.path,
            TestHooks::MessageBoxLog()[boxes].text);
    }
    // Holds after both failed writes to this path, the read-only one and the oversized one.
    EXPECT_EQ(filetest::ReadBytes(old), "an older picture");
}

// A picture is saved under any name the folder takes, up to its limit on a name's length (255
// bytes on the test's disk, counted in UTF-8), of letters or of kanji; a name past the limit is
// refused as too long. A long name of letters, which a message box cannot wrap, is shown whole:
// its path goes on lines of their own, each shown whole in the box.
TEST_F(EditorClipboard, PictureUnderALongName)
{
    testsupport::TempFolder folder;
    const size_t limit = static_cast<size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
    // With a limit of 255 the lengths are 239, 246, 254, 255 and 256, so just the last is refused.
    for (const size_t bytes : {limit - 16, limit - 9, limit - 1, limit, limit + 1}) {
        for (const char* unit : {"a", "局面"}) {
            SCOPED_TRACE(testing::Message()
                         << bytes << " bytes of " << testsupport::Readable(unit));
            const std::string path =
                folder.Path() + "/" + testsupport::NameOfBytes(bytes, unit, ".bmp");
            const size_t boxes = TestHooks::MessageBoxLog().size();
            // If the box never opens, the callback does not replace these values and the check for
            // cut lines fails.
            TestHooks::MessageBoxLines lines = {{"not shown"}, {"not shown"}};
            const bool fits = bytes <= limit;
            if (!fits) {
                TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
                    lines = TestHooks::LongMessageBoxLines();
                    TestHooks::RenderShownMessageBox(
                        testsupport::PicturePath(std::string("editor/picture-name-too-long-") +
                                                 (unit[0] == 'a' ? "letters" : "kanji") + ".png"));
                });
            }
            TestHooks::AnswerFileDialogs({{path}});
            RunOn(world, 1, [&](RecordEditDialog& e) { Command(e, C::kSavePicture); });
            BmpFile file;
            file.path = path;
            EXPECT_EQ(fits, file.Load());
            ASSERT_EQ(TestHooks::MessageBoxLog().size(), boxes + (fits ? 0 : 1));
            // One file when the name fits and none when it does not, so a leftover partial or
            // temporary file would be noticed.
            EXPECT_EQ(fits ? 1 : 0,
                      std::distance(std::filesystem::directory_iterator(folder.Path()),
                                    std::filesystem::directory_iterator()));
            if (!fits) {
                const std::string text = TestHooks::MessageBoxLog()[boxes].text;
                EXPECT_NE(std::string::npos, text.find("ファイル名が長すぎます。"));
                EXPECT_TRUE(lines.cut.empty()) << testsupport::Readable(lines.cut.front());
            }
            // The entry count above needs an empty folder on the next pass.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directory(folder.Path());
        }
    }
}

}  // namespace
