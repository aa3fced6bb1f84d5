#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseIds.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/StickyNoteFile.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/igd/IgdRecord.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/HandicapPattern.h"
#include "model/rules/Position.h"
#include "platform/system/BusyGuard.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/FixedClock.h"
#include "support/JosekiFileSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;
namespace fs = std::filesystem;

class FileCommands : public WindowTest {
protected:
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(TextCodec::ToNativePath(path), std::ios::binary) << bytes;
    }
    static fs::path Native(const std::string& path) { return TextCodec::ToNativePath(path); }
    static std::vector<std::string> FilesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(Native(folder), ignored)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // The window's collection file can no more be written: its folder is gone.
    static void LoseFolder(const std::string& folder) { fs::remove_all(Native(folder)); }

    // An export of the window's collection: its command, the folder below the data folder it
    // writes into and its files' extension.
    struct ExportRun {
        int command;
        const char* folder;
        const char* extension;
    };
    static constexpr ExportRun kSgfExport{kExportSgf, "sgf", "SGF"};
    static constexpr ExportRun kIgdExport{kExportIgd, "igd", "IGD"};

    // Runs the export into its folder (made first) and closes its message with OK.
    void RunExport(DatabaseDialog& window, const ExportRun& run)
    {
        fs::create_directories(Native(Data(run.folder)));
        TestHooks::AnswerFolderDialogs({Data(run.folder)});
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        Choose(window, run.command);
    }
    // The error lines of the export of the collection `title` whose record i is told
    // `(cases[i - 1].*told)`: each "i:path>line".
    template <typename Case, size_t N>
    std::vector<std::string> ExpectedErrorLines(const ExportRun& run, const std::string& title,
                                                const Case (&cases)[N],
                                                std::vector<std::string> Case::*told) const
    {
        std::vector<std::string> lines;
        for (size_t i = 0; i < N; ++i) {
            const std::string number = StrUtil::FromInt(static_cast<int>(i) + 1);
            const std::string path =
                Data(run.folder) + "/" + title + "_" + number + "." + run.extension;
            for (const std::string& line : cases[i].*told) {
                lines.push_back(number + ":" + TextCodec::DisplayPath(path) + ">" + line);
            }
        }
        return lines;
    }
    // Writes the collection `title`.ki5 of one record for each case: made by dbtest::MakeRecord,
    // untitled (the title, which no exchange file has a place for, would be named in every
    // record's lines), then changed by the case's `make`.
    template <typename Case, size_t N>
    std::string WriteCases(const std::string& title, const Case (&cases)[N]) const
    {
        return dbtest::WriteCollection(Data(title + ".ki5"), static_cast<int>(N),
                                       [&](GameRecord& r, int i) {
                                           r.game.title.clear();
                                           cases[i - 1].make(r);
                                       });
    }
};

}  // namespace

TEST_F(FileCommands, SaveKeepsUnchangedLinesAndBacksUpThePreviousVersion)
{
    const std::string path = dbtest::WriteCollection(Data("save.ki5"), 5);
    const std::vector<std::string> before = dbtest::FileLines(path);
    DatabaseDialog window;
    Run(window, path, [](DatabaseDialog& w) {
        ClickRow(w, 2);
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        Click(w, kDeleteButton);
        EXPECT_EQ(w.modified, 1);
        Choose(w, kSave);
        EXPECT_EQ(w.modified, 0);
        EXPECT_EQ(dbtest::BoxCount(), 1);
    });
    const std::vector<std::string> after = dbtest::FileLines(path);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[4]);
    EXPECT_EQ(after[4], before[5]);
    const std::vector<std::string> backups = FilesIn(Data("bak"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(dbtest::FileLines(Data("bak/") + backups[0]), before);
}

TEST_F(FileCommands, AFailedSaveNamesTheFileAndKeepsTheWindowAndItsChanges)
{
    fs::create_directories(Native(Data("gone")));
    const std::string path = dbtest::WriteCollection(Data("gone/lost.ki5"), 3);
    DatabaseDialog window;
    Run(window, path, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        Click(w, kAppendButton);
        LoseFolder(Data("gone"));
        Choose(w, kSave);
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(dbtest::BoxShown("保存できませんでした"));
        EXPECT_TRUE(dbtest::BoxShown(path));
        // The exit asks, the save fails: the window stays, still modified.
        TestHooks::AnswerMessageBoxes({DialogResult::Yes, DialogResult::Ok});
        Click(w, kExitButton);
        EXPECT_TRUE(w.IsVisible());
        EXPECT_EQ(w.modified, 1);
        // So does the close box; New and Open stop as well.
        TestHooks::AnswerMessageBoxes({DialogResult::Yes, DialogResult::Ok});
        TestHooks::PressCloseBox(w);
        TestHooks::PumpEvents();
        EXPECT_TRUE(w.IsVisible());
        TestHooks::AnswerMessageBoxes(
            {DialogResult::Yes, DialogResult::Ok, DialogResult::Yes, DialogResult::Ok});
        Choose(w, kNewCollection);
        Choose(w, kOpen);
        EXPECT_EQ(w.document.path, path);
        EXPECT_EQ(w.document.records.GetCount(), 4);
        // No to the question: the window ends, asked once.
        const int boxes = dbtest::BoxCount();
        TestHooks::AnswerMessageBoxes({DialogResult::No});
        TestHooks::PressCloseBox(w);
        TestHooks::PumpEvents();
        EXPECT_FALSE(w.IsVisible());
        EXPECT_EQ(dbtest::BoxCount(), boxes + 1);
    });
}

TEST_F(FileCommands, AFileThatCannotBeReadIsNamedAndNeverSavedOver)
{
    fs::create_directories(Native(Data("folder.ki5")));
    DatabaseDialog window;
    Run(window, Data("folder.ki5"), [](DatabaseDialog& w) {
        EXPECT_TRUE(dbtest::BoxShown("このファイルは読めません"));
        EXPECT_EQ(w.document.records.GetCount(), 0);
        Click(w, kAppendButton);
        Choose(w, kSave);
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(dbtest::BoxShown("保存できませんでした"));
    });
    EXPECT_TRUE(fs::is_directory(Native(Data("folder.ki5"))));
}

TEST_F(FileCommands, NewSuggestsTheNextNumberAndStartsAnEmptyFile)
{
    dbtest::WriteCollection(Data("新規打碁集1.ki5"), 1);
    dbtest::WriteCollection(Data("新規打碁集7.ki5"), 1);
    const std::string made = Data("made.ki5");
    TestHooks::AnswerFileDialogs({{made}});
    RunOn(3, [&](DatabaseDialog& w) {
        Choose(w, kNewCollection);
        EXPECT_SJIS_EQ("新規打碁集8", TestHooks::LastFileDialog().fileName);
        EXPECT_TRUE(TestHooks::LastFileDialogWasSave());
        EXPECT_EQ(w.document.path, made);
        EXPECT_EQ(w.document.records.GetCount(), 0);
        EXPECT_EQ(w.modified, 0);
        EXPECT_EQ(w.recentData.Find(Data("test.ki5")), 1);
    });
    EXPECT_EQ(dbtest::FileLines(made).size(), 1u);
}

TEST_F(FileCommands, OpenStoresTheViewOfTheFileLeftAndRestoresTheOneEntered)
{
    const std::string other = dbtest::WriteCollection(Data("other.ki5"), 40);
    RunOn(30, [&](DatabaseDialog& w) {
        ClickRow(w, 7);
        TestHooks::AnswerFileDialogs({{other}});
        Choose(w, kOpen);
        EXPECT_EQ(w.document.path, other);
        EXPECT_EQ(w.listModel.view.Count(), 40);
        EXPECT_EQ(w.listModel.pager.cursor, 1);
        TestHooks::AnswerFileDialogs({{Data("test.ki5")}});
        Choose(w, kOpen);
        EXPECT_EQ(w.listModel.pager.cursor, 7);
    });
}

// The desktop's dialog, as a person sees it: the collection filter as the program names it.
TEST_F(FileCommands, OpenAndSaveAsShowTheCollectionFilterAsNamed)
{
    std::ofstream(TextCodec::ToNativePath(Data("memo.txt"))) << "x";
    RunOn(3, [&](DatabaseDialog& w) {
        TestHooks::ShowFileDialogs(true);
        Choose(w, kOpen);
        const auto& open = TestHooks::LastFileDialogView();
        EXPECT_EQ(open.filters, std::vector<std::string>{"打碁集データ(*.ki5)"});
        EXPECT_NE(std::find(open.files.begin(), open.files.end(), "test.ki5"), open.files.end());
        for (const std::string& file : open.files) {
            EXPECT_EQ(file.size() - 4, file.rfind(".ki5")) << file;
        }
        Choose(w, kSaveAs);
        EXPECT_EQ(TestHooks::LastFileDialogView().filters,
                  std::vector<std::string>{"打碁集データ(*.ki5)"});
        TestHooks::ShowFileDialogs(false);
        EXPECT_EQ(w.document.path, Data("test.ki5"));  // both cancelled
    });
}

TEST_F(FileCommands, SaveInSystemViewShowsMilliseconds)
{
    RunOn(3, [](DatabaseDialog& w) {
        w.appConfig->systemView = 1;
        Choose(w, kSave);
        const std::string shown = w.commandBox.GetText();
        EXPECT_FALSE(shown.empty());
        EXPECT_TRUE(StrUtil::IsNumeric(shown)) << shown;
    });
}

TEST_F(FileCommands, EncipheredAndPlainSavesHoldForOneSave)
{
    const std::string path = dbtest::WriteCollection(Data("cipher.ki5"), 2);
    const std::vector<std::string> plain = dbtest::FileLines(path);
    DatabaseDialog window;
    Run(window, path, [&](DatabaseDialog& w) {
        Choose(w, kSaveEnciphered);
        EXPECT_FALSE(w.document.encipher);
        EXPECT_NE(dbtest::FileLines(path)[1], plain[1]);
        Choose(w, kSavePlain);
        EXPECT_EQ(dbtest::FileLines(path)[1], plain[1]);
    });
}

TEST_F(FileCommands, ImportsAddRecordsAndOfferTheirErrorsAsErrTxt)
{
    const std::string good = testsupport::TestDataPath("app/sgf/honinbo-1941-g1.sgf");
    const std::string bad = Data("broken.sgf");
    WriteBytes(bad, "this is no game record");
    const std::string kd6 = Data("broken.kd6");
    WriteBytes(kd6, std::string(40, '\x7f'));
    RunOn(3, [&](DatabaseDialog& w) {
        TestHooks::AnswerFileDialogs({{good, bad}});
        TestHooks::AnswerMessageBoxes({DialogResult::No});
        Choose(w, kAddSgf);
        EXPECT_EQ(w.document.records.GetCount(), 5);
        EXPECT_EQ(w.listModel.pager.cursor, 4);
        EXPECT_EQ(w.modified, 1);
        EXPECT_TRUE(dbtest::BoxShown("件のエラーがありました 記録を出力しますか？"));
        EXPECT_FALSE(dbtest::FileExists(Data("err.txt")));

        // A joseki file that cannot be read adds no empty problem.
        TestHooks::AnswerFileDialogs({{kd6}});
        TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::Yes});
        Choose(w, kAddKd6);
        EXPECT_EQ(w.document.records.GetCount(), 5);
        EXPECT_EQ(w.progressShown, 0);
        const std::vector<std::string> lines = dbtest::FileLines(Data("err.txt"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find("broken.kd6"), std::string::npos);

        // Cancelling the joseki dialog stops the progress text at once.
        Choose(w, kAddKd6);
        EXPECT_EQ(w.progressShown, 0);
        EXPECT_EQ(w.document.records.GetCount(), 5);
    });
}

// Files an import cannot read at all are told in one message box per command, naming them,
// before the error list is offered: IGD files not opened, cut before their moves or of another
// version, and joseki files that cannot be opened (which add no record).
TEST_F(FileCommands, FilesAnImportCannotReadAreToldOncePerCommand)
{
    const std::string versionError = "ﾊﾞｰｼﾞｮﾝｴﾗｰで読めないものがありました";
    const std::string cannotOpen = "ファイルを開けません";
    const std::string shortIgd = Data("short.igd");
    WriteBytes(shortIgd, std::string("\x02\x00", 2) + std::string(100, 'x'));
    const std::string oldIgd = Data("old.igd");
    WriteBytes(oldIgd, std::string("\x01\x00", 2) + std::string(5000, '\0'));
    const std::string brokenKd6 = Data("broken.kd6");
    WriteBytes(brokenKd6, std::string(40, '\x7f'));
    struct Case {
        const char* what;
        int command;
        std::vector<std::string> files;
        const std::string& message;
        int added;
    };
    const Case cases[] = {
        {"an IGD file that cannot be opened", kAddIgd, {Data("missing.igd")}, versionError, 1},
        {"an IGD file too short", kAddIgd, {shortIgd}, versionError, 1},
        {"IGD files refused for every reason",
         kAddIgd,
         {Data("missing.igd"), shortIgd, oldIgd},
         versionError,
         3},
        {"joseki files that cannot be opened",
         kAddKd6,
         {Data("missing.kd6"), brokenKd6},
         cannotOpen,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOn(2, [&](DatabaseDialog& w) {
            const int boxes = dbtest::BoxCount();
            TestHooks::AnswerFileDialogs({c.files});
            TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::No});
            Choose(w, c.command);
            EXPECT_EQ(w.document.records.GetCount(), 2 + c.added);
            ASSERT_EQ(dbtest::BoxCount(), boxes + 2);
            const std::string told = TestHooks::MessageBoxLog()[boxes].text;
            EXPECT_EQ(0u, told.find(c.message)) << TextCodec::ToUtf8(told);
            for (const std::string& file : c.files) {
                EXPECT_NE(told.find(file), std::string::npos) << file;
            }
            EXPECT_NE(TestHooks::MessageBoxLog()[boxes + 1].text.find("件のエラーがありました"),
                      std::string::npos);
        });
    }
}

// Damaged files read in part are named in the same message, as damaged: an IGD file cut inside
// its texts and one whose move count runs past its moves, a joseki file whose last position is
// cut. Files read whole are not named.
TEST_F(FileCommands, DamagedFilesAreNamedInTheImportsMessage)
{
    GameRecord game;
    game.game.black.name = "本因坊秀策";
    game.game.place.name = "江戸";
    game.mainLine = MoveList("44gg");
    IgdWriter writer;
    writer.source = &game;
    const std::string whole = writer.Bytes();
    const std::string goodIgd = Data("good.igd");
    WriteBytes(goodIgd, whole);
    const std::string cutIgd = Data("cut.igd");
    WriteBytes(cutIgd, whole.substr(0, 4862 + 4));
    const std::string countIgd = Data("count.igd");
    std::string count = whole;
    count[856] = static_cast<char>(600 & 0xFF);
    count[857] = static_cast<char>(600 >> 8);
    WriteBytes(countIgd, count);
    const std::string oldIgd = Data("old.igd");
    WriteBytes(oldIgd, std::string("\x01\x00", 2) + std::string(5000, '\0'));

    const std::string cutKd6 =
        testsupport::WriteTwoPositionJoseki(Data("cut.kd6"), "黒先", Position());
    fs::resize_file(Native(cutKd6), fs::file_size(Native(cutKd6)) - 3);

    const std::string damaged = "次のファイルは壊れていたので、読めたところまでを追加しました";
    RunOn(2, [&](DatabaseDialog& w) {
        int boxes = dbtest::BoxCount();
        TestHooks::AnswerFileDialogs({{goodIgd, cutIgd, oldIgd, countIgd}});
        TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::No});
        Choose(w, kAddIgd);
        ASSERT_EQ(dbtest::BoxCount(), boxes + 2);
        EXPECT_EQ(w.document.records.GetCount(), 6);
        EXPECT_EQ(w.document.records[4].mainLine.Text(), "44gg");
        EXPECT_TRUE(w.document.records[4].game.black.name.empty());
        EXPECT_EQ(w.document.records[6].mainLine.Text(), "44gg");
        const std::string told = TestHooks::MessageBoxLog()[boxes].text;
        const std::string expected = "ﾊﾞｰｼﾞｮﾝｴﾗｰで読めないものがありました" + StrUtil::NewLine() +
                                     TextCodec::DisplayPath(oldIgd) + StrUtil::NewLine() +
                                     StrUtil::NewLine() + damaged + StrUtil::NewLine() +
                                     TextCodec::DisplayPath(cutIgd) + StrUtil::NewLine() +
                                     TextCodec::DisplayPath(countIgd);
        EXPECT_EQ(told, expected) << TextCodec::ToUtf8(told);

        boxes = dbtest::BoxCount();
        TestHooks::AnswerFileDialogs({{cutKd6}});
        TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::No});
        Choose(w, kAddKd6);
        ASSERT_EQ(dbtest::BoxCount(), boxes + 2);
        EXPECT_EQ(w.document.records.GetCount(), 7);
        EXPECT_EQ(TestHooks::MessageBoxLog()[boxes].text,
                  damaged + StrUtil::NewLine() + TextCodec::DisplayPath(cutKd6) +
                      StrUtil::NewLine() +
                      "　局面 2 を読めません。そこへ進む手だけを取り込みました");
        EXPECT_NE(TestHooks::MessageBoxLog()[boxes + 1].text.find("1件のエラーがありました"),
                  std::string::npos);

        // A file read whole is not named: no box but the error list's, and none without errors.
        boxes = dbtest::BoxCount();
        TestHooks::AnswerFileDialogs({{goodIgd}});
        Choose(w, kAddIgd);
        EXPECT_EQ(dbtest::BoxCount(), boxes);
    });
}

// Each joseki file that adds nothing is named under what happened to it: not opened (or no
// joseki file), opened but damaged so that nothing of it is whole (its header, or its first
// position, cut), or whole without a position; a file read in part is named as damaged, with
// what of it was damaged: a position cut, or one whose text is damaged inside.
TEST_F(FileCommands, TheJosekiImportNamesEachRefusedFileUnderWhatHappened)
{
    const std::string broken = Data("2broken.kd6");
    WriteBytes(broken, std::string(40, '\x7f'));
    const std::string cutFirst =
        testsupport::WriteTwoPositionJoseki(Data("3cutfirst.kd6"), "黒先", Position());
    long firstPosition = 0;
    {
        Kd6File file(cutFirst);
        ASSERT_TRUE(file.Open());
        Kd6IndexEntry entry;
        ASSERT_TRUE(file.ReadEntry(41, entry));
        firstPosition = entry.position;
    }
    fs::resize_file(Native(cutFirst), static_cast<uintmax_t>(firstPosition + 3));
    const std::string cutHeader =
        testsupport::WriteTwoPositionJoseki(Data("4cutheader.kd6"), "黒先", Position());
    fs::resize_file(Native(cutHeader), 110);
    const std::string empty = Data("5empty.kd6");
    {
        Kd6File file(empty);
        ASSERT_TRUE(file.Create(0, false));
    }
    const std::string cutLast =
        testsupport::WriteTwoPositionJoseki(Data("6cutlast.kd6"), "黒先", Position());
    fs::resize_file(Native(cutLast), fs::file_size(Native(cutLast)) - 3);
    // Position 2's note loses the type of its first field, its length as it was.
    Position answer;
    answer.note.comment = "正解";
    answer.note.evaluation = 6290;
    const std::string inside =
        testsupport::WriteTwoPositionJoseki(Data("7inside.kd6"), "黒先", answer);
    {
        Kd6File file(inside);
        ASSERT_TRUE(file.Open());
        std::string text = file.Read(42);
        const size_t note = text.rfind("_k2");
        ASSERT_NE(std::string::npos, note);
        ASSERT_TRUE(file.Write(42, text.replace(note + 5, 1, "#")));
        ASSERT_TRUE(file.Close());
    }
    const std::vector<std::string> files = {
        cutLast, empty, Data("1missing.kd6"), cutHeader, broken, cutFirst, inside};

    RunOn(2, [&](DatabaseDialog& w) {
        const int boxes = dbtest::BoxCount();
        TestHooks::AnswerFileDialogs({files});
        TestHooks::AnswerMessageBoxes({DialogResult::Ok, DialogResult::No});
        Choose(w, kAddKd6);
        ASSERT_EQ(dbtest::BoxCount(), boxes + 2);
        ASSERT_EQ(w.document.records.GetCount(), 4);
        EXPECT_EQ(w.document.records[4].variations[1].positionEvaluation, 0);
        const std::string nl = StrUtil::NewLine();
        auto shown = [](const std::string& path) { return TextCodec::DisplayPath(path); };
        const std::string expected =
            "ファイルを開けません" + nl + shown(Data("1missing.kd6")) + nl + shown(broken) + nl +
            nl + "次のファイルは壊れていて、読めるところがなかったので追加しませんでした" + nl +
            shown(cutFirst) + nl + shown(cutHeader) + nl + nl +
            "次のファイルには局面がなかったので追加しませんでした" + nl + shown(empty) + nl + nl +
            "次のファイルは壊れていたので、読めたところまでを追加しました" + nl + shown(cutLast) +
            nl + "　局面 2 を読めません。そこへ進む手だけを取り込みました" + nl + shown(inside) +
            nl + "　局面 2 の記録の途中が壊れています。読めたところまで取り込みました";
        const std::string told = TestHooks::MessageBoxLog()[boxes].text;
        EXPECT_EQ(told, expected) << TextCodec::ToUtf8(told);
        EXPECT_NE(TestHooks::MessageBoxLog()[boxes + 1].text.find("7件のエラーがありました"),
                  std::string::npos);
    });
}

namespace {

// The text with each key replaced by its value wherever it stands.
std::string Filled(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [key, value] : values) {
        for (size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

constexpr unsigned kButtons = 0xF;
constexpr unsigned kIcons = 0xF0;

}  // namespace

// An SGF or IGD export ends in one message that says what it did, and asks nothing: the files it
// wrote (their folder, the first and the last name, how many); in how many records the files
// leave out or change what they cannot hold, with the list of it written to err.txt beside the
// collection and named there (its first lines shown where err.txt cannot be written); the files
// it could not write, why, and how many it wrote. Only a failure is a warning.
TEST_F(FileCommands, AnExportEndsInOneMessageThatSaysWhatItWrote)
{
    // A collection name whose file "<name>_9.SGF" is as long as a file's name may be: the tenth
    // file's name no longer fits.
    const long longest = pathconf(Native(Data("")).c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 40);
    const std::string longTitle(static_cast<size_t>(longest) - std::string("_9.SGF").size(), 'n');
    const auto untitled = [](GameRecord& r, int) { r.game.title.clear(); };
    const auto madeFolder = [](const std::string& folder) {
        fs::create_directories(Native(folder));
    };
    struct Case {
        const char* what;
        std::string title;  // the collection's
        int records;
        std::function<void(GameRecord&, int)> make;
        // Makes the folder chosen (or what stands in its place) and what else the case needs.
        std::function<void(const std::string& folder)> prepare;
        // The message and the lines of err.txt (none: no err.txt), with {T} for the collection's
        // title ({B} for it on lines of a message's whole line each, the last with room for the
        // rest of a name), {F} for the folder chosen, {K} for "SGF" or "IGD" and {E} for
        // err.txt's path.
        std::string told;
        bool failed;
        int written;  // the files in the folder afterwards
        std::vector<std::string> listed;
    };
    const std::string tooMany =
        "次の{K}ファイルを書き出しました。\r\n{F}/\r\n{T}_1.{K} ～ {T}_7.{K}"
        "（7ファイル）\r\n\r\n7件の記録で、{K}ファイルに入らない部分を省"
        "くか書き換えました。\r\nその一覧を次のファイルに書き込めま"
        "せんでした。同じ名前のフォルダがあります。\r\n{E}\r\n";
    std::string shown;
    for (int i = 1; i <= 5; ++i) {
        shown += Filled("\r\n{i}:{F}/{T}_{i}.{K}>タイトルは書き出せません",
                        {{"{i}", StrUtil::FromInt(i)}});
    }
    const Case cases[] = {
        {"one record, nothing left out",
         "clean",
         1,
         untitled,
         madeFolder,
         "次の{K}ファイルを書き出しました。\r\n{F}/\r\n{T}_1.{K}（1ファイル）",
         false,
         1,
         {}},
        {"five records, two of them with a title no file holds",
         "titled",
         5,
         [](GameRecord& r, int i) {
             if (i != 2 && i != 5) {
                 r.game.title.clear();
             }
         },
         madeFolder,
         "次の{K}ファイルを書き出しました。\r\n{F}/\r\n{T}_1.{K} ～ {T}_5.{K}（5ファイル）\r\n\r\n"
         "2件の記録で、{K}ファイルに入らない部分を省くか書き換えました。\r\n"
         "その一覧を次のファイルに書きました。\r\n{E}",
         false,
         5,
         {"2:{F}/{T}_2.{K}>タイトルは書き出せません", "5:{F}/{T}_5.{K}>タイトルは書き出せません"}},
        {"a folder where err.txt should be: the list's first lines are shown",
         "nolist",
         7,
         {},
         [](const std::string& folder) {
             fs::create_directories(Native(folder));
             fs::create_directories(Native(folder + "/../err.txt"));
         },
         tooMany + shown + "\r\nほか2行",
         true,
         7,
         {}},
        {"the folder chosen is a file: nothing written",
         "plain",
         12,
         untitled,
         [](const std::string& folder) { WriteBytes(folder, "not a folder"); },
         "次の{K}ファイルを書き出せませんでした。フォルダがありません。\r\n{F}/\r\n"
         "{T}_1.{K} ～ {T}_12.{K}（12ファイル）\r\n\r\n書き出したファイルはありません。",
         true,
         0,
         {}},
        {"names too long from the tenth file on: the first ten of them named",
         longTitle,
         22,
         untitled,
         madeFolder,
         "次の{K}ファイルを書き出せませんでした。ファイル名が長すぎます。\r\n{F}/\r\n{B}_10.{K}\r\n"
         "{B}_11.{K}\r\n{B}_12.{K}\r\n{B}_13.{K}\r\n{B}_14.{K}\r\n{B}_15.{K}\r\n{B}_16.{K}\r\n"
         "{B}_17.{K}\r\n{B}_18.{K}\r\n{B}_19.{K}\r\nほか3ファイル\r\n\r\n"
         "次の{K}ファイルは書き出しました。\r\n{F}/\r\n{B}_1.{K} ～\r\n{B}_9.{K}（9ファイル）",
         true,
         9,
         {}},
    };
    // A title of ASCII letters on lines of a message's whole line each.
    const auto broken = [](const std::string& title) {
        std::string lines = title;
        for (size_t at = MessageBox::kWholeLineColumns; at < lines.size();
             at += MessageBox::kWholeLineColumns + 2) {
            lines.insert(at, "\r\n");
        }
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string collection =
            dbtest::WriteCollection(Data(c.title + ".ki5"), c.records, c.make);
        DatabaseDialog window;
        Run(window, collection, [&](DatabaseDialog& w) {
            for (const ExportRun& run : {kSgfExport, kIgdExport}) {
                SCOPED_TRACE(run.extension);
                // A folder of its own for each case, whose name fits a line.
                const std::string folder = Data(run.folder) + "-" + std::to_string(&c - cases + 1);
                const auto fill = [&](const std::string& text) {
                    return Filled(text, {{"{T}", c.title},
                                         {"{B}", broken(c.title)},
                                         {"{F}", folder},
                                         {"{K}", run.extension},
                                         {"{E}", Data("err.txt")}});
                };
                fs::remove_all(Native(Data("err.txt")));
                c.prepare(folder);
                const int boxes = dbtest::BoxCount();
                TestHooks::AnswerFolderDialogs({folder});
                TestHooks::AnswerMessageBoxes({DialogResult::Ok});
                Choose(w, run.command);
                ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
                const TestHooks::MessageBoxRecord& box = TestHooks::MessageBoxLog()[boxes];
                EXPECT_SJIS_EQ(fill(c.told), box.text);
                EXPECT_EQ(box.flags & kButtons, MessageBoxFlags::Ok);
                EXPECT_EQ(box.flags & kIcons, c.failed ? MessageBoxFlags::IconWarning
                                                       : MessageBoxFlags::IconInformation);
                EXPECT_EQ(FilesIn(folder).size(), static_cast<size_t>(c.written));
                std::vector<std::string> listed;
                for (const std::string& line : c.listed) {
                    listed.push_back(fill(line));
                }
                EXPECT_SJIS_EQ(testsupport::OnePerLine(listed),
                               testsupport::OnePerLine(dbtest::FileLines(Data("err.txt"))));
            }
        });
        fs::remove_all(Native(Data("err.txt")));
    }
}

// Both exports name every file by the name it was written under: a file or a folder that has a
// record's planned name gives that record's file a number, and the message names it on its own
// between the runs of the others, and says what the number is; files that all got the same
// number (an export repeated into one folder) are one run.
TEST_F(FileCommands, BothExportsNameEveryFileByTheNameItWasWrittenUnder)
{
    const std::string why =
        "\r\n名前の「(2)」などの番号は、同じ名前のファイルかフォルダがすで"
        "にあったので付けたものです。";
    struct Case {
        const char* what;
        int records;
        std::vector<std::string> taken;  // names in the folder before, with {T} and {K}
        bool folders;                    // taken by folders, not files
        std::string names;               // the names the message gives, with {T} and {K}
        std::string after;               // what follows them
    };
    const Case cases[] = {
        {"a folder in record 2's place",
         10,
         {"{T}_2.{K}"},
         true,
         "{T}_1.{K}、{T}_2(2).{K}、\r\n{T}_3.{K} ～ {T}_10.{K}（10ファイル）",
         why},
        {"a file in record 2's place",
         10,
         {"{T}_2.{K}"},
         false,
         "{T}_1.{K}、{T}_2(2).{K}、\r\n{T}_3.{K} ～ {T}_10.{K}（10ファイル）",
         why},
        {"the first and the last place taken, the first twice",
         5,
         {"{T}_1.{K}", "{T}_1(2).{K}", "{T}_5.{K}"},
         true,
         "{T}_1(3).{K}、{T}_2.{K} ～ {T}_4.{K}、\r\n{T}_5(2).{K}（5ファイル）",
         "\r\n名前の「(3)」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたも"
         "のです。"},
        {"every place taken",
         3,
         {"{T}_1.{K}", "{T}_2.{K}", "{T}_3.{K}"},
         false,
         "{T}_1(2).{K} ～ {T}_3(2).{K}（3ファイル）",
         why},
        {"no place taken", 3, {}, false, "{T}_1.{K} ～ {T}_3.{K}（3ファイル）", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string title = "実戦十局";
        const std::string collection = dbtest::WriteCollection(
            Data(title + ".ki5"), c.records, [](GameRecord& r, int) { r.game.title.clear(); });
        DatabaseDialog window;
        Run(window, collection, [&](DatabaseDialog& w) {
            for (const ExportRun& run : {kSgfExport, kIgdExport}) {
                SCOPED_TRACE(run.extension);
                const std::string folder = Data(run.folder);
                const auto fill = [&](const std::string& text) {
                    return Filled(text, {{"{T}", title}, {"{K}", run.extension}});
                };
                fs::remove_all(Native(folder));
                fs::create_directories(Native(folder));
                for (const std::string& name : c.taken) {
                    const std::string path = folder + "/" + fill(name);
                    if (c.folders) {
                        fs::create_directories(Native(path));
                    } else {
                        WriteBytes(path, "not this export's");
                    }
                }
                const int boxes = dbtest::BoxCount();
                RunExport(w, run);
                ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
                EXPECT_SJIS_EQ(fill("次の{K}ファイルを書き出しました。\r\n") + folder + "/\r\n" +
                                   fill(c.names) + c.after,
                               TestHooks::MessageBoxLog()[boxes].text);
                EXPECT_EQ(FilesIn(folder).size(), c.taken.size() + c.records);
                for (const std::string& name : c.taken) {
                    EXPECT_EQ(fs::is_directory(Native(folder + "/" + fill(name))), c.folders);
                }
            }
        });
    }
}

// The export of sixty records into a folder where every third record's name is taken: the message
// names the files by runs over as many lines as they need, in the box as a person sees it every
// line of names whole on its row, and every name on it one of the files the export made.
TEST_F(FileCommands, ALongExportMessageBreaksItsLinesBetweenNames)
{
    const std::string title = "実戦十局";
    const std::string collection = dbtest::WriteCollection(
        Data(title + ".ki5"), 60, [](GameRecord& r, int) { r.game.title.clear(); });
    const std::string folder = Data(kSgfExport.folder);
    fs::create_directories(Native(folder));
    std::vector<std::string> taken;
    for (int i = 2; i <= 60; i += 3) {
        taken.push_back(title + "_" + std::to_string(i) + ".SGF");
        WriteBytes(folder + "/" + taken.back(), "not this export's");
    }
    DatabaseDialog window;
    TestHooks::MessageBoxLines shown = {{"not shown.SGF"}, {"not shown"}};
    Run(window, collection, [&](DatabaseDialog& w) {
        TestHooks::AnswerFolderDialogs({folder});
        TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                             [&] { shown = TestHooks::LongMessageBoxLines(); });
        Choose(w, kSgfExport.command);
    });
    const std::vector<std::string> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 80u);
    const auto made = [&](const std::string& name) {
        return std::count(files.begin(), files.end(), TextCodec::ToUtf8(name)) == 1 &&
               std::count(taken.begin(), taken.end(), name) == 0;
    };
    ASSERT_FALSE(TestHooks::MessageBoxLog().empty());
    const std::string text = TestHooks::MessageBoxLog().back().text;
    EXPECT_TRUE(StrUtil::EndsWith(text,
                                  "ほか46ファイル（60ファイル）\r\n名前の「(2)」などの番号は、"
                                  "同じ名前のファイルかフォルダがすでにあったので付けたものです。"))
        << testsupport::Readable(text);
    int named = 0;
    for (const std::string& line : testsupport::LinesOf(text)) {
        if (line.find(".SGF") == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(testsupport::Readable(line));
        for (const std::string& name : testsupport::NamesOnLine(line)) {
            EXPECT_TRUE(made(name)) << testsupport::Readable(name);
            ++named;
        }
    }
    EXPECT_EQ(named, 14);  // ten runs: six names alone, four runs by their first and last
    for (const std::string& line : shown.wrapped) {
        EXPECT_EQ(line.find(".SGF"), std::string::npos) << testsupport::Readable(line);
    }
    EXPECT_TRUE(shown.cut.empty()) << testsupport::Readable(testsupport::OnePerLine(shown.cut));
}

// Whether a line of a message holds whole Shift-JIS characters only: no lead byte at its end
// without the trail byte that belongs to it.
bool WholeCharacters(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (StrUtil::IsLeadByte(static_cast<unsigned char>(line[i])) && ++i == line.size()) {
            return false;
        }
    }
    return true;
}

// A collection whose name is longer than any line of a message (長い名前の打碁集 and 206 letters,
// 230 bytes as the system stores names), both exports into a folder where a name is taken: every
// file is written, the one with "(2)" put in (239 bytes, whose working copy's name is shortened to
// fit the disk) too, and the message names every file with every byte of its name: a name breaks
// inside itself, at a character boundary, over lines that the box shows whole, none wrapped or
// cut as a person sees it.
TEST_F(FileCommands, AnExportMessageShowsEveryByteOfNamesLongerThanALine)
{
    const std::string title = "長い名前の打碁集" + std::string(206, 'a');
    ASSERT_EQ(TextCodec::ToUtf8(title).size(), 230u);
    const std::string collection = dbtest::WriteCollection(
        Data(title + ".ki5"), 3, [](GameRecord& r, int) { r.game.title.clear(); });
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) {
        for (const ExportRun& run : {kSgfExport, kIgdExport}) {
            SCOPED_TRACE(run.extension);
            const std::string folder = Data(run.folder);
            const std::string kind = run.extension;
            fs::create_directories(Native(folder));
            WriteBytes(folder + "/" + title + "_2." + kind, "not this export's");
            TestHooks::MessageBoxLines shown = {{"not shown"}, {"not shown"}};
            TestHooks::AnswerFolderDialogs({folder});
            TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                                 [&] { shown = TestHooks::LongMessageBoxLines(); });
            const int boxes = dbtest::BoxCount();
            Choose(w, run.command);
            ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
            const std::string text = TestHooks::MessageBoxLog()[boxes].text;
            SCOPED_TRACE(testsupport::Readable(text));
            std::string joined;
            for (const std::string& line : testsupport::LinesOf(text)) {
                joined += line;
                if (line.find("aaaa") != std::string::npos ||
                    line.find("長い名前") != std::string::npos) {
                    EXPECT_LE(line.size(), static_cast<size_t>(MessageBox::kWholeLineColumns))
                        << testsupport::Readable(line);
                    EXPECT_TRUE(WholeCharacters(line)) << testsupport::Readable(line);
                }
            }
            for (const std::string& name :
                 {title + "_1." + kind, title + "_2(2)." + kind, title + "_3." + kind}) {
                EXPECT_NE(joined.find(name), std::string::npos) << testsupport::Readable(name);
            }
            EXPECT_NE(joined.find("名前の「(2)」などの番号は"), std::string::npos);
            EXPECT_EQ(joined.find("書き出せませんでした"), std::string::npos);
            EXPECT_TRUE(fs::is_regular_file(Native(folder + "/" + title + "_2(2)." + kind)));
            for (const std::string& line : shown.wrapped) {
                EXPECT_EQ(line.find("aaaa"), std::string::npos) << testsupport::Readable(line);
            }
            EXPECT_TRUE(shown.cut.empty())
                << testsupport::Readable(testsupport::OnePerLine(shown.cut));
        }
    });
}

// The text output says in a message where it wrote, or that it could not and why; the command
// box shows TextOut完了 or TextOut失敗 as before.
TEST_F(FileCommands, TheTextOutputSaysWhereItWroteOrWhyItCouldNot)
{
    fs::create_directories(Native(Data("taken.txt")));
    WriteBytes(Data("plain"), "not a folder");
    struct Case {
        const char* what;
        const char* chosen;  // below the data folder
        const char* told;    // with {P} for the path chosen
        const char* box;     // the command box's text
    };
    const Case cases[] = {
        {"written", "list.txt", "3件の記録を次のファイルに書き出しました。\r\n{P}", "TextOut完了"},
        {"a folder that is gone", "missing/list.txt",
         "次のファイルに書き出せませんでした。フォルダがありません。\r\n{P}", "TextOut失敗"},
        {"a folder that is a file", "plain/list.txt",
         "次のファイルに書き出せませんでした。フォルダがありません。\r\n{P}", "TextOut失敗"},
        {"a folder of the file's name", "taken.txt",
         "次のファイルに書き出せませんでした。同じ名前のフォルダがあります。\r\n{P}",
         "TextOut失敗"},
    };
    RunOn(3, [&](DatabaseDialog& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int boxes = dbtest::BoxCount();
            TestHooks::AnswerFileDialogs({{Data(c.chosen)}});
            Choose(w, kTextOutput);
            EXPECT_EQ(w.commandBox.GetText(), c.box);
            ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
            EXPECT_SJIS_EQ(Filled(c.told, {{"{P}", Data(c.chosen)}}),
                           TestHooks::MessageBoxLog()[boxes].text);
        }
    });
    EXPECT_EQ(dbtest::FileLines(Data("list.txt")).size(), 4u);
}

namespace {

// A text of `characters` characters: the head, then "あ" up to the length (each Shift-JIS
// double-byte character is one character of the IGD text pool).
std::string TextOf(int characters, const std::string& head = std::string())
{
    std::string text = head;
    for (int n = StrUtil::CharCount(head); n < characters; ++n) {
        text += "あ";
    }
    return text;
}

VariationNode CommentedNode(int key, const Move& move, const std::string& comment)
{
    VariationNode node;
    node.key = key;
    node.move = move;
    node.comment = comment;
    return node;
}

// The comments a record holds, with the keys of the main-line annotations (0 the start) and the
// numbers of the variation nodes, the empty ones left out.
std::vector<std::pair<int, std::string>> Comments(const GameRecord& record)
{
    std::vector<std::pair<int, std::string>> comments;
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        if (!record.annotations[i].comment.empty()) {
            comments.emplace_back(record.annotations[i].key, record.annotations[i].comment);
        }
    }
    for (int i = 1; i <= record.variations.GetCount(); ++i) {
        if (!record.variations[i].comment.empty()) {
            comments.emplace_back(1000 + i, record.variations[i].comment);
        }
    }
    return comments;
}

}  // namespace

// The IGD export names in the error list everything its file cannot hold, one line for each
// kind, as it names the moves past 500: the texts that would fill the pool of 32768 characters
// (each left out, the later ones still tried) and a board its one size field cannot describe.
// The file holds exactly the rest: it is the file of the record without what was named.
TEST_F(FileCommands, TheIgdExportNamesWhatItsFileCannotHold)
{
    struct Case {
        const char* what;
        // `make` changes record i (made by dbtest::MakeRecord: players "B<i>" and "W<i>",
        // i % 30 moves); `held` turns it into the record the file is to hold whole; `told` is
        // what the error list says of it.
        std::function<void(GameRecord&)> make;
        std::function<void(GameRecord&)> held;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"a teacher's commentary at each of 250 moves: the comments past the pool are named",
         [](GameRecord& r) {
             // The pool holds the players' 4 characters and 212 comments of 154 (32652); the
             // short last comment still fits.
             r.mainLine.Clear();
             for (int m = 1; m <= 250; ++m) {
                 r.mainLine.Append((m - 1) % 19 + 1, (m - 1) / 19 + 1);
                 r.annotations.Add(CommentedNode(
                     m, Move(), m < 250 ? TextOf(154, StrUtil::FromInt(m) + "手目") : "終局"));
             }
         },
         [](GameRecord& r) {
             for (int m = 213; m <= 249; ++m) {
                 r.annotations[m].comment.clear();
             }
         },
         {"213～249手目のコメントは書き出せません"}},
        {"variations' comments past the pool are named by their entries",
         [](GameRecord& r) {
             const int lengths[] = {16000, 16000, 1000, 800, 10};
             for (int n = 0; n < 5; ++n) {
                 r.variations.Add(CommentedNode(1, Move::At(n + 1, 5), TextOf(lengths[n])));
             }
         },
         [](GameRecord& r) {
             r.variations[3].comment.clear();
             r.variations[4].comment.clear();
         },
         {"3・4件目の変化のコメントは書き出せません"}},
        {"game-information texts past the pool are named by their fields",
         [](GameRecord& r) {
             // The event text cannot fit; the players' 4 characters and the black rank's 2 leave
             // the note 32761 at most.
             r.game.event.name = "名人戦";
             r.game.event.subtitle = TextOf(33000);
             r.game.black.rank = "九段";
             r.game.note = TextOf(32765);
         },
         [](GameRecord& r) {
             r.game.event.name.clear();
             r.game.event.subtitle.clear();
             r.game.note.clear();
         },
         {"棋戦名と副題、備考は書き出せません"}},
        {"a pool filled to its last character keeps what fits and names the rest",
         [](GameRecord& r) {
             // 32000 + 4 for the players, 2 for the black rank and 761 for the note: 32767.
             r.game.event.name = TextOf(32000);
             r.annotations.Add(CommentedNode(0, Move(), TextOf(800)));
             r.game.black.rank = "九段";
             r.game.white.rank = TextOf(800);
             r.game.note = TextOf(761);
             r.annotations.Add(CommentedNode(1, Move(), "一"));
         },
         [](GameRecord& r) {
             r.annotations[1].comment.clear();
             r.game.white.rank.clear();
             r.annotations[2].comment.clear();
         },
         {"開始局面のコメント、白番の段位・称号は書き出せません",
          "1手目のコメントは書き出せません"}},
        {"a 19 x 13 board is named and written as the file's 19 x 19",
         [](GameRecord& r) {
             r.game.rules.boardSize = BoardSize{19, 13};
         },
         [](GameRecord& r) {
             r.game.rules.boardSize = BoardSize{19, 19};
         },
         {"19×13の碁盤は書き出せないので、19路盤として書き出します"}},
        {"a record that fits: nothing named",
         [](GameRecord& r) {
             r.annotations.Add(CommentedNode(2, Move(), "二手目"));
             r.variations.Add(CommentedNode(1, Move::At(4, 4), "変化"));
         },
         [](GameRecord&) {},
         {}},
    };
    const int n = static_cast<int>(std::size(cases));
    fs::create_directories(Native(Data("out")));
    const std::string collection = WriteCases("igd", cases);
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) {
        TestHooks::AnswerFolderDialogs({Data("out")});
        TestHooks::AnswerMessageBoxes({DialogResult::Yes});
        Choose(w, kExportIgd);
        std::string expected;
        for (int i = 1; i <= n; ++i) {
            for (const std::string& line : cases[i - 1].told) {
                expected +=
                    StrUtil::FromInt(i) + ":" +
                    TextCodec::DisplayPath(Data("out/igd_") + StrUtil::FromInt(i) + ".IGD") + ">" +
                    line + "\n";
            }
        }
        std::string told;
        for (const std::string& line : dbtest::FileLines(Data("err.txt"))) {
            told += line + "\n";
        }
        EXPECT_SJIS_EQ(expected, told);
        for (int i = 1; i <= n; ++i) {
            const Case& c = cases[i - 1];
            SCOPED_TRACE(c.what);
            GameRecord held = w.document.records[i];
            c.held(held);
            IgdWriter writer;
            writer.source = &held;
            const std::string heldBytes = writer.Bytes();
            EXPECT_TRUE(writer.problems.IsEmpty());
            std::string bytes;
            ASSERT_TRUE(
                ExchangeFile::ReadAll(Data("out/igd_") + StrUtil::FromInt(i) + ".IGD", bytes));
            EXPECT_TRUE(bytes == heldBytes);
            GameRecord back;
            IgdReader reader;
            reader.target = &back;
            ASSERT_TRUE(reader.ReadBytes(bytes));
            EXPECT_TRUE(Comments(back) == Comments(held));
        }
    });
    // The record that fits (the last, record 6: players B6 and W6, 2000/01/07, the moves 1-一
    // to 6-一) is written field by field in the file's layout, as before.
    IgdRecord block;
    block[IgdRecord::kVersion] = 2;
    block[IgdRecord::kBlackName + 1] = 2;
    block[IgdRecord::kWhiteName] = 2;
    block[IgdRecord::kWhiteName + 1] = 4;
    block.SetDate(20000107);
    block[IgdRecord::kKomiExponent] = 1;
    block[IgdRecord::kBoardSize] = 19;
    block[IgdRecord::kFirstPlayer] = 1;
    block[IgdRecord::kMoveCount] = 6;
    for (int m = 1; m <= 6; ++m) {
        block[IgdRecord::MoveField(m)] = static_cast<int16_t>(m - 1);
    }
    block[IgdRecord::MoveField(2) + 2] = 4;
    block[IgdRecord::MoveField(2) + 3] = 7;
    block[IgdRecord::kVariationCount] = 1;
    block[IgdRecord::kPoolLength] = 9;
    std::string expected;
    block.Pack(expected);
    expected += "B6W6二手目変化";
    for (const int value : {16384, 3, 3, 7, 9}) {
        expected += static_cast<char>(value & 0xFF);
        expected += static_cast<char>(value >> 8);
    }
    ASSERT_EQ(n, 6);
    std::string bytes;
    ASSERT_TRUE(ExchangeFile::ReadAll(Data("out/igd_6.IGD"), bytes));
    EXPECT_TRUE(bytes == expected);
}

namespace {

VariationNode EvaluatedNode(int key, const Move& move, int moveEvaluation, int positionEvaluation,
                            const std::string& comment)
{
    VariationNode node = CommentedNode(key, move, comment);
    node.moveEvaluation = moveEvaluation;
    node.positionEvaluation = positionEvaluation;
    return node;
}

// The record without what neither exchange file holds: its title and last day of play, its
// reference diagrams, evaluations, marks and problem statement and level.
GameRecord WithoutSharedParts(GameRecord record)
{
    record.game.title.clear();
    record.game.dates.last.Reset();
    record.diagrams.Clear();
    for (NodeList* list : {&record.annotations, &record.variations}) {
        for (int i = 1; i <= list->GetCount(); ++i) {
            (*list)[i].moveEvaluation = VariationNode::kNormalMove;
            (*list)[i].positionEvaluation = 0;
            (*list)[i].marks.Clear();
        }
    }
    record.problem.Reset();
    return record;
}

// The same, and without the start position's comment and the variations, which the SGF file
// does not hold either.
GameRecord WithoutSgfParts(GameRecord record)
{
    record = WithoutSharedParts(record);
    record.variations.Clear();
    if (record.annotations.GetCount() > 0 && record.annotations[1].key == 0) {
        record.annotations[1].comment.clear();
    }
    return record;
}

}  // namespace

// A teacher hands annotated records on as SGF or IGD files: each export names in its error list
// (and err.txt) what its files leave out, once per record and kind with how many, and writes
// the files as it always did: each is the file of its record without what was named.
TEST_F(FileCommands, BothExportsNameWhatTheirFilesLeaveOut)
{
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> make;
        std::vector<std::string> sgf;
        std::vector<std::string> igd;
    };
    const Case cases[] = {
        {"a game with the teacher's comments, evaluations, marks, variations and a diagram",
         [](GameRecord& r) {
             r.mainLine = MoveList("44gg4g");
             r.annotations.Add(CommentedNode(0, Move(), "白の急所はどこでしょう"));
             VariationNode first = EvaluatedNode(1, Move(), 1, 0, "好手");
             first.marks.SetMark(Move::At(3, 3), CellMark{"Ａ", 0});
             first.marks.SetMark(Move::At(16, 4), CellMark{"△", 0});
             r.annotations.Add(first);
             r.annotations.Add(EvaluatedNode(2, Move(), 4, 0, ""));
             r.variations.Add(EvaluatedNode(2, Move::At(17, 3), 2, 0, "こちらが本手"));
             r.variations.Add(EvaluatedNode(1001, Move::At(16, 3), 3, 3, ""));
             r.variations.Add(CommentedNode(1002, Move::At(15, 3), "以下略"));
             ReferenceDiagram diagram;
             diagram.anchor = 2;
             diagram.moves = MoveList("33");
             diagram.comment = "三々なら";
             r.diagrams.Add(diagram);
         },
         {"開始局面のコメントは書き出せません", "変化図3件は書き出せません",
          "参考図1件は書き出せません", "評価4件は書き出せません", "記号2件は書き出せません"},
         {"参考図1件は書き出せません", "評価4件は書き出せません", "記号2件は書き出せません"}},
        {"a problem whose solution lies in its variations",
         [](GameRecord& r) {
             r.header.dataKind = 61;
             r.mainLine.Clear();
             r.game.rules.setup.black = MoveList("3343");
             r.game.rules.setup.white = MoveList("2324");
             r.problem.Edit().statement = 11;
             r.problem.Edit().level = 4;
             r.variations.Add(EvaluatedNode(0, Move::At(2, 2), 1, 0, "正解"));
             r.variations.Add(EvaluatedNode(1001, Move::At(1, 2), 3, 6190, ""));
         },
         {"変化図2件は書き出せません", "評価2件は書き出せません",
          "出題題意、出題レベルは書き出せません"},
         {"評価2件は書き出せません", "出題題意、出題レベルは書き出せません"}},
        {"a famous game's title and last day of play, named as one",
         [](GameRecord& r) {
             r.game.title = "耳赤の一局";
             r.game.dates.last.Edit().date = Date{1846, 9, 13};
         },
         {"タイトル、終了日は書き出せません"},
         {"タイトル、終了日は書き出せません"}},
        {"a game commented without evaluations: nothing named",
         [](GameRecord& r) {
             r.annotations.Add(CommentedNode(2, Move(), "普通の手"));
             r.annotations[1].moveEvaluation = VariationNode::kNormalMove;
         },
         {},
         {}},
        {"a problem of 白先 whose main line is its solution: its moves say who moves first",
         [](GameRecord& r) {
             r.header.dataKind = 61;
             r.game.rules.setup.black = MoveList("3343");
             r.game.rules.setup.white = MoveList("2324");
             r.game.rules.firstPlayer = 2;
             r.mainLine = MoveList("2221");
             r.problem.Edit().statement = 20;
         },
         {},
         {}},
    };
    const int n = static_cast<int>(std::size(cases));
    const std::string collection = WriteCases("teach", cases);
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) {
        for (const auto& [run, told] :
             {std::pair{kSgfExport, &Case::sgf}, std::pair{kIgdExport, &Case::igd}}) {
            SCOPED_TRACE(run.extension);
            const std::vector<std::string> lines = ExpectedErrorLines(run, "teach", cases, told);
            const int boxes = dbtest::BoxCount();
            RunExport(w, run);
            ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
            // Three of the five records leave something out.
            EXPECT_NE(TestHooks::MessageBoxLog()[boxes].text.find(
                          std::string("3件の記録で、") + run.extension + "ファイルに入らない"),
                      std::string::npos);
            EXPECT_SJIS_EQ(testsupport::OnePerLine(lines),
                           testsupport::OnePerLine(dbtest::FileLines(Data("err.txt"))));
        }
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(cases[i - 1].what);
            const GameRecord& record = w.document.records[i];
            const GameRecord sgfHeld = WithoutSgfParts(record);
            EXPECT_TRUE(SgfWriter::LeftOut(sgfHeld).IsEmpty());
            std::string bytes;
            ASSERT_TRUE(
                ExchangeFile::ReadAll(Data("sgf/teach_") + StrUtil::FromInt(i) + ".SGF", bytes));
            EXPECT_SJIS_EQ(SgfWriter::Text(sgfHeld), bytes);
            const GameRecord igdHeld = WithoutSharedParts(record);
            IgdWriter writer;
            writer.source = &igdHeld;
            const std::string heldBytes = writer.Bytes();
            EXPECT_TRUE(writer.problems.IsEmpty());
            ASSERT_TRUE(
                ExchangeFile::ReadAll(Data("igd/teach_") + StrUtil::FromInt(i) + ".IGD", bytes));
            EXPECT_TRUE(bytes == heldBytes);
        }
    });
    // The annotated game's SGF file, byte for byte, as the export has always written it.
    std::string bytes;
    ASSERT_TRUE(ExchangeFile::ReadAll(Data("sgf/teach_1.SGF"), bytes));
    EXPECT_SJIS_EQ(
        "(;\r\nGM[1]\r\nFF[1]\r\nCA[SHIFT_JIS]\r\nDT[2000-01-02]\r\nPB[B1]\r\nPW[W1]\r\n"
        "SZ[19]\r\nKM[0.0]\r\nTM[0]\r\n;B[dd]C[好手]\r\n;W[pp]\r\n;B[dp]\r\n)",
        bytes);
}

namespace {

// What a record's file is to give back, field by field, as the reader reads it: the players,
// the event (the IGD file holds its name and subtitle in one text), the place, the note, the
// setup, the main line and every comment.
std::vector<std::string> ReadBackFields(const GameRecord& record, bool eventInOne)
{
    const GameInfo& game = record.game;
    std::string event = game.event.name;
    if (eventInOne && !game.event.subtitle.empty()) {
        event += (event.empty() ? "" : " ") + game.event.subtitle.str();
    }
    std::vector<std::string> fields = {
        "黒番 " + game.black.name + " " + game.black.rank,
        "白番 " + game.white.name + " " + game.white.rank,
        "棋戦 " + event + " / " + (eventInOne ? std::string() : game.event.subtitle.str()),
        "場所 " + game.place.name,
        "備考 " + game.note.str(),
        "置石 " + game.rules.setup.black.Text() + " / " + game.rules.setup.white.Text(),
        "手順 " + record.mainLine.Text()};
    for (const auto& [key, comment] : Comments(record)) {
        fields.push_back(StrUtil::FromInt(key) + " " + comment);
    }
    return fields;
}

}  // namespace

// A damaged collection line can leave a text cut inside a double-byte character (a lone lead
// byte), or a move on a point off the board, whose letters can be lead bytes. Both exports write
// every value so that it ends where it should: the lone lead byte is left out (a lead byte and
// the byte after it that can end a character are a character and stay), an off-board move is the
// file's pass and an off-board setup stone is left out (a handicap is judged on the stones
// written). The two special moves beside the pass, which neither file can hold, are written as
// the pass too. Each export names what it changed, and its file reads back with every other
// field intact.
TEST_F(FileCommands, BothExportsCloseEveryValueOfADamagedRecord)
{
    struct Case {
        const char* what;
        // `make` damages record i (made by dbtest::MakeRecord: players "B<i>" and "W<i>", i % 30
        // moves on the first row); `written` turns it into the record the files hold.
        std::function<void(GameRecord&)> make;
        std::function<void(GameRecord&)> written;
        std::vector<std::string> sgf;
        std::vector<std::string> igd;
    };
    const Case cases[] = {
        {"the black name cut inside its only character",
         [](GameRecord& r) {
             r.game.black.name = "\x8e";
             r.game.black.rank = "二段";
             r.annotations.Add(CommentedNode(1, Move(), "初手"));
         },
         [](GameRecord& r) { r.game.black.name.clear(); },
         {"黒番棋士名の壊れた文字を除いて書き出しました"},
         {"黒番棋士名の壊れた文字を除いて書き出しました"}},
        {"a comment and the note cut inside a character",
         [](GameRecord& r) {
             r.mainLine = MoveList("44gg4gg4");
             r.game.note = "名局\x90";
             r.annotations.Add(CommentedNode(2, Move(), "好手\x83"));
             r.annotations.Add(CommentedNode(3, Move(), "\x83"));
             r.annotations.Add(CommentedNode(4, Move(), "普通"));
         },
         [](GameRecord& r) {
             r.game.note = "名局";
             r.annotations[1].comment = "好手";
             r.annotations[2].comment.clear();
         },
         {"備考、2・3手目のコメントの壊れた文字を除いて書き出しました"},
         {"備考、2・3手目のコメントの壊れた文字を除いて書き出しました"}},
        {"lead bytes before a blank, a digit and a line break",
         [](GameRecord& r) {
             r.game.white.name = "白\x8e 番";
             r.game.place.name =
                 "第\xe0"
                 "1会場";
             r.annotations.Add(CommentedNode(1, Move(), "良い\x8e\r\n手"));
         },
         [](GameRecord& r) {
             r.game.white.name = "白 番";
             r.game.place.name = "第1会場";
             r.annotations[1].comment = "良い\r\n手";
         },
         {"対局場所、白番棋士名、1手目のコメントの壊れた文字を除いて書き出しました"},
         {"白番棋士名、対局場所、1手目のコメントの壊れた文字を除いて書き出しました"}},
        {"the subtitle cut: the IGD file holds it in the event's text",
         [](GameRecord& r) {
             r.game.event.name = "名人戦";
             r.game.event.subtitle = "第1局\x88";
         },
         [](GameRecord& r) { r.game.event.subtitle = "第1局"; },
         {"副題の壊れた文字を除いて書き出しました"},
         {"棋戦名と副題の壊れた文字を除いて書き出しました"}},
        {"a lead byte before \"]\" or \"\\\" is a whole character: written as it stands",
         [](GameRecord& r) {
             r.game.black.name = "\x8e]";
             r.game.white.name = "\x83\\";
             r.annotations.Add(CommentedNode(1, Move(), "\x8e]\x83\\"));
         },
         [](GameRecord&) {},
         {},
         {}},
        {"a main-line move off the 19 x 19 board, whose letters are lead bytes",
         [](GameRecord& r) {
             r.mainLine = MoveList("44ez4g");
             r.annotations.Add(CommentedNode(3, Move(), "三手目"));
         },
         [](GameRecord& r) { r.mainLine = MoveList("44004g"); },
         {"2手目の盤外の着手をパスとして書き出しました"},
         {"2手目の盤外の着手をパスとして書き出しました"}},
        {"moves beyond a 9 x 9 board",
         [](GameRecord& r) {
             r.game.rules.boardSize.SetSquare(9);
             r.mainLine = MoveList("3377ggaa55");
         },
         [](GameRecord& r) { r.mainLine = MoveList("3377000055"); },
         {"3・4手目の盤外の着手をパスとして書き出しました"},
         {"3・4手目の盤外の着手をパスとして書き出しました"}},
        {"setup stones and a variation off the board",
         [](GameRecord& r) {
             r.game.rules.setup.black = MoveList("44z3");
             r.game.rules.setup.white = MoveList("k5gg");
             r.variations.Add(CommentedNode(1, Move{Move::kNone, 14, 35}, "変化"));
         },
         [](GameRecord& r) {
             r.game.rules.setup.black = MoveList("44");
             r.game.rules.setup.white = MoveList("gg");
             r.variations[1].move = Move{Move::kPass, 0, 0};
         },
         {"変化図1件は書き出せません", "盤外の黒の置石1個は書き出せません",
          "盤外の白の置石1個（20の五）は書き出せません"},
         {"盤外の黒の置石1個は書き出せません", "盤外の白の置石1個（20の五）は書き出せません",
          "1件目の変化の盤外の着手をパスとして書き出しました"}},
        {"a handicap game whose setup holds a black stone off the board: HA counts the rest",
         [](GameRecord& r) {
             r.game.rules.firstPlayer = 2;
             r.game.rules.setup.black = MoveList("g4k54g");
         },
         [](GameRecord& r) { r.game.rules.setup.black = MoveList("g44g"); },
         {"盤外の黒の置石1個（20の五）は書き出せません"},
         {"盤外の黒の置石1個（20の五）は書き出せません"}},
        {"the special moves beside the pass, which neither file has, in the line and a variation",
         [](GameRecord& r) {
             r.mainLine = MoveList("4410204g");
             r.variations.Add(CommentedNode(2, Move{Move::kSpecial4, 2, 0}, "変化"));
         },
         [](GameRecord& r) {
             r.mainLine = MoveList("4400004g");
             r.variations[1].move = Move{Move::kPass, 0, 0};
         },
         {"変化図1件は書き出せません", "2・3手目の特殊な着手をパスとして書き出しました"},
         {"2・3手目の特殊な着手をパスとして書き出しました",
          "1件目の変化の特殊な着手をパスとして書き出しました"}},
        {"an undamaged record: nothing named",
         [](GameRecord& r) {
             r.game.black.name = "本因坊秀策";
             r.annotations.Add(CommentedNode(1, Move(), "ソ連"));
         },
         [](GameRecord&) {},
         {},
         {}},
    };
    const int n = static_cast<int>(std::size(cases));
    const std::string collection = WriteCases("damaged", cases);
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) {
        for (const auto& [run, told] :
             {std::pair{kSgfExport, &Case::sgf}, std::pair{kIgdExport, &Case::igd}}) {
            SCOPED_TRACE(run.extension);
            RunExport(w, run);
            EXPECT_SJIS_EQ(testsupport::OnePerLine(ExpectedErrorLines(run, "damaged", cases, told)),
                           testsupport::OnePerLine(dbtest::FileLines(Data("err.txt"))));
        }
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(cases[i - 1].what);
            GameRecord written = w.document.records[i];
            cases[i - 1].written(written);
            const std::string number = StrUtil::FromInt(i);
            // The SGF file is that of the written record, which needs no change, and reads back
            // with every field the file holds, nothing reported.
            StringArray changed;
            const std::string sgfText = SgfWriter::Text(written, &changed);
            EXPECT_TRUE(changed.IsEmpty());
            std::string bytes;
            ASSERT_TRUE(ExchangeFile::ReadAll(Data("sgf/damaged_") + number + ".SGF", bytes));
            EXPECT_SJIS_EQ(sgfText, bytes);
            GameRecord fromSgf;
            SgfReader sgf;
            sgf.target = &fromSgf;
            sgf.ReadBytes(bytes);
            EXPECT_SJIS_EQ(testsupport::OnePerLine(ReadBackFields(WithoutSgfParts(written), false)),
                           testsupport::OnePerLine(ReadBackFields(fromSgf, false)));
            EXPECT_SJIS_EQ("", testsupport::OnePerLine(sgf.problems));
            // The same for the IGD file, whose pool counts its characters as the reader does.
            IgdWriter writer;
            writer.source = &written;
            const std::string igdBytes = writer.Bytes();
            ASSERT_TRUE(ExchangeFile::ReadAll(Data("igd/damaged_") + number + ".IGD", bytes));
            EXPECT_TRUE(bytes == igdBytes);
            GameRecord fromIgd;
            IgdReader igd;
            igd.target = &fromIgd;
            ASSERT_TRUE(igd.ReadBytes(bytes));
            EXPECT_SJIS_EQ(testsupport::OnePerLine(ReadBackFields(written, true)),
                           testsupport::OnePerLine(ReadBackFields(fromIgd, true)));
            EXPECT_SJIS_EQ("", testsupport::OnePerLine(igd.problems));
            EXPECT_EQ(fromIgd.variations.GetCount(), written.variations.GetCount());
        }
    });
}

namespace {

// The value of the SGF text's HA property; empty when it has none.
std::string HandicapProperty(const std::string& sgf)
{
    const size_t start = sgf.find("HA[");
    if (start == std::string::npos) {
        return std::string();
    }
    const size_t end = sgf.find(']', start);
    std::string value = sgf.substr(start + 3, end - start - 3);
    StrUtil::Trim(value);
    return value;
}

// The stones from the n-th on, then the first n - 1: the same stones in another order.
MoveList StartingAt(const MoveList& stones, int n)
{
    MoveList turned = stones.From(n);
    turned.AppendAll(stones.Left(n - 1));
    return turned;
}

MoveList Reversed(const MoveList& stones)
{
    MoveList reversed;
    for (int i = stones.Count(); i >= 1; --i) {
        reversed.AppendMove(stones.MoveAt(i));
    }
    return reversed;
}

}  // namespace

// A handicap game keeps its handicap in the SGF file whatever order its stones were placed in,
// as real files list them; stones that are not the standard set for their count give none.
TEST_F(FileCommands, TheSgfExportKeepsTheHandicapOfTheStandardStonesInAnyOrder)
{
    struct Case {
        std::string what;
        MoveList black;
        std::string handicap;
    };
    std::vector<Case> cases;
    for (int n = 2; n <= 9; ++n) {
        const MoveList pattern = HandicapPattern::Get(19, n);
        const std::string count = StrUtil::FromInt(n);
        MoveList moved = Reversed(pattern);
        moved.SetAt(2, Move::At(3, 3));
        MoveList twice = pattern;
        twice.SetAt(n, pattern.MoveAt(1));
        cases.push_back({count + " stones in the standard order", pattern, count});
        cases.push_back({count + " stones reversed", Reversed(pattern), count});
        cases.push_back({count + " stones from the last on", StartingAt(pattern, n), count});
        cases.push_back({count + " stones, one moved off the star points", moved, ""});
        cases.push_back({count + " stones, one of them twice", twice, ""});
    }
    const int n = static_cast<int>(cases.size());
    const std::string collection =
        dbtest::WriteCollection(Data("ha.ki5"), n, [&](GameRecord& r, int i) {
            r.game.title.clear();
            r.mainLine.Clear();
            r.game.rules.firstPlayer = 2;
            r.game.rules.setup.black = cases[i - 1].black;
        });
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) { RunExport(w, kSgfExport); });
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(cases[i - 1].what);
        std::string bytes;
        ASSERT_TRUE(ExchangeFile::ReadAll(Data("sgf/ha_") + StrUtil::FromInt(i) + ".SGF", bytes));
        EXPECT_EQ(cases[i - 1].handicap, HandicapProperty(bytes));
    }
    // The stones in the standard order are written as they always were, in their own order;
    // without a move, PL tells that White plays first.
    std::string bytes;
    ASSERT_TRUE(ExchangeFile::ReadAll(Data("sgf/ha_6.SGF"), bytes));
    EXPECT_SJIS_EQ(
        "(;\r\nGM[1]\r\nFF[1]\r\nCA[SHIFT_JIS]\r\nDT[2000-01-07]\r\nPB[B6]\r\n"
        "PW[W6]\r\nSZ[19]\r\nKM[0.0]\r\nTM[0]\r\nHA[3]\r\nPL[W]\r\nAB[pd][dp][pp])",
        bytes);
}

// Real handicap games from several servers and programs, each listing its stones in its own
// order, keep the handicap their file gives through an import and an export.
TEST_F(FileCommands, RealHandicapGamesKeepTheirHandicapThroughTheSgfExport)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    std::vector<std::string> sources;
    for (const auto& entry :
         fs::directory_iterator(Native(testsupport::SharedDataPath("sgf/handicap")))) {
        std::string bytes;
        ASSERT_TRUE(ExchangeFile::ReadAll(TextCodec::FromNativePath(entry.path().string()), bytes));
        sources.push_back(bytes);
    }
    ASSERT_GE(sources.size(), 5u);
    const int n = static_cast<int>(sources.size());
    const std::string collection =
        dbtest::WriteCollection(Data("real.ki5"), n, [&](GameRecord& r, int i) {
            GameRecord read;
            SgfReader reader;
            reader.target = &read;
            reader.ReadBytes(sources[i - 1]);
            r.game = read.game;
            r.game.title.clear();
            r.mainLine = read.mainLine;
        });
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) { RunExport(w, kSgfExport); });
    for (int i = 1; i <= n; ++i) {
        const std::string given = HandicapProperty(sources[i - 1]);
        SCOPED_TRACE(given);
        std::string bytes;
        ASSERT_TRUE(ExchangeFile::ReadAll(Data("sgf/real_") + StrUtil::FromInt(i) + ".SGF", bytes));
        // A handicap of one stone is black's first move, which the file keeps as a move.
        EXPECT_EQ(given == "1" ? "" : given, HandicapProperty(bytes));
    }
}

// A position with no move says through PL who plays first, both ways: the export writes PL[W]
// for White (Black is what a reader takes without one), and the import takes PL where the file
// has no move to tell it; a first move still decides over PL.
TEST_F(FileCommands, WhoPlaysFirstWithoutAMoveGoesThroughTheSgfFileBothWays)
{
    struct Case {
        const char* what;
        int first;
        const char* moves;
        bool pl;  // the file says PL[W]
    };
    const Case exports[] = {
        {"白先 without a move", StoneColor::kWhite, "", true},
        {"黒先 without a move", StoneColor::kBlack, "", false},
        {"白先 with moves: the first move tells", StoneColor::kWhite, "44gg", false},
        {"黒先 with moves", StoneColor::kBlack, "44gg", false},
    };
    const int n = static_cast<int>(std::size(exports));
    const std::string collection =
        dbtest::WriteCollection(Data("first.ki5"), n, [&](GameRecord& r, int i) {
            r.game.title.clear();
            r.game.rules.firstPlayer = exports[i - 1].first;
            r.mainLine = MoveList(exports[i - 1].moves);
        });
    DatabaseDialog window;
    Run(window, collection, [&](DatabaseDialog& w) {
        RunExport(w, kSgfExport);
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(exports[i - 1].what);
            std::string bytes;
            ASSERT_TRUE(
                ExchangeFile::ReadAll(Data("sgf/first_") + StrUtil::FromInt(i) + ".SGF", bytes));
            EXPECT_EQ(exports[i - 1].pl, bytes.find("PL[W]") != std::string::npos);
            EXPECT_EQ(std::string::npos, bytes.find("PL[B]"));
        }
        // The files read back, and files of other programs, each through the import.
        struct Read {
            const char* what;
            std::string file;
            int first;
        };
        const std::string game = "(;GM[1]FF[4]SZ[19]AB[dd]AW[pp]";
        const std::vector<Read> reads = {
            {"the exported 白先 without a move", Data("sgf/first_1.SGF"), StoneColor::kWhite},
            {"the exported 黒先 without a move", Data("sgf/first_2.SGF"), StoneColor::kBlack},
            {"the exported 白先 with moves", Data("sgf/first_3.SGF"), StoneColor::kWhite},
            {"PL[W] without a move", game + "PL[W])", StoneColor::kWhite},
            {"PL[w], in lower case", game + "PL[w])", StoneColor::kWhite},
            {"PL[B] without a move", game + "PL[B])", StoneColor::kBlack},
            {"PL[W] in a setup node after the root", game + ";PL[W]AB[dp])", StoneColor::kWhite},
            {"PL[W] over black's first move", game + "PL[W];B[qd];W[dq])", StoneColor::kBlack},
            {"PL[B] over white's first move", game + "PL[B];W[qd];B[dq])", StoneColor::kWhite},
        };
        for (const Read& read : reads) {
            SCOPED_TRACE(read.what);
            std::string path = read.file;
            if (path.front() == '(') {
                path = Data("sgf/other.sgf");
                WriteBytes(path, read.file);
            }
            const int before = w.document.records.GetCount();
            TestHooks::AnswerFileDialogs({{path}});
            TestHooks::AnswerMessageBoxes({DialogResult::No});
            Choose(w, kAddSgf);
            ASSERT_EQ(w.document.records.GetCount(), before + 1);
            EXPECT_EQ(read.first, w.document.records[before + 1].game.rules.firstPlayer);
        }
        EXPECT_EQ(dbtest::BoxCount(), 1);  // the export's message, no import error
    });
}

// A PL the reader cannot take, where no move tells who plays first, is named: Black is a guess.
TEST_F(FileCommands, AnUnreadablePlayerToMoveIsNamedWhereNoMoveTellsIt)
{
    const std::string sgf = Data("pl.sgf");
    WriteBytes(sgf, "(;GM[1]FF[4]SZ[9]AB[cc]PL[x])");
    RunOn(1, [&](DatabaseDialog& w) {
        TestHooks::AnswerFileDialogs({{sgf}});
        TestHooks::AnswerMessageBoxes({DialogResult::Yes});
        Choose(w, kAddSgf);
        ASSERT_EQ(w.document.records.GetCount(), 2);
        EXPECT_EQ(StoneColor::kBlack, w.document.records[2].game.rules.firstPlayer);
    });
    const std::vector<std::string> lines = dbtest::FileLines(Data("err.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PL[x]は手番ではないので黒先として読みます"), std::string::npos)
        << lines[0];
}

TEST_F(FileCommands, MovedRowsLeaveOnlyOnceTheTargetHoldsThem)
{
    // The copy and the move both save the target on one day: the day's one backup holds the
    // target as it was before the first.
    const testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
    const std::string target = dbtest::WriteCollection(Data("target.ki5"), 2);
    const std::vector<std::string> targetBefore = dbtest::FileLines(target);
    RunOn(5, [&](DatabaseDialog& w) {
        ClickRow(w, 2);
        ClickRow(w, 3, true);
        const int codeOfR2 = w.document.records[2].header.autoCode;
        std::vector<std::string> expected;
        for (int i : {2, 3}) {
            GameRecord line = w.document.records[i];
            line.header.autoCode = 0;
            expected.push_back(StrUtil::EscapeTilde(line.Save()));
        }
        // The open collection itself is refused.
        TestHooks::AnswerFileDialogs({{Data("test.ki5")}});
        Choose(w, kMoveToCollection);
        EXPECT_EQ(w.document.records.GetCount(), 5);
        EXPECT_TRUE(dbtest::BoxShown("開いている打碁集"));

        TestHooks::AnswerFileDialogs({{target}});
        Choose(w, kCopyToCollection);
        EXPECT_EQ(w.document.records.GetCount(), 5);
        EXPECT_EQ(w.document.records[2].header.autoCode, codeOfR2);
        EXPECT_EQ(w.modified, 0);

        ClickRow(w, 2);
        ClickRow(w, 3, true);
        TestHooks::AnswerFileDialogs({{target}});
        Choose(w, kMoveToCollection);
        EXPECT_EQ(w.document.records.GetCount(), 3);
        EXPECT_EQ(w.document.records[2].game.title, "R4");
        EXPECT_EQ(w.modified, 1);
        const std::vector<std::string> lines = dbtest::FileLines(target);
        ASSERT_EQ(lines.size(), targetBefore.size() + 4);
        EXPECT_EQ(lines[0], targetBefore[0]);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lines[targetBefore.size() + i], expected[i]);
            EXPECT_EQ(lines[targetBefore.size() + 2 + i], expected[i]);
        }
    });
    EXPECT_EQ(FilesIn(Data("bak")), std::vector<std::string>{"target_20241231.ki5"});
    EXPECT_EQ(dbtest::FileLines(Data("bak/target_20241231.ki5")), targetBefore);
}

TEST_F(FileCommands, RowsStayWhenTheTargetCannotBeReadOrWritten)
{
    fs::create_directories(Native(Data("target-folder.ki5")));
    fs::create_directories(Native(Data("locked")));
    const std::string locked = dbtest::WriteCollection(Data("locked/target.ki5"), 1);
    RunOn(4, [&](DatabaseDialog& w) {
        ClickRow(w, 1);
        TestHooks::AnswerFileDialogs({{Data("target-folder.ki5")}});
        Choose(w, kMoveToCollection);
        EXPECT_EQ(w.document.records.GetCount(), 4);
        EXPECT_TRUE(dbtest::BoxShown("このファイルは読めません"));
        if (geteuid() == 0) {
            return;  // permissions do not stop the superuser
        }
        dbtest::SetReadOnly(Data("locked"), true);
        TestHooks::AnswerFileDialogs({{locked}});
        Choose(w, kMoveToCollection);
        dbtest::SetReadOnly(Data("locked"), false);
        EXPECT_EQ(w.document.records.GetCount(), 4);
        EXPECT_TRUE(dbtest::BoxShown("書き込めませんでした"));
    });
}

// Moving or copying that writes nothing (the file dialog cancelled, the target refused or not
// writable) changes nothing: the rows marked by a cut stay marked, and can still be inserted.
TEST_F(FileCommands, AnUnfinishedTransferKeepsTheCutRows)
{
    struct Case {
        const char* what;
        int command;
        std::vector<std::string> answer;  // the file dialog's; empty cancels
        const char* told;                 // a part of the message, or nullptr for none
    };
    fs::create_directories(Native(Data("folder.ki5")));
    const Case cases[] = {
        {"move, cancelled", kMoveToCollection, {}, nullptr},
        {"copy, cancelled", kCopyToCollection, {}, nullptr},
        {"move into the open collection",
         kMoveToCollection,
         {Data("test.ki5")},
         "開いている打碁集"},
        {"copy into a file that cannot be read",
         kCopyToCollection,
         {Data("folder.ki5")},
         "このファイルは読めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOn(8, [&](DatabaseDialog& w) {
            ClickRow(w, 2);
            ClickRow(w, 3, true);
            Choose(w, kCut);
            ClickRow(w, 6);
            ASSERT_TRUE(w.GetMenu()->IsItemEnabled(kInsertCut));
            const int boxes = dbtest::BoxCount();
            TestHooks::AnswerFileDialogs({c.answer});
            Choose(w, c.command);
            if (c.told == nullptr) {
                EXPECT_EQ(dbtest::BoxCount(), boxes);
            } else {
                ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
                EXPECT_SJIS_EQ(c.told, TestHooks::MessageBoxLog().back().text.substr(
                                           0, std::string(c.told).size()));
            }
            EXPECT_EQ(w.cutRange.min, 2);
            EXPECT_EQ(w.cutRange.max, 3);
            EXPECT_EQ(w.grid.sheet->EffectiveFormat(2, 1).fill.color.Red(), 240);
            EXPECT_TRUE(w.GetMenu()->IsItemEnabled(kInsertCut));
            EXPECT_EQ(w.document.records.GetCount(), 8);
            EXPECT_EQ(w.modified, 0);
            Choose(w, kInsertCut);
            EXPECT_EQ(w.document.records.GetCount(), 8);
            EXPECT_EQ(w.cutRange.min, 0);
            EXPECT_EQ(w.modified, 1);
        });
    }
}

// Commands, the list's events, the open button and the exit wait for nothing while a long
// operation holds the collection: they are dropped.
TEST_F(FileCommands, NothingActsWhileTheCollectionIsBusy)
{
    const std::string sgf = testsupport::TestDataPath("app/sgf/honinbo-1941-g1.sgf");
    RunOn(30, [&](DatabaseDialog& w) {
        {
            BusyGuard busy(&w.document);
            ClickRow(w, 5);
            EXPECT_EQ(w.listModel.pager.cursor, 1);
            Click(w, kDeleteButton);
            TestHooks::PressKey(w.grid, Vk::End);
            TestHooks::PumpEvents();
            w.PostMessage(kOpenButton, BitmapButton::kReleased, 0);
            TestHooks::PumpEvents();
            EXPECT_EQ(w.pendingOpen, 0);
            TestHooks::PressCloseBox(w);
            TestHooks::PumpEvents();
            Click(w, kExitButton);
        }
        EXPECT_TRUE(w.IsVisible());
        EXPECT_EQ(dbtest::BoxCount(), 0);
        EXPECT_EQ(w.listModel.pager.cursor, 1);
        EXPECT_EQ(w.document.records.GetCount(), 30);
        // A delete chosen while an import runs: the import's progress lets it through to the
        // window, which drops it.
        ClickRow(w, 1);
        TestHooks::ChooseMenuItem(w, kDeleteEntry);
        TestHooks::AnswerFileDialogs({{sgf}});
        w.OnAddSgf();
        TestHooks::PumpEvents();
        EXPECT_EQ(w.document.records.GetCount(), 31);
        EXPECT_FALSE(dbtest::BoxShown("データを削除します"));
    });
}

namespace {

// The notes file beside a collection, as its lines.
std::vector<std::string> NoteLines(const std::string& collection)
{
    return dbtest::FileLines(StickyNoteFile::PathFor(collection));
}

std::string NoteLine(int recordCode, const std::string& text)
{
    StickyNote note;
    note.recordCode = recordCode;
    note.text = text;
    return note.Save();
}

// The record game sticks a note and marks only the notes file modified, not the collection.
class NoteStickingWindow : public DatabaseDialog {
protected:
    LaunchResult OpenRecordGame(DialogContext& context, const std::string&) override
    {
        StickyNote note;
        note.recordCode = 101;
        note.text = "from the game";
        context.document->notes.notes.Add(note);
        context.document->notes.modified = true;
        return {};
    }
};

}  // namespace

// Save as writes the notes beside the new file whatever their state: read and unchanged,
// changed, or none (a notes file of an older collection at that name would give the copy notes
// that are not its own).
TEST_F(FileCommands, SaveAsWritesTheStickyNotesBesideTheNewFile)
{
    struct Case {
        const char* what;
        std::vector<std::string> notes;  // the open collection's notes file
        bool addNote;
        bool staleNotesAtTarget;
        size_t notesInCopy;
    };
    const Case cases[] = {
        {"notes read and unchanged", {NoteLine(101, "one"), NoteLine(102, "two")}, false, false, 2},
        {"a note added", {NoteLine(101, "one")}, true, false, 2},
        {"no notes, another file's notes at the new name", {}, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dbtest::WriteCollection(Data("notes.ki5"), 3);
        fs::remove(Native(StickyNoteFile::PathFor(path)));
        if (!c.notes.empty()) {
            std::string bytes;
            for (const std::string& line : c.notes) {
                bytes += line + "\r\n";
            }
            WriteBytes(StickyNoteFile::PathFor(path), bytes);
        }
        const std::string copy = Data("copy.ki5");
        fs::remove(Native(copy));
        fs::remove(Native(StickyNoteFile::PathFor(copy)));
        if (c.staleNotesAtTarget) {
            WriteBytes(StickyNoteFile::PathFor(copy), NoteLine(7, "not this one's") + "\r\n");
        }
        DatabaseDialog window;
        Run(window, path, [&](DatabaseDialog& w) {
            if (c.addNote) {
                StickyNote note;
                note.recordCode = 103;
                w.document.notes.notes.Add(note);
                w.document.notes.modified = true;
            }
            TestHooks::AnswerFileDialogs({{copy}});
            Choose(w, kSaveAs);
            EXPECT_EQ(w.document.path, copy);
            EXPECT_FALSE(w.HasUnsavedChanges());
        });
        EXPECT_EQ(dbtest::BoxCount(), 0);
        CollectionDocument reopened;
        reopened.path = copy;
        ASSERT_TRUE(reopened.Open());
        EXPECT_EQ(reopened.records.GetCount(), 3);
        EXPECT_EQ(static_cast<size_t>(reopened.notes.notes.GetCount()), c.notesInCopy);
        EXPECT_EQ(NoteLines(path), c.notes);  // the old file's notes stay as they were
    }
}

// A note stuck in the record game changes only the notes, yet it is a change to save: every
// question of the window asks for it, and Yes writes it, No drops it (the exit writes the notes
// whatever the answer, as it always does).
TEST_F(FileCommands, ANoteStuckInTheRecordGameIsAskedForBeforeItCouldBeLost)
{
    struct Case {
        const char* what;
        int command;
        int answer;
        bool noteKept;
    };
    const Case cases[] = {
        {"open, Yes", kOpen, DialogResult::Yes, true},
        {"open, No", kOpen, DialogResult::No, false},
        {"new, Yes", kNewCollection, DialogResult::Yes, true},
        {"new, No", kNewCollection, DialogResult::No, false},
        {"exit, Yes", kExit, DialogResult::Yes, true},
        {"exit, No", kExit, DialogResult::No, true},
    };
    const std::string other = dbtest::WriteCollection(Data("other.ki5"), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dbtest::WriteCollection(Data("game.ki5"), 3);
        fs::remove(Native(StickyNoteFile::PathFor(path)));
        const std::vector<std::string> collectionBefore = dbtest::FileLines(path);
        NoteStickingWindow window;
        Run(window, path, [&](DatabaseDialog& w) {
            ClickRow(w, 1);
            Click(w, kRecordGameButton);
            EXPECT_EQ(w.modified, 0);
            EXPECT_TRUE(w.HasUnsavedChanges());
            const int boxes = dbtest::BoxCount();
            TestHooks::AnswerFileDialogs({{c.command == kNewCollection ? Data("new.ki5") : other}});
            TestHooks::AnswerMessageBoxes({c.answer});
            Choose(w, c.command);
            ASSERT_EQ(dbtest::BoxCount(), boxes + 1);
            EXPECT_SJIS_EQ("データを保存しますか？", TestHooks::MessageBoxLog().back().text);
            if (c.command != kExit) {
                EXPECT_NE(w.document.path, path);
                EXPECT_FALSE(w.HasUnsavedChanges());
            }
        });
        EXPECT_EQ(NoteLines(path).size(), c.noteKept ? 1u : 0u);
        EXPECT_EQ(dbtest::FileLines(path), collectionBefore);  // unchanged records, same lines
    }
}

// A notes file or code table that exists but cannot be read is named once as the collection
// opens; a save that must refuse one (the table was changed) names that table, not the
// collection, which it did write.
TEST_F(FileCommands, AnUnreadableTableOrNotesFileIsNamedAtOpenAndAtTheSaveItStops)
{
    const std::string path = Data("tables.ki5");
    const std::string events = Data("kisen.ktb");
    const std::string players = Data("kisi.ktb");
    {
        CollectionDocument writer;
        writer.path = path;
        writer.eventTable.fileName = events;
        writer.playerTable.fileName = players;
        writer.records.records.push_back(dbtest::MakeRecord(1));
        writer.StorePositions();
        ASSERT_TRUE(writer.Save());
    }
    WriteBytes(players, "P1\tｺﾊﾞﾔｼ\t小林光一\t\t\t\r\n");
    fs::create_directories(Native(events));  // there, but no file to read
    fs::create_directories(Native(StickyNoteFile::PathFor(path)));
    DatabaseDialog window;
    Run(window, path, [&](DatabaseDialog& w) {
        ASSERT_EQ(dbtest::BoxCount(), 1);
        const std::string atOpen = TestHooks::MessageBoxLog()[0].text;
        EXPECT_NE(atOpen.find(events), std::string::npos) << TextCodec::ToUtf8(atOpen);
        EXPECT_NE(atOpen.find(StickyNoteFile::PathFor(path)), std::string::npos);
        EXPECT_EQ(atOpen.find(path), std::string::npos);
        EXPECT_EQ(atOpen.find(players), std::string::npos);

        ClickRow(w, 1);
        Click(w, kAppendButton);
        w.document.eventTable.AddPair("E2", "本因坊戦");
        w.document.eventTable.modified = true;
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        Choose(w, kSave);
        ASSERT_EQ(dbtest::BoxCount(), 2);
        const std::string atSave = TestHooks::MessageBoxLog()[1].text;
        EXPECT_NE(atSave.find("保存できませんでした"), std::string::npos);
        EXPECT_NE(atSave.find(events), std::string::npos) << TextCodec::ToUtf8(atSave);
        EXPECT_EQ(atSave.find(path), std::string::npos);
        EXPECT_EQ(w.modified, 1);
    });
    EXPECT_EQ(dbtest::FileLines(path).size(), 3u);  // the collection was written
    EXPECT_TRUE(fs::is_directory(Native(events)));
}

// A save that must refuse a file (a read-only code table) still writes the others, and tells in
// one message every file it did not write and every backup it could not make: the notes' and
// the collection's backups as well as the refused table.
TEST_F(FileCommands, ASaveNamesEveryFileNotWrittenAndEveryBackupNotMadeOnce)
{
    const std::string path = Data("tables.ki5");
    const std::string events = Data("kisen.ktb");
    const std::string notes = StickyNoteFile::PathFor(path);
    {
        CollectionDocument writer;
        writer.path = path;
        writer.eventTable.fileName = events;
        writer.eventTable.AddPair("E1", "棋聖戦");
        writer.eventTable.modified = true;
        writer.records.records.push_back(dbtest::MakeRecord(1));
        writer.StorePositions();
        ASSERT_TRUE(writer.Save());
    }
    WriteBytes(notes, NoteLine(1, "one") + "\r\n");
    ASSERT_EQ(0, chmod(Native(events).c_str(), 0444));
    fs::remove_all(Native(Data("bak")));
    WriteBytes(Data("bak"), "a file where the backup folder should be");
    const std::string eventsBefore = dbtest::FileLines(events)[0];
    DatabaseDialog window;
    Run(window, path, [&](DatabaseDialog& w) {
        ASSERT_EQ(dbtest::BoxCount(), 0);
        ClickRow(w, 1);
        Click(w, kAppendButton);
        w.document.eventTable.AddPair("E2", "本因坊戦");
        w.document.eventTable.modified = true;
        StickyNote note;
        note.recordCode = 2;
        note.text = "two";
        w.document.notes.notes.Add(note);
        w.document.notes.modified = true;
        Choose(w, kSave);
        ASSERT_EQ(dbtest::BoxCount(), 1);
        const std::string nl = StrUtil::NewLine();
        EXPECT_SJIS_EQ(
            "次のファイルを保存できませんでした。ファイルが読み取り専用になっています。" + nl +
                events + nl + nl +
                "次のファイルのバックアップを作れませんでした。フォルダがありません。" + nl +
                notes + nl + path,
            TestHooks::MessageBoxLog()[0].text);
        EXPECT_EQ(w.modified, 1);
    });
    ASSERT_EQ(0, chmod(Native(events).c_str(), 0644));
    EXPECT_EQ(dbtest::FileLines(path).size(), 3u);  // the collection was written
    EXPECT_EQ(NoteLines(path).size(), 2u);          // and so were the notes
    EXPECT_EQ(dbtest::FileLines(events), std::vector<std::string>{eventsBefore});
}

// Records read only in part (a line that cannot be deciphered, a board side out of range, a
// text damaged inside) are told in one message as the collection opens, those damaged inside
// by their rows; their lines stay as they were.
TEST_F(FileCommands, RecordsReadOnlyInPartAreToldOnceAtOpen)
{
    const std::string path = Data("damaged.ki5");
    GameRecord record = dbtest::MakeRecord(1);
    record.game.rules.boardSize.x = 7777;
    std::string sideLine = StrUtil::EscapeTilde(record.Save());
    sideLine.replace(sideLine.find("7777"), 4, "0000");
    const std::string cipherLine = ">ABCDEFGHIjunk";
    // Its game information's first field lost its type: every field of it is lost.
    std::string insideLine = StrUtil::EscapeTilde(dbtest::MakeRecord(5).Save());
    const size_t game = insideLine.find("_j");
    ASSERT_NE(std::string::npos, game);
    insideLine[game + 3 + static_cast<size_t>(insideLine[game + 2] - '0')] = '#';
    std::string bytes = "bE1bM1iA13\r\n" + StrUtil::EscapeTilde(dbtest::MakeRecord(2).Save()) +
                        "\r\n" + sideLine + "\r\n" + cipherLine + "\r\n" + insideLine + "\r\n";
    // Rows 5 to 27, every odd one damaged inside too.
    for (int row = 5; row <= 27; ++row) {
        bytes +=
            (row % 2 == 1 ? insideLine : StrUtil::EscapeTilde(dbtest::MakeRecord(row).Save())) +
            "\r\n";
    }
    WriteBytes(path, bytes);
    const std::vector<std::string> before = dbtest::FileLines(path);
    DatabaseDialog window;
    Run(window, path, [&](DatabaseDialog& w) {
        ASSERT_EQ(dbtest::BoxCount(), 1);
        const std::string told = TestHooks::MessageBoxLog()[0].text;
        EXPECT_NE(told.find("暗号を解けない棋譜が1件"), std::string::npos)
            << TextCodec::ToUtf8(told);
        EXPECT_NE(told.find("碁盤の大きさが壊れている棋譜が1件"), std::string::npos);
        // Rows 4, 5, 7, ..., 27: the first ten named, the rest counted.
        EXPECT_NE(told.find("途中が壊れている棋譜が13件あります（4・5・7・9・11・13・15・17・"
                            "19・21番目ほか3件。読めたところまでを表示します）。"),
                  std::string::npos)
            << TextCodec::ToUtf8(told);
        EXPECT_EQ(w.document.records[2].game.rules.boardSize, BoardSize());
        EXPECT_TRUE(w.document.records[4].game.title.empty());
        EXPECT_EQ(w.document.records[4].DataKind(), 9);
        EXPECT_EQ(w.document.records[6].game.title, dbtest::MakeRecord(6).game.title);
    });
    EXPECT_EQ(dbtest::FileLines(path), before);
}
