#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "FileTestHelpers.h"
#include "foundation/files/kinds/Kd6File.h"
#include "support/TestSupport.h"

namespace {

using filetest::FileSizeLimit;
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

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A container of two records written with index lines of 25 bytes, whose header says 50: read
// so, entry 2 would be a free line, and an append would write entry 1 across entry 2.
const std::string kEntryWidth50 = HeaderBytes(2).replace(75, 23, std::string(21, ' ') + "50") +
                                  "1 0000000350 0000700007" + kCrLf + "1 0000000357 0000700007" +
                                  kCrLf + FreeLine(23) + FreeLine(23) + "1,0ab" + kCrLf + "2,0cd" +
                                  kCrLf;

// An index entry that no parse accepts: the record it stands for cannot be read.
const std::string kDamagedEntry = "1 00000002x5 0000700007" + kCrLf;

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
        {"line width of no line",
         HeaderBytes(0).replace(25, 23, std::string(21, ' ') + "27") + FreeLine(23)},
        // A line width that a later line end happens to bear out, but not the lines it
        // describes: the header's fields would be written across two lines.
        {"a line width of 50 over header lines of 25",
         HeaderBytes(0).replace(25, 23, std::string(21, ' ') + "50") + Repeated(FreeLine(23), 11)},
        {"an entry width far beyond any index line a writer makes",
         HeaderBytes(0).replace(75, 23, std::string(19, ' ') + "5000") + FreeLine(4998)},
        // A field that holds more than its number says nothing, rather than a count taken from
        // its first digit or a NUL read as 0.
        {"a NUL before the count", HeaderBytes(1).replace(100, 1, 1, '\0') + kDamagedEntry},
        {"a stray digit before the count", HeaderBytes(1).replace(100, 1, "7") + kDamagedEntry},
        {"a line end inside the count", HeaderBytes(103).replace(121, 1, "\n") + kDamagedEntry},
        // One digit made "11" of "10": the header would take in the first entry, and every
        // record would read the entry of the next.
        {"header lines that take in the first entry",
         HeaderBytes(2).replace(72, 1, "1") + "1 0000000325 0000700007" + kCrLf +
             "1 0000000332 0000700007" + kCrLf + FreeLine(23) + "1,0ab" + kCrLf + "2,0cd" + kCrLf},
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
                      bool* done = nullptr, std::string* why = nullptr)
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
    if (why != nullptr) {
        *why = reason;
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

// Containers whose changes once went wrong without a word: a walk that ran out of lines left a
// lone LF at the old end, written as CR LF so that the new line landed one byte after its entry
// ("appended,tex"); widths that only a later line end bore out had Close write the header back
// across its lines; a claim the file cannot hold had a change read the whole claimed index.
// Each is appended to, then every record is rewritten shorter and longer and a record past the
// end is written: each change reads back whole and leaves every other record as it read, or is
// refused with its reason and leaves the file as it was.
TEST_F(Kd6FileTest, ChangesReadBackWholeOrLeaveTheFileAsItWas)
{
    enum class Expect { Appends, RefusesChanges, RefusedAtOpen };
    struct Case {
        const char* what;
        std::string bytes;
        Expect expect;
        const char* reason = "";  // of a refused append, when it matters
    };
    const Case cases[] = {
        {"26 free bytes after the index, one line", HeaderBytes(1) + kDamagedEntry + FreeLine(24),
         Expect::Appends},
        {"26 free bytes in two lines", HeaderBytes(1) + kDamagedEntry + FreeLine(10) + FreeLine(12),
         Expect::Appends},
        {"26 free bytes ending in a lone LF",
         HeaderBytes(1) + kDamagedEntry + std::string(25, ' ') + "\n", Expect::Appends},
        {"26 free bytes without a line end", HeaderBytes(1) + kDamagedEntry + std::string(26, ' '),
         Expect::Appends},
        {"25 free bytes", HeaderBytes(1) + kDamagedEntry + FreeLine(23), Expect::Appends},
        {"27 free bytes", HeaderBytes(1) + kDamagedEntry + FreeLine(25), Expect::Appends},
        {"the first entry's free line and a lone LF", HeaderBytes(0) + FreeLine(23) + "\n",
         Expect::Appends},
        {"no index line yet", HeaderBytes(0), Expect::Appends},
        {"a record the walk meets again past the end",
         HeaderBytes(1) + "1 0000000275 0000700007" + kCrLf + "1,0ab" + kCrLf, Expect::Appends},
        {"a count the file cannot hold",
         HeaderBytes(30) + "1 0000001000 0000700007" + kCrLf + Repeated(kDamagedEntry, 29) +
             "1,0ab" + kCrLf,
         Expect::RefusesChanges, "kd6ファイルのレコード数がファイルの長さを超えています"},
        {"a line width of 50 over header lines of 25",
         HeaderBytes(0).replace(25, 23, std::string(21, ' ') + "50") + Repeated(FreeLine(23), 11),
         Expect::RefusedAtOpen},
        {"an entry width of 50 over index lines of 25", kEntryWidth50, Expect::RefusesChanges,
         "kd6ファイルの行の幅がヘッダーと合っていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        if (c.expect == Expect::RefusedAtOpen) {
            Kd6File file(path);
            EXPECT_FALSE(file.Open());
            EXPECT_EQ(Kd6File::OpenFault::DamagedHeader, file.GetOpenFault());
            EXPECT_FALSE(file.Append("appended,text"));
            EXPECT_FALSE(file.Write(1, "w"));
            EXPECT_TRUE(file.Close());
            EXPECT_EQ(c.bytes, ReadBytes(path));
            continue;
        }
        const int count = ReadableRecords(path).empty() ? 1 : 2;
        bool appended = false;
        std::string reason;
        ExpectSafeChange(path, 0, "appended,text", &appended, &reason);
        EXPECT_EQ(c.expect == Expect::Appends, appended);
        if (!appended && *c.reason != '\0') {
            EXPECT_SJIS_EQ(c.reason, reason);
        }
        for (int n = 1; n <= count + 1; ++n) {
            ExpectSafeChange(path, n, "w");
            ExpectSafeChange(path, n, "a text too long for any line it had");
        }
        ExpectSafeChange(path, count + 4, "past the end");
    }
}

const std::string kWidthFault = "kd6ファイルの行の幅がヘッダーと合っていません";

// Three records whose lines follow the index at once (entries at 250, 275 and 300, data lines
// at 325, 342 and 360), and their texts.
const std::vector<DataLine> kThreeLines = {
    {"1,0first record", 1}, {"2,0second record", 2}, {"3,0third record", 3}};
const std::map<int, std::string> kThreeTexts = {
    {1, "first record"}, {2, "second record"}, {3, "third record"}};

std::string WithByte(std::string bytes, size_t at, char byte)
{
    bytes[at] = byte;
    return bytes;
}

// Appends, rewrites of every record (shorter and longer) and a write past the end are each
// refused with the reason, and the file stays as it was.
void ExpectEveryChangeRefused(const std::string& path, const std::string& reason)
{
    const std::string before = ReadBytes(path);
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    const int count = file.GetCount();
    for (int n = 0; n <= count + 3; ++n) {
        for (const char* text : {"w", "a text too long for any line it had"}) {
            SCOPED_TRACE(testing::Message() << "record " << n << ", text " << text);
            EXPECT_FALSE(n == 0 ? file.Append(text) : file.Write(n, text));
            EXPECT_SJIS_EQ(reason, file.GetLastError());
        }
    }
    EXPECT_EQ(count, file.GetCount());
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(before, ReadBytes(path));
}

// Widths that the file's lines do not bear out: the file opens, the records read through the
// entry width the index lines bear out (through the header's where they bear out none), and
// every change is refused with its reason, for a write would put an entry or a field across two
// lines.
TEST_F(Kd6FileTest, WidthsTheLinesDoNotBearOutAreReadButNeverChanged)
{
    const std::string three = Container(3, kThreeLines);
    struct Case {
        const char* what;
        std::string bytes;
        std::map<int, std::string> reads;
    };
    const Case cases[] = {
        {"an entry width of no line",
         HeaderBytes(0).replace(75, 23, std::string(21, ' ') + "30") + FreeLine(23),
         {}},
        // The index line is 25 bytes long, whatever the header says: record 1 reads through it.
        {"an entry width of an index line that ends elsewhere",
         HeaderBytes(1).replace(75, 23, std::string(21, ' ') + "30") + "1 0000000275 0000700007" +
             kCrLf + "1,0ab" + kCrLf,
         {{1, "ab"}}},
        {"no index line and another width",
         HeaderBytes(0).replace(75, 23, std::string(21, ' ') + "26"),
         {}},
        // Entry 2 is read where it lies, not from the free line where the header puts it.
        {"an entry width of 50 over index lines of 25", kEntryWidth50, {{1, "ab"}, {2, "cd"}}},
        {"an entry width of 35 over index lines of 25 (one digit)", WithByte(three, 96, '3'),
         kThreeTexts},
        {"a header whose last line end is a CR", WithByte(three, 249, '\r'), kThreeTexts},
        {"line ends that are LF only",
         [] {
             std::string bytes = HeaderBytes(0) + FreeLine(23);
             for (size_t at; (at = bytes.find(kCrLf)) != std::string::npos;) {
                 bytes.replace(at, 2, "\n");
             }
             return bytes;
         }(),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        EXPECT_EQ(c.reads, ReadableRecords(path));
        ExpectEveryChangeRefused(path, kWidthFault);
    }
}

// One bad byte (a line end, a CR, a NUL or a digit) in a container of three records: in the
// header, in the first index entry, in a later one, in a data line. A byte in an entry or a
// data line costs that record alone; one in the header costs what the header then says (a
// field that no longer reads, or widths its lines no longer bear out). Every change after it
// is refused with the file as it was, or reads back whole with every other record as it read.
TEST_F(Kd6FileTest, OneBadByteCostsOnlyWhatItLandsIn)
{
    const std::string whole = Container(3, kThreeLines);
    ASSERT_EQ("1 0000000325 0001700017", whole.substr(250, 23));
    ASSERT_EQ("2,0second", whole.substr(342, 9));
    enum class Then { Changes, RefusesChanges, RefusedAtOpen };
    const std::map<int, std::string> none;
    const std::map<int, std::string> but1 = {{2, "second record"}, {3, "third record"}};
    const std::map<int, std::string> but2 = {{1, "first record"}, {3, "third record"}};
    const std::map<int, std::string> but3 = {{1, "first record"}, {2, "second record"}};
    auto withSecond = [&](const std::string& text) {
        std::map<int, std::string> texts = kThreeTexts;
        texts[2] = text;
        return texts;
    };
    struct Case {
        const char* what;
        size_t offset;
        char byte;
        std::map<int, std::string> reads;
        Then then;
        bool appends = false;  // whether an append is made, when changes are
    };
    const Case cases[] = {
        {"header, the count's padding", 100, '\n', kThreeTexts, Then::Changes, true},
        {"header, the count's padding", 100, '\r', kThreeTexts, Then::Changes, true},
        {"header, the count's padding", 100, '\0', none, Then::RefusedAtOpen},
        {"header, the count's padding", 100, '7', none, Then::RefusedAtOpen},
        {"header, its last line end", 249, '\r', kThreeTexts, Then::RefusesChanges},
        {"header, its last line end", 249, '\0', kThreeTexts, Then::RefusesChanges},
        {"header, its last line end", 249, '7', kThreeTexts, Then::RefusesChanges},
        {"header, the header lines' 10 made 11", 72, '1', none, Then::RefusedAtOpen},
        {"header, the entry width's 25 made 35", 96, '3', kThreeTexts, Then::RefusesChanges},
        // Record 1's line cannot move while no entry accounts for it, so nothing is appended.
        {"entry 1, a digit of its position", 255, '\n', but1, Then::Changes},
        {"entry 1, a digit of its position", 255, '\r', but1, Then::Changes},
        {"entry 1, a digit of its position", 255, '\0', but1, Then::Changes},
        {"entry 1, a digit of its position", 255, '7', but1, Then::Changes},
        {"entry 3, a digit of its position", 305, '\n', but3, Then::Changes, true},
        {"entry 3, a digit of its position", 305, '\r', but3, Then::Changes, true},
        {"entry 3, a digit of its position", 305, '\0', but3, Then::Changes, true},
        // Entry 3 now points past the end: new lines there would be read as record 3's.
        {"entry 3, a digit of its position", 305, '7', but3, Then::Changes},
        // The escape leaves no line end inside a data line: one there is damage. An append
        // would have to move the line, which an LF has split.
        {"record 2's data line", 346, '\n', but2, Then::Changes},
        {"record 2's data line", 346, '\r', but2, Then::Changes, true},
        {"record 2's data line", 346, '\0', withSecond(std::string("s\0cond record", 13)),
         Then::Changes, true},
        {"record 2's data line", 346, '7', withSecond("s7cond record"), Then::Changes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", byte " << static_cast<int>(c.byte));
        const std::string bytes = WithByte(whole, c.offset, c.byte);
        WriteBytes(path, bytes);
        if (c.then == Then::RefusedAtOpen) {
            Kd6File file(path);
            EXPECT_FALSE(file.Open());
            EXPECT_EQ(Kd6File::OpenFault::DamagedHeader, file.GetOpenFault());
            EXPECT_SJIS_EQ("kd6ファイルのヘッダーが壊れています", file.GetLastError());
            EXPECT_FALSE(file.Append("appended"));
            EXPECT_EQ(bytes, ReadBytes(path));
            continue;
        }
        EXPECT_EQ(c.reads, ReadableRecords(path));
        if (c.then == Then::RefusesChanges) {
            ExpectEveryChangeRefused(path, kWidthFault);
            continue;
        }
        bool appended = false;
        ExpectSafeChange(path, 0, "appended", &appended);
        EXPECT_EQ(c.appends, appended);
        for (int n = 1; n <= 4; ++n) {
            ExpectSafeChange(path, n, "w");
            ExpectSafeChange(path, n, "a text too long for any line it had");
        }
        ExpectSafeChange(path, 7, "past the end");
    }
}

// The same bytes (and the digit 1) at every offset of the container. One outside the header never
// keeps the file from opening nor costs a record other than the one whose entry or data line it
// lands in; one in the header never has a record read another's text. A change after it is safe.
TEST_F(Kd6FileTest, OneBadByteAnywhereCostsNoOtherRecord)
{
    const std::string whole = Container(3, kThreeLines);
    // The record whose index entry or data line holds the byte (0: the header's).
    auto owner = [](size_t at) {
        if (at < 250) {
            return 0;
        }
        if (at < 325) {
            return static_cast<int>((at - 250) / 25) + 1;
        }
        return at < 342 ? 1 : at < 360 ? 2 : 3;
    };
    for (size_t at = 0; at < whole.size(); ++at) {
        for (char byte : {'\n', '\r', '\0', '1', '7'}) {
            if (whole[at] == byte) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "offset " << at << ", byte " << int{byte});
            WriteBytes(path, WithByte(whole, at, byte));
            const int own = owner(at);
            {
                Kd6File file(path);
                if (!file.Open()) {
                    EXPECT_EQ(0, own);
                    continue;
                }
                for (const auto& [n, was] : kThreeTexts) {
                    std::string text;
                    const bool read = file.TryRead(n, text);
                    if (n != own && (read || own != 0)) {
                        EXPECT_TRUE(read) << "record " << n;
                        EXPECT_EQ(was, text) << "record " << n;
                    }
                }
            }
            ExpectSafeChange(path, 0, "appended");
            for (int n = 1; n <= 3; ++n) {
                ExpectSafeChange(path, n, "a text too long for any line it had");
            }
        }
    }
}

// The walk that runs out of lines one byte short of the room: the free line it lays reaches
// one byte past the old end, and that byte is the LF of the free line's CR LF, as planned.
TEST_F(Kd6FileTest, AFreeLinePastTheOldEndEndsWhereItIsPlanned)
{
    WriteBytes(path, HeaderBytes(1) + kDamagedEntry + FreeLine(24));
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Append("appended,text"));
    EXPECT_EQ("appended,text", file.Read(2));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(HeaderBytes(2) + kDamagedEntry + "1 0000000302 0001800018" + kCrLf + kCrLf +
                  "2,0appended,text" + kCrLf,
              ReadBytes(path));
}

// A container whose index runs to `count` entries, all of them zero bytes but the first, which
// names the line "1,0first" right after the index; then `after` more bytes (zeros, the last two
// a line end). The zeros are left to the file system as a hole: the file takes no room for them.
// False when the file system keeps no holes (the test then skips: it would write the bytes).
bool MakeSparseContainer(const std::string& path, int count, long after)
{
    const long indexEnd = 250 + 25L * count;
    Kd6IndexEntry first;
    first.used = true;
    first.position = indexEnd;
    first.length = first.capacity = 10;
    WriteBytes(path, HeaderBytes(count) + first.Format() + kCrLf);
    const std::string native = TextCodec::ToNativePath(path);
    std::filesystem::resize_file(native, static_cast<uintmax_t>(indexEnd + 10 + after));
    std::fstream file(native, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(indexEnd);
    file << "1,0first" << kCrLf;
    if (after >= 2) {
        file.seekp(indexEnd + 10 + after - 2);
        file << kCrLf;
    }
    file.close();
    struct stat status {};
    return stat(native.c_str(), &status) == 0 && status.st_blocks * 512L < (1L << 24);
}

// The largest memory this process has held so far, in kB.
long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A header that claims 85 million records over a file that holds their index lines but not
// their data lines: the change is refused before the index is read, in a few reads and no
// memory to speak of, and the file stays as it was. (A walk of the claimed index took 30 s and
// 4 GB, or ended the process where the memory was not there.)
TEST_F(Kd6FileTest, AClaimTheFileCannotHoldIsRefusedWithoutReadingIt)
{
    const int count = 85'000'000;
    if (!MakeSparseContainer(path, count, 0)) {
        GTEST_SKIP() << "the temporary folder's file system keeps no holes in files";
    }
    const uintmax_t size = std::filesystem::file_size(TextCodec::ToNativePath(path));
    const long long readBefore = testsupport::BytesReadSoFar();
    const long peakBefore = PeakMemoryKb();
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("first", file.Read(1));
    const std::string reason = "kd6ファイルのレコード数がファイルの長さを超えています";
    EXPECT_FALSE(file.Append("one"));
    EXPECT_SJIS_EQ(reason, file.GetLastError());
    EXPECT_FALSE(file.Write(1, "a text longer than the first"));
    EXPECT_SJIS_EQ(reason, file.GetLastError());
    EXPECT_FALSE(file.Write(count + 2, "past the end"));
    EXPECT_EQ(count, file.GetCount());
    EXPECT_EQ("first", file.Read(1));
    EXPECT_TRUE(file.Close());
    EXPECT_LT(testsupport::BytesReadSoFar() - readBefore, 1 << 20);
    EXPECT_LT(PeakMemoryKb() - peakBefore, 8 * 1024);
    EXPECT_EQ(size, std::filesystem::file_size(TextCodec::ToNativePath(path)));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(count, file.GetCount());
    EXPECT_EQ("first", file.Read(1));
}

// A claim the file can hold is walked a block at a time: the memory a change takes does not
// follow the size of the index (2 million entries, 50 MB, here) nor that of a long free line.
TEST_F(Kd6FileTest, AChangeReadsABigIndexInLittleMemory)
{
    const int count = 2'000'000;
    if (!MakeSparseContainer(path, count, 2L * count)) {
        GTEST_SKIP() << "the temporary folder's file system keeps no holes in files";
    }
    const long peakBefore = PeakMemoryKb();
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Append("one"));
    ASSERT_TRUE(file.Write(1, "a text longer than the first"));
    EXPECT_EQ("a text longer than the first", file.Read(1));
    EXPECT_EQ("one", file.Read(count + 1));
    ASSERT_TRUE(file.Close());
    EXPECT_LT(PeakMemoryKb() - peakBefore, 16 * 1024);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(count + 1, file.GetCount());
    EXPECT_EQ("a text longer than the first", file.Read(1));
    EXPECT_EQ("one", file.Read(count + 1));
}

// A write the system refuses (here: past a file size limit, as on a full disk) is reported by
// the Append or Write that made it, with the count as it was; nothing is written after it, and
// Close reports it again. What the file held before reads as before; the appends made before
// the failure are whole and counted.
TEST_F(Kd6FileTest, AWriteTheSystemRefusesIsReportedByTheCallThatMadeIt)
{
    Make(0, {"ab", "cd"});
    const std::string whole = ReadBytes(path);
    // How much one more empty record makes the file grow.
    long oneAppend = 0;
    {
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Append(""));
        ASSERT_TRUE(file.Close());
        oneAppend = static_cast<long>(ReadBytes(path).size() - whole.size());
    }
    struct Case {
        const char* what;
        int record;  // 0: append
        std::string text;
        long room;  // bytes the file may grow by
        bool written;
        int count;  // records the file holds after it
    };
    const Case cases[] = {
        {"an append", 0, "a new record", 0, false, 2},
        {"a rewrite that moves the record", 1, "a text longer than the line", 0, false, 2},
        {"appends up to a record past the end, the first of them written", 5, "five", oneAppend,
         false, 3},
        {"a rewrite in place, inside the file", 2, "x", 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, whole);
        Kd6File file(path);
        ASSERT_TRUE(file.Open());
        {
            FileSizeLimit limit(whole.size() + static_cast<rlim_t>(c.room));
            const bool done = c.record == 0 ? file.Append(c.text) : file.Write(c.record, c.text);
            EXPECT_EQ(c.written, done);
            if (!c.written) {
                EXPECT_SJIS_EQ("ファイルに書き込めません", file.GetLastError());
                EXPECT_EQ(c.count, file.GetCount());
                EXPECT_FALSE(file.Write(2, "y"));  // in place, but after a failure
            }
            EXPECT_EQ(c.written, file.Close());
        }
        if (!c.written && c.count == 2) {
            EXPECT_EQ(whole, ReadBytes(path));
        }
        const std::map<int, std::string> after = ReadableRecords(path);
        ASSERT_EQ(static_cast<size_t>(c.count), after.size());
        EXPECT_EQ(c.record == 1 && c.written ? c.text : "ab", after.at(1));
        EXPECT_EQ(c.record == 2 && c.written ? c.text : "cd", after.at(2));
        if (c.count == 3) {
            EXPECT_EQ("", after.at(3));
        }
    }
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

// Five records whose texts differ from each other in more bytes than one change could make up.
const std::vector<std::string> kFiveTexts = {"alpha: the first record", "bravo, a second one",
                                             "charlie~three", "delta\r\nfour", "echo 五番"};

// The five records' data lines after an index of lines `lineWidth` bytes long (each entry
// padded with spaces) and `freeLines` free index lines of 25 bytes, under a header that gives
// the entry width `headerWidth`. `lines` receives where each record's data line starts and ends.
std::string FiveRecords(int lineWidth, int headerWidth, int freeLines = 0,
                        std::vector<std::pair<size_t, size_t>>* lines = nullptr)
{
    const int count = static_cast<int>(kFiveTexts.size());
    size_t position = 250 + static_cast<size_t>(count * lineWidth + freeLines * 25);
    std::string index;
    std::string data;
    const Kd6File encoder;
    for (int n = 1; n <= count; ++n) {
        const std::string line = encoder.EncodeRecord(kFiveTexts[static_cast<size_t>(n - 1)], n);
        Kd6IndexEntry entry;
        entry.used = true;
        entry.position = static_cast<long>(position);
        entry.length = entry.capacity = static_cast<int>(line.size());
        index += entry.Format() + std::string(static_cast<size_t>(lineWidth - 25), ' ') + kCrLf;
        data += line;
        if (lines != nullptr) {
            lines->emplace_back(position, position + line.size());
        }
        position += line.size();
    }
    char width[32];
    std::snprintf(width, sizeof width, "%23d", headerWidth);
    return HeaderBytes(count).replace(75, 23, width) + index + Repeated(FreeLine(23), freeLines) +
           data;
}

// Each record reads its own text, but those named, which are refused with the reason given.
void ExpectOwnTextsOrDamaged(const std::string& path, const std::map<int, std::string>& damaged)
{
    Kd6File file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_EQ(static_cast<int>(kFiveTexts.size()), file.GetCount());
    for (int n = 1; n <= file.GetCount(); ++n) {
        SCOPED_TRACE(testing::Message() << "record " << n);
        std::string text = "old";
        const bool read = file.TryRead(n, text);
        const auto reason = damaged.find(n);
        if (reason == damaged.end()) {
            EXPECT_TRUE(read);
            EXPECT_SJIS_EQ(kFiveTexts[static_cast<size_t>(n - 1)], text);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ("", text);
            EXPECT_SJIS_EQ(reason->second, file.GetLastError());
        }
    }
}

// Containers whose entries name lines that are not their records' own: a header width the
// index lines contradict (larger or smaller than theirs), an entry that names another record's
// line or the end of one, a line shifted by a byte put in or taken out. Each record reads its
// own text where its lines bear it out, and is named as damaged where not: no record is ever
// read from another's line. A file whose widths the lines contradict refuses every change; any
// other change reads back whole or leaves the file as it was.
TEST_F(Kd6FileTest, ARecordIsReadFromItsOwnLineOrNamedAsDamaged)
{
    std::vector<std::pair<size_t, size_t>> lines;
    const std::string whole = FiveRecords(25, 25, 0, &lines);
    auto entry = [](int n) { return static_cast<size_t>(250 + 25 * (n - 1)); };
    auto line = [&](int n) { return lines[static_cast<size_t>(n - 1)]; };
    auto withEntry = [&](int n, const Kd6IndexEntry& named) {
        return std::string(whole).replace(entry(n), 23, named.Format());
    };
    auto entryOf = [&](int n) {
        Kd6IndexEntry parsed;
        EXPECT_TRUE(parsed.Parse(whole.substr(entry(n), 23)));
        return parsed;
    };
    const std::string shiftedLine = "の位置または長さがデータ行と合っていません";
    auto shifted = [&](std::initializer_list<int> records) {
        std::map<int, std::string> reasons;
        for (int n : records) {
            reasons[n] = "索引 " + std::to_string(n) + " " + shiftedLine;
        }
        return reasons;
    };
    const std::string broken = "データ行が壊れています";
    struct Case {
        const char* what;
        std::string bytes;
        std::map<int, std::string> damaged;
        bool refusesChanges = false;
    };
    const Case cases[] = {
        {"whole", whole, {}},
        {"whole, index lines of 50 as the header says", FiveRecords(50, 50), {}},
        // Read through the header's width, record 3 would read entry 5 and record 5's line.
        {"a header width of 50 over index lines of 25", FiveRecords(25, 50), {}, true},
        {"a header width of 30 over index lines of 25", FiveRecords(25, 30), {}, true},
        {"a header width of 25 over index lines of 50", FiveRecords(50, 25), {}, true},
        // A header whose own last line end is broken is read through its widths: the entries
        // it reads at 50-byte steps name other records' lines, and free lines.
        {"a header width of 50 over index lines of 25, the header's last line end broken",
         WithByte(FiveRecords(25, 50, 6), 249, '\r'),
         {{2, "索引 2 がレコード 3 の行を指しています"},
          {3, "索引 3 がレコード 5 の行を指しています"},
          {4, "索引 4 が壊れています"},
          {5, "索引 5 が壊れています"}},
         true},
        {"an entry that names another record's line",
         withEntry(2, entryOf(4)),
         {{2, "索引 2 がレコード 4 の行を指しています"}}},
        {"a data line numbered as no record",
         std::string(whole).replace(line(5).first, 1, "9"),
         {{5, broken}}},
        // Entry 2 names the last bytes of record 1's line, which end where it says.
        {"an entry that names the end of another record's line",
         [&] {
             Kd6IndexEntry named = entryOf(2);
             named.position = static_cast<long>(line(1).second) - named.length;
             return withEntry(2, named);
         }(),
         {{2, broken}}},
        {"a length that ends the line early",
         [&] {
             Kd6IndexEntry named = entryOf(3);
             --named.length;
             return withEntry(3, named);
         }(),
         shifted({3})},
        {"a byte put into record 3's line", std::string(whole).insert(line(3).first + 5, "x"),
         shifted({3, 4, 5})},
        // Record 5's entry now names bytes past the file's end.
        {"a byte taken out of record 3's line", std::string(whole).erase(line(3).first + 5, 1),
         [&] {
             std::map<int, std::string> reasons = shifted({3, 4});
             reasons[5] = "索引 5 の位置または長さが壊れています";
             return reasons;
         }()},
        {"a line end put into record 3's line", std::string(whole).insert(line(3).first + 5, "\n"),
         shifted({3, 4, 5})},
        // Every line after it moves: each record is named as damaged. The byte lands among
        // entry 2's digits of capacity, which then ends its line early or leaves no entry.
        {"a byte put into index line 2",
         std::string(whole).insert(entry(2) + 20, "0"),
         {{1, "索引 1 " + shiftedLine},
          {2, "索引 2 の位置または長さが壊れています"},
          {3, "索引 3 が壊れています"},
          {4, "索引 4 が壊れています"},
          {5, "索引 5 が壊れています"}},
         true},
        {"a byte taken out of index line 2",
         std::string(whole).erase(entry(2) + 20, 1),
         {{1, "索引 1 " + shiftedLine},
          {2, "索引 2 が壊れています"},
          {3, "索引 3 が壊れています"},
          {4, "索引 4 が壊れています"},
          {5, "索引 5 が壊れています"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        ExpectOwnTextsOrDamaged(path, c.damaged);
        if (c.refusesChanges) {
            ExpectEveryChangeRefused(path, kWidthFault);
            continue;
        }
        ExpectSafeChange(path, 0, "appended");
        for (int n = 1; n <= 5; ++n) {
            ExpectSafeChange(path, n, "w");
            ExpectSafeChange(path, n, "a text too long for any line it had");
        }
    }
}

// A container of two records as a writer leaves it (index lines of 25 bytes, then a free line of
// `freeLine` bytes, then the data lines), whose header gives the entry width `headerWidth`.
std::string TwoRecords(int headerWidth, int freeLine, const std::string& first,
                       const std::string& second)
{
    const Kd6File encoder;
    long position = 300 + freeLine;
    std::string index;
    std::string data;
    int n = 0;
    for (const std::string& text : {first, second}) {
        const std::string line = encoder.EncodeRecord(text, ++n);
        Kd6IndexEntry entry;
        entry.used = true;
        entry.position = position;
        entry.length = entry.capacity = static_cast<int>(line.size());
        index += entry.Format() + kCrLf;
        data += line;
        position += static_cast<long>(line.size());
    }
    char width[32];
    std::snprintf(width, sizeof width, "%23d", headerWidth);
    const std::string free = freeLine > 0 ? FreeLine(freeLine - 2) : "";
    return HeaderBytes(2).replace(75, 23, width) + index + free + data;
}

// A two-record index read at a wrong width W has two windows: the first holds entry 1's line
// end before its last byte, and the second, from W >= 50 on, lies past the index. Where that
// one ends on a line end (the end of a free line, or of record 1's data line), it is still no
// index line and bears out nothing: the records are read through the lines' own width, every
// change is refused as for any width the lines contradict, and the file stays as it was. An
// append through the header's width would have rewritten the index over record 2's entry.
TEST_F(Kd6FileTest, AWindowPastTheIndexBearsOutNoWidth)
{
    const std::string second = "the second record";
    for (int width : {50, 51, 52, 60, 75, 99, 100, 101, 128, 255, 1000, 4095, 4096}) {
        struct Case {
            const char* what;
            std::string first;
            std::string bytes;
        };
        // Record 1's line ("1,0", its text, CR LF) ends the second window.
        const std::string longFirst(static_cast<size_t>(2 * width - 55), 'a');
        const Case cases[] = {
            {"the window ends a free line", "first",
             TwoRecords(width, 2 * width - 50, "first", second)},
            {"the window ends a data line", longFirst, TwoRecords(width, 0, longFirst, second)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "header width " << width << ", " << c.what);
            const size_t window = static_cast<size_t>(250 + width);
            ASSERT_EQ(std::string::npos, c.bytes.substr(window, width - 1).find('\n'));
            ASSERT_EQ('\n', c.bytes[window + width - 1]);
            WriteBytes(path, c.bytes);
            EXPECT_EQ((std::map<int, std::string>{{1, c.first}, {2, second}}),
                      ReadableRecords(path));
            ExpectEveryChangeRefused(path, kWidthFault);
            EXPECT_EQ(c.bytes, ReadBytes(path));
        }
    }
}

// Every byte of five-record containers changed to each of a few bytes, and a byte put in and
// taken out at every offset: whatever opens, no record ever reads another record's text, and a
// record reads its own text unless the changed byte lies in its own line. The containers are a
// whole one and those whose header width the index lines contradict.
TEST_F(Kd6FileTest, NoChangedByteHasARecordReadAnothersText)
{
    struct Base {
        const char* what;
        std::string bytes;
        std::vector<std::pair<size_t, size_t>> lines;
    };
    std::vector<Base> bases(4);
    bases[0].what = "whole";
    bases[0].bytes = FiveRecords(25, 25, 0, &bases[0].lines);
    bases[1].what = "a header width of 50 over index lines of 25";
    bases[1].bytes = FiveRecords(25, 50, 0, &bases[1].lines);
    bases[2].what = "a header width of 25 over index lines of 50";
    bases[2].bytes = FiveRecords(50, 25, 0, &bases[2].lines);
    bases[3].what = "a header width of 50 over index lines of 25 and free lines, its end broken";
    bases[3].bytes = WithByte(FiveRecords(25, 50, 6, &bases[3].lines), 249, '\r');
    enum class Change { Replaced, Inserted, Erased };
    for (const Base& base : bases) {
        SCOPED_TRACE(base.what);
        for (size_t at = 0; at < base.bytes.size(); ++at) {
            std::vector<std::pair<Change, std::string>> changed;
            for (char byte : {'\n', '\r', '0', '1', '5', ' ', ','}) {
                if (base.bytes[at] != byte) {
                    changed.emplace_back(Change::Replaced, WithByte(base.bytes, at, byte));
                }
            }
            changed.emplace_back(Change::Inserted, std::string(base.bytes).insert(at, "x"));
            changed.emplace_back(Change::Erased, std::string(base.bytes).erase(at, 1));
            for (const auto& [change, bytes] : changed) {
                SCOPED_TRACE(testing::Message()
                             << "offset " << at << ", change " << static_cast<int>(change)
                             << ", byte " << int{bytes[std::min(at, bytes.size() - 1)]});
                // A new file each time: a file cut to nothing and written again is handed to the
                // disk at once by some file systems, which would make the sweep wait on it.
                std::remove(TextCodec::ToNativePath(path).c_str());
                WriteBytes(path, bytes);
                Kd6File file(path);
                if (!file.Open(false)) {
                    continue;
                }
                for (int n = 1; n <= file.GetCount(); ++n) {
                    std::string text;
                    if (!file.TryRead(n, text)) {
                        continue;
                    }
                    ASSERT_LE(static_cast<size_t>(n), kFiveTexts.size());
                    const auto [start, end] = base.lines[static_cast<size_t>(n - 1)];
                    const bool inOwnLine = change == Change::Replaced && at >= start && at < end;
                    const std::string& own = kFiveTexts[static_cast<size_t>(n - 1)];
                    if (!inOwnLine) {
                        ASSERT_EQ(own, text) << "record " << n;
                    }
                    for (size_t other = 0; other < kFiveTexts.size(); ++other) {
                        if (kFiveTexts[other] != own) {
                            ASSERT_NE(kFiveTexts[other], text) << "record " << n;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
