#include <cstdio>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CornerPattern.h"
#include "FileBytes.h"
#include "TaggedTextDamage.h"
#include "formats/collection/CollectionFile.h"
#include "formats/collection/RecordCipher.h"
#include "formats/exchange/RecordImport.h"
#include "foundation/text/StrUtil.h"
#include "model/search/Collection.h"
#include "support/TestSupport.h"

namespace {

GameRecord MakeRecord(const std::string& title, const std::string& note)
{
    GameRecord record;
    record.header.dataKind = 9;
    record.game.title = title;
    record.game.note = note;
    return record;
}

std::string Deciphered(const std::string& line)
{
    std::string plain;
    EXPECT_TRUE(RecordCipher::Decipher(line.substr(1, 9), line.substr(10), plain));
    return plain;
}

class CollectionFileTest : public ::testing::Test {
protected:
    // Writes the collection and header to name in the temporary folder; returns the bytes.
    std::string Save(const std::string& name, bool encipher = false)
    {
        CollectionFile file = Bound(name);
        file.encipher = encipher;
        EXPECT_TRUE(file.Write());
        return filebytes::Read(file.path);
    }
    // Reads name (in the temporary folder, or an absolute path) into the collection and header.
    bool Load(const std::string& name)
    {
        CollectionFile file = Bound(name);
        const bool ok = file.Read();
        undecipherable = file.undecipherableLines;
        return ok;
    }
    CollectionFile Bound(const std::string& name)
    {
        CollectionFile file;
        file.path = name[0] == '/' ? name : folder.Path() + "/" + name;
        file.header = &header;
        file.collection = &collection;
        return file;
    }

    testsupport::TempFolder folder;
    CollectionHeader header;
    Collection collection;
    int undecipherable = 0;
};

}  // namespace

TEST(CollectionHeader, TaggedTextSkipsEmptyFields)
{
    CollectionHeader header;
    header.recordCount = 3;
    header.lastRecordCode = 3;
    EXPECT_EQ("bE1bM1iA13im13", header.Save());
    header.editAllowed = false;
    header.playerTableFile = "/d/kisi.ktb";
    header.listSettings = "v";
    EXPECT_EQ("bM1_k211/d/kisi.ktbiA13im13_v11v", header.Save());

    CollectionHeader back;
    back.Load(header.Save());
    EXPECT_EQ(header, back);
    back.Load("iA17");  // no E or M: neither editing nor moving allowed
    EXPECT_FALSE(back.editAllowed);
    EXPECT_FALSE(back.moveAllowed);
    EXPECT_EQ(7, back.lastRecordCode);
}

TEST_F(CollectionFileTest, UnmodifiedCollectionIsWrittenBackByteForByte)
{
    const std::string fixture = testsupport::TestDataPath("collection/unusual.ki5");
    ASSERT_TRUE(Load(fixture));
    EXPECT_EQ(0, undecipherable);
    ASSERT_EQ(5, collection.GetCount());
    EXPECT_SJIS_EQ("表ソ×十能", collection[1].game.title);
    EXPECT_SJIS_EQ("表\\ソ\\×~の~j~1テスト", collection[1].game.note);
    EXPECT_SJIS_EQ("一行目\r\n二行目\r三行目\n四行目", collection[2].game.note);
    EXPECT_EQ(10000u, collection[3].game.note.size());
    EXPECT_SJIS_EQ("暗号化される行 表ソ× ~j", collection[4].game.note);  // enciphered
    EXPECT_SJIS_EQ("~1~j", collection[5].game.title);                    // enciphered
    EXPECT_EQ("qd", collection[4].mainLine.Text());
    EXPECT_EQ(4, collection[4].position);
    EXPECT_SJIS_EQ("列幅=表示~1", header.listSettings);

    // The fixture mixes plain and enciphered lines, so neither flag changes nothing; each
    // flag keeps the lines of its own form and converts the others.
    const std::string original = filebytes::Read(fixture);
    const std::vector<std::string> originalLines = testsupport::LinesOf(original);
    const std::vector<std::string> plainLines = testsupport::LinesOf(Save("plain.ki5", false));
    const std::vector<std::string> cipherLines = testsupport::LinesOf(Save("cipher.ki5", true));
    ASSERT_EQ(originalLines.size(), plainLines.size());
    ASSERT_EQ(originalLines.size(), cipherLines.size());
    for (size_t i = 0; i < originalLines.size(); ++i) {
        SCOPED_TRACE(i);
        const bool enciphered = StrUtil::StartsWith(originalLines[i], ">");
        EXPECT_EQ(originalLines[i] == plainLines[i], !enciphered || originalLines[i].empty());
        EXPECT_EQ(originalLines[i] == cipherLines[i], enciphered || i == 0 || i == 6);
    }
    // An enciphered line saved plain is the escaped text of its record.
    EXPECT_EQ(StrUtil::EscapeTilde(collection[4].Save()), plainLines[4]);
    // Both converted files read back as the same records, and each is its own fixed point.
    ASSERT_TRUE(Load("cipher.ki5"));
    EXPECT_EQ(plainLines, testsupport::LinesOf(Save("plain2.ki5", false)));
    EXPECT_EQ(cipherLines, testsupport::LinesOf(Save("cipher2.ki5", true)));
}

TEST_F(CollectionFileTest, ModifiedRecordsKeepTildesAndLineBreaksOnOneLine)
{
    header.lastRecordCode = 2;
    collection.records.push_back(MakeRecord("~j~1~", "a\r\nb\rc\nd~"));
    collection.records.push_back(MakeRecord("表ソ×", ""));
    for (bool encipher : {false, true}) {
        SCOPED_TRACE(encipher);
        const std::string bytes = Save("m.ki5", encipher);
        const std::vector<std::string> lines = testsupport::LinesOf(bytes);
        ASSERT_EQ(4u, lines.size());  // header, two records, the empty rest
        EXPECT_EQ(std::string::npos, lines[1].find_first_of("\r\n"));
        EXPECT_EQ(encipher, StrUtil::StartsWith(lines[1], ">"));
        EXPECT_FALSE(StrUtil::StartsWith(lines[0], ">"));  // the header is never enciphered

        Collection saved = collection;
        ASSERT_TRUE(Load("m.ki5"));
        ASSERT_EQ(2, collection.GetCount());
        EXPECT_EQ(saved[1].Save(), collection[1].Save());
        EXPECT_EQ(saved[2].Save(), collection[2].Save());
        EXPECT_EQ(lines[1], collection[1].ReadLine());
        // The same records saved again give the same bytes, modified or not.
        EXPECT_EQ(bytes, Save("again.ki5", encipher));
        collection = saved;
    }
}

TEST_F(CollectionFileTest, LinesLongerThanTheReadBufferStayWhole)
{
    std::string note;
    while (note.size() < 3'000'000) {
        note += "長い表ソ×~\r\n";
    }
    collection.records.push_back(MakeRecord("a", note));
    collection.records.push_back(MakeRecord("b", ""));
    const std::string bytes = Save("long.ki5");
    ASSERT_TRUE(Load("long.ki5"));
    ASSERT_EQ(2, collection.GetCount());
    EXPECT_TRUE(collection[1].game.note == note);
    EXPECT_EQ("b", collection[2].game.title);
    EXPECT_TRUE(bytes == Save("again.ki5"));
}

// The records keep their lines inside the bytes of the file they were read from: a record
// copied out of the collection still writes back its line after the collection has read
// another file and the first file is gone, and so does a record moved to another collection.
TEST_F(CollectionFileTest, RecordsKeepTheirLinesAfterTheFileAndCollectionAreGone)
{
    collection.records.push_back(MakeRecord("一", "表~\r\n"));
    collection.records.push_back(MakeRecord("二", ""));
    collection.records[1].mainLine.SetText("qdpp");
    const std::vector<std::string> lines = testsupport::LinesOf(Save("first.ki5"));
    ASSERT_TRUE(Load("first.ki5"));
    std::vector<GameRecord> copies = collection.records;
    Collection other;
    other.records.push_back(std::move(collection.records[1]));

    collection.records.clear();
    collection.records.push_back(MakeRecord("別", ""));
    Save("second.ki5");
    ASSERT_TRUE(Load("second.ki5"));
    ASSERT_EQ(0, std::remove((folder.Path() + "/first.ki5").c_str()));

    ASSERT_EQ(2u, copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(copies[i].HasReadLine());
        EXPECT_SJIS_EQ(lines[i + 1], CollectionFile::RecordLine(copies[i], false));
    }
    EXPECT_SJIS_EQ(lines[2], CollectionFile::RecordLine(other.records[0], false));
    EXPECT_SJIS_EQ("別", collection[1].game.title);
}

TEST_F(CollectionFileTest, EmptyCollectionAndHeaderOnlyFile)
{
    header.recordCount = 0;
    EXPECT_EQ("bE1bM1\r\n", Save("empty.ki5"));
    header.lastRecordCode = 9;
    Save("header.ki5");
    collection.records.push_back(MakeRecord("x", ""));
    header.Clear();
    ASSERT_TRUE(Load("header.ki5"));
    EXPECT_EQ(0, collection.GetCount());
    EXPECT_EQ(9, header.lastRecordCode);
}

TEST_F(CollectionFileTest, MissingFileReadsAsNoRecordsAndKeepsTheHeader)
{
    header.lastRecordCode = 4;
    collection.records.push_back(MakeRecord("x", ""));
    EXPECT_TRUE(Load("missing.ki5"));
    EXPECT_EQ(0, collection.GetCount());
    EXPECT_EQ(4, header.lastRecordCode);
}

TEST_F(CollectionFileTest, UnreadableFileIsReported)
{
    ASSERT_EQ(0, mkdir((folder.Path() + "/folder.ki5").c_str(), 0755));
    collection.records.push_back(MakeRecord("x", ""));
    EXPECT_FALSE(Load("folder.ki5"));
    EXPECT_EQ(0, collection.GetCount());
}

TEST_F(CollectionFileTest, UnusualLinesAreKeptAsRead)
{
    const std::string good = StrUtil::EscapeTilde(MakeRecord("良", "").Save());
    const std::string damagedLength = "_c214iT19be1bo1iA11_j9x9_t14abcd";
    const std::string foreignCipher = ">ABCDEFGHIjunk~j";
    const std::string shortCipher = ">12";
    const std::string tampered = [&] {
        GameRecord record = MakeRecord("改", "");
        record.modified = true;
        std::string line = CollectionFile::RecordLine(record, true);
        line.back() ^= 1;
        return line;
    }();
    const std::string bytes =
        "\xEF\xBB\xBF"
        "bE1bM1iA12\r\n" +
        good + "\r\n\r\n" + damagedLength + "\r\n" + foreignCipher + "\r\n" + shortCipher + "\n" +
        tampered + "\r\n" + good;  // LF only, and no line end at the end
    filebytes::Write(folder.Path() + "/u.ki5", bytes);

    ASSERT_TRUE(Load("u.ki5"));
    EXPECT_TRUE(header.editAllowed);  // the byte-order mark does not hide the header
    EXPECT_EQ(2, header.lastRecordCode);
    ASSERT_EQ(7, collection.GetCount());
    EXPECT_SJIS_EQ("良", collection[1].game.title);
    EXPECT_EQ(GameRecord().Save(), collection[2].Save());  // a blank line is an empty record
    EXPECT_EQ(9, collection[3].header.dataKind);           // read up to the damaged field
    EXPECT_EQ(3, undecipherable);
    EXPECT_EQ("", collection[6].game.title);
    EXPECT_SJIS_EQ("良", collection[7].game.title);

    // Every line that is not blank comes back as it was, under either flag; the byte-order
    // mark is dropped.
    for (bool encipher : {false, true}) {
        SCOPED_TRACE(encipher);
        const std::vector<std::string> lines = testsupport::LinesOf(Save("out.ki5", encipher));
        ASSERT_EQ(9u, lines.size());
        EXPECT_EQ("bE1bM1iA12", lines[0]);
        // Lines in the other form are converted; the damaged line keeps its bytes inside.
        EXPECT_EQ(encipher ? "" : GameRecord().Save(), encipher ? "" : lines[2]);
        EXPECT_EQ(damagedLength, encipher ? Deciphered(lines[3]) : lines[3]);
        EXPECT_EQ(foreignCipher, lines[4]);
        EXPECT_EQ(shortCipher, lines[5]);
        EXPECT_EQ(tampered, lines[6]);
    }
}

// A damaged line may carry any board side; the record reads as the default board, is counted,
// and its line is written back as it was.
TEST_F(CollectionFileTest, BoardSidesOutOfRangeReadAsTheDefaultBoard)
{
    struct Case {
        const char* sides;  // the stored sides, as four digits each
        bool damaged;
    };
    const Case cases[] = {
        {"0000", true}, {"0004", true},  {"-003", true},  {"0020", true},
        {"9999", true}, {"0005", false}, {"0009", false}, {"0019", false},
    };
    std::string bytes = "bE1bM1iA1" + std::to_string(std::size(cases)) + "\r\n";
    std::vector<std::string> lines;
    for (const Case& c : cases) {
        GameRecord record = MakeRecord("盤", "");
        record.game.rules.boardSize.x = 7777;
        record.game.rules.boardSize.y = 7777;
        std::string line = StrUtil::EscapeTilde(record.Save());
        for (size_t at; (at = line.find("7777")) != std::string::npos;) {
            line.replace(at, 4, c.sides);
        }
        lines.push_back(line);
        bytes += line + "\r\n";
    }
    filebytes::Write(folder.Path() + "/sides.ki5", bytes);
    CollectionFile file = Bound("sides.ki5");
    ASSERT_TRUE(file.Read());
    int damaged = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].sides);
        const BoardSize& size = collection[static_cast<int>(i) + 1].game.rules.boardSize;
        const int stored = std::stoi(cases[i].sides);
        EXPECT_EQ(cases[i].damaged ? 19 : stored, size.x);
        EXPECT_EQ(cases[i].damaged ? 19 : stored, size.y);
        damaged += cases[i].damaged ? 1 : 0;
    }
    EXPECT_EQ(damaged, file.damagedBoardSizes);
    const std::vector<std::string> written = testsupport::LinesOf(Save("out.ki5"));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], written[i + 1]);
    }
}

TEST_F(CollectionFileTest, FailedWriteWritesNothing)
{
    collection.records.push_back(MakeRecord("x", ""));
    CollectionFile file = Bound("no-such-folder/x.ki5");
    EXPECT_FALSE(file.Write());
    struct stat info {};
    EXPECT_NE(0, stat((folder.Path() + "/no-such-folder").c_str(), &info));
}

// An old Mac file ends its lines with CR alone: read so, the records are there. A file that
// still gives no record line yet holds more than a header is refused, never read as empty.
TEST_F(CollectionFileTest, LoneCarriageReturnsEndLinesAndUnreadableShapesAreRefused)
{
    const std::string one = StrUtil::EscapeTilde(MakeRecord("一", "").Save());
    const std::string two = StrUtil::EscapeTilde(MakeRecord("二", "").Save());
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
        int records;
    };
    const Case cases[] = {
        {"CR line ends", "bE1bM1iA12\r" + one + "\r" + two + "\r", true, 2},
        {"CR, no end after the last", "bE1bM1iA12\r" + one + "\r" + two, true, 2},
        {"CR ends but an LF at the end", "bE1bM1iA12\r" + one + "\r" + two + "\n", false, 0},
        {"header only, CR", "bE1bM1iA12\r", true, 0},
        {"header only, no line end", "bE1bM1iA12", true, 0},
        {"empty file", "", true, 0},
        {"no line end, more than a header", "bE1bM1iA12" + one, false, 0},
        {"not a collection at all", std::string("\x89PNG\x1A\x00\x00\x00IHDR", 12), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filebytes::Write(folder.Path() + "/mac.ki5", c.bytes);
        collection.records.push_back(MakeRecord("x", ""));
        EXPECT_EQ(c.read, Load("mac.ki5"));
        EXPECT_EQ(c.records, collection.GetCount());
    }
    filebytes::Write(folder.Path() + "/mac.ki5", "bE1bM1iA12\r" + one + "\r" + two + "\r");
    ASSERT_TRUE(Load("mac.ki5"));
    EXPECT_SJIS_EQ("二", collection[2].game.title);
    EXPECT_EQ(2, header.lastRecordCode);
    // Written back with CR LF, the records unchanged.
    EXPECT_EQ("bE1bM1iA12\r\n" + one + "\r\n" + two + "\r\n", Save("mac.ki5"));
}

// A collection's opening signatures are made as it is read, so its first search builds none;
// each search answers as the replay of each image does, also for records edited or moved in
// memory after the read.
TEST_F(CollectionFileTest, ReadingMakesTheSignaturesTheFirstSearchUses)
{
    for (const char* moves : {"44jjgg33pp", "pp44jj33", "gg3344jj", "", "gghh"}) {
        collection.records.emplace_back().mainLine.SetText(moves);
    }
    GameRecord& handicap = collection.records.emplace_back();
    handicap.mainLine.SetText("44jj33");
    handicap.game.rules.setup.black = MoveList("aa");
    handicap.game.rules.firstPlayer = StoneColor::kWhite;
    GameRecord& whiteSetup = collection.records.emplace_back();
    whiteSetup.mainLine.SetText("44jj33");
    whiteSetup.game.rules.setup.white = MoveList("aa");
    Save("search.ki5");
    ASSERT_TRUE(Load("search.ki5"));
    ASSERT_EQ(7, collection.GetCount());
    const OpeningSignatureCache& signatures = *collection.Signatures();
    EXPECT_EQ(6, signatures.Count()) << "every record but the one with white setup stones";
    const int64_t built = signatures.BuildCount();

    SearchCondition condition;
    cornerpattern::SetInvasion(condition);
    condition.UseSignatures(collection.Signatures());
    auto searchAll = [&](const char* when) {
        SCOPED_TRACE(when);
        condition.PreparePatterns();
        int hits = 0;
        for (int i = 1; i <= collection.GetCount(); ++i) {
            const bool found = condition.Matches(collection[i]);
            EXPECT_EQ(cornerpattern::ByEachImage(condition, collection[i]), found)
                << "record " << i;
            hits += found ? 1 : 0;
        }
        return hits;
    };
    EXPECT_EQ(3, searchAll("first search"));
    EXPECT_EQ(built, signatures.BuildCount()) << "the first search found every signature";

    collection[1].mainLine.SetAt(4, Move::At(16, 16));
    EXPECT_EQ(2, searchAll("a move replaced"));
    EXPECT_EQ(built + 1, signatures.BuildCount());

    // The handicap stone moved to the 4-4 point: white's 4-4 finds it taken, and the 3-3
    // invasion follows.
    collection[6].game.rules.setup.black = MoveList("44");
    EXPECT_EQ(3, searchAll("a handicap stone moved"));
    EXPECT_EQ(built + 2, signatures.BuildCount());

    // Growing the collection moves every record in memory.
    collection.records.emplace_back().mainLine.SetText("4433");
    collection.records.emplace_back().mainLine.SetText("jj44aa33");
    EXPECT_EQ(4, searchAll("after two more records"));
}

namespace {

// A record with a part in each of its fields: its header, game information with players, the
// main line, a variation with a comment and a mark, and a comment on the second move.
GameRecord RecordWithEveryList(int n)
{
    GameRecord record = MakeRecord("第" + std::to_string(n) + "局", "備考");
    record.game.black.name = "黒番";
    record.game.white.name = "白番";
    record.mainLine.SetText("ddpp");
    VariationNode variation;
    variation.key = 1;
    variation.move = Move::At(3, 3);
    variation.comment = "変化";
    variation.marks.SetMark(Move::At(4, 4), CellMark{"A", 1});
    record.variations.Add(variation);
    VariationNode note;
    note.key = 2;
    note.comment = "二手目";
    record.annotations.Add(note);
    return record;
}

}  // namespace

// A record whose text is damaged inside (a byte changed in a field's type, key, length or
// value, in its first, a middle or its last field, or in a record nested in one) is named by
// its position; it holds what read before the damage and keeps its line, which a save writes
// back as it was. The records around it read whole.
TEST_F(CollectionFileTest, ARecordDamagedInsideIsNamedAndKeepsItsLine)
{
    std::vector<GameRecord> records;
    for (int n = 1; n <= 5; ++n) {
        records.push_back(RecordWithEveryList(n));
    }
    const std::string text = records[2].Save();
    ASSERT_EQ(text, StrUtil::EscapeTilde(text));
    struct Place {
        const char* what;
        std::string keys;  // the field, as taggeddamage::FieldOffset finds it
    };
    const Place places[] = {
        {"its first field (the header)", "c"},       {"a middle field (the variations)", "h"},
        {"its last field (the comments)", "k"},      {"a field of the game information", "jb"},
        {"the mark of a variation's node", "h_k_m"},
    };
    for (const Place& place : places) {
        for (const taggeddamage::Damage& damage : taggeddamage::FieldDamages(text, place.keys)) {
            SCOPED_TRACE(testing::Message() << place.what << ", " << damage.what);
            const std::string& damaged = damage.text;
            std::string bytes = "bE1bM1iA15\r\n";
            for (size_t i = 0; i < records.size(); ++i) {
                bytes += (i == 2 ? damaged : records[i].Save()) + "\r\n";
            }
            filebytes::Write(folder.Path() + "/damaged.ki5", bytes);
            CollectionFile file = Bound("damaged.ki5");
            ASSERT_TRUE(file.Read());
            ASSERT_EQ(5, collection.GetCount());
            IntArray third;
            third.Add(3);
            EXPECT_TRUE(third.Equals(file.cutRecords));
            for (int n : {1, 2, 4, 5}) {
                EXPECT_SJIS_EQ(records[static_cast<size_t>(n - 1)].Save(), collection[n].Save());
            }
            // What read of it is what a reader reads of the damaged text.
            GameRecord read;
            read.Load(damaged);
            EXPECT_SJIS_EQ(read.Save(), collection[3].Save());
            EXPECT_EQ(bytes, Save("again.ki5"));
        }
    }
}

// The records this system writes always read to their end: every real game and problem
// imported from SGF, written as a collection and read back, names no record.
TEST_F(CollectionFileTest, RecordsThisSystemWroteNeverReadAsDamaged)
{
    StringArray paths;
    for (const char* folder : {"sgf", "problems"}) {
        for (const std::string& file : testsupport::RealDataFiles(folder)) {
            paths.Add(testsupport::RealDataPath(file));
        }
    }
    ASSERT_FALSE(paths.IsEmpty());
    SgfImport batch(collection);
    batch.Run(paths);
    Save("imported.ki5");
    CollectionFile file = Bound("imported.ki5");
    ASSERT_TRUE(file.Read());
    EXPECT_EQ(paths.GetCount(), collection.GetCount());
    EXPECT_TRUE(file.cutRecords.IsEmpty()) << "record " << file.cutRecords[1];
    std::printf("%d records imported from SGF files read to their end\n", collection.GetCount());
}
