/*
 * Checks how a collection becomes tab-separated text, from a single record line up to the file on
 * disk. The file tests set a path and a collection, call Run, then read the bytes back through
 * ExchangeFile. Run has to come before writtenPath is looked at, because the name used can differ
 * from the path asked for.
 */
#include <gtest/gtest.h>

#include "formats/exchange/TextExport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "support/TestSupport.h"

namespace {

const char* const kHeader =
    "DataCode\t棋戦名\t対局年月日\t黒番棋士名\t白番棋士名\t置石数\t対局結果\t手数\t手順\t";

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(ExchangeFile::ReadAll(path, bytes));
    return bytes;
}

}  // namespace

TEST(TextExport, EmptyCollectionWritesTheHeaderAlone)
{
    testsupport::TempFolder folder;
    Collection collection;
    TextExport text;
    text.path = folder.Path() + "/out.txt";
    text.collection = &collection;
    ASSERT_TRUE(text.Run());
    EXPECT_SJIS_EQ(std::string(kHeader) + "\r\n", ReadFile(text.path));
}

TEST(TextExport, WritesNineFieldsPerRecordAndKeepsTheColumns)
{
    GameRecord record;
    record.header.codes.Edit().dataCode = "A1";
    // The TAB, the CR and the LF inside the name come out as one space each, so they cannot start
    // a new column or line.
    record.game.event.name = "本因坊\t戦\r\n決勝";
    record.game.dates.first.date = Date{1846, 9, 11};
    record.game.black.name = "秀策";
    record.game.black.rank = "四段";
    // Without a rank the name is still followed by two spaces, one before the empty rank and one
    // after it.
    record.game.white.name = "幻庵";
    record.game.rules.setup.black = MoveList("4444");
    record.game.result.winner = GameResult::kBlackWins;
    record.game.result.manner = GameResult::kResignation;
    record.mainLine = MoveList("g43g");
    EXPECT_SJIS_EQ("A1\t本因坊 戦  決勝\t1846/09/11\t秀策 四段 \t幻庵  \t2\t" +
                       record.game.result.ResultText() + "\t2\tg43g\t",
                   TextExport::RecordLine(record));
}

TEST(TextExport, DoesNotReplaceAnExistingFileUnlessAllowed)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/out.txt";
    ASSERT_TRUE(ExchangeFile::WriteAll(path, "old"));
    Collection collection;
    collection.records.emplace_back();
    TextExport text;
    text.path = path;
    text.collection = &collection;
    ASSERT_TRUE(text.Run());
    EXPECT_EQ("old", ReadFile(path));
    EXPECT_EQ(folder.Path() + "/out(2).txt", text.writtenPath);
    // The match needs two empty fields right after the header's line break and then a date of
    // zeros, which is how a default record is written.
    EXPECT_NE(std::string::npos, ReadFile(text.writtenPath).find("\r\n\t\t0000/00/00"));

    text.replaceExisting = true;
    ASSERT_TRUE(text.Run());
    EXPECT_EQ(path, text.writtenPath);
    EXPECT_NE("old", ReadFile(path));
}
