/*
 * Checks that a record survives being written as tagged text and read back. Some lines are put
 * together by hand from small field builders, so their expected bytes do not come from the code
 * under test. The usual path is Load, then Save, then a comparison with the text that went in, or
 * with a second round when the input is damaged or comes from a game file. Other tests follow the
 * kept read line, which lives beside the loaded contents, and watch whether reading a line meets a
 * damaged field.
 */
#include <string>

#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "SgfRecordConverter.h"
#include "foundation/text/TaggedFields.h"
#include "model/record/GameRecord.h"
#include "model/record/VariationNodeNumber.h"
#include "support/TestSupport.h"

using namespace recordbuilder;

namespace {

// Field builders for writing record lines by hand: a text field with its length, an integer,
// a flag and a real as the tagged text holds them.
std::string Text(char key, const std::string& value)
{
    // The field consists of a mark, the key, the number of length digits, the length and the
    // value: key p with the value ge gives _p12ge. The length counts bytes, so a Japanese
    // character counts as more than one.
    std::string length = std::to_string(value.size());
    return std::string("_") + key + std::to_string(length.size()) + length + value;
}

std::string Int(char key, int value)
{
    // The number of digits stands before the digits, so key A with 12 gives iA212.
    std::string digits = std::to_string(value);
    return std::string("i") + key + std::to_string(digits.size()) + digits;
}

std::string Flag(char key, bool value)
{
    return std::string("b") + key + (value ? "1" : "0");
}

std::string Real(char key, const std::string& value)
{
    // The number comes in as text so that its exact spelling is fixed: key k with 5.5 gives
    // dk35.5.
    return std::string("d") + key + std::to_string(value.size()) + value;
}

std::string Element(const std::string& value)
{
    // A list entry is a text field whose key is itself an underscore, so an entry holding abc is
    // written __13abc.
    return Text('_', value);
}

std::string MarkText(const char* point, const char* symbol, int colour = 0)
{
    // The symbol and the colour form a small record of their own inside the m field, and the
    // colour is written even when it is 0.
    return Text('p', point) + Text('m', Text('m', symbol) + Int('c', colour));
}

// A game record as the collection file holds it: header, game information with dates, event,
// place, players, rules, result and note; a main line of 60 moves; variations with marks; main
// line comments; and a reference diagram.
std::string GameRecordLine()
{
    // The fields here and below must stand in the order in which Save writes them, because the
    // finished line is compared byte for byte.
    std::string header =
        Int('T', 9) + Flag('e', true) + Flag('o', true) + Int('A', 12) + Text('1', "KGS-2003");
    // An outer length counts the complete text of the inner fields with their tags, so the line is
    // built from the inside out.
    std::string dates = Text('1', Text('d', "19760914") + Text('1', "100000")) +
                        Text('2', Text('d', "19760915")) + Text('K', "20240102");
    std::string game =
        Text('t', "第1期名人戦 第2局") + Text('d', dates) +
        Text('k', Text('c', "MJ") + Text('m', "名人戦")) +
        Text('p', Text('m', "東京・ホテルニューオータニ")) +
        Text('b', Text('m', "大竹英雄") + Text('s', "名人")) +
        Text('w', Text('m', "石田芳夫") + Text('s', "九段") + Text('g', "日本棋院")) +
        Text('j', Int('t', 1) + Real('k', "5.5")) + Text('a', Int('c', 1) + Int('n', 2)) +
        Text('s', "解説付き");
    // Node keys are not written but follow from the order of the entries: the first is 1001, and
    // the next two name it as their parent in the field n.
    std::string nodes =
        Element(Int('n', 12) + Text('p', "ge") + Int('h', 1) + Int('H', 2) +
                Text('m', "ここは手筋。~の記号も入る") +
                Text('k', Element(MarkText("gd", "△")) + Element(MarkText("ff", "×", 255)))) +
        Element(Int('n', 1001) + Text('p', "hf") + Int('h', 4)) +
        Element(Int('n', 1001) + Text('p', "00") + Int('h', 5) + Int('H', 4)) +
        Element(Int('n', 30) + Text('p', "10") + Int('h', 3));
    // The first annotation has no field n and so belongs to position 0. Save leaves the field out
    // as well, or the line would not come back unchanged.
    std::string annotations =
        Element(Text('p', "00") + Text('m', "序盤の要点")) +
        Element(Int('n', 25) + Text('p', "00") + Int('H', 3) + Text('m', "黒やや厚い"));
    std::string diagram = Int('n', 25) + Int('h', 2) + Text('H', Text('b', "dddp")) +
                          Text('s', "pdqfqc") + Int('N', 2) + Int('T', 2) + Text('m', "参考図");
    return Text('c', header) + Text('j', game) + Text('t', MainLineOf(60)) + Text('h', nodes) +
           Text('k', annotations) + Text('s', Element(diagram));
}

// A life-and-death problem: problem statement, classification, setup stones and white first.
std::string ProblemLine()
{
    std::string header = Int('T', 62) + Flag('e', true) + Flag('o', false) + Int('A', 7);
    std::string setup = Text('b', "2232425223") + Text('w', "21314151");
    std::string game = Text('t', "基本死活") + Text('j', Text('s', setup) + Int('t', 2));
    std::string problem = Int('T', 23) + Text('I', "白先白生") + Int('L', 3);
    std::string classification = Flag('a', true) + Flag('d', true) + Int('j', 4) + Flag('1', true) +
                                 Text('s', "隅の曲がり四目") + Int('W', 6210);
    // Node 1001 has no position evaluation and takes 6210 from its only child 1002, while 1003
    // ends at 6290. The two outcomes differ so that the best result depends on who moves first.
    std::string nodes = Element(Text('p', "11") + Int('h', 1)) +
                        Element(Int('n', 1001) + Text('p', "12") + Int('h', 3) + Int('H', 6210)) +
                        Element(Text('p', "13") + Int('h', 5) + Int('H', 6290));
    return Text('c', header) + Text('j', game) + Text('q', problem) + Text('b', classification) +
           Text('h', nodes);
}

}  // namespace

TEST(GameRecordText, HandWrittenLinesSaveToTheSameBytes)
{
    for (const std::string& line : {GameRecordLine(), ProblemLine()}) {
        SCOPED_TRACE(testsupport::Readable(line.substr(0, 40)));
        GameRecord record;
        record.Load(line);
        EXPECT_SJIS_EQ(line, record.Save());
    }
}

TEST(GameRecordText, LoadReadsEveryPart)
{
    GameRecord record;
    // The kept line and the position are set before loading because Load must leave both alone.
    record.KeepReadLine("kept");
    record.position = 4;
    record.Load(GameRecordLine());
    EXPECT_EQ(9, record.DataKind());
    EXPECT_EQ(12, record.header.autoCode);
    EXPECT_SJIS_EQ("大竹英雄", record.game.black.name);
    EXPECT_EQ(1, record.game.result.winner);
    EXPECT_EQ(60, record.MainLineCount());
    ASSERT_EQ(4, record.variations.GetCount());
    EXPECT_EQ(2, record.variations[1].marks.GetCount());
    EXPECT_SJIS_EQ("×", record.variations[1].marks[2].mark.text);
    // The move text 00 reads as a pass, and 10 in the next node as a special move.
    EXPECT_EQ(Move::kPass, record.variations[3].move.kind);
    EXPECT_EQ(Move::kSpecial3, record.variations[4].move.kind);
    EXPECT_EQ((std::vector<int>{0, 25}), Parents(record.annotations));
    ASSERT_EQ(1, record.diagrams.GetCount());
    EXPECT_EQ(3, record.diagrams[1].moves.Count());
    EXPECT_EQ("kept", record.ReadLine());
    EXPECT_EQ(4, record.position);

    GameRecord problem;
    problem.Load(ProblemLine());
    EXPECT_FALSE(problem.header.mainLineEditable);
    EXPECT_EQ(2, problem.game.rules.firstPlayer);
    EXPECT_EQ(4, problem.game.rules.setup.white.Count());
    EXPECT_TRUE(problem.IsPlayableProblem());
    // The higher code favours black for kind 62, so white at the start takes 6210 and black 6290.
    EXPECT_EQ(6210, problem.BestResult(0, false));
    EXPECT_EQ(6290, problem.BestResult(0, true));
}

// The kept line has the main line's moves joined in where it held them as read: the same bytes
// come back for the line itself and for any other form it was kept in, and a main line that
// no longer fits gives no line at all.
TEST(GameRecordText, KeptLineComesBackWithTheMovesJoinedIn)
{
    const std::string line = GameRecordLine();
    const std::string other = "1" + line;  // what an enciphered or escaped form might hold
    // The forms are the line itself, the line with everything one byte further on, and a text that
    // does not hold the moves at all.
    for (const std::string& kept : {line, other, std::string("x")}) {
        SCOPED_TRACE(testsupport::Readable(kept.substr(0, 12)));
        GameRecord record;
        record.Load(line);
        record.KeepReadLine(kept);
        EXPECT_TRUE(record.HasReadLine());
        EXPECT_SJIS_EQ(kept, record.ReadLine());
        GameRecord copy = record;
        EXPECT_SJIS_EQ(kept, copy.ReadLine());
    }
    GameRecord record;
    record.Load(line);
    record.KeepReadLine(line);
    // With 61 moves the main line no longer fits the kept line. HasReadLine still tells that a
    // line was kept, so it does not promise that ReadLine gives one.
    record.mainLine.AppendMove(Move::At(1, 1));
    EXPECT_TRUE(record.HasReadLine());
    EXPECT_EQ("", record.ReadLine());
    // The count is 61 here and only the added move goes, so Truncate takes the first move to drop
    // and not the number of moves to keep. With 60 moves the kept line fits again.
    record.mainLine.Truncate(record.MainLineCount());
    EXPECT_SJIS_EQ(line, record.ReadLine());
    record.ForgetReadLine();
    EXPECT_FALSE(record.HasReadLine());
    EXPECT_EQ("", record.ReadLine());
}

TEST(GameRecordText, LoadingReplacesEveryList)
{
    GameRecord record;
    record.Load(GameRecordLine());
    // The second line has no main line, annotations or diagrams, so anything found in those lists
    // would be left over from the first load.
    record.Load(ProblemLine());
    EXPECT_EQ(0, record.MainLineCount());
    EXPECT_EQ(3, record.variations.GetCount());
    EXPECT_TRUE(record.annotations.IsEmpty());
    EXPECT_TRUE(record.diagrams.IsEmpty());
    EXPECT_SJIS_EQ(ProblemLine(), record.Save());
}

TEST(GameRecordText, EmptyAndDamagedLinesLoadWhatTheyHold)
{
    GameRecord record;
    record.Load("");
    EXPECT_EQ(0, record.MainLineCount());
    EXPECT_EQ(0, record.DataKind());

    std::string line = GameRecordLine();
    // The cuts fall after the first byte, at a third, in the middle and one byte before the end.
    for (std::size_t cut : {std::size_t{1}, line.size() / 3, line.size() / 2, line.size() - 1}) {
        SCOPED_TRACE(cut);
        GameRecord damaged;
        damaged.Load(line.substr(0, cut));
        GameRecord again;
        again.Load(damaged.Save());
        // How much a cut line still yields is left open. What was saved from it must be stable, so
        // loading and saving once more changes nothing.
        EXPECT_SJIS_EQ(damaged.Save(), again.Save());
    }
}

TEST(GameRecordText, RealGamesRoundTrip)
{
    // Copies in tests/data: plain games, commentary, variation trees of every shape, long
    // games with passes, Japanese text in both encodings, handicap and small boards.
    const char* files[] = {
        "sgf/plain-19x19/honinbo-1941-g1.sgf",
        "sgf/plain-19x19/lee-sedol-broken-ladder-2003.sgf",
        "sgf/plain-19x19/russian-women-ch-2011-gokifu.sgf",
        "sgf/small-boards/9x9-tv-game-commented.sgf",
        "sgf/multi-game/joseki-collection-3-3.sgf",
        "sgf/variations/meijin-1996-g2-figures.sgf",
        "sgf/variations/ogs-every-move-nested.sgf",
        "sgf/variations/messy-9x9-setup-in-tree.sgf",
        "sgf/variations/joseki-tree-j1.sgf",
        "sgf/long-games/two-variations-1394-moves.sgf",
        "sgf/long-games/oteai-1950-411-moves.sgf",
        "sgf/handicap/gogui-7stones-pass-moves.sgf",
        "sgf/encoding/sjis-ca-mingren-1988-ja.sgf",
        "sgf/encoding/utf8-ca-mingren-1988-ja.sgf",
        "sgf/handicap/fox-ha1-km0.sgf",
        "sgf/small-boards/13x13-latin1-zz-moves.sgf",
        "sgf/small-boards/7x7-katago.sgf",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        GameRecord record;
        // The assertion ends the test at the first file that cannot be read, since the comparisons
        // below would say nothing about a record that was not filled.
        ASSERT_TRUE(sgftest::ReadSgfFile(testsupport::TestDataPath(file), record));
        EXPECT_GT(record.MainLineCount(), 0);
        std::string line = record.Save();
        GameRecord loaded;
        loaded.Load(line);
        EXPECT_SJIS_EQ(line, loaded.Save());
        EXPECT_EQ(record.mainLine, loaded.mainLine);
        EXPECT_EQ(record.variations.GetCount(), loaded.variations.GetCount());
        EXPECT_EQ(record.BestResult(0, true), loaded.BestResult(0, true));
    }
}

TEST(GameRecordText, RealGameFacts)
{
    GameRecord longGame;
    ASSERT_TRUE(sgftest::ReadSgfFile(
        testsupport::TestDataPath("sgf/long-games/two-variations-1394-moves.sgf"), longGame));
    // The main line stops at 1000 moves; the rest continues as a variation from there. The
    // second game of 1394 moves is a chain of nodes from the start, too long to replay.
    EXPECT_EQ(1000, longGame.MainLineCount());
    IntArray leaves;
    longGame.variations.CollectLeaves(leaves, 1000);
    ASSERT_EQ(1, leaves.GetCount());
    // One leaf means a single line without branches: 1000 main-line moves and 394 nodes make 1394.
    EXPECT_EQ(1394, longGame.NodeMoveList(leaves[1]).Count());
    leaves.Clear();
    longGame.variations.CollectLeaves(leaves, 0);
    ASSERT_EQ(1, leaves.GetCount());
    EXPECT_EQ(1394, longGame.variations.DescendantCount(0));
    // The chain has more nodes than NodeMoveList follows, and the list is then empty rather than
    // cut short.
    EXPECT_EQ(0, longGame.NodeMoveList(leaves[1]).Count());

    GameRecord commentary;
    ASSERT_TRUE(sgftest::ReadSgfFile(
        testsupport::TestDataPath("sgf/small-boards/9x9-tv-game-commented.sgf"), commentary));
    EXPECT_GT(commentary.annotations.GetCount() + commentary.variations.GetCount(), 10);
    // The key found is a main-line position, so the comment was stored as an annotation and not in
    // a node.
    EXPECT_EQ(50, commentary.FindComment("initiates a ko fight", 0));

    GameRecord japanese;
    ASSERT_TRUE(sgftest::ReadSgfFile(
        testsupport::TestDataPath("sgf/encoding/sjis-ca-mingren-1988-ja.sgf"), japanese));
    GameRecord converted;
    ASSERT_TRUE(sgftest::ReadSgfFile(
        testsupport::TestDataPath("sgf/encoding/utf8-ca-mingren-1988-ja.sgf"), converted));
    // Two empty names would compare as equal, so the name must first be shown to be there.
    EXPECT_FALSE(japanese.game.black.name.empty());
    EXPECT_SJIS_EQ(japanese.game.black.name, converted.game.black.name);
    EXPECT_EQ(japanese.mainLine, converted.mainLine);
}

// Whatever a record holds, the text it writes reads to its end, through every record nested in
// it: loaded under a watch, nothing is told. A damaged field inside a nested record (a node's
// mark, a diagram's setup) is told as a damaged one of the record itself is.
TEST(GameRecordText, WhatARecordWritesReadsToItsEnd)
{
    GameRecord full;
    full.Load(GameRecordLine());
    // The line above leaves these parts out. Once filled they are written too, so the load under
    // the watch also passes through their nested text.
    full.game.staff.Edit().referee.name = "加藤";
    full.game.staff.Edit().commentator.name = "解説者";
    full.game.staff.Edit().commentator.rank = "九段";
    full.game.time.Edit().mainTime = 180;
    full.game.time.Edit().overallRemark = "秒読み";
    full.game.dates.last.Edit().date.Parse("19760916");
    full.game.rules.boardSize.SetSquare(13);
    full.game.rules.setup.black.SetText("2233");
    full.header.codes.Edit().dataCode = "D1";
    full.header.errorGroup = 3;
    full.problem.Edit().note = "黒先";
    full.problem.Edit().level = 2;
    full.classification.Edit().corner = true;
    full.classification.Edit().textU = "u";
    full.classification.Edit().whiteResult = 6210;
    full.diagrams[1].marks.SetMark(Move::At(3, 3), CellMark{"a", 1});
    full.game.result.margin = 2.5;
    GameRecord problem;
    problem.Load(ProblemLine());
    for (const GameRecord& record : {full, problem}) {
        const std::string text = record.Save();
        SCOPED_TRACE(testsupport::Readable(text.substr(0, 40)));
        // Each load gets its own watch, created before the reading starts, so damage told in one
        // case cannot count for the next.
        TaggedTextWatch watch;
        GameRecord loaded;
        loaded.Load(text);
        EXPECT_FALSE(watch.Damaged());
        EXPECT_SJIS_EQ(text, loaded.Save());
    }
    const std::string text = full.Save();
    // Both parts lie inside nested records: the point of a mark within a node, and the black setup
    // stones within the diagram. They are spelled as the Text builder writes them, with the
    // lengths 2 and 4.
    const std::string markPoint = "_p12gd";
    const std::string diagramBlack = "_b14dddp";
    for (const std::string& part : {markPoint, diagramBlack}) {
        SCOPED_TRACE(part);
        const size_t at = text.find(part);
        // If the part were not found, the index used below would lie outside the string.
        ASSERT_NE(std::string::npos, at);
        // The offsets hit the leading mark, the key and the length: in _p12gd these are the
        // underscore, p and 2.
        for (size_t offset : {size_t{0}, size_t{1}, size_t{3}}) {
            std::string damaged = text;
            damaged[at + offset] = '#';
            TaggedTextWatch watch;
            GameRecord loaded;
            loaded.Load(damaged);
            EXPECT_TRUE(watch.Damaged()) << offset;
        }
    }
}
