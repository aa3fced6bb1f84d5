#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GameTestSupport.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/values/Date.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/results/FolderWaitDialog.h"
#include "games/results/GameFiles.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "games/results/RankingTable.h"
#include "games/results/ResultFile.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

std::string Padded(const std::string& text, int width)
{
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string Digits(long value, int width)
{
    std::string text = std::to_string(value);
    return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

// A ranking file as the container lays it out: ten header lines, one index line per record
// and a spare one, then the data lines ("n,0" and the text). Records whose text is given in
// `moved` were rewritten: their first place is blanked and they follow at the end, in order.
std::string RankingImage(int count, const std::vector<std::pair<int, std::string>>& moved)
{
    std::string head = "kd6" + std::string(20, ' ') + "\r\n";
    for (int value : {25, 10, 25, count}) {
        head += Padded(std::to_string(value), 23) + "\r\n";
    }
    for (int i = 0; i < 5; ++i) {
        head += std::string(23, ' ') + "\r\n";
    }
    long position = 250 + 25L * (count + 1);
    std::vector<std::string> entries(count + 1);
    std::string data;
    for (int n = 1; n <= count; ++n) {
        const std::string line = std::to_string(n) + ",0\r\n";
        entries[n] =
            "1 " + Digits(position, 10) + " " + Digits(line.size(), 5) + Digits(line.size(), 5);
        bool rewritten = false;
        for (const auto& m : moved) {
            rewritten = rewritten || m.first == n;
        }
        data += rewritten ? std::string(line.size() - 2, ' ') + "\r\n" : line;
        position += static_cast<long>(line.size());
    }
    for (const auto& [n, text] : moved) {
        const std::string line = std::to_string(n) + ",0" + text + "\r\n";
        entries[n] =
            "1 " + Digits(position, 10) + " " + Digits(line.size(), 5) + Digits(line.size(), 5);
        data += line;
        position += static_cast<long>(line.size());
    }
    std::string index;
    for (int n = 1; n <= count; ++n) {
        index += entries[n] + "\r\n";
    }
    index += std::string(23, ' ') + "\r\n";
    return head + index + data;
}

class GameFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        TestHooks::Reset();
        FolderLock::SetWaitForTests(0);
        FolderLock::SetLockCallForTests(nullptr);
    }

    // A general game over the world's collection, with its title, file key and number of
    // problems (a preset goes first).
    static void Prepare(GeneralGameDialog& game, gametest::GameWorld& world,
                        const std::string& title, const std::string& fileKey, int problems)
    {
        game.environment = &world.environment;
        game.context = &world.context;
        game.settings.title = title;
        game.settings.fileKey = fileKey;
        game.settings.problemCount = problems;
    }
    // The next result dialog and, with `ranking`, the next ranking dialog are closed with OK.
    static void CloseWithOk(bool ranking)
    {
        TestHooks::OnDialogOpen(GameResultDialog::kResourceId,
                                [](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
        if (ranking) {
            TestHooks::OnDialogOpen(RankingDialog::kResourceId,
                                    [](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); });
        }
    }

    // The ranking table of the test's file, loaded afresh.
    RankingTable Loaded()
    {
        RankingTable table;
        table.path = path;
        EXPECT_TRUE(table.Load());
        return table;
    }

    testsupport::TempFolder temp;
    std::string folder = temp.Path() + "/game/";
    std::string path = folder + "default_gq10m.kg5";
};

void ExpectSameList(const ResultList& list, const ResultList& expected)
{
    ASSERT_EQ(list.GetCount(), expected.GetCount());
    for (int k = 1; k <= expected.GetCount(); ++k) {
        EXPECT_EQ(list[k], expected[k]);
    }
}

}  // namespace

TEST_F(GameFilesTest, ANewRankingFileHoldsSeventyEmptyRecords)
{
    RankingTable table;
    table.path = path;
    EXPECT_TRUE(table.Load());
    EXPECT_EQ(table.list.GetCount(), 0);
    EXPECT_EQ(gametest::ReadBytes(path), RankingImage(70, {}));
}

TEST_F(GameFilesTest, RankedResultsAreRecordsTwentyOneOn)
{
    RankingTable table = Loaded();
    table.Add(3, 200);
    table.Add(5, 100);
    table.list[1].comment = "先生";
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    EXPECT_SJIS_EQ(RankingImage(70, {{21, table.list[1].ToText()}, {22, table.list[2].ToText()}}),
                   gametest::ReadBytes(path));
    EXPECT_NE(table.list[1].ToText().find("_m14"), std::string::npos);

    ExpectSameList(Loaded().list, table.list);
    // Nothing is left beside the file but the folder's lock file.
    const std::vector<std::string> names = {".kiyo-lock", "default_gq10m.kg5"};
    EXPECT_EQ(filetest::NamesIn(folder), names);
}

TEST_F(GameFilesTest, RecordsAfterTheTopListAreKept)
{
    RankingTable table;
    table.path = path;
    ResultRecord played;
    played.dataNumber = 7;
    played.players = "●黒 ○白";
    ASSERT_TRUE(table.Append(played));
    table.Add(1, 1);
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.GetCount(), 71);
    EXPECT_EQ(file.Read(71), played.ToText());
    EXPECT_EQ(file.Read(21), table.list[1].ToText());
}

TEST_F(GameFilesTest, AnUnreadableRankingFileIsNeverOverwritten)
{
    const std::string garbage = "not a ranking file\r\n";
    gametest::WriteBytes(path, garbage);
    RankingTable table;
    table.path = path;
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(table.list.GetCount(), 0);
    EXPECT_EQ(table.Add(1, 1), 1);
    EXPECT_EQ(table.Save(), RankingTable::kUnreadable);
    EXPECT_EQ(gametest::ReadBytes(path), garbage);
}

// A ranking file that may only be read, for its permissions (as for a user who is not the
// administrator) or for its disk, gives its list and is known not to take a result before one
// is offered; a save and an appended result are refused in the file's own words, the list is
// the file's again afterwards, and the file stays byte for byte.
TEST_F(GameFilesTest, ARankingFileThatCanOnlyBeReadGivesItsListAndIsNeverReplaced)
{
    namespace fs = std::filesystem;
    RankingTable table = Loaded();
    table.Add(3, 200);
    table.Add(5, 100);
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    const std::string saved = gametest::ReadBytes(path);
    struct Case {
        const char* what;
        fs::perms perms;
        bool readOnlyDisk;
        const char* reason;
    };
    const Case cases[] = {
        {"made read-only", fs::perms::owner_read | fs::perms::group_read, false,
         "ファイルが読み取り専用になっています。"},
        {"on a disk mounted read-only", fs::perms::owner_read | fs::perms::owner_write, true,
         "書き込みのできないディスクです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(path, c.perms);
        {
            const filetest::SystemRefusals asUser(true, c.readOnlyDisk ? folder : "");
            RankingTable readOnly;
            readOnly.path = path;
            EXPECT_TRUE(readOnly.Load());
            ExpectSameList(readOnly.list, table.list);
            EXPECT_FALSE(readOnly.CanKeep());
            EXPECT_SJIS_EQ(c.reason, readOnly.FailureReason());
            EXPECT_EQ(readOnly.Add(4, 150), 2);
            EXPECT_EQ(readOnly.Save(), RankingTable::kNotWritten);
            EXPECT_SJIS_EQ(c.reason, readOnly.FailureReason());
            ExpectSameList(readOnly.list, table.list);
            EXPECT_FALSE(readOnly.Append(ResultRecord()));
            EXPECT_SJIS_EQ(c.reason, readOnly.FailureReason());
        }
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(gametest::ReadBytes(path), saved);
        // Nothing is left beside the file but the folder's lock file.
        const std::vector<std::string> names = {".kiyo-lock", "default_gq10m.kg5"};
        EXPECT_EQ(filetest::NamesIn(folder), names);
    }
}

// The changed copy that replaces a ranking file takes its permissions and its group: a file a
// class shares through a group stays writable for the group, a private one stays private.
TEST_F(GameFilesTest, ASavedRankingFileKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    using P = fs::perms;
    RankingTable table = Loaded();
    const long group = testsupport::OtherGroupFor(path);
    if (group >= 0) {
        ASSERT_EQ(0, chown(path.c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)));
    }
    const long before = testsupport::GroupOf(path);
    for (const P perms : {P::owner_read | P::owner_write | P::group_read | P::group_write,
                          P::owner_read | P::owner_write}) {
        fs::permissions(path, perms);
        table.Add(1, 10);
        ASSERT_EQ(table.Save(), RankingTable::kSaved);
        EXPECT_EQ(static_cast<int>(fs::status(path).permissions()), static_cast<int>(perms));
        EXPECT_EQ(before, testsupport::GroupOf(path));
        ASSERT_TRUE(table.Append(ResultRecord()));
        EXPECT_EQ(static_cast<int>(fs::status(path).permissions()), static_cast<int>(perms));
        EXPECT_EQ(before, testsupport::GroupOf(path));
    }
    ExpectSameList(Loaded().list, table.list);
}

// A ranking file whose index was damaged before the game, so that an entry of the top list
// names the index itself or another entry's line, gives the entries that read and names the
// rank it could not read. A save leaves the damaged entry's bytes as they are: the list's
// entries take the other rows, in rank order, and read back so; where writing them would land
// on the line the damaged entry names, the container refuses the change, and the save sets the
// old file aside whole (named SetAsidePath, told by RebuiltText) and makes the file anew from
// the entries that read, with the new one. A result is appended after the last record either
// way, and the file reads whole afterwards.
TEST_F(GameFilesTest, ADamagedEntryKeepsItsBytesOrIsSetAside)
{
    RankingTable table;
    table.path = path;
    ASSERT_TRUE(table.Load());
    table.Add(3, 200);
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    const std::string saved = gametest::ReadBytes(path);
    const size_t entry21 = 250 + 20 * 25;
    const std::string aside = folder + "default_gq10m_壊れていたファイル.kg5";
    struct Case {
        const char* what;
        std::string entry22;
        const char* refused;  // why the container refused the change; empty when it took it
    };
    const Case cases[] = {
        {"record 22 on index line 1", "1 0000000250 0000600030", ""},
        // Record 21's line is numbered 21: record 22 is not read from it, and record 21 is not
        // written where record 22 points.
        {"record 22 on record 21's line", saved.substr(entry21, 23),
         "索引 21 の行がレコード 22 のデータに重なっています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(TextCodec::ToNativePath(aside));
        std::string bytes = saved;
        bytes.replace(entry21 + 25, 23, c.entry22);
        gametest::WriteBytes(path, bytes);

        RankingTable damaged;
        damaged.path = path;
        ASSERT_TRUE(damaged.Load());
        ASSERT_EQ(damaged.list.GetCount(), 1);
        EXPECT_EQ(damaged.UnreadRanks(), std::vector<int>{2});
        damaged.Add(5, 100);
        const ResultRecord added = damaged.list[1];
        const bool inPlace = std::string(c.refused).empty();
        EXPECT_EQ(damaged.Save(), RankingTable::kSaved);
        EXPECT_SJIS_EQ("", damaged.FailureReason());
        RankingTable reread = Loaded();
        ASSERT_EQ(reread.list.GetCount(), 2);
        EXPECT_EQ(reread.list[1].ToText(), added.ToText());
        EXPECT_EQ(reread.list[2], table.list[1]);
        ExpectSameList(damaged.list, reread.list);
        if (inPlace) {
            // The damaged entry and every byte before the data lines stay.
            EXPECT_EQ(gametest::ReadBytes(path).substr(0, entry21 + 50),
                      bytes.substr(0, entry21 + 50));
            EXPECT_EQ(reread.UnreadRanks(), std::vector<int>{2});
            EXPECT_EQ(damaged.SetAsidePath(), "");
            EXPECT_EQ(damaged.RebuiltText(), "");
            EXPECT_FALSE(std::filesystem::exists(TextCodec::ToNativePath(aside)));
        } else {
            EXPECT_EQ(gametest::ReadBytes(TextCodec::ToNativePath(aside)), bytes);
            EXPECT_EQ(damaged.SetAsidePath(), aside);
            EXPECT_SJIS_EQ(
                "次の成績ファイルが壊れていて、そのままでは成績を書き込めませんでした。" +
                    std::string(c.refused) + "\r\n" + path + "\r\n\r\n" +
                    "元のファイルを次の名前で残し、読めた成績でファイルを作り直しました。\r\n" +
                    aside,
                damaged.RebuiltText());
            EXPECT_TRUE(reread.UnreadRanks().empty());
            EXPECT_TRUE(damaged.UnreadRanks().empty());
        }

        ResultRecord played;
        played.dataNumber = 7;
        ASSERT_TRUE(damaged.Append(played));
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        EXPECT_EQ(file.GetCount(), 71);
        EXPECT_EQ(file.Read(1), "");
        EXPECT_EQ(file.Read(70), "");
        EXPECT_EQ(file.Read(71), played.ToText());
        EXPECT_EQ(file.GetLastError(), "");
        file.Read(22);
        EXPECT_EQ(file.GetLastError().empty(), !inPlace);
    }
}

// One bad byte in the first index line costs that record alone (one of the twenty the games
// leave empty): the top list loads whole, and a new result is saved into it and reads back.
TEST_F(GameFilesTest, ABadByteInTheFirstIndexLineCostsNoRankedResult)
{
    RankingTable table = Loaded();
    table.Add(3, 200);
    table.Add(5, 100);
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    std::string bytes = gametest::ReadBytes(path);
    ASSERT_EQ(bytes.substr(250, 2), "1 ");
    bytes[255] = '\n';  // a digit of entry 1's position
    gametest::WriteBytes(path, bytes);

    RankingTable damaged = Loaded();
    ExpectSameList(damaged.list, table.list);
    EXPECT_EQ(damaged.Add(4, 150), 2);
    ASSERT_EQ(damaged.Save(), RankingTable::kSaved);
    ExpectSameList(Loaded().list, damaged.list);
}

// A folder that takes no working copy: the ranking is known not to take a result before one is
// offered, a save is refused with the list left the file's, and the old files stay.
TEST_F(GameFilesTest, AFolderThatTakesNoFileKeepsTheOldOnes)
{
    RankingTable table;
    table.path = path;
    ASSERT_TRUE(table.Load());
    EXPECT_TRUE(table.CanKeep());
    table.Add(1, 10);
    ASSERT_EQ(table.Save(), RankingTable::kSaved);
    const std::string log = GameFiles::LogPath(path, GameFiles::kResultLog);
    ASSERT_TRUE(GameFiles::AppendLine(log, "2024/01/01,1,10"));
    const std::string oldRanking = gametest::ReadBytes(path);
    const std::string oldLog = gametest::ReadBytes(log);
    gametest::UnwritableFolder locked(folder);
    if (!locked.Ok()) {
        GTEST_SKIP() << "no way to make a folder unwritable here";
    }
    const ResultList kept = table.list;
    EXPECT_FALSE(table.CanKeep());
    EXPECT_SJIS_EQ("フォルダへの書き込みが許可されていません。", table.FailureReason());
    table.Add(2, 10);
    EXPECT_EQ(table.Save(), RankingTable::kNotWritten);
    ExpectSameList(table.list, kept);
    EXPECT_FALSE(GameFiles::AppendLine(log, "2024/01/02,2,10"));
    EXPECT_EQ(gametest::ReadBytes(path), oldRanking);
    EXPECT_EQ(gametest::ReadBytes(log), oldLog);
}

TEST_F(GameFilesTest, PathsFollowTheCollectionAndRefuseUnsafeKeys)
{
    EXPECT_EQ(GameFiles::RankingPath("/a/Data/詰碁.ki5", "gq10m"), "/a/Data/game/詰碁_gq10m.kg5");
    EXPECT_EQ(GameFiles::WrongAnswerPath("/a/Data/詰碁.ki5"), "/a/Data/game/詰碁_Fuseikai.txt");
    EXPECT_EQ(GameFiles::LogPath("/a/game/x_gq10m.kg5", GameFiles::kProblemLog),
              "/a/game/x_gq10m_Lsit.txt");
    EXPECT_EQ(GameFiles::RankingPath("", "gq10m"), "");
    EXPECT_EQ(GameFiles::RankingPath("/a/x.ki5", "../../etc"), "");
    EXPECT_EQ(GameFiles::RankingPath("/a/x.ki5", ".x"), "");
}

// A game over two problems, the first answered wrongly, writes the three text files whole and
// its result with the name typed, on a local disk, on a network folder (whose lock is had only
// on a file opened for writing) and on a file system without locks: it says nothing of its
// files at any of them.
TEST_F(GameFilesTest, AGameWritesItsLogsAndWrongAnswers)
{
    const struct {
        const char* what;
        FolderLock::LockCall call;
    } fileSystems[] = {{"local", nullptr},
                       {"network", filetest::NetworkFlock},
                       {"without locks", filetest::NoLocks<ENOLCK>}};
    for (const auto& fileSystem : fileSystems) {
        SCOPED_TRACE(fileSystem.what);
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        FolderLock::SetLockCallForTests(fileSystem.call);
        gametest::GameWorld world;
        GeneralGameDialog game;
        Prepare(game, world, "練習", "User1", 2);
        game.settings.randomOrder = 0;
        game.settings.penaltySeconds = 30;
        game.settings.scoreByCorrectCount = 1;
        game.settings.recordAllResults = 1;
        game.settings.writeProblemLog = 1;
        game.settings.keepWrongAnswers = 1;
        std::string typed = "テスト太郎";
        CloseWithOk(false);
        TestHooks::OnDialogOpen(RankingDialog::kResourceId, [&](Dialog& d) {
            TestHooks::TypeText(*d.Item(RankingDialog::kCommentId), typed);
            TestHooks::RenderToPng(d, testsupport::PicturePath("game-150-ranking.png"));
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            ASSERT_TRUE(gametest::AnswerWrongly(game));
            TestHooks::ClickItem(d, GeneralGameDialog::kNextId);
            TestHooks::PumpEvents();
            int x = 0;
            int y = 0;
            ASSERT_TRUE(gametest::MainLineMove(game, 0, x, y));
            gametest::ClickPoint(game.board, x, y);
            EXPECT_EQ(game.ended, 1);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        const testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
        game.DoModal();
        FolderLock::SetLockCallForTests(nullptr);
        EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
        const std::string base = world.GameFolder() + "default_User1";
        EXPECT_EQ(gametest::ReadBytes(base + "_Rec.txt"), "2024/12/31,1,0\r\n");
        const int index1 = game.problems[1].dataIndex;
        const int index2 = game.problems[2].dataIndex;
        EXPECT_SJIS_EQ("2024/12/31," + std::to_string(game.totalSeconds) + "," +
                           std::to_string(index1) + ",×," + std::to_string(index2) + ",○,\r\n",
                       gametest::ReadBytes(base + "_Lsit.txt"));
        EXPECT_GE(game.totalSeconds, 30);
        const int code = world.document.records[index1].header.autoCode;
        EXPECT_EQ(
            gametest::ReadBytes(world.GameFile("default_Fuseikai.txt")),
            "ia" + std::to_string(std::to_string(code).size()) + std::to_string(code) + "\r\n");
        // The typed name is in the ranking file.
        RankingTable ranking;
        ranking.path = base + ".kg5";
        ASSERT_TRUE(ranking.Load());
        ASSERT_EQ(ranking.list.GetCount(), 1);
        EXPECT_SJIS_EQ(typed, ranking.list[1].comment);
        EXPECT_EQ("2024/12/31_23:59:59", ranking.list[1].playedAt.Format());
    }
}

// A ranking file missing as the game opens that cannot be made then is made at the next write:
// while another program writes in the folder, the opening waits for nothing and says nothing
// (the list is empty either way); a folder that takes no file is told, with that the file will
// be tried again. Once the folder takes it, the result is kept.
TEST_F(GameFilesTest, AMissingFileThatCannotBeMadeNowIsMadeAtTheNextWrite)
{
    const std::string nl = "\r\n";
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "another program writes in the folder" : "the folder takes no file");
        std::filesystem::remove(path);
        FolderLock::SetWaitForTests(busy ? 60000 : 20);
        ResultRecord result;
        result.score = 5;
        result.dataNumber = 2;
        RankingTable table;
        table.path = path;
        {
            std::optional<filetest::FolderLockHeld> other;
            std::optional<gametest::UnwritableFolder> closed;
            if (busy) {
                other.emplace(temp.Path() + "/game");
                ASSERT_TRUE(other->Ok());
            } else {
                closed.emplace(folder);
                if (!closed->Ok()) {
                    GTEST_SKIP() << "no way to make a folder unwritable here";
                }
            }
            EXPECT_EQ(table.Load(), busy);
            EXPECT_EQ(table.list.GetCount(), 0);
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_SJIS_EQ(busy ? ""
                                : "次の成績ファイルを作れません。フォルダへの書き込みが許可されてい"
                                  "ません。" +
                                      nl + path + nl + nl +
                                      "成績を書き込むときに、もう一度作ってみます。",
                           table.OpeningText(true));
            if (!busy) {
                EXPECT_EQ(table.Keep(result, true), RankingTable::kNotWritten);
                EXPECT_EQ(table.LastRank(), 0);
                EXPECT_SJIS_EQ(
                    "次の成績ファイルを作れないため、成績を書き込みませんでした。フォル"
                    "ダへの書き込みが許可されていません。" +
                        nl + path,
                    table.NotKeptText(table.LastRank()));
            }
        }
        EXPECT_EQ(table.Keep(result, true), RankingTable::kSaved);
        EXPECT_EQ(table.LastRank(), 1);
        EXPECT_EQ(Loaded().list.GetCount(), 1);
    }
}

// While another program writes in the game folder at a game's end, the game waits for it once,
// for all its files, at most the lock's bound, with a window over it that says so: held for the
// whole wait, the end writes no file, and one message names them all with that reason and the
// rank the result would have taken; let go while the window shows, the window closes at its next
// look and every file is written, with nothing to tell.
TEST_F(GameFilesTest, AGamesEndWaitsOnceForTheFolderAndShowsItWaits)
{
    const std::string nl = "\r\n";
    const std::string busy =
        "ほかのプログラムが同じフォルダに書き込み中で、終わるのを待ちきれませんでした。";
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go while the game waits" : "held for the whole wait");
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        FolderLock::SetWaitForTests(letGo ? 60000 : 300);
        gametest::GameWorld world;
        GeneralGameDialog game;
        game.ApplyTsumegoPreset();
        Prepare(game, world, "詰碁10メートル走", "gq10m", 2);
        game.settings.keepWrongAnswers = 1;
        const std::string ranking = world.GameFile("default_gq10m.kg5");
        const std::string results = world.GameFile("default_gq10m_Rec.txt");
        const std::string wrong = world.GameFile("default_Fuseikai.txt");
        std::optional<filetest::FolderLockHeld> other;
        int windows = 0;
        std::string shown;
        TestHooks::OnDialogOpen(FolderWaitDialog::kResourceId, [&](Dialog& d) {
            ++windows;
            shown = d.GetItemText(FolderWaitDialog::kTextId) +
                    d.GetItemText(FolderWaitDialog::kSecondsId);
            TestHooks::RenderToPng(d, testsupport::PicturePath("game-226-waiting.png"));
            if (letGo) {
                other->Release();
                static_cast<FolderWaitDialog&>(d).Tick();
            }
        });
        CloseWithOk(letGo);
        std::string before;
        TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
            ASSERT_TRUE(gametest::AnswerWrongly(game));
            before = gametest::ReadBytes(ranking);
            other.emplace(world.GameFolder());
            ASSERT_TRUE(other->Ok());
            TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
            TestHooks::PumpEvents();
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        game.DoModal();
        other.reset();
        EXPECT_EQ(windows, 1);
        EXPECT_EQ(shown.find("ほかのプログラムが成績ファイルのフォルダに書き込んでいます。終わるの"
                             "を待っています（あと "),
                  0u)
            << testsupport::Readable(shown);
        if (letGo) {
            EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
            RankingTable kept;
            kept.path = ranking;
            ASSERT_TRUE(kept.Load());
            EXPECT_EQ(kept.list.GetCount(), 1);
            EXPECT_TRUE(std::filesystem::exists(results));
            EXPECT_TRUE(std::filesystem::exists(wrong));
        } else {
            ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
            EXPECT_SJIS_EQ(
                "総合 1位に入る成績でしたが、次の成績ファイルに書き込めないため、成績を"
                "書き込みませんでした。" +
                    busy + nl + ranking + nl + nl +
                    "次のファイルに書き込めませんでし"
                    "た。" +
                    busy + nl + results + nl + wrong,
                TestHooks::MessageBoxLog()[0].text);
            EXPECT_EQ(gametest::ReadBytes(ranking), before);
            EXPECT_FALSE(std::filesystem::exists(results));
            EXPECT_FALSE(std::filesystem::exists(wrong));
        }
    }
}

// The administrator playing once in a user's program folder leaves the files it makes there (the
// folder "game", the ranking file, the result log, the folder's lock file) the user's, so that
// the user's next results are kept; the user keeps them also in a game folder that may be
// written but not read (mode 0333). A file the administrator made the administrator's (as the
// program once did) is told as another user's, not as read-only.
TEST_F(GameFilesTest, TheGameFilesOfAUsersFolderStayTheUsers)
{
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test gives files to the user nobody, which only the administrator may";
    }
    fs::permissions(temp.Path(), fs::perms(0755));
    const std::string data = temp.Path() + "/Data/";
    fs::create_directory(data);
    ASSERT_EQ(0, chown(data.c_str(), filetest::kNobody, filetest::kNobody));
    const std::string collection = data + "default.ki5";
    ASSERT_TRUE(GameFiles::MakeFolder(collection));
    const std::string ranking = GameFiles::RankingPath(collection, "gkifu");
    const std::string log = GameFiles::LogPath(ranking, GameFiles::kResultLog);
    const auto keep = [&](double score) {
        RankingTable table;
        table.path = ranking;
        ResultRecord result;
        result.score = score;
        const bool kept = table.Load() && table.Keep(result, true) == RankingTable::kSaved;
        return std::string(
            kept && GameFiles::AppendLine(log, "2024/01/01,1,0") ? "kept" : table.FailureReason());
    };
    EXPECT_EQ(keep(10), "kept");
    for (const std::string& made :
         {data + "game", ranking, log, data + "game/" + FolderLock::kFileName}) {
        SCOPED_TRACE(made);
        struct stat info {};
        ASSERT_EQ(0, stat(made.c_str(), &info));
        EXPECT_EQ(info.st_uid, filetest::kNobody);
        EXPECT_EQ(info.st_gid, filetest::kNobody);
    }
    EXPECT_EQ(filetest::AsNobody([&] { return keep(20); }), std::optional<std::string>("kept"));
    fs::permissions(data + "game", fs::perms(0333));
    EXPECT_EQ(filetest::AsNobody([&] { return keep(30); }), std::optional<std::string>("kept"));
    fs::permissions(data + "game", fs::perms(0755));
    RankingTable table;
    table.path = ranking;
    ASSERT_TRUE(table.Load());
    EXPECT_EQ(table.list.GetCount(), 3);

    ASSERT_EQ(0, chown(ranking.c_str(), 0, 0));
    fs::permissions(ranking, fs::perms(0644));
    EXPECT_SJIS_EQ("ファイルの持ち主がほかのユーザー（root）で、書き込む許可がありません。",
                   *filetest::AsNobody([&] { return keep(40); }));
}

// A game folder that cannot be made (the collection's folder is another's) is told once, as
// the game opens, with the folder on a line of its own and the system's reason, and that no
// result is kept; the end then asks no name and tries no file, so says nothing more.
TEST_F(GameFilesTest, AGameFolderThatCannotBeMadeIsToldOnceWithItsReason)
{
    gametest::GameWorld world;
    const gametest::UnwritableFolder locked(world.dataFolder);
    if (!locked.Ok()) {
        GTEST_SKIP() << "no way to make a folder unwritable here";
    }
    GeneralGameDialog game;
    game.ApplyTsumegoPreset();
    Prepare(game, world, "詰碁10メートル走", "gq10m", 2);
    CloseWithOk(false);
    game.settings.recordAllResults = 1;
    game.settings.writeProblemLog = 1;
    game.settings.keepWrongAnswers = 1;
    TestHooks::MessageBoxLines shown = {{"not shown"}, {"not shown"}};
    TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                         [&] { shown = TestHooks::LongMessageBoxLines(); });
    size_t toldAtOpening = 0;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        toldAtOpening = TestHooks::MessageBoxLog().size();
        int x = 0;
        int y = 0;
        ASSERT_TRUE(gametest::FindWrongPoint(game, x, y));
        gametest::ClickPoint(game.board, x, y);
        TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    EXPECT_EQ(toldAtOpening, 1u);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_SJIS_EQ(gametest::GameFolderNotMadeText(world), TestHooks::MessageBoxLog()[0].text);
    const std::vector<int> opened = {GeneralGameDialog::kResourceId, GameResultDialog::kResourceId};
    EXPECT_EQ(TestHooks::OpenedDialogs(), opened);
    // The box may wrap the sentence, never the folder, and cuts nothing.
    for (const std::string& line : shown.wrapped) {
        EXPECT_EQ(line.find("game/"), std::string::npos) << testsupport::Readable(line);
    }
    EXPECT_TRUE(shown.cut.empty()) << testsupport::Readable(testsupport::OnePerLine(shown.cut));
    EXPECT_FALSE(std::filesystem::exists(world.GameFolder()));
}

// A writer that finds the folder's lock held by another for the whole of its wait writes
// nothing and says why; once the other lets it go, the same writes go through. The other is
// another copy of the program (the lock file), or a program that locks the folder itself.
TEST_F(GameFilesTest, AWriterThatCannotHaveTheLockWritesNothingAndSaysWhy)
{
    for (const bool folderItself : {false, true}) {
        SCOPED_TRACE(folderItself ? "the folder locked" : "the lock file locked");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        RankingTable table = Loaded();
        const std::string log = GameFiles::LogPath(path, GameFiles::kResultLog);
        const std::string before = gametest::ReadBytes(path);
        FolderLock::SetWaitForTests(20);
        ResultRecord result;
        result.score = 3;
        {
            const filetest::FolderLockHeld other(temp.Path() + "/game", folderItself);
            ASSERT_TRUE(other.Ok());
            EXPECT_EQ(table.Keep(result, true), RankingTable::kNotWritten);
            EXPECT_EQ(table.LastRank(), 1);
            const std::string busy =
                "ほかのプログラムが同じフォルダに書き込み中で、終わるのを待ちきれませんでした。";
            EXPECT_SJIS_EQ(busy, table.FailureReason());
            EXPECT_EQ(table.list.GetCount(), 0);
            std::string reason;
            EXPECT_FALSE(GameFiles::AppendLine(log, "2024/01/01,3,0", &reason));
            EXPECT_SJIS_EQ(busy, reason);
        }
        EXPECT_EQ(gametest::ReadBytes(path), before);
        EXPECT_FALSE(std::filesystem::exists(log));
        EXPECT_EQ(table.Keep(result, true), RankingTable::kSaved);
        EXPECT_EQ(table.LastRank(), 1);
        EXPECT_TRUE(GameFiles::AppendLine(log, "2024/01/01,3,0"));
        ASSERT_EQ(Loaded().list.GetCount(), 1);
    }
}

// Another game of the same collection that wrote its wrong answers while this one ran keeps
// them: this game's go in front of the entries the file holds when it ends, not of those it
// read when it opened.
TEST_F(GameFilesTest, WrongAnswersWrittenMeanwhileAreKept)
{
    gametest::GameWorld world;
    std::filesystem::create_directories(world.GameFolder());
    const std::string wrong = world.GameFile("default_Fuseikai.txt");
    gametest::WriteBytes(wrong, "ia11\r\n");
    GeneralGameDialog game;
    Prepare(game, world, "練習", "User1", 1);
    CloseWithOk(true);
    game.settings.randomOrder = 0;
    game.settings.keepWrongAnswers = 1;
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        ASSERT_EQ(game.wrongAnswers.GetCount(), 1);
        gametest::WriteBytes(wrong, "ia12\r\nia11\r\n");  // another game's end
        int x = 0;
        int y = 0;
        ASSERT_TRUE(gametest::FindWrongPoint(game, x, y));
        gametest::ClickPoint(game.board, x, y);
        EXPECT_EQ(game.ended, 1);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    const int code = world.document.records[game.problems[1].dataIndex].header.autoCode;
    const std::string mine =
        "ia" + std::to_string(std::to_string(code).size()) + std::to_string(code) + "\r\n";
    EXPECT_EQ(gametest::ReadBytes(wrong), mine + "ia12\r\nia11\r\n");
    EXPECT_EQ(game.wrongAnswers.GetCount(), 3);
}

// When the ranking file cannot be written the player hears of it, by the file's name, and the
// old file stays.
TEST_F(GameFilesTest, AGameTellsOfARankingFileItCannotWrite)
{
    gametest::GameWorld world;
    std::filesystem::create_directories(world.GameFolder());
    const std::string kg5 = world.GameFile("default_Survival.kg5");
    gametest::WriteBytes(kg5, "garbage");
    GeneralGameDialog game;
    game.ApplySurvivalPreset();
    Prepare(game, world, "サバイバル", "Survival", 1);
    CloseWithOk(true);
    TestHooks::OnDialogOpen(GeneralGameDialog::kResourceId, [&](Dialog& d) {
        TestHooks::ClickItem(d, GeneralGameDialog::kStopId);
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    game.DoModal();
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    EXPECT_NE(TestHooks::MessageBoxLog()[0].text.find(kg5), std::string::npos);
    EXPECT_EQ(gametest::ReadBytes(kg5), "garbage");
}
