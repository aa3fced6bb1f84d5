#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/exchange/RecordExport.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "foundation/files/FileSearch.h"
#include "foundation/files/kinds/Kd6File.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/Position.h"
#include "platform/text/TextCodec.h"
#include "support/JosekiFileSupport.h"
#include "support/TestSupport.h"

namespace {

std::string Write(const std::string& path, const std::string& bytes)
{
    EXPECT_TRUE(ExchangeFile::WriteAll(path, bytes));
    return path;
}

std::string IgdBytes(const char* black)
{
    GameRecord record;
    record.game.black.name = black;
    record.mainLine = MoveList("44");
    IgdWriter writer;
    writer.source = &record;
    return writer.Bytes();
}

// A joseki file of two positions: the start (with a comment) and one answer evaluated 80.
// With the flag, the start also links to a position that does not exist.
std::string WriteJoseki(const std::string& path, bool broken)
{
    Position answer;
    answer.note.evaluation = 80;
    answer.note.comment = "コウ";
    return testsupport::WriteTwoPositionJoseki(path, "黒先白死", answer, broken ? 9 : 0);
}

}  // namespace

TEST(SgfImport, AddsOneRecordPerFileEvenWhenAFileCannotBeRead)
{
    testsupport::TempFolder folder;
    StringArray paths;
    paths.Add(Write(folder.Path() + "/a.sgf", "(;PB[A];B[aa])"));
    paths.Add(folder.Path() + "/missing.sgf");
    paths.Add(Write(folder.Path() + "/c.sgf", "(;PB[C];B[bb])"));
    Collection collection;
    collection.records.emplace_back();
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(4, collection.GetCount());
    EXPECT_SJIS_EQ("A", collection[2].game.black.name);
    EXPECT_EQ(9, collection[2].header.dataKind);
    EXPECT_EQ(0, collection[3].header.dataKind);
    EXPECT_TRUE(collection[3].mainLine.IsEmpty());
    EXPECT_SJIS_EQ("C", collection[4].game.black.name);
    EXPECT_EQ(4, collection[4].position);
    EXPECT_TRUE(batch.errorFlag);
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("2:" + paths[2] + ">ファイルを開けません", batch.errorLines[1]);
}

// The files of a real collection of AI games are mostly named in Chinese or Korean: a folder
// walk finds them all and the import reads every one. The record keeps each name as the
// program carries it, so that it still names the file; a person is shown it with "〓".
TEST(SgfImport, ReadsFilesWhoseNamesHaveNoShiftJisForm)
{
    testsupport::TempFolder folder;
    const std::string chinese = reinterpret_cast<const char*>(u8"柯洁-申真谞.sgf");
    const std::string korean = "\xEC\x9D\xB4\xEC\x84\xB8\xEB\x8F\x8C.sgf";
    std::ofstream(folder.Path() + "/" + chinese) << "(;PB[A];B[pd])";
    std::ofstream(folder.Path() + "/" + korean) << "(;PB[B];B[dd])";
    FileCollectSearch walk;
    walk.folder = folder.Path() + "/";
    walk.pattern = "*.sgf";
    walk.Run();
    ASSERT_EQ(2, walk.names.GetCount());
    StringArray paths;
    for (const std::string& name : walk.names) {
        paths.Add(walk.folder + name);
    }
    paths.Add(folder.Path() + "/" + TextCodec::FromNativePath("\xE6\xB4\x81.sgf"));  // none
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(3, collection.GetCount());
    EXPECT_SJIS_EQ("B", collection[1].game.black.name);  // the walk's name order
    EXPECT_EQ("44", collection[1].mainLine.Text());
    EXPECT_EQ(korean, TextCodec::ToNativePath(collection[1].header.sourceFile));
    EXPECT_SJIS_EQ("〓〓〓.sgf", TextCodec::DisplayPath(collection[1].header.sourceFile));
    EXPECT_SJIS_EQ("A", collection[2].game.black.name);
    EXPECT_EQ(chinese, TextCodec::ToNativePath(collection[2].header.sourceFile));
    EXPECT_SJIS_EQ("柯〓-申真〓.sgf", TextCodec::DisplayPath(collection[2].header.sourceFile));
    // A name that cannot be opened is listed, readably, never dropped.
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("3:" + folder.Path() + "/〓.sgf>ファイルを開けません", batch.errorLines[1]);
}

// Every importer keeps the file's name in the record so that it names the file, whatever its
// characters; a name that Shift-JIS holds is kept as it is.
TEST(RecordImport, TheSourceFileKeepsEveryName)
{
    auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    const std::string names[] = {
        u8(u8"本因坊秀策"), u8(u8"四川围棋"), "\xEC\x9D\xB4\xEC\x84\xB8\xEB\x8F\x8C",
        u8(u8"〓だけ"),     "no\xFFutf8",
    };
    for (const std::string& native : names) {
        SCOPED_TRACE(native);
        testsupport::TempFolder folder;
        const std::string base = folder.Path() + "/" + TextCodec::FromNativePath(native);
        StringArray sgf;
        sgf.Add(Write(base + ".sgf", "(;PB[A];B[pd])"));
        StringArray igd;
        igd.Add(Write(base + ".igd", IgdBytes("B")));
        StringArray kd6;
        kd6.Add(WriteJoseki(base + ".kd6", false));
        Collection collection;
        SgfImport(collection).Run(sgf);
        IgdImport(collection).Run(igd);
        JosekiImport joseki(collection);
        joseki.AddFiles(kd6);
        ASSERT_EQ(3, collection.GetCount());
        EXPECT_EQ(native + ".sgf", TextCodec::ToNativePath(collection[1].header.sourceFile));
        EXPECT_EQ(native + ".igd", TextCodec::ToNativePath(collection[2].header.sourceFile));
        EXPECT_EQ(native + ".kd6", TextCodec::ToNativePath(collection[3].header.sourceFile));
    }
}

// Files of every encoding, labelled or not, and files with bytes of no character or control
// bytes: each record line of the collection, as it is written, is Shift-JIS with no control
// byte.
TEST(SgfImport, EveryRecordLineIsShiftJisWithoutStrayControlBytes)
{
    using namespace std::string_literals;
    testsupport::TempFolder folder;
    const std::string made[] = {
        "(;PB[Jos\xE9]PW[Garc\xED"
        "a]C[Tr\xE8s bien\r\nl\xE0];B[pd]C[\xE9t\xE9])",
        "(;PB[\xB9\xC5\xC1\xA6]C[\xC3\xEE\xCA\xD6];B[pd])",
        "(;PB[" + std::string(reinterpret_cast<const char*>(u8"柯洁")) + "];B[pd])",
        "(;PB[山下\x80]PW[x\x82 ]C[a\x00"
        "b\x1B[c\x7F\td];B[pd]C[\x01])"s,
        "(;CA[UTF-8]PB[a\x00"
        "b]PW[\xFF];B[pd])"s,
        "(;CA[Shift_JIS]PB[\x80\xA0\xFD]N[\x00];B[pd])"s,
    };
    StringArray paths;
    for (const std::string& bytes : made) {
        paths.Add(Write(folder.Path() + "/" + std::to_string(paths.GetCount()) + ".sgf", bytes));
    }
    for (const char* real :
         {"encoding/latin1-noca-maxigos.sgf", "encoding/gbk-noca-multigo-problem.sgf",
          "encoding/utf8-noca-fox.sgf", "encoding/mixed-encoding-collection-sgfc.sgf",
          "small-boards/13x13-latin1-zz-moves.sgf", "long-games/oteai-1950-411-moves.sgf",
          "malformed/sgfc-test-many-errors.sgf"}) {
        paths.Add(testsupport::TestDataPath(std::string("sgf/") + real));
    }
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(paths.GetCount(), collection.GetCount());
    for (int i = 1; i <= collection.GetCount(); ++i) {
        SCOPED_TRACE(paths[i]);
        const std::string line = StrUtil::EscapeTilde(collection[i].Save());
        std::string utf8;
        EXPECT_TRUE(TextCodec::SjisToUtf8(line, utf8)) << testsupport::Readable(line);
        const auto control = [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        };
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), control)) << testsupport::Readable(line);
    }
    EXPECT_SJIS_EQ("Jos〓", collection[1].game.black.name);
    EXPECT_SJIS_EQ("古力", collection[2].game.black.name);
    EXPECT_SJIS_EQ("柯〓", collection[3].game.black.name);
    EXPECT_SJIS_EQ("x〓", collection[4].game.white.name);
    EXPECT_SJIS_EQ("a〓b〓[c〓 d", collection[4].game.note);
}

TEST(IgdImport, RefusedFilesLeaveEmptyRecordsAndAFalseResult)
{
    testsupport::TempFolder folder;
    std::string version1 = IgdBytes("one");
    version1[0] = 1;
    StringArray paths;
    paths.Add(Write(folder.Path() + "/v1.igd", version1));
    paths.Add(Write(folder.Path() + "/good.igd", IgdBytes("two")));
    paths.Add(folder.Path() + "/missing.igd");
    Collection collection;
    IgdImport batch(collection);
    EXPECT_FALSE(batch.Run(paths));
    ASSERT_EQ(3, collection.GetCount());
    EXPECT_TRUE(collection[1].game.black.name.empty());
    EXPECT_SJIS_EQ("two", collection[2].game.black.name);
    EXPECT_EQ("good.igd", collection[2].header.sourceFile);
    EXPECT_EQ(2, batch.errorLines.GetCount());
    EXPECT_TRUE(batch.errorFlag);
    ASSERT_EQ(2, batch.refusedPaths.GetCount());
    EXPECT_EQ(paths[1], batch.refusedPaths[1]);
    EXPECT_EQ(paths[3], batch.refusedPaths[2]);

    IgdImport good(collection);
    StringArray one;
    one.Add(paths[2]);
    EXPECT_TRUE(good.Run(one));
    EXPECT_FALSE(good.errorFlag);
}

TEST(JosekiImport, MakesNumberedLifeAndDeathProblems)
{
    testsupport::TempFolder folder;
    StringArray paths;
    paths.Add(WriteJoseki(folder.Path() + "/a.kd6", false));
    paths.Add(WriteJoseki(folder.Path() + "/b.kd6", false));
    paths.Add(WriteJoseki(folder.Path() + "/c.kd6", true));
    Collection collection;
    collection.records.resize(11);
    JosekiImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(14, collection.GetCount());
    const char* titles[] = {"死活0012", "死活0013", "死活0014"};
    for (int i = 12; i <= 14; ++i) {
        SCOPED_TRACE(i);
        const GameRecord& record = collection[i];
        EXPECT_SJIS_EQ(titles[i - 12], record.game.title);
        EXPECT_EQ(62, record.header.dataKind);
        EXPECT_FALSE(record.header.mainLineEditable);
        EXPECT_SJIS_EQ("黒先白死", record.problem->note);
        EXPECT_TRUE(record.annotations[1].comment.empty());
        const VariationNode& answer = record.variations[record.variations.GetCount()];
        EXPECT_SJIS_EQ("コウ (両コウまたは曲四目)", answer.comment);
        EXPECT_EQ(6290, answer.positionEvaluation);
    }
    EXPECT_TRUE(batch.refusedPaths.IsEmpty());
    // The third file's walk reported one line.
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("3:" + paths[3] + ">1:リンク先9がありません", batch.errorLines[1]);
    EXPECT_TRUE(batch.errorFlag);
}

// A joseki file of which nothing can be read adds no empty problem and is named for the message
// the command gives once, by what happened: it cannot be opened or is no container; it opened
// but its header or its first position is damaged; it holds no position. A file whose later
// positions are cut keeps what it holds whole and is named as damaged.
TEST(JosekiImport, FilesThatCannotBeReadAreNamedAndAddNothing)
{
    testsupport::TempFolder folder;
    const std::string cutFirst = WriteJoseki(folder.Path() + "/cutfirst.kd6", false);
    const std::string cutSecond = WriteJoseki(folder.Path() + "/cutsecond.kd6", false);
    const std::string cutHeader = WriteJoseki(folder.Path() + "/cutheader.kd6", false);
    std::filesystem::resize_file(cutHeader, 110);
    const std::string empty = folder.Path() + "/empty.kd6";
    {
        Kd6File file(empty);
        ASSERT_TRUE(file.Create(0, false));
    }
    {
        Kd6File file(cutFirst);
        ASSERT_TRUE(file.Open());
        Kd6IndexEntry first;
        ASSERT_TRUE(file.ReadEntry(41, first));
        file.Close();
        std::filesystem::resize_file(cutFirst, static_cast<uintmax_t>(first.position + 3));
    }
    std::filesystem::resize_file(cutSecond, std::filesystem::file_size(cutSecond) - 3);
    StringArray paths;
    paths.Add(folder.Path() + "/missing.kd6");
    paths.Add(WriteJoseki(folder.Path() + "/good.kd6", false));
    paths.Add(Write(folder.Path() + "/broken.kd6", std::string(40, '\x7f')));
    paths.Add(cutFirst);
    paths.Add(cutSecond);
    paths.Add(cutHeader);
    paths.Add(empty);
    Collection collection;
    collection.records.resize(2);
    JosekiImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(4, collection.GetCount());
    EXPECT_EQ("good.kd6", collection[3].header.sourceFile);
    EXPECT_SJIS_EQ("死活0003", collection[3].game.title);
    EXPECT_EQ(1, collection[3].variations.GetCount());
    EXPECT_EQ("cutsecond.kd6", collection[4].header.sourceFile);
    EXPECT_SJIS_EQ("死活0004", collection[4].game.title);
    EXPECT_SJIS_EQ("黒先白死", collection[4].problem->note);
    // The answer's move is kept; its position, cut, is not made up.
    ASSERT_EQ(1, collection[4].variations.GetCount());
    EXPECT_EQ(Move::At(3, 3), collection[4].variations[1].move);
    EXPECT_TRUE(collection[4].variations[1].comment.empty());
    ASSERT_EQ(2, batch.refusedPaths.GetCount());
    EXPECT_EQ(paths[1], batch.refusedPaths[1]);
    EXPECT_EQ(paths[3], batch.refusedPaths[2]);
    ASSERT_EQ(2, batch.unreadablePaths.GetCount());
    EXPECT_EQ(paths[4], batch.unreadablePaths[1]);
    EXPECT_EQ(paths[6], batch.unreadablePaths[2]);
    ASSERT_EQ(1, batch.emptyPaths.GetCount());
    EXPECT_EQ(paths[7], batch.emptyPaths[1]);
    ASSERT_EQ(1, batch.damagedPaths.GetCount());
    EXPECT_EQ(paths[5], batch.damagedPaths[1]);
    const char* errors[] = {
        "1:{}>0:ファイルを開けません",
        "3:{}>0:ファイルを開けません（kd6ファイルではありません）",
        "4:{}>1:局面を読めません（索引 41 の位置または長さが壊れています）",
        "5:{}>2:局面を読めません（索引 42 の位置または長さが壊れています）",
        "6:{}>0:kd6ファイルのヘッダーが壊れています",
        "7:{}>0:局面がありません",
    };
    const int files[] = {1, 3, 4, 5, 6, 7};
    ASSERT_EQ(6, batch.errorLines.GetCount());
    for (int i = 1; i <= 6; ++i) {
        std::string expected = errors[i - 1];
        expected.replace(expected.find("{}"), 2, paths[files[i - 1]]);
        EXPECT_SJIS_EQ(expected, batch.errorLines[i]);
    }
}

// A damaged IGD file read in part is named as damaged, a refused one as refused.
TEST(IgdImport, DamagedFilesAreNamedApartFromRefusedOnes)
{
    testsupport::TempFolder folder;
    std::string whole = IgdBytes("two");
    std::string cut = whole.substr(0, 4000);
    std::string count = whole;
    count[856] = static_cast<char>(0x58);  // 600 moves
    count[857] = static_cast<char>(0x02);
    StringArray paths;
    paths.Add(Write(folder.Path() + "/cut.igd", cut));
    paths.Add(Write(folder.Path() + "/good.igd", whole));
    paths.Add(Write(folder.Path() + "/count.igd", count));
    paths.Add(Write(folder.Path() + "/short.igd", whole.substr(0, 800)));
    Collection collection;
    IgdImport batch(collection);
    EXPECT_FALSE(batch.Run(paths));
    ASSERT_EQ(4, collection.GetCount());
    EXPECT_EQ("44", collection[1].mainLine.Text());
    EXPECT_TRUE(collection[1].game.black.name.empty());
    EXPECT_EQ("44", collection[3].mainLine.Text());
    EXPECT_SJIS_EQ("two", collection[3].game.black.name);
    EXPECT_TRUE(collection[4].mainLine.IsEmpty());
    ASSERT_EQ(2, batch.damagedPaths.GetCount());
    EXPECT_EQ(paths[1], batch.damagedPaths[1]);
    EXPECT_EQ(paths[3], batch.damagedPaths[2]);
    ASSERT_EQ(1, batch.refusedPaths.GetCount());
    EXPECT_EQ(paths[4], batch.refusedPaths[1]);
}

namespace {

// The messages the batch gave for the file of that number, without the "number:path>" before
// each.
std::vector<std::string> MessagesOf(const FileBatch& batch, int number, const std::string& path)
{
    const std::string prefix = StrUtil::FromInt(number) + ":" + TextCodec::DisplayPath(path) + ">";
    std::vector<std::string> messages;
    for (const std::string& line : batch.errorLines) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            messages.push_back(line.substr(prefix.size()));
        }
    }
    return messages;
}

void ExpectMessages(const std::vector<std::string>& expected,
                    const std::vector<std::string>& messages)
{
    ASSERT_EQ(expected.size(), messages.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_SJIS_EQ(expected[i], messages[i]);
    }
}

// The board a record may have, and every stone and move of it on that board or special.
void ExpectOnItsBoard(const GameRecord& record)
{
    const BoardSize& size = record.game.rules.boardSize;
    EXPECT_TRUE(size.IsValid()) << size.x << "x" << size.y;
    const MoveList* lists[] = {&record.game.rules.setup.black, &record.game.rules.setup.white,
                               &record.mainLine};
    for (const MoveList* list : lists) {
        for (int i = 1; i <= list->Count(); ++i) {
            const Move move = list->MoveAt(i);
            EXPECT_TRUE(move.IsSpecial() || size.Contains(move)) << list->Text() << " " << i;
        }
    }
    for (int i = 1; i <= record.variations.GetCount(); ++i) {
        const Move& move = record.variations[i].move;
        EXPECT_TRUE(move.IsSpecial() || size.Contains(move)) << "variation " << i;
    }
}

// The record's board, its setup stones and main line (as move-list texts), and every point of it
// on its board.
void ExpectRecord(const GameRecord& record, int columns, int rows, const char* black,
                  const char* white, const char* mainLine)
{
    EXPECT_EQ(columns, record.game.rules.boardSize.x);
    EXPECT_EQ(rows, record.game.rules.boardSize.y);
    EXPECT_EQ(black, record.game.rules.setup.black.Text());
    EXPECT_EQ(white, record.game.rules.setup.white.Text());
    EXPECT_EQ(mainLine, record.mainLine.Text());
    ExpectOnItsBoard(record);
}

// Files named 1.ext, 2.ext... in the folder, with the given contents.
StringArray WriteNumbered(const std::string& folder, const std::string& extension,
                          const std::vector<std::string>& contents)
{
    StringArray paths;
    for (const std::string& bytes : contents) {
        paths.Add(Write(folder + "/" + std::to_string(paths.GetCount() + 1) + extension, bytes));
    }
    return paths;
}

// The SGF of each case in a file of its own, numbered as the cases are.
template <typename Cases>
StringArray WriteSgfOfEach(const std::string& folder, const Cases& cases)
{
    std::vector<std::string> files;
    for (const auto& c : cases) {
        files.push_back(c.sgf);
    }
    return WriteNumbered(folder, ".sgf", files);
}

// An IGD file as the program writes it, with the board-size field given: black stones at
// 4-四 and 16-十六, a white one at 10-十; the moves 3-三, 16-四, 4-十六, 19-十九, 5-五; a
// variation at 15-十五 after the first move.
std::string IgdWithBoardField(int lines)
{
    // Written on the largest board, which holds every point, and then given the field: the
    // writer puts no point off the board it writes.
    GameRecord record;
    record.game.rules.setup.Add(1, 4, 4);
    record.game.rules.setup.Add(1, 16, 16);
    record.game.rules.setup.Add(2, 10, 10);
    record.mainLine = MoveList("33g44gjj55");
    VariationNode node;
    node.key = 1;
    node.move = Move::At(15, 15);
    record.variations.Add(node);
    IgdWriter writer;
    writer.source = &record;
    const std::string bytes = writer.Bytes();
    IgdRecord block;
    block.Unpack(bytes);
    block[IgdRecord::kBoardSize] = static_cast<int16_t>(lines);
    std::string file;
    block.Pack(file);
    return file + bytes.substr(IgdRecord::kBytes);
}

}  // namespace

// A board-size field outside what a board can be (5 to 19 lines) marks the file as damaged and
// gives the largest board, on which every point of an IGD file lies, so that nothing of it is
// lost; a board the field gives is kept, and whatever lies off it is named: a move by its
// number (kept as a pass), a setup stone by its point (left out).
TEST(IgdImport, BoardSizesNoBoardHasAreDamageAndNothingLiesOffTheBoard)
{
    struct Case {
        int field;
        int lines;
        const char* black;
        const char* white;
        const char* mainLine;
        bool damaged;
        std::vector<std::string> messages;
    };
    const auto damage = [](const char* lines) {
        return std::vector<std::string>{std::string("碁盤の大きさ") + lines +
                                        "路は正しくないので、19路盤として読みます"};
    };
    const Case cases[] = {
        {0, 19, "44gg", "aa", "33g44gjj55", true, damage("0")},
        {50, 19, "44gg", "aa", "33g44gjj55", true, damage("50")},
        {-3, 19, "44gg", "aa", "33g44gjj55", true, damage("-3")},
        {4, 19, "44gg", "aa", "33g44gjj55", true, damage("4")},
        {19, 19, "44gg", "aa", "33g44gjj55", false, {}},
        {13,
         13,
         "44",
         "aa",
         "33000000"
         "55",
         false,
         {"盤外の黒の置石1個（16の十六）は読みません", "2～4手目の盤外の着手をパスとして読みました",
          "1件目の変化の盤外の着手をパスとして読みました"}},
        {9,
         9,
         "44",
         "",
         "33000000"
         "55",
         false,
         {"盤外の黒の置石1個（16の十六）は読みません", "盤外の白の置石1個（10の十）は読みません",
          "2～4手目の盤外の着手をパスとして読みました",
          "1件目の変化の盤外の着手をパスとして読みました"}},
    };
    testsupport::TempFolder folder;
    std::vector<std::string> files;
    for (const Case& c : cases) {
        files.push_back(IgdWithBoardField(c.field));
    }
    const StringArray paths = WriteNumbered(folder.Path(), ".igd", files);
    Collection collection;
    IgdImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(paths.GetCount(), collection.GetCount());
    for (int i = 1; i <= paths.GetCount(); ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.field);
        ExpectRecord(collection[i], c.lines, c.lines, c.black, c.white, c.mainLine);
        const bool named = std::find(batch.damagedPaths.begin(), batch.damagedPaths.end(),
                                     paths[i]) != batch.damagedPaths.end();
        EXPECT_EQ(c.damaged, named);
        ExpectMessages(c.messages, MessagesOf(batch, i, paths[i]));
    }
}

// The SGF board is the file's own where a board can be; a size no board has is named, and so is
// every point that lies off the board: the moves by their numbers, in one line (each kept as a
// pass, so that later moves keep their colours), the setup stones by their points.
TEST(SgfImport, BoardSizesAndPointsOffTheBoardAreNamed)
{
    struct Case {
        const char* sgf;
        int columns;
        int rows;
        const char* black;
        const char* white;
        const char* mainLine;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"(;SZ[9];B[jj];W[cc];B[kk];W[ss];B[tj];W[dd])",
         9,
         9,
         "",
         "",
         "003300000044",
         {"1・3～5手目の盤外の着手をパスとして読みました"}},
        {"(;SZ[3];B[aa];W[cc];B[dd];W[ee];B[ff])",
         5,
         5,
         "",
         "",
         "1133445500",
         {"SZ[3]の碁盤は5路より小さいので、5路盤として読みます",
          "5手目の盤外の着手をパスとして読みました"}},
        {"(;SZ[19:4];B[aa];W[ae])",
         19,
         5,
         "",
         "",
         "1115",
         {"SZ[19:4]の碁盤は5路より小さいので、19×5の碁盤として読みます"}},
        {"(;SZ[9]AB[aa][kk][jj]AW[ss]AW[bb];B[cc])",
         9,
         9,
         "11",
         "22",
         "33",
         {"盤外の黒の置石2個（11の十一・10の十）は読みません",
          "盤外の白の置石1個（19の十九）は読みません"}},
        {"(;SZ[0];B[ss])", 19, 19, "", "", "jj", {"SZ[0]は碁盤の大きさではないので読みません"}},
        {"(;B[ss];SZ[9];W[rr])", 19, 19, "", "", "jjii", {"石を置いた後のSZ[9]は読みません"}},
        {"(;SZ[19];B[ss];SZ[19];W[tt])", 19, 19, "", "", "jj00", {}},
    };
    testsupport::TempFolder folder;
    const StringArray paths = WriteSgfOfEach(folder.Path(), cases);
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(paths.GetCount(), collection.GetCount());
    for (int i = 1; i <= paths.GetCount(); ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.sgf);
        ExpectRecord(collection[i], c.columns, c.rows, c.black, c.white, c.mainLine);
        ExpectMessages(c.messages, MessagesOf(batch, i, paths[i]));
    }
}

// Files without a CA, as Chinese and Korean servers and Unix tools write them: a file the guess
// read in an encoding other than Shift-JIS is named with that encoding before anything else it
// tells, so that a wrong guess shows in the error list and a CA can mend it. A file with a CA,
// or one in Shift-JIS, gets no such line.
TEST(SgfImport, NamesTheEncodingGuessedForAFileWithoutCharset)
{
    const std::string guessedGb = "文字コードの指定がないため、GB18030として読みました";
    struct Case {
        const char* what;
        std::string sgf;
        const char* black;
        const char* white;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // GB2312 柯洁 and 芈昱廷, which EUC-JP would read as 紳準 and 愨蠹輸.
        {"Chinese names",
         "(;PB[\xBF\xC2\xBD\xE0]PW[\xD8\xC2\xEA\xC5\xCD\xA2];B[pd])",
         "柯〓",
         "〓昱廷",
         {guessedGb, "2文字をシフトJISに変換できません"}},
        // GB2312 金毛测试 九段, which EUC-JP would read as 署谷霞編.
        {"a nickname and a rank",
         "(;PB[\xBD\xF0\xC3\xAB\xB2\xE2\xCA\xD4]BR[\xBE\xC5\xB6\xCE]PW[darkhorse7];B[pd])",
         "金毛〓〓",
         "darkhorse7",
         {guessedGb, "2文字をシフトJISに変換できません"}},
        // EUC-KR 이세돌: no guess reads Korean; it is read as Chinese (捞技倒), and named.
        {"a Korean name",
         "(;PB[\xC0\xCC\xBC\xBC\xB5\xB9]PW[x];B[pd])",
         "〓技倒",
         "x",
         {guessedGb, "1文字をシフトJISに変換できません"}},
        // EUC-JP ぶんぶん and 塔矢アキラ.
        {"Japanese names with kana",
         "(;PB[\xA4\xD6\xA4\xF3\xA4\xD6\xA4\xF3]PW[\xC5\xE3\xCC\xF0\xA5\xA2\xA5\xAD\xA5\xE9]"
         ";B[pd])",
         "ぶんぶん",
         "塔矢アキラ",
         {"文字コードの指定がないため、EUC-JPとして読みました"}},
        {"labelled GB2312",
         "(;CA[GB2312]PB[\xBF\xC2\xBD\xE0]PW[x];B[pd])",
         "柯〓",
         "x",
         {"1文字をシフトJISに変換できません"}},
        {"Shift-JIS", "(;PB[塔矢アキラ]PW[x];B[pd])", "塔矢アキラ", "x", {}},
    };
    testsupport::TempFolder folder;
    const StringArray paths = WriteSgfOfEach(folder.Path(), cases);
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(paths.GetCount(), collection.GetCount());
    for (int i = 1; i <= paths.GetCount(); ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.what);
        EXPECT_SJIS_EQ(c.black, collection[i].game.black.name);
        EXPECT_SJIS_EQ(c.white, collection[i].game.white.name);
        EXPECT_EQ("g4", collection[i].mainLine.Text());
        ExpectMessages(c.messages, MessagesOf(batch, i, paths[i]));
    }
}

// A file cut inside its last move keeps its whole moves and says where it was cut; the letter
// of the cut move makes no move (no pass is made up for it).
TEST(SgfImport, AFileCutInsideAMoveKeepsItsWholeMoves)
{
    std::string sgf = "(;GM[1]FF[4]SZ[19]";
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        const char x = static_cast<char>('a' + i % 19);
        const char y = static_cast<char>('a' + i / 19);
        sgf += std::string(i % 2 == 0 ? ";B[" : ";W[") + x + y + "]";
        expected += Move::At(i % 19 + 1, i / 19 + 1).ToText();
    }
    testsupport::TempFolder folder;
    StringArray paths;
    paths.Add(Write(folder.Path() + "/cut.sgf", sgf + ";B[m"));
    paths.Add(Write(folder.Path() + "/whole.sgf", sgf + ")"));
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(2, collection.GetCount());
    EXPECT_EQ(expected, collection[1].mainLine.Text());
    EXPECT_EQ(expected, collection[2].mainLine.Text());
    ExpectMessages({"ファイルが201手目の途中で切れているので、200手までを読みます"},
                   MessagesOf(batch, 1, paths[1]));
    EXPECT_EQ(1, batch.errorLines.GetCount());
}

// What the program's own IGD export writes comes back whole through the IGD import, moves on
// the point 1-一 at the end of the line included (their slots are all zeros); only a count no
// file can hold is read as the slots in use, and named.
TEST(IgdImport, TheExportsOwnFilesComeBackWhole)
{
    testsupport::TempFolder folder;
    StringArray sgf;
    sgf.Add(Write(folder.Path() + "/corner.sgf", "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[aa];W[aa])"));
    Collection collection;
    SgfImport(collection).Run(sgf);
    ASSERT_EQ(1, collection.GetCount());
    ASSERT_EQ("g44g1111", collection[1].mainLine.Text());
    GameRecord long228;
    for (int i = 0; i < 228; ++i) {
        long228.mainLine.AppendMove(Move::At(i % 18 + 2, i / 18 + 2));
    }
    collection.records.push_back(long228);
    IgdExport exported(collection);
    ASSERT_TRUE(exported.Run(folder.Path(), folder.Path() + "/games.ki5"));
    ASSERT_EQ(2u, exported.written.size());
    EXPECT_FALSE(exported.errorFlag);

    std::string count600;
    ASSERT_TRUE(ExchangeFile::ReadAll(exported.written[1].path, count600));
    count600[856] = static_cast<char>(0x58);  // 600 moves
    count600[857] = static_cast<char>(0x02);
    StringArray paths;
    for (const FileRuns::File& file : exported.written) {
        paths.Add(file.path);
    }
    paths.Add(Write(folder.Path() + "/count600.igd", count600));
    Collection back;
    IgdImport batch(back);
    EXPECT_TRUE(batch.Run(paths));
    ASSERT_EQ(3, back.GetCount());
    EXPECT_EQ("g44g1111", back[1].mainLine.Text());
    EXPECT_EQ(long228.mainLine, back[2].mainLine);
    EXPECT_EQ(long228.mainLine, back[3].mainLine);
    EXPECT_TRUE(MessagesOf(batch, 1, paths[1]).empty());
    EXPECT_TRUE(MessagesOf(batch, 2, paths[2]).empty());
    ExpectMessages({"手数600が正しくないので、使われている228手までを読みます"},
                   MessagesOf(batch, 3, paths[3]));
    ASSERT_EQ(1, batch.damagedPaths.GetCount());
    EXPECT_EQ(paths[3], batch.damagedPaths[1]);
}
