#include <limits>

#include <gtest/gtest.h>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/igd/IgdRecord.h"
#include "formats/exchange/igd/IgdWriter.h"
#include "support/TestSupport.h"

namespace {

VariationNode Node(int key, const Move& move, const char* comment)
{
    VariationNode node;
    node.key = key;
    node.move = move;
    node.moveEvaluation = 1;
    node.positionEvaluation = 6210;
    node.comment = comment;
    return node;
}

GameRecord SampleRecord()
{
    GameRecord record;
    GameInfo& game = record.game;
    game.event.name = "本因坊戦";
    game.event.subtitle = "第1局";
    game.black.name = "秀策";
    game.black.rank = "四段";
    game.white.name = "丈和";
    game.white.rank = "名人";
    game.place.name = "江戸";
    game.dates.first.date = Date{1846, 9, 11};
    game.dates.remarks = "16時";
    game.staff.Edit().recorder.name = "記録";
    game.note = "耳赤の一局";
    game.rules.komi = 6.5;
    game.result.winner = GameResult::kBlackWins;
    game.result.manner = GameResult::kCounted;
    game.result.margin = 2.5;
    game.rules.setup.black = MoveList("44");
    game.rules.setup.white = MoveList("gg");
    Move special3;
    special3.SetFromPair(1, 0);
    record.mainLine = MoveList("g43g");
    record.mainLine.AppendMove(special3);
    VariationNode start = Node(0, Move(), "はじめ");
    record.annotations.Add(start);
    record.annotations.Add(Node(2, Move(), "二手目"));
    // The second node hangs from the third, which stands after it in the list.
    record.variations.Add(Node(1, Move::At(3, 3), "変化"));
    record.variations.Add(Node(1003, Move::At(4, 3), "子"));
    record.variations.Add(Node(1001, Move::At(5, 5), "親"));
    return record;
}

GameRecord ReadBack(const std::string& bytes)
{
    GameRecord record;
    IgdReader reader;
    reader.target = &record;
    EXPECT_TRUE(reader.ReadBytes(bytes));
    EXPECT_TRUE(reader.problems.IsEmpty());
    return record;
}

}  // namespace

TEST(IgdWriter, WrittenRecordReadsBackTheSame)
{
    const GameRecord record = SampleRecord();
    IgdWriter writer;
    writer.source = &record;
    const GameRecord back = ReadBack(writer.Bytes());
    const GameInfo& game = back.game;
    EXPECT_SJIS_EQ("本因坊戦 第1局", game.event.name);
    EXPECT_EQ(record.game.black, game.black);
    EXPECT_EQ(record.game.white, game.white);
    EXPECT_EQ(record.game.place, game.place);
    EXPECT_EQ(record.game.dates.first.date, game.dates.first.date);
    EXPECT_SJIS_EQ("終了時刻:16時", game.dates.remarks);
    EXPECT_SJIS_EQ("記録", game.staff->recorder.name);
    EXPECT_SJIS_EQ("耳赤の一局", game.note);
    EXPECT_DOUBLE_EQ(6.5, game.rules.komi);
    EXPECT_EQ(record.game.result, game.result);
    EXPECT_EQ(record.game.rules.setup.black, game.rules.setup.black);
    EXPECT_EQ(record.game.rules.setup.white, game.rules.setup.white);
    // The third special move comes back as a pass.
    EXPECT_EQ("g43g00", back.mainLine.Text());
    ASSERT_EQ(2, back.annotations.GetCount());
    EXPECT_SJIS_EQ("はじめ", back.annotations[1].comment);
    EXPECT_EQ(2, back.annotations[2].key);
    // Parents are written first: the tree is the same, the child now after its parent.
    ASSERT_EQ(3, back.variations.GetCount());
    EXPECT_SJIS_EQ("変化", back.variations[1].comment);
    EXPECT_SJIS_EQ("親", back.variations[2].comment);
    EXPECT_EQ(1001, back.variations[2].key);
    EXPECT_SJIS_EQ("子", back.variations[3].comment);
    EXPECT_EQ(1002, back.variations[3].key);
    EXPECT_EQ(Move::At(4, 3), back.variations[3].move);
    EXPECT_EQ(3, back.variations[3].moveEvaluation);
    EXPECT_EQ(0, back.variations[3].positionEvaluation);
}

TEST(IgdWriter, WinnerWithoutLetterReadsBackAsNone)
{
    GameRecord record;
    record.game.result.winner = GameResult::kOtherWinner;
    IgdWriter writer;
    writer.source = &record;
    EXPECT_EQ(0, ReadBack(writer.Bytes()).game.result.winner);
}

// A komi from a collection line can be any real; the 16-bit field takes it saturated.
TEST(IgdWriter, KomiOutsideTheFieldSaturates)
{
    struct Case {
        double komi;
        double readBack;
    };
    const Case cases[] = {
        {6.5, 6.5},
        {1e12, 3276.7},
        {-1e300, -3276.8},
        {std::numeric_limits<double>::infinity(), 3276.7},
        {std::numeric_limits<double>::quiet_NaN(), -3276.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.komi);
        GameRecord record;
        record.game.rules.komi = c.komi;
        IgdWriter writer;
        writer.source = &record;
        EXPECT_DOUBLE_EQ(c.readBack, ReadBack(writer.Bytes()).game.rules.komi);
    }
}

TEST(IgdWriter, LeavesOutWhatTheFileCannotHold)
{
    GameRecord record;
    for (int i = 0; i < 520; ++i) {
        record.mainLine.AppendMove(Move::At(i % 19 + 1, i / 19 % 19 + 1));
    }
    for (int i = 0; i < 1005; ++i) {
        record.variations.Add(Node(i == 0 ? 3 : 1000 + i, Move::At(1, 1), ""));
    }
    // A node below the cut main line cannot be written.
    record.variations.Add(Node(510, Move::At(2, 2), ""));
    IgdWriter writer;
    writer.source = &record;
    const std::string bytes = writer.Bytes();
    // Every node carries the evaluations the file has no place for.
    ASSERT_EQ(3, writer.problems.GetCount());
    EXPECT_SJIS_EQ("501手目からは書き出せません", writer.problems[1]);
    EXPECT_SJIS_EQ("変化6手は書き出せません", writer.problems[2]);
    EXPECT_SJIS_EQ("評価1006件は書き出せません", writer.problems[3]);
    GameRecord back;
    IgdReader reader;
    reader.target = &back;
    ASSERT_TRUE(reader.ReadBytes(bytes));
    EXPECT_EQ(500, back.mainLine.Count());
    EXPECT_EQ(1000, back.variations.GetCount());
    EXPECT_EQ(1999, back.variations[1000].key);
}

// The file has one board size for both sides, of 5 to 19 lines: a board that is not square is
// written as the square of its longer side and named with the board the file gives instead; a
// side no board has is written as it is and named. A move beyond the shorter side comes back.
TEST(IgdWriter, NamesABoardItCannotDescribe)
{
    struct Case {
        BoardSize size;
        int written;
        const char* told;  // nullptr: nothing
    };
    const Case cases[] = {
        {{19, 19}, 19, nullptr},
        {{9, 9}, 9, nullptr},
        {{19, 13}, 19, "19×13の碁盤は書き出せないので、19路盤として書き出します"},
        {{13, 19}, 19, "13×19の碁盤は書き出せないので、19路盤として書き出します"},
        {{9, 13}, 13, "9×13の碁盤は書き出せないので、13路盤として書き出します"},
        {{25, 25}, 25, "25路盤は書き出せません"},
        {{3, 9}, 3, "3×9の碁盤は書き出せません"},
        {{70000, 70000}, static_cast<int16_t>(70000), "70000路盤は書き出せません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        GameRecord record;
        record.game.rules.boardSize = c.size;
        IgdWriter writer;
        writer.source = &record;
        IgdRecord block;
        block.Unpack(writer.Bytes());
        EXPECT_EQ(c.written, block[IgdRecord::kBoardSize]);
        if (c.told == nullptr) {
            EXPECT_TRUE(writer.problems.IsEmpty());
        } else {
            ASSERT_EQ(1, writer.problems.GetCount());
            EXPECT_SJIS_EQ(c.told, writer.problems[1]);
        }
    }
    GameRecord tall;
    tall.game.rules.boardSize = BoardSize{13, 19};
    tall.mainLine.AppendMove(Move::At(7, 19));
    IgdWriter writer;
    writer.source = &tall;
    GameRecord back;
    IgdReader reader;
    reader.target = &back;
    ASSERT_TRUE(reader.ReadBytes(writer.Bytes()));
    EXPECT_EQ(back.mainLine.MoveAt(1), Move::At(7, 19));
}

// Every text that would fill the pool is left out and named by its field, the later texts still
// written; names follow the order of the file's fields.
TEST(IgdWriter, NamesEveryTextThePoolCannotHold)
{
    GameRecord record;
    GameInfo& game = record.game;
    const std::string big(20000, 'x');
    game.event.subtitle = big;
    game.black.name = "黒";
    game.white.name = big;
    game.result.winner = GameResult::kBlackWins;
    game.result.manner = GameResult::kOtherManner;
    game.result.remarks = big;
    game.place.name = big;
    game.time.Edit().remark = big;
    game.time.Edit().blackRemark = big;
    game.time.Edit().whiteRemark = big;
    game.dates.remarks = big;
    game.staff.Edit().recorder.name = big;
    record.annotations.Add(Node(0, Move(), big.c_str()));
    game.black.rank = big;
    game.white.rank = big;
    game.note = big;
    IgdWriter writer;
    writer.source = &record;
    const GameRecord back = ReadBack(writer.Bytes());
    // The start position's evaluations have no place in the file either.
    ASSERT_EQ(2, writer.problems.GetCount());
    EXPECT_SJIS_EQ(
        "白番棋士名、対局結果、対局場所、持ち時間、黒の消費時間、白の消費時間、対局日の備考、"
        "記録係、開始局面のコメント、黒番の段位・称号、白番の段位・称号、備考は書き出せません",
        writer.problems[1]);
    EXPECT_SJIS_EQ("評価1件は書き出せません", writer.problems[2]);
    EXPECT_EQ(big, back.game.event.name);
    EXPECT_SJIS_EQ("黒", back.game.black.name);
    EXPECT_TRUE(back.game.white.name.empty());
}

TEST(IgdWriter, WritesTheFile)
{
    testsupport::TempFolder folder;
    const GameRecord record = SampleRecord();
    IgdWriter writer(folder.Path() + "/a.igd", record);
    ASSERT_TRUE(writer.Write());
    std::string bytes;
    ASSERT_TRUE(ExchangeFile::ReadAll(folder.Path() + "/a.igd", bytes));
    EXPECT_EQ(writer.Bytes(), bytes);
    EXPECT_EQ(2, static_cast<unsigned char>(bytes[0]));
    EXPECT_EQ(4862u + 0u, bytes.find("本因坊戦"));
}
