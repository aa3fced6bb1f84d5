#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TaggedTextDamage.h"
#include "formats/exchange/joseki/JosekiImporter.h"
#include "formats/exchange/joseki/Kd6Reader.h"
#include "foundation/files/kinds/Kd6File.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

struct Candidate {
    int x;
    int y;
    int link;
    int code = 0;
    const char* text = "";
    int symmetry = 1;
};

struct PositionSpec {
    const char* comment;
    int evaluation = 0;
    std::vector<Candidate> candidates;
    bool markAt55 = false;
};

std::string PositionText(const PositionSpec& spec, bool withStone)
{
    Position position;
    if (withStone) {
        CellInfo& stone = position.points.CellAtXY(4, 4).info;
        stone.stone = 1;
        stone.startStone = true;
    }
    for (const Candidate& c : spec.candidates) {
        CellAnnotation& annotation = position.points.CellAtXY(c.x, c.y).annotation;
        annotation.type = 1;
        annotation.a.code = c.code;
        annotation.a.text = c.text;
        annotation.link.target = c.link;
        annotation.link.symmetry = c.symmetry;
    }
    if (spec.markAt55) {
        position.points.CellAtXY(5, 5).mark = CellMark{"A", 1};
    }
    position.note.comment = spec.comment;
    position.note.evaluation = spec.evaluation;
    return position.Save(false);
}

// A joseki container laid out as the files are: the study's records 11 to 14, then position n
// as record 40 + n.
void WriteJoseki(const std::string& path, const std::vector<PositionSpec>& positions)
{
    // An index made with room for every record keeps the data lines in record order.
    Kd6File file(path);
    ASSERT_TRUE(file.Create(Kd6Reader::kFirstPosition + static_cast<int>(positions.size()), false));
    ASSERT_TRUE(file.Open());
    GameRecord header;
    header.game.title = "from the file";
    file.Write(11, header.header.Save());
    file.Write(12, header.game.Save());
    file.Write(13, header.problem.Save());
    file.Write(14, header.classification.Save());
    for (size_t n = 1; n <= positions.size(); ++n) {
        file.Write(40 + static_cast<int>(n), PositionText(positions[n - 1], n == 1));
    }
    if (positions.empty()) {
        file.Write(40, "");
    }
    ASSERT_TRUE(file.Close());
}

// Imports the file into the record; the importer keeps the error lines.
void Import(JosekiImporter& importer, const std::string& path, GameRecord& record)
{
    importer.path = path;
    importer.target = &record;
    importer.Run();
}

// 1 -> 2 (本手) and 3; 3 -> 4 and 5 (rotated); 2 -> 4 again; 5 -> nowhere and past the end.
std::vector<PositionSpec> SampleStudy()
{
    return {
        {"はじめ", 0, {{3, 4, 2, 10, "本手"}, {4, 3, 3, 40}}},
        {"二の局面", 80, {{5, 3, 4}}, true},
        {"三", 0, {{6, 3, 4}, {7, 3, 5, 70, "", 3}}},
        {"四", 6210, {}},
        {"五", 0, {{8, 8, 0, 90}, {9, 9, 99}}},
    };
}

// Imports the bytes, written as a joseki file of the folder, into the record.
bool ImportBytes(const testsupport::TempFolder& folder, const std::string& bytes,
                 JosekiImporter& importer, GameRecord& record)
{
    const std::string path = folder.Path() + "/damaged.kd6";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    importer.path = path;
    importer.target = &record;
    return importer.Run();
}

}  // namespace

TEST(JosekiImporter, WalksTheStudyDepthFirstFromTheLastCandidate)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/corner.kd6";
    WriteJoseki(path, SampleStudy());
    GameRecord record;
    JosekiImporter importer;
    Import(importer, path, record);

    EXPECT_EQ(62, record.header.dataKind);
    EXPECT_EQ("corner.kd6", record.header.sourceFile);
    EXPECT_EQ("corner", record.game.title);
    EXPECT_EQ("44", record.game.rules.setup.black.Text());
    ASSERT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(0, record.annotations[1].key);
    EXPECT_SJIS_EQ("はじめ", record.annotations[1].comment);

    struct Expected {
        int parent;
        Move move;
        int moveEvaluation;
        int positionEvaluation;
        const char* comment;
    };
    const Expected nodes[] = {
        {0, Move::At(4, 3), 4, 0, "三"},       {1001, Move::At(7, 3), 3, 0, "五"},
        {1002, Move::At(9, 9), 0, 0, ""},      {1002, Move::At(8, 8), 1, 0, ""},
        {1001, Move::At(6, 3), 0, 6210, "四"}, {0, Move::At(3, 4), 5, 80, "★本手\r\n二の局面"},
    };
    ASSERT_EQ(6, record.variations.GetCount());
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const VariationNode& node = record.variations[i];
        EXPECT_EQ(nodes[i - 1].parent, node.key);
        EXPECT_EQ(nodes[i - 1].move, node.move);
        EXPECT_EQ(nodes[i - 1].moveEvaluation, node.moveEvaluation);
        EXPECT_EQ(nodes[i - 1].positionEvaluation, node.positionEvaluation);
        EXPECT_SJIS_EQ(nodes[i - 1].comment, node.comment);
    }
    ASSERT_EQ(1, record.variations[6].marks.GetCount());
    EXPECT_EQ(Move::At(5, 5), record.variations[6].marks[1].point);
    EXPECT_EQ("A", record.variations[6].marks[1].mark.text);

    const char* errors[] = {"3:回転リンク", "5:リンク先99がありません", "5:リンク先がありません",
                            "4:同一局面反復"};
    ASSERT_EQ(4, importer.errorLines.GetCount());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_SJIS_EQ(errors[i - 1], importer.errorLines[i]);
    }
}

TEST(JosekiImporter, CyclesEndAtThePositionReachedAgain)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/cycle.kd6";
    // 1 -> 2 -> 1 and 2 -> 2.
    WriteJoseki(path, {{"a", 0, {{3, 3, 2}}}, {"b", 0, {{4, 4, 1}, {5, 5, 2}}}});
    GameRecord record;
    JosekiImporter importer;
    Import(importer, path, record);
    EXPECT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(1, record.variations.GetCount());
    ASSERT_EQ(2, importer.errorLines.GetCount());
    EXPECT_SJIS_EQ("2:同一局面反復", importer.errorLines[1]);
    EXPECT_SJIS_EQ("1:同一局面反復", importer.errorLines[2]);
}

TEST(JosekiImporter, StartWithoutCandidatesGivesOnlyTheStartAnnotation)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/single.kd6";
    WriteJoseki(path, {{"only", 0, {}}});
    GameRecord record;
    JosekiImporter importer;
    Import(importer, path, record);
    EXPECT_EQ(1, record.annotations.GetCount());
    EXPECT_TRUE(record.variations.IsEmpty());
    EXPECT_TRUE(importer.errorLines.IsEmpty());
}

// Each file of which nothing can be read is refused for what happened to it.
TEST(JosekiImporter, FilesWithoutPositionsAreReportedNotWalked)
{
    using Refusal = JosekiImporter::Refusal;
    testsupport::TempFolder folder;
    const std::string empty = folder.Path() + "/empty.kd6";
    WriteJoseki(empty, {});
    const std::string other = folder.Path() + "/other.kd6";
    std::ofstream(other, std::ios::binary) << "kd5 and no container";
    struct Case {
        std::string path;
        const char* error;
        Refusal refusal;
    };
    const Case cases[] = {
        {empty, "0:局面がありません", Refusal::NoPositions},
        {folder.Path() + "/missing.kd6", "0:ファイルを開けません", Refusal::NotOpened},
        {other, "0:ファイルを開けません（kd6ファイルではありません）", Refusal::NotOpened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameRecord record;
        record.game.note = "old";
        JosekiImporter importer;
        importer.path = c.path;
        importer.target = &record;
        EXPECT_FALSE(importer.Run());
        EXPECT_EQ(c.refusal, importer.refusal);
        EXPECT_EQ(62, record.header.dataKind);
        EXPECT_TRUE(record.game.note.empty());
        EXPECT_TRUE(record.annotations.IsEmpty());
        EXPECT_TRUE(record.variations.IsEmpty());
        ASSERT_EQ(1, importer.errorLines.GetCount());
        EXPECT_SJIS_EQ(c.error, importer.errorLines[1]);
    }
}

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Kd6IndexEntry EntryOf(const std::string& path, int record)
{
    Kd6File file(path);
    EXPECT_TRUE(file.Open());
    Kd6IndexEntry entry;
    EXPECT_TRUE(file.ReadEntry(record, entry));
    return entry;
}

// The byte just past the data line of a record.
long LineEnd(const std::string& path, int record)
{
    const Kd6IndexEntry entry = EntryOf(path, record);
    return entry.position + entry.capacity;
}

// The container's bytes with its index laid in lines of `lineWidth` bytes (each entry padded
// with spaces, every data line moved by the difference), under a header that gives the entry
// width `headerWidth`.
std::string WithIndexWidth(const std::string& bytes, int lineWidth, int headerWidth)
{
    Kd6Header header;
    header.count = 45;
    const long shift = static_cast<long>(header.count) * (lineWidth - header.entryWidth);
    std::string index;
    for (int n = 1; n <= header.count; ++n) {
        Kd6IndexEntry entry;
        EXPECT_TRUE(entry.Parse(bytes.substr(static_cast<size_t>(header.EntryOffset(n)), 23)));
        entry.position += shift;
        index += entry.Format() + std::string(static_cast<size_t>(lineWidth - 25), ' ') + "\r\n";
    }
    const std::string width = std::to_string(headerWidth);
    return bytes.substr(0, 75) + std::string(23 - width.size(), ' ') + width +
           bytes.substr(98, 250 - 98) + index +
           bytes.substr(static_cast<size_t>(header.IndexEnd()));
}

}  // namespace

// The sample study cut at each part of its container (the header, the index, the data lines of
// its positions) and with record counts that run past its data. What the positions read whole
// hold is kept; a link into a cut position keeps its move as a leaf and is told; a file whose
// first position cannot be read gives nothing and is refused.
TEST(JosekiImporter, DamagedFilesKeepWhatWasReadWholeAndSaySo)
{
    testsupport::TempFolder folder;
    const std::string whole = folder.Path() + "/whole.kd6";
    WriteJoseki(whole, SampleStudy());
    const std::string good = FileBytes(whole);
    const long dataStart = EntryOf(whole, 1).position;
    const long study = LineEnd(whole, 40);
    const long first = LineEnd(whole, 41);
    const long second = LineEnd(whole, 42);
    const long fifth = LineEnd(whole, 45);
    ASSERT_EQ(static_cast<long>(good.size()), fifth);
    // A damaged header is told as such, and so is a whole header before an index that the file
    // ends inside: the file opened, but nothing of it can be trusted.
    const std::string brokenHeader = "0:kd6ファイルのヘッダーが壊れています";
    const std::string cutIndex = "0:kd6ファイルの索引が途中で切れています";
    auto cut = [](std::string bytes, long size) {
        return bytes.substr(0, static_cast<size_t>(size));
    };
    auto count = [](std::string bytes, const char* text) {
        return bytes.replace(100, 23, std::string(23 - std::strlen(text), ' ') + text);
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
        bool damaged;
        int variations;
        const char* lastComment;  // of the last variation node
        std::vector<std::string> errors;
    };
    const std::string cutFirst = "1:局面を読めません（索引 41 の位置または長さが壊れています）";
    const Case cases[] = {
        {"inside the header", cut(good, 100), false, false, 0, "", {brokenHeader}},
        {"right after the header", cut(good, 250), false, false, 0, "", {cutIndex}},
        {"after an index line", cut(good, 600), false, false, 0, "", {cutIndex}},
        {"inside an index line", cut(good, 612), false, false, 0, "", {cutIndex}},
        {"inside the last index line",
         cut(good, 250 + 25 * 44 + 10),
         false,
         false,
         0,
         "",
         {cutIndex}},
        {"after the index", cut(good, dataStart), false, false, 0, "", {cutFirst}},
        {"before the first position", cut(good, study), false, false, 0, "", {cutFirst}},
        {"inside the first position",
         cut(good, (study + first) / 2),
         false,
         false,
         0,
         "",
         {cutFirst}},
        // Both candidates of position 1 lead into the cut: their moves stay as leaves.
        {"after the first position",
         cut(good, first),
         true,
         true,
         2,
         "★本手\r\n",
         {"3:局面を読めません（索引 43 の位置または長さが壊れています）",
          "2:局面を読めません（索引 42 の位置または長さが壊れています）"}},
        {"inside the third position",
         cut(good, second + 5),
         true,
         true,
         3,
         "",
         {"3:局面を読めません（索引 43 の位置または長さが壊れています）",
          "4:局面を読めません（索引 44 の位置または長さが壊れています）"}},
        {"a record count past the index", count(good, "139"), false, false, 0, "", {brokenHeader}},
        {"a huge record count", count(good, "2147483647"), false, false, 0, "", {brokenHeader}},
        {"a negative record count", count(good, "-1"), false, false, 0, "", {brokenHeader}},
        // The free index line after the last entry becomes a sixth position, which no link
        // reaches: the walk is the whole one.
        {"a record count one past the records",
         count(good, "46"),
         true,
         false,
         6,
         "★本手\r\n二の局面",
         {"3:回転リンク", "5:リンク先99がありません", "5:リンク先がありません", "4:同一局面反復"}},
        // A bad byte in the first index line costs record 1 alone, which holds no position.
        {"one line end inside the first index line",
         [&] {
             std::string bytes = good;
             bytes[255] = '\n';
             return bytes;
         }(),
         true,
         false,
         6,
         "★本手\r\n二の局面",
         {"3:回転リンク", "5:リンク先99がありません", "5:リンク先がありません", "4:同一局面反復"}},
        {"whole",
         good,
         true,
         false,
         6,
         "★本手\r\n二の局面",
         {"3:回転リンク", "5:リンク先99がありません", "5:リンク先がありません", "4:同一局面反復"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        JosekiImporter importer;
        const bool read = ImportBytes(folder, c.bytes, importer, record);
        EXPECT_EQ(c.read, read);
        EXPECT_EQ(c.damaged, importer.damaged);
        // Every file here opens as a joseki file: what cannot be read of it is damage.
        EXPECT_EQ(c.read ? JosekiImporter::Refusal::None : JosekiImporter::Refusal::Unreadable,
                  importer.refusal);
        EXPECT_EQ(c.read ? 1 : 0, record.annotations.GetCount());
        ASSERT_EQ(c.variations, record.variations.GetCount());
        if (c.variations > 0) {
            EXPECT_SJIS_EQ(c.lastComment, record.variations[c.variations].comment);
        }
        ASSERT_EQ(static_cast<int>(c.errors.size()), importer.errorLines.GetCount());
        for (int i = 1; i <= importer.errorLines.GetCount(); ++i) {
            EXPECT_SJIS_EQ(c.errors[static_cast<size_t>(i - 1)], importer.errorLines[i]);
        }
        // Nothing of the file was changed by reading it.
        EXPECT_TRUE(FileBytes(importer.path) == c.bytes);
    }
}

// The moves that lead into cut positions are those of the candidates, with their evaluations
// and texts; no position is made up behind them.
TEST(JosekiImporter, LinksIntoCutPositionsKeepTheirMoves)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/cut.kd6";
    WriteJoseki(path, SampleStudy());
    const std::string bytes = FileBytes(path).substr(0, static_cast<size_t>(LineEnd(path, 41)));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    GameRecord record;
    JosekiImporter importer;
    importer.path = path;
    importer.target = &record;
    ASSERT_TRUE(importer.Run());
    EXPECT_SJIS_EQ("はじめ", record.annotations[1].comment);
    ASSERT_EQ(2, record.variations.GetCount());
    EXPECT_EQ(Move::At(4, 3), record.variations[1].move);
    EXPECT_EQ(0, record.variations[1].key);
    EXPECT_EQ(4, record.variations[1].moveEvaluation);
    EXPECT_EQ(Move::At(3, 4), record.variations[2].move);
    EXPECT_EQ(5, record.variations[2].moveEvaluation);
    EXPECT_SJIS_EQ("★本手\r\n", record.variations[2].comment);
}

// Every prefix of a joseki file is read without a crash, a hang or a change to the file: one
// that holds position 1 whole is read, in part (damaged) until it holds every position.
TEST(JosekiImporter, EveryCutIsReadSafely)
{
    testsupport::TempFolder folder;
    const std::string whole = folder.Path() + "/whole.kd6";
    WriteJoseki(whole, SampleStudy());
    const std::string good = FileBytes(whole);
    const size_t first = static_cast<size_t>(LineEnd(whole, 41));
    const std::string path = folder.Path() + "/cut.kd6";
    // Every fifth prefix, and those at the edges that decide.
    std::vector<size_t> sizes = {first - 1, first, good.size() - 1, good.size()};
    for (size_t size = 0; size < good.size(); size += 5) {
        sizes.push_back(size);
    }
    JosekiImporter importer;
    for (size_t size : sizes) {
        const std::string bytes = good.substr(0, size);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        GameRecord record;
        importer.path = path;
        importer.target = &record;
        const bool read = importer.Run();
        EXPECT_EQ(size >= first, read) << size;
        EXPECT_EQ(read && size < good.size(), importer.damaged) << size;
        EXPECT_LE(record.variations.GetCount(), 6) << size;
        EXPECT_TRUE(FileBytes(path) == bytes) << size;
        if (HasFailure()) {
            return;
        }
    }
}

TEST(JosekiImporter, ReadsAFileTheUserMayNotChange)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/locked.kd6";
    WriteJoseki(path, SampleStudy());
    const std::string native = TextCodec::ToNativePath(path);
    ASSERT_EQ(0, chmod(native.c_str(), 0444));
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the superuser";
    }
    GameRecord record;
    JosekiImporter importer;
    Import(importer, path, record);
    EXPECT_FALSE(importer.damaged);
    EXPECT_EQ(record.variations.GetCount(), 6);
}

// A header may claim far more positions than the file holds data for: a sparse file of a few
// kilobytes on disk claims a million positions here (2 GB files claim 85 million). The walk holds
// one entry per position it converts, nothing for those only claimed.
TEST(JosekiImporter, AHugeClaimedCountReservesNothingForPositionsNotRead)
{
    testsupport::TempFolder folder;
    const std::string whole = folder.Path() + "/whole.kd6";
    WriteJoseki(whole, SampleStudy());
    const std::string good = FileBytes(whole);
    const long dataStart = EntryOf(whole, 1).position;
    const int records = 45;

    // The same records, their index entries in place, their data after an index of the claimed
    // size: the entries in between are a hole in the file.
    const int claimed = 1000000;
    Kd6Header header;
    header.count = claimed;
    const long shift = header.IndexEnd() - dataStart;
    std::string head = good.substr(0, static_cast<size_t>(header.EntryOffset(records + 1)));
    const std::string count = std::to_string(claimed);
    head.replace(100, 23, std::string(23 - count.size(), ' ') + count);
    for (int r = 1; r <= records; ++r) {
        Kd6IndexEntry entry = EntryOf(whole, r);
        entry.position += shift;
        head.replace(static_cast<size_t>(header.EntryOffset(r)), 23, entry.Format());
    }
    const std::string path = folder.Path() + "/sparse.kd6";
    {
        std::ofstream out(path, std::ios::binary);
        out << head;
        out.seekp(header.IndexEnd());
        out << good.substr(static_cast<size_t>(dataStart));
    }
    ASSERT_EQ(
        static_cast<uintmax_t>(header.IndexEnd() + static_cast<long>(good.size()) - dataStart),
        std::filesystem::file_size(path));

    GameRecord record;
    JosekiImporter importer;
    importer.path = path;
    importer.target = &record;
    ASSERT_TRUE(importer.Run());
    EXPECT_EQ(6, record.variations.GetCount());
    EXPECT_EQ(5, importer.PositionsHeld());
    // The link to position 99 now names a claimed position, whose entry lies in the hole.
    EXPECT_TRUE(importer.damaged);
    EXPECT_NE(0, importer.errorLines.Find("99:局面を読めません（索引 139 が壊れています）"));
}

// Joseki files whose entries name lines that are not their positions' own: a header width the
// index lines contradict, larger or smaller than theirs, an entry that names another position's
// line, a line shifted by a byte put in or taken out. Each position is read from its own line,
// through the width the index lines bear out, or is named in the error lines as damaged, its
// move kept as a leaf: no position is ever read from another's line.
TEST(JosekiImporter, APositionIsReadFromItsOwnLineOrNamedAsDamaged)
{
    testsupport::TempFolder folder;
    const std::string whole = folder.Path() + "/whole.kd6";
    WriteJoseki(whole, SampleStudy());
    const std::string good = FileBytes(whole);
    const size_t third = static_cast<size_t>(EntryOf(whole, 43).position);
    const std::vector<std::string> walked = {"3:回転リンク", "5:リンク先99がありません",
                                             "5:リンク先がありません", "4:同一局面反復"};
    // Position n's line no longer ends where its entry says.
    auto shifted = [](int n) {
        return std::to_string(n) + ":局面を読めません（索引 " + std::to_string(40 + n) +
               " の位置または長さがデータ行と合っていません）";
    };
    const std::vector<std::string> all = {"三", "五", "", "", "四", "★本手\r\n二の局面"};
    struct Case {
        const char* what;
        std::string bytes;
        bool damaged;
        // The comments of the variation nodes, after the start's: position 3's move leads to a
        // leaf where position 3 cannot be read, and the walk goes on from position 2.
        std::vector<std::string> comments;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"whole", good, false, all, walked},
        {"whole, index lines of 50 as the header says", WithIndexWidth(good, 50, 50), false, all,
         walked},
        {"a header width of 50 over index lines of 25", WithIndexWidth(good, 25, 50), false, all,
         walked},
        {"a header width of 25 over index lines of 50", WithIndexWidth(good, 50, 25), false, all,
         walked},
        // Position 3 would be read as position 5: its candidates, comment and links.
        {"position 3's entry names position 5's line",
         std::string(good).replace(250 + 25 * 42, 23, good.substr(250 + 25 * 44, 23)),
         true,
         {"", "★本手\r\n二の局面", "四"},
         {"3:局面を読めません（索引 43 がレコード 45 の行を指しています）"}},
        {"a byte put into position 3's line",
         std::string(good).insert(third + 10, "x"),
         true,
         {"", "★本手\r\n二の局面", ""},
         {shifted(3), shifted(4)}},
        {"a byte taken out of position 3's line",
         std::string(good).erase(third + 10, 1),
         true,
         {"", "★本手\r\n二の局面", ""},
         {shifted(3), shifted(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        JosekiImporter importer;
        const bool read = ImportBytes(folder, c.bytes, importer, record);
        EXPECT_TRUE(read);
        EXPECT_EQ(c.damaged, importer.damaged);
        std::vector<std::string> comments;
        for (int i = 1; i <= record.annotations.GetCount(); ++i) {
            comments.push_back(record.annotations[i].comment);
        }
        for (int i = 1; i <= record.variations.GetCount(); ++i) {
            comments.push_back(record.variations[i].comment);
        }
        std::vector<std::string> expected = {"はじめ"};
        expected.insert(expected.end(), c.comments.begin(), c.comments.end());
        EXPECT_SJIS_EQ(testsupport::OnePerLine(expected), testsupport::OnePerLine(comments));
        std::vector<std::string> errors;
        for (int i = 1; i <= importer.errorLines.GetCount(); ++i) {
            errors.push_back(importer.errorLines[i]);
        }
        EXPECT_SJIS_EQ(testsupport::OnePerLine(c.errors), testsupport::OnePerLine(errors));
        EXPECT_TRUE(FileBytes(importer.path) == c.bytes);
    }
}

namespace {

// A study of four positions as the joseki files hold them, each with its number: position 1
// leads to 2 (at 3-3) and to 3 (at 5-5), 2 to 4. Position 3 is a leaf that holds a stone, its
// number, its turn and its note (an evaluation and a comment), in four fields.
std::vector<std::string> FourPositions()
{
    std::vector<std::string> texts;
    for (int n = 1; n <= 4; ++n) {
        Position position;
        position.links.number = n;
        position.note.comment = "局面" + std::to_string(n);
        auto lead = [&](int x, int y, int target) {
            CellAnnotation& candidate = position.points.CellAtXY(x, y).annotation;
            candidate.type = 1;
            candidate.a = TextLabel{40, "手" + std::to_string(target)};
            candidate.link.target = target;
        };
        if (n == 1) {
            lead(3, 3, 2);
            lead(5, 5, 3);
        } else if (n == 2) {
            lead(4, 4, 4);
        } else if (n == 3) {
            position.points.CellAtXY(2, 2).info.stone = 2;
            position.turn = 2;
            position.note.comment = "局面3：一線のハネ（失敗）";
            position.note.evaluation = 6290;
        }
        texts.push_back(position.Save(false));
    }
    return texts;
}

void WritePositions(const std::string& path, const std::vector<std::string>& header,
                    const std::vector<std::string>& positions)
{
    Kd6File file(path);
    ASSERT_TRUE(file.Create(Kd6Reader::kFirstPosition + static_cast<int>(positions.size()), false));
    ASSERT_TRUE(file.Open());
    for (size_t i = 0; i < header.size(); ++i) {
        ASSERT_TRUE(file.Write(11 + static_cast<int>(i), header[i]));
    }
    for (size_t n = 1; n <= positions.size(); ++n) {
        ASSERT_TRUE(file.Write(40 + static_cast<int>(n), positions[n - 1]));
    }
    ASSERT_TRUE(file.Close());
}

// The records 11 to 14 a study's header holds.
std::vector<std::string> StudyHeader()
{
    GameRecord record;
    record.header.dataKind = 62;
    record.game.title = "定石";
    record.game.black.name = "黒";
    record.problem.Edit().note = "問題";
    record.classification.Edit().corner = true;
    return {record.header.Save(), record.game.Save(), record.problem.Save(),
            record.classification.Save()};
}

}  // namespace

// A position whose text is damaged inside (a byte changed in a field's type, key, length or
// value, in its first, a middle or its last field, or in a record nested in one) is read as far
// as it reads and named with its number and what was kept; every other position is read whole.
// A header record damaged inside is named too. The file is read whole otherwise: nothing of
// the walk changes.
TEST(JosekiImporter, ATextDamagedInsideIsNamedAndKeptAsFarAsItReads)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/study.kd6";
    const std::vector<std::string> whole = FourPositions();
    const std::vector<std::string> header = StudyHeader();
    WritePositions(path, header, whole);
    GameRecord wholeRecord;
    JosekiImporter importer;
    Import(importer, path, wholeRecord);
    ASSERT_FALSE(importer.damaged);
    ASSERT_EQ(0, importer.errorLines.GetCount());
    ASSERT_EQ(3, wholeRecord.variations.GetCount());
    // The node made for position 3: the last, as the candidates are followed from the last.
    const int third = 1;
    ASSERT_SJIS_EQ("★手3\r\n局面3：一線のハネ（失敗）", wholeRecord.variations[third].comment);

    struct Place {
        const char* what;
        std::string keys;
        // A text kept as it stands, whatever bytes it holds: a changed byte of it loses
        // nothing, and is not told.
        bool plainValue = false;
    };
    const Place places[] = {
        {"its first field (the board)", "h"},
        {"a middle field (its links)", "d"},
        {"its last field (the note)", "k"},
        {"the stone's cell (a point, then the cell's record)", "h_"},
        {"the note's evaluation", "kh"},
        {"the note's comment", "kk", true},
    };
    for (const Place& place : places) {
        const auto damages = taggeddamage::FieldDamages(whole[2], place.keys, !place.plainValue);
        for (const taggeddamage::Damage& damage : damages) {
            SCOPED_TRACE(testing::Message() << place.what << ", " << damage.what);
            std::vector<std::string> texts = whole;
            texts[2] = damage.text;
            WritePositions(path, header, texts);
            GameRecord record;
            Import(importer, path, record);
            EXPECT_TRUE(importer.damaged);
            ASSERT_EQ(1, importer.errorLines.GetCount());
            EXPECT_SJIS_EQ("3:局面の記録の途中が壊れています（読めたところまで取り込みました）",
                           importer.errorLines[1]);
            EXPECT_SJIS_EQ("局面 3 の記録の途中が壊れています。読めたところまで取り込みました",
                           importer.DamageText());
            ASSERT_EQ(3, record.variations.GetCount());
            EXPECT_TRUE(wholeRecord.annotations[1].Equals(record.annotations[1]));
            for (int i = 1; i <= 3; ++i) {
                if (i != third) {
                    EXPECT_TRUE(wholeRecord.variations[i].Equals(record.variations[i])) << i;
                }
            }
            // Position 3 holds what a reader reads of its damaged text.
            Position read;
            read.Load(damage.text, false);
            EXPECT_EQ(read.note.evaluation, record.variations[third].positionEvaluation);
            EXPECT_SJIS_EQ("★手3\r\n" + read.note.comment, record.variations[third].comment);
        }
    }

    // The header's records: what was damaged is named, the walk is the whole one.
    for (size_t r = 0; r < header.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "header record " << 11 + r);
        std::vector<std::string> damagedHeader = header;
        damagedHeader[r][0] = '#';
        WritePositions(path, damagedHeader, whole);
        GameRecord record;
        Import(importer, path, record);
        EXPECT_TRUE(importer.damaged);
        const std::string number = std::to_string(11 + r);
        ASSERT_EQ(1, importer.errorLines.GetCount());
        EXPECT_SJIS_EQ("0:見出しの記録 " + number + " の途中が壊れています",
                       importer.errorLines[1]);
        EXPECT_SJIS_EQ("見出しの記録 " + number + " の途中が壊れています", importer.DamageText());
        EXPECT_EQ(wholeRecord.variations.GetCount(), record.variations.GetCount());
    }
}
