#include <cstdio>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/Kd6File.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

const std::string kCrLf = "\r\n";

// The ten header lines of a container of `count` records, as a writer makes them.
std::string HeaderBytes(int count)
{
    std::string header = "kd6" + std::string(20, ' ') + kCrLf;
    for (int value : {25, 10, 25, count}) {
        char field[32];
        std::snprintf(field, sizeof field, "%23d", value);
        header += field + kCrLf;
    }
    for (int i = 0; i < 5; ++i) {
        header += std::string(23, ' ') + kCrLf;
    }
    return header;
}

std::string FreeLine(int spaces)
{
    return std::string(spaces, ' ') + kCrLf;
}

class Kd6FileTest : public ::testing::Test {
protected:
    // A new container with the given records appended one by one, closed again.
    void Make(int count, std::initializer_list<std::string> records)
    {
        Kd6File file(path);
        ASSERT_TRUE(file.Create(count, false));
        ASSERT_TRUE(file.Open());
        for (const std::string& record : records) {
            ASSERT_TRUE(file.Append(record));
        }
        ASSERT_TRUE(file.Close());
    }

    testsupport::TempFolder folder;
    std::string path = folder.Path() + "/test.kd6";
};

TEST_F(Kd6FileTest, NewEmptyContainerIs275Bytes)
{
    Make(0, {});
    EXPECT_EQ(HeaderBytes(0) + FreeLine(23), ReadBytes(path));
    EXPECT_EQ("", ReadBytes(path + ".new"));  // nothing left beside it
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(0, file.GetCount());
    EXPECT_EQ("", file.Read(1));
}

TEST_F(Kd6FileTest, FirstAppendTakesTheFreeIndexLine)
{
    Make(0, {"ab"});
    EXPECT_EQ(HeaderBytes(1) + "1 0000000275 0000700007" + kCrLf + "1,0ab" + kCrLf,
              ReadBytes(path));
}

TEST_F(Kd6FileTest, GrowingTheIndexMovesDataLinesToTheEnd)
{
    // Record 1 is met and moved four times (275, 282, 289, 296, 303) before 28 bytes are free;
    // entry 2 then takes 25 of them and a free line of one space stays at 300.
    Make(0, {"ab", "cd"});
    EXPECT_EQ(HeaderBytes(2) + "1 0000000303 0000700007" + kCrLf + "1 0000000310 0000700007" +
                  kCrLf + FreeLine(1) + "1,0ab" + kCrLf + "2,0cd" + kCrLf,
              ReadBytes(path));

    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Append("ef"));  // the one-space line and record 1 make room for entry 3
    EXPECT_EQ("ab", file.Read(1));
    EXPECT_EQ("cd", file.Read(2));
    EXPECT_EQ("ef", file.Read(3));
}

TEST_F(Kd6FileTest, FreeIndexLinesLeaveDataLinesInPlace)
{
    Make(2, {"ab", "cd"});
    EXPECT_EQ(HeaderBytes(2) + "1 0000000325 0000700007" + kCrLf + "1 0000000332 0000700007" +
                  kCrLf + FreeLine(23) + "1,0ab" + kCrLf + "2,0cd" + kCrLf,
              ReadBytes(path));
}

TEST_F(Kd6FileTest, RewritesInPlaceOrMovesToTheEnd)
{
    Make(0, {"abc"});
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(1, "a"));  // shorter: padded to the old capacity
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(HeaderBytes(1) + "1 0000000275 0000600008" + kCrLf + "1,0a  " + kCrLf,
              ReadBytes(path));

    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(1, "abcdef"));  // longer: the old place becomes spaces
    EXPECT_EQ("abcdef", file.Read(1));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(
        HeaderBytes(1) + "1 0000000283 0001100011" + kCrLf + FreeLine(6) + "1,0abcdef" + kCrLf,
        ReadBytes(path));
}

TEST_F(Kd6FileTest, WritingPastTheEndFillsWithEmptyRecords)
{
    Make(0, {"r1", "r2"});
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(5, "five"));
    ASSERT_TRUE(file.Write(0, "six"));
    EXPECT_EQ(6, file.GetCount());
    const char* expected[] = {"", "r1", "r2", "", "", "five", "six", ""};
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(expected[n], file.Read(n));
    }
    ASSERT_TRUE(file.Close());
    std::string bytes = ReadBytes(path);
    EXPECT_NE(std::string::npos, bytes.find(kCrLf + "3,0" + kCrLf));
    EXPECT_NE(std::string::npos, bytes.find(kCrLf + "4,0" + kCrLf));
}

TEST_F(Kd6FileTest, RecordTextsComeBackUnchanged)
{
    const std::string texts[] = {"line\r\nbreak ~ and ~j", "表~ソ×", "", "~1~~"};
    Kd6File file(path);
    ASSERT_TRUE(file.Create(0, false));
    ASSERT_TRUE(file.Open());
    for (const std::string& text : texts) {
        ASSERT_TRUE(file.Append(text));
    }
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Open());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_SJIS_EQ(texts[n - 1], file.Read(n));
    }
}

TEST_F(Kd6FileTest, LoneLineBreaksCannotShiftTheOffsets)
{
    Kd6File file(path);
    ASSERT_TRUE(file.Create(0, false));
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Append("a\nb\rc"));
    ASSERT_TRUE(file.Append("next"));
    EXPECT_EQ("a\r\nb\r\nc", file.Read(1));  // each lone break is read back as CR LF
    ASSERT_TRUE(file.Write(1, "x\n"));
    ASSERT_TRUE(file.Append("last"));
    EXPECT_EQ("x\r\n", file.Read(1));
    EXPECT_EQ("next", file.Read(2));
    EXPECT_EQ("last", file.Read(3));
    ASSERT_TRUE(file.Close());
    // Every data line is one line on disk.
    std::string bytes = ReadBytes(path);
    EXPECT_NE(std::string::npos, bytes.find("1,0x~j" + kCrLf));
}

TEST_F(Kd6FileTest, HeaderIsWrittenWhenClosedOnlyByTheDestructor)
{
    Make(0, {});
    {
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Append("kept"));
    }
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(1, file.GetCount());
    EXPECT_EQ("kept", file.Read(1));
}

// The four number fields of a header, each the given text right-aligned in its line.
std::string HeaderWithFields(const std::string& field)
{
    std::string header = HeaderBytes(0);
    for (int line = 1; line <= 4; ++line) {
        header.replace(static_cast<size_t>(25 * line), 23,
                       std::string(23 - field.size(), ' ') + field);
    }
    return header;
}

TEST_F(Kd6FileTest, RefusesFilesThatAreNotContainers)
{
    using Fault = Kd6File::OpenFault;
    struct Case {
        const char* what;
        std::string bytes;
        Fault fault = Fault::DamagedHeader;
    };
    const Case cases[] = {
        {"empty", "", Fault::NotKd6},
        {"other signature", "kd5" + HeaderBytes(0).substr(3) + FreeLine(23), Fault::NotKd6},
        {"count past the end", HeaderBytes(9) + FreeLine(23)},
        // A whole header whose index the file ends inside is told apart from a wrong count.
        {"an index cut inside an entry",
         HeaderBytes(3) + "1 0000000325 0000700007" + kCrLf + "1 00000", Fault::CutIndex},
        {"an index cut right after the header", HeaderBytes(2), Fault::CutIndex},
        // Read as the int limits, whose products would overflow a 64-bit size of the index.
        {"every field far below the int range", HeaderWithFields("-3331333333") + FreeLine(23)},
        {"every field at the int limit", HeaderWithFields("2147483647") + FreeLine(23)},
        {"every field far above the int range", HeaderWithFields("33313333333") + FreeLine(23)},
        {"negative count", HeaderBytes(-3) + FreeLine(23)},
        {"entries too narrow", HeaderBytes(0).replace(75, 23, std::string(21, ' ') + "10")},
        // No index line can bear out a huge entry width: one append would write lines of
        // 2147483647 bytes.
        {"entry width nothing bears out",
         HeaderBytes(0).replace(75, 23, "             2147483647") + FreeLine(23)},
        {"entry width of no line",
         HeaderBytes(0).replace(75, 23, std::string(21, ' ') + "30") + FreeLine(23)},
        {"entry width of an index line that ends elsewhere",
         HeaderBytes(1).replace(75, 23, std::string(21, ' ') + "30") + "1 0000000275 0000700007" +
             kCrLf + "1,0ab" + kCrLf},
        {"no index line and another width",
         HeaderBytes(0).replace(75, 23, std::string(21, ' ') + "26")},
        {"line width of no line",
         HeaderBytes(0).replace(25, 23, std::string(21, ' ') + "27") + FreeLine(23)},
        {"line ends that are LF only",
         [] {
             std::string bytes = HeaderBytes(0) + FreeLine(23);
             for (size_t at; (at = bytes.find(kCrLf)) != std::string::npos;) {
                 bytes.replace(at, 2, "\n");
             }
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        Kd6File file(path);
        EXPECT_FALSE(file.Open());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(0, file.GetCount());
        EXPECT_EQ(c.fault, file.GetOpenFault());
        EXPECT_NE("", file.GetLastError());
    }
    Kd6File missing(folder.Path() + "/missing.kd6");
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(Fault::NotOpened, missing.GetOpenFault());
    Kd6File blank("  ");
    EXPECT_FALSE(blank.Open());
    EXPECT_EQ(Fault::NotOpened, blank.GetOpenFault());
    EXPECT_FALSE(blank.Create(0, false));
    Kd6File nowhere(folder.Path() + "/no/test.kd6");
    EXPECT_FALSE(nowhere.Create(0, false));
    EXPECT_NE("", nowhere.GetLastError());
}

TEST_F(Kd6FileTest, DamagedEntriesAreReportedNotRead)
{
    const std::string data = "1,0ab" + kCrLf;
    struct Case {
        const char* what;
        std::string entry;
    };
    const Case cases[] = {
        {"length below 2", "1 0000000275 0000100007"},
        {"position past the end", "1 0000009999 0000700007"},
        {"position inside the header", "1 0000000003 0000700007"},
        {"letters in the entry", "1 00000002x5 0000700007"},
        {"negative length", "1 0000000275 -000100007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, HeaderBytes(1) + c.entry + kCrLf + data);
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        EXPECT_EQ("", file.Read(1));
        EXPECT_NE("", file.GetLastError());
        EXPECT_FALSE(file.Write(1, "new"));
        file.Close();
        EXPECT_EQ(HeaderBytes(1) + c.entry + kCrLf + data, ReadBytes(path));
    }
}

// An entry whose line would lie on the header or the index is refused for writing as for
// reading: a write there would overwrite entries (the record's own or others'), so that later
// reads and writes of those records fail. The file stays as it was and the other records read.
TEST_F(Kd6FileTest, WritesNeverLandOnTheHeaderOrTheIndex)
{
    Make(3, {"ab", "cd", "ef"});
    // Entries at 250, 275 and 300, a free index line at 325, the index ends at 325.
    const std::string whole = ReadBytes(path);
    ASSERT_EQ("1 0000000357 0000700007", whole.substr(275, 23));
    struct Case {
        const char* what;
        long position;
    };
    const Case cases[] = {
        {"inside the header", 100},     {"on index line 1", 250},
        {"inside index line 1", 262},   {"on its own entry", 275},
        {"on the entry after it", 300}, {"across the end of the index", 322},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kd6IndexEntry entry;
        entry.used = true;
        entry.position = c.position;
        entry.length = 7;
        entry.capacity = 30;
        std::string bytes = whole;
        bytes.replace(275, 23, entry.Format());
        WriteBytes(path, bytes);
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        EXPECT_FALSE(file.Write(2, "x"));
        EXPECT_SJIS_EQ("索引 2 の位置または長さが壊れています", file.GetLastError());
        EXPECT_FALSE(file.Write(2, std::string(40, 'y')));  // a line that would move
        EXPECT_EQ("", file.Read(2));
        EXPECT_EQ("ab", file.Read(1));
        EXPECT_EQ("ef", file.Read(3));
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(bytes, ReadBytes(path));
    }
    // A line in the free index line after the last entry lies outside the index: it is read.
    std::string free = whole;
    free.replace(325, 23, "2,0gh" + std::string(18, ' '));
    free.replace(275, 23, "1 0000000325 0000700025");
    WriteBytes(path, free);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("gh", file.Read(2));
    EXPECT_TRUE(file.Write(2, "ij"));
    EXPECT_EQ("ij", file.Read(2));
    EXPECT_EQ("ab", file.Read(1));
}

// A record that cannot be read is told apart from an empty one, each time it is read.
TEST_F(Kd6FileTest, TryReadTellsAnUnreadableRecordFromAnEmptyOne)
{
    Make(0, {"ab", ""});
    const std::string whole = ReadBytes(path);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    std::string text = "old";
    EXPECT_TRUE(file.TryRead(2, text));
    EXPECT_EQ("", text);
    EXPECT_TRUE(file.TryRead(1, text));
    EXPECT_EQ("ab", text);
    EXPECT_FALSE(file.TryRead(3, text));
    EXPECT_EQ("", text);
    file.Close();
    WriteBytes(path, whole.substr(0, whole.size() - 3));  // cut inside record 2's line
    ASSERT_TRUE(file.Open());
    EXPECT_FALSE(file.TryRead(2, text));
    EXPECT_NE("", file.GetLastError());
    EXPECT_TRUE(file.TryRead(1, text));
    EXPECT_FALSE(file.TryRead(2, text));
}

// A growth that meets a line it cannot account for is refused before anything is written.
TEST_F(Kd6FileTest, DamagedIndexStopsItsGrowth)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        // Record 1's line is elsewhere than where the walk meets a line numbered 1.
        {"a line numbered as a record that points elsewhere",
         HeaderBytes(1) + "1 0000000282 0000700007" + kCrLf + "1,0ab" + kCrLf + "1,0cd" + kCrLf,
         "位置エラーcx!=fp index拡大失敗"},
        {"an entry pointing inside the line",
         HeaderBytes(1) + "1 0000000277 0000500005" + kCrLf + "1,0ab" + kCrLf,
         "位置エラーcx!=fp index拡大失敗"},
        {"a capacity that is not the line's",
         HeaderBytes(1) + "1 0000000275 0000700009" + kCrLf + "1,0ab" + kCrLf + FreeLine(0),
         "位置エラーcl!=sd index拡大失敗"},
        {"a line numbered as a record whose entry is damaged",
         HeaderBytes(1) + "1 00000x0282 0000700007" + kCrLf + "1,0ab" + kCrLf,
         "索引 1 が壊れています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        EXPECT_FALSE(file.Append("cd"));
        EXPECT_SJIS_EQ(c.reason, file.GetLastError());
        EXPECT_EQ(1, file.GetCount());
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(c.bytes, ReadBytes(path));
    }
}

// A line after the index: its text, its line end, and the record whose entry points at it
// (0: none). The entry is as a writer makes it: the text and two bytes of line end.
struct DataLine {
    std::string text;
    int record = 0;
    std::string end = kCrLf;
};

// An entry no line names: record `record` at `offset` bytes after the start of line `line`
// (the number of lines: the end of the file), its text five bytes long.
struct StrayEntry {
    int record;
    size_t line;
    long offset = 0;
};

// A container of records 1..count whose index is followed by the lines, without a free line.
std::string Container(int count, const std::vector<DataLine>& lines,
                      const std::vector<StrayEntry>& strays = {})
{
    std::vector<long> starts{250L + 25L * count};
    std::vector<Kd6IndexEntry> entries(static_cast<size_t>(count) + 1);
    std::string data;
    for (const DataLine& line : lines) {
        Kd6IndexEntry& entry = entries[static_cast<size_t>(line.record)];
        entry.used = true;
        entry.position = starts.back();
        entry.length = entry.capacity = static_cast<int>(line.text.size()) + 2;
        data += line.text + line.end;
        starts.push_back(starts.back() + static_cast<long>((line.text + line.end).size()));
    }
    for (const StrayEntry& stray : strays) {
        Kd6IndexEntry& entry = entries[static_cast<size_t>(stray.record)];
        entry.used = true;
        entry.position = starts[stray.line] + stray.offset;
        entry.length = entry.capacity = 7;
    }
    std::string index;
    for (int n = 1; n <= count; ++n) {
        index += entries[static_cast<size_t>(n)].Format() + kCrLf;
    }
    return HeaderBytes(count) + index + data;
}

// The texts of the records that read.
std::map<int, std::string> ReadableRecords(const std::string& path)
{
    std::map<int, std::string> texts;
    Kd6File file(path);
    EXPECT_TRUE(file.Open());
    for (int n = 1; n <= file.GetCount(); ++n) {
        std::string text;
        if (file.TryRead(n, text)) {
            texts[n] = text;
        }
    }
    return texts;
}

// One change through a container of its own: done, and every record that read before reads
// the same after (the changed one its new text); or refused with its reason, the file as it
// was. Record 0 appends; `done` tells which of the two it was.
void ExpectSafeChange(const std::string& path, int record, const std::string& text,
                      bool* done = nullptr)
{
    SCOPED_TRACE(testing::Message() << "record " << record << ", text " << text);
    const std::string before = ReadBytes(path);
    std::map<int, std::string> expected = ReadableRecords(path);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    const int changed = record == 0 ? file.GetCount() + 1 : record;
    const bool changedIt = record == 0 ? file.Append(text) : file.Write(record, text);
    const std::string reason = file.GetLastError();
    ASSERT_TRUE(file.Close());
    if (done != nullptr) {
        *done = changedIt;
    }
    if (!changedIt) {
        EXPECT_NE("", reason);
        EXPECT_EQ(before, ReadBytes(path));
        return;
    }
    expected[changed] = text;
    const std::map<int, std::string> after = ReadableRecords(path);
    for (const auto& [n, was] : expected) {
        SCOPED_TRACE(n);
        ASSERT_EQ(1u, after.count(n));
        EXPECT_EQ(was, after.at(n));
    }
}

// Containers damaged so that a change used to take a data line for free, read a line one byte
// late or merge two lines, or write through an entry onto the line of another record. Each is
// appended to, then every record is rewritten shorter and longer, one change after the other.
TEST_F(Kd6FileTest, ChangesNeverOverwriteTheLineOfARecordThatReads)
{
    const std::string spaces(23, ' ');
    struct Case {
        const char* what;
        int count;
        std::vector<DataLine> lines;
        std::vector<StrayEntry> strays;
        bool grows;  // whether the index can grow without touching a line it cannot account for
    };
    const Case cases[] = {
        {"a whole container", 2, {{"1,0ab", 1}, {"2,0cd", 2}}, {}, true},
        {"a data line numbered 0", 2, {{"0,0ab", 1}, {"2,0cd", 2}}, {}, true},
        {"a data line not numbered", 2, {{"x,0ab", 1}, {"2,0cd", 2}}, {}, true},
        {"a free last line without line end",
         2,
         {{"1,0ab", 1}, {"2,0cd", 2}, {"    ", 0, ""}},
         {},
         true},
        {"a record's last line without line end", 2, {{"1,0ab", 1}, {"2,0cd", 2, ""}}, {}, true},
        {"an LF-only free line after the index",
         2,
         {{spaces, 0, "\n"}, {"1,0ab", 1}, {"2,0cd", 2}},
         {},
         true},
        {"an LF-only data line", 2, {{"1,0ab", 1, "\n"}, {"2,0cd", 2}}, {}, true},
        {"an entry at the file's end", 3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 2}}, false},
        {"an entry past the file's end", 3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 2, 40}}, false},
        {"two entries on one line", 3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 0}}, false},
        {"an entry inside another record's line",
         3,
         {{"1,0ab", 1}, {"2,0cdefgh", 2}, {spaces, 0}},
         {{3, 1, 2}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, Container(c.count, c.lines, c.strays));
        bool grew = false;
        ExpectSafeChange(path, 0, "ef", &grew);
        EXPECT_EQ(c.grows, grew);
        for (int n = 1; n <= c.count + 2; ++n) {
            ExpectSafeChange(path, n, "w");
            ExpectSafeChange(path, n, "a text too long for any line it had");
        }
        ExpectSafeChange(path, 0, "gh");
    }
}

// The refusals that matter most, with their reasons.
TEST_F(Kd6FileTest, RefusedChangesSayWhy)
{
    struct Case {
        const char* what;
        std::string bytes;
        int record;  // 0: append
        const char* reason;
    };
    const Case cases[] = {
        {"an append while an entry points past the end",
         Container(3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 2}}), 0,
         "索引 3 がファイルの終わりより先を指しています"},
        {"a move while an entry points past the end",
         Container(3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 2, 9}}), 1,
         "索引 3 がファイルの終わりより先を指しています"},
        {"a write onto a line that another entry shares",
         Container(3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 0}}), 1,
         "索引 1 の行がレコード 3 のデータに重なっています"},
        {"a write onto the line of another record",
         Container(3, {{"1,0ab", 1}, {"2,0cdefgh", 2}, {"    ", 0}}, {{3, 1, 2}}), 3,
         "索引 3 の行がレコード 2 のデータに重なっています"},
        {"an append through two entries on one line",
         Container(3, {{"1,0ab", 1}, {"2,0cd", 2}}, {{3, 0}}), 0, "位置エラーcx!=fp index拡大失敗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        const std::string text = c.record == 3 ? "w" : "a text too long for any line";
        EXPECT_FALSE(c.record == 0 ? file.Append(text) : file.Write(c.record, text));
        EXPECT_SJIS_EQ(c.reason, file.GetLastError());
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(c.bytes, ReadBytes(path));
    }
    Kd6File closed(path);
    EXPECT_FALSE(closed.Append("x"));
    EXPECT_SJIS_EQ("ファイルが開いていません", closed.GetLastError());
    ASSERT_TRUE(closed.Open());
    EXPECT_FALSE(closed.Write(-1, "x"));
    EXPECT_SJIS_EQ("レコード -1 には書けません", closed.GetLastError());
}

TEST_F(Kd6FileTest, RecordsTooLongForTheIndexAreRefused)
{
    // An entry holds a line's length in five digits: a longer line would break the index.
    Make(0, {"ab"});
    const std::string before = ReadBytes(path);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_FALSE(file.Append(std::string(99995, 'x')));
    EXPECT_FALSE(file.Write(1, std::string(99995, 'x')));
    EXPECT_NE("", file.GetLastError());
    EXPECT_TRUE(file.Append(std::string(99990, 'x')));  // 99,995 bytes on disk still fit
    EXPECT_EQ(99990u, file.Read(2).size());
    EXPECT_EQ("ab", file.Read(1));
}

TEST_F(Kd6FileTest, DamagedOrCutFilesNeverCrashOrHang)
{
    Make(0, {"one", "two~", "three\r\n3", "", "five", "six", "seven", "eight"});
    const std::string good = ReadBytes(path);
    auto exercise = [&](const std::string& bytes) {
        WriteBytes(path, bytes);
        Kd6File file(path);
        if (!file.Open()) {
            return;
        }
        for (int n = 0; n <= file.GetCount() + 1; ++n) {
            file.Read(n);
        }
        file.Write(2, "rewritten and longer than before");
        file.Append("appended");
        file.Write(file.GetCount() + 2, "past the end");
        EXPECT_TRUE(file.GetCount() >= 0);
        file.Close();
        // Every write adds its record and the index room the format needs, nothing more.
        EXPECT_LE(ReadBytes(path).size(), bytes.size() + 2048);
    };
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        SCOPED_TRACE(cut);
        exercise(good.substr(0, cut));
    }
    unsigned seed = 5;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = good;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            size_t at = (seed >> 8) % bytes.size();
            const char noise[] = {'0', '9', ' ', '-', '\n', '\r', ',', 'x', '1'};
            bytes[at] = noise[(seed >> 4) % sizeof noise];
        }
        exercise(bytes);
    }
}

TEST_F(Kd6FileTest, ScrambledRecordsAreReportedAsUnreadable)
{
    WriteBytes(path, HeaderBytes(1) + "1 0000000275 0001000010" + kCrLf + "1,2kyabc" + kCrLf);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("", file.Read(1));
    EXPECT_NE("", file.GetLastError());
}

}  // namespace
