/*
 * Checks the messages by which the SGF and IGD writers tell what of a record their files cannot
 * hold. Both tests are tables: a function fills a fresh record that has three main-line moves, and
 * the two writers' messages are compared with the expected ones. The first table covers comments,
 * variations, diagrams and problems, counted by kind; the second covers game information, gathered
 * into a single line of field names. SGF answers through a static call, while an IGD writer has to
 * produce its bytes before its problems can be read.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "support/TestSupport.h"

namespace {

// The key says where the node hangs: 0 is the start position, a small number such as 1 the
// position after that main-line move, and 1001 the first variation.
VariationNode Node(int key, const Move& move, int moveEvaluation, int positionEvaluation,
                   const std::string& comment = std::string())
{
    VariationNode node;
    node.key = key;
    node.move = move;
    node.moveEvaluation = moveEvaluation;
    node.positionEvaluation = positionEvaluation;
    node.comment = comment;
    return node;
}

void AddMark(VariationNode& node, int x, int y, const char* text)
{
    node.marks.SetMark(Move::At(x, y), CellMark{text, 0});
}

}  // namespace

// Each writer names, one line for each kind, what its file has no place for, with how many of
// them the record holds. A move evaluation of none or 普通 is what every node carries unless
// someone evaluated it, so it is no evaluation; a node evaluated twice (move and position) is one
// evaluated position. A reference diagram's own evaluation and marks go with the diagram.
TEST(LeftOutParts, EachWriterNamesWhatItsFileHasNoPlaceFor)
{
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> make;
        std::vector<std::string> sgf;
        std::vector<std::string> igd;
    };
    const Case cases[] = {
        {"a game whose comments carry no evaluation names nothing",
         [](GameRecord& r) {
             r.annotations.Add(Node(1, Move(), 3, 0, "初手"));
             r.annotations.Add(Node(2, Move(), 0, 0, "二手目"));
         },
         {},
         {}},
        {"move evaluations other than none and 普通 are evaluations",
         [](GameRecord& r) {
             // Six nodes with codes 0 to 5 give four evaluations, because 0 (none) and 3 (普通) do
             // not count.
             for (int code = 0; code <= 5; ++code) {
                 r.annotations.Add(Node(code + 1, Move(), code, 0));
             }
         },
         {"評価4件は書き出せません"},
         {"評価4件は書き出せません"}},
        {"a position evaluation alone counts, and with a move evaluation once",
         [](GameRecord& r) {
             // The first node counts through its position evaluation alone, since move code 3 is
             // 普通. The second has both kinds and still adds only one, so the total is 2 and not 3.
             r.annotations.Add(Node(1, Move(), 3, 2));
             r.annotations.Add(Node(2, Move(), 1, 4));
         },
         {"評価2件は書き出せません"},
         {"評価2件は書き出せません"}},
        {"variations: SGF leaves them out, both the evaluations and marks in them",
         [](GameRecord& r) {
             // This annotation on the main line carries the first of the three marks; its move
             // code 3 adds no evaluation.
             VariationNode marked = Node(1, Move(), 3, 0, "ここ");
             AddMark(marked, 3, 3, "Ａ");
             r.annotations.Add(marked);
             // Code 5 here is the one evaluation expected of both writers. IGD holds the variation
             // itself, yet still has to report the evaluation and the marks found inside
             // variations.
             r.variations.Add(Node(1, Move::At(4, 4), 5, 0, "悪手"));
             // Key 1001 hangs this node on the first variation, so the counting must also reach
             // nested nodes. Its two marks and the one on the main line make 3.
             VariationNode child = Node(1001, Move::At(5, 5), 3, 0);
             AddMark(child, 6, 6, "△");
             AddMark(child, 7, 7, "□");
             r.variations.Add(child);
             r.variations.Add(Node(1002, Move::At(6, 6), 0, 0));
         },
         {"変化図3件は書き出せません", "評価1件は書き出せません", "記号3件は書き出せません"},
         {"評価1件は書き出せません", "記号3件は書き出せません"}},
        {"reference diagrams are named as diagrams only",
         [](GameRecord& r) {
             // Both diagrams have an evaluation, a mark and a comment, but only the line for two
             // diagrams may appear; a line for 評価 or 記号 would mean their contents were counted
             // again.
             for (int anchor : {1, 2}) {
                 ReferenceDiagram diagram;
                 diagram.anchor = anchor;
                 diagram.positionEvaluation = 3;
                 diagram.moves = MoveList("55");
                 diagram.marks.SetMark(Move::At(1, 1), CellMark{"Ａ", 0});
                 diagram.comment = "参考";
                 r.diagrams.Add(diagram);
             }
         },
         {"参考図2件は書き出せません"},
         {"参考図2件は書き出せません"}},
        {"the start position's comment has no place in SGF alone",
         [](GameRecord& r) { r.annotations.Add(Node(0, Move(), 3, 0, "黒先白死")); },
         {"開始局面のコメントは書き出せません"},
         {}},
        {"an evaluation of the start position without a comment is an evaluation only",
         [](GameRecord& r) { r.annotations.Add(Node(0, Move(), 3, 1)); },
         {"評価1件は書き出せません"},
         {"評価1件は書き出せません"}},
        {"黒先 with black's moves is in both files; the level in neither",
         [](GameRecord& r) {
             // Statement 10 is 黒先, which agrees with the default first player and the moves
             // already in the record, so only the level is left to report.
             r.problem.Edit().statement = 10;
             r.problem.Edit().level = 3;
         },
         {"出題レベルは書き出せません"},
         {"出題レベルは書き出せません"}},
        {"白先 over black's moves is in neither file",
         [](GameRecord& r) { r.problem.Edit().statement = 20; },
         {"出題題意は書き出せません"},
         {"出題題意は書き出せません"}},
        {"白先 with white's moves is in both files",
         [](GameRecord& r) {
             // Statement 20 is 白先. With firstPlayer set to 2 the main line belongs to white, and
             // the statement tells nothing that the moves do not show; without this line the same
             // statement is reported by both writers.
             r.game.rules.firstPlayer = 2;
             r.problem.Edit().statement = 20;
         },
         {},
         {}},
        {"白先 without moves: the IGD file has a field for who moves first, the SGF file PL",
         [](GameRecord& r) {
             // Clearing the main line takes away the moves that would show who plays first, so
             // each format has to carry that in a field of its own.
             r.mainLine.Clear();
             r.game.rules.firstPlayer = 2;
             r.problem.Edit().statement = 20;
         },
         {},
         {}},
        {"黒先 without moves is what an SGF reader takes without PL, so the statement says more",
         [](GameRecord& r) {
             // firstPlayer stays at its default here. The result differs between the writers: SGF
             // reports the statement, while IGD can store the first player and reports nothing.
             r.mainLine.Clear();
             r.problem.Edit().statement = 10;
         },
         {"出題題意は書き出せません"},
         {}},
        {"a goal is in neither file, whoever moves first",
         [](GameRecord& r) { r.problem.Edit().statement = 11; },
         {"出題題意は書き出せません"},
         {"出題題意は書き出せません"}},
        {"a statement's note is the statement, even beside 黒先",
         [](GameRecord& r) {
             // Statement 10 alone would give no message in either file, so the note is what causes
             // the line.
             r.problem.Edit().statement = 10;
             r.problem.Edit().note = "隅の死活";
         },
         {"出題題意は書き出せません"},
         {"出題題意は書き出せません"}},
        {"a blank note, a code that names no statement and no level name nothing",
         [](GameRecord& r) {
             // Two spaces count as no note, and 15 is an unknown statement code; neither may lead
             // to a message about something the user never entered.
             r.problem.Edit().note = "  ";
             r.problem.Edit().statement = 15;
         },
         {},
         {}},
        {"everything at once, in the order of the lines",
         [](GameRecord& r) {
             r.annotations.Add(Node(0, Move(), 3, 0, "問題"));
             // Counts as a variation for SGF, and its move code 1 is the single evaluation both
             // writers name.
             r.variations.Add(Node(0, Move::At(3, 3), 1, 0));
             ReferenceDiagram diagram;
             // The anchor 1001 places the diagram on the first variation instead of the main line;
             // it is counted all the same.
             diagram.anchor = 1001;
             r.diagrams.Add(diagram);
             VariationNode marked = Node(1, Move(), 3, 0);
             AddMark(marked, 2, 2, "1");
             r.annotations.Add(marked);
             r.problem.Edit().level = 8;
         },
         {"開始局面のコメントは書き出せません", "変化図1件は書き出せません",
          "参考図1件は書き出せません", "評価1件は書き出せません", "記号1件は書き出せません",
          "出題レベルは書き出せません"},
         {"参考図1件は書き出せません", "評価1件は書き出せません", "記号1件は書き出せません",
          "出題レベルは書き出せません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        // Three moves, black first: (4,4), (16,16) and (4,16), where g stands for 16. They are set
        // before make runs, so a case can clear them or declare white the first player.
        record.mainLine = MoveList("44gg4g");
        c.make(record);
        EXPECT_SJIS_EQ(testsupport::OnePerLine(c.sgf),
                       testsupport::OnePerLine(SgfWriter::LeftOut(record)));
        IgdWriter writer;
        writer.source = &record;
        // The bytes are thrown away; the call is needed because writing is what fills problems. A
        // new writer for each case keeps one case's messages out of the next.
        writer.Bytes();
        EXPECT_SJIS_EQ(testsupport::OnePerLine(c.igd), testsupport::OnePerLine(writer.problems));
    }
}

// Every field of the game information that holds something the file has no place for is named,
// in one line in the order of the record, as the game-information dialog labels it. A field the
// file holds (in whatever form), an empty one and a blank one give no name, nor does the code
// that stands for a name in the collection's tables.
TEST(LeftOutParts, EachWriterNamesTheGameInformationItsFileHasNoPlaceFor)
{
    struct Case {
        const char* what;
        std::function<void(GameInfo&)> make;
        const char* sgf;  // the names of the line, "" for none
        const char* igd;
    };
    const Case cases[] = {
        {"a famous game's title and last day",
         [](GameInfo& g) {
             // The first day is stored by both formats and gives no name; the title and the last
             // day have no place in either.
             g.title = "耳赤の一局";
             g.dates.first.date = Date{1846, 9, 11};
             g.dates.last.Edit().date = Date{1846, 9, 13};
         },
         "タイトル、終了日", "タイトル、終了日"},
        {"what both files hold, and blank or empty fields",
         [](GameInfo& g) {
             g.title = "  ";
             g.dates.first.date = Date{2000, 1, 2};
             // The codes K1 and P1 have no place in the files, but they only point to names that
             // are written, so they are not reported.
             g.event.code = "K1";
             g.event.name = "本因坊戦";
             g.event.subtitle = "第1局";
             g.place.name = "東京";
             g.black.code = "P1";
             g.black.name = "秀策";
             g.black.rank = "四段";
             g.white.name = "幻庵";
             g.white.rank = "八段";
             g.rules.setup.Add(1, 4, 4);
             g.rules.komi = 6.5;
             g.time.Edit().mainTime = 180;
             g.result.winner = GameResult::kBlackWins;
             g.result.manner = GameResult::kCounted;
             g.result.margin = 2;
             g.note = "名局";
             // A staff entry that holds nothing but a space is treated as empty, so no 解説者
             // appears.
             g.staff.Edit().commentator.name = " ";
         },
         "", ""},
        {"the first day's hours and note, the input date",
         [](GameInfo& g) {
             // The first day's date is not among the reported names; its hours and its comment are
             // named separately, and the input date follows them.
             g.dates.first.SetTimes(Time{10, 0, 0}, Time{17, 30, 0});
             g.dates.first.comment = "一日目";
             g.dates.inputDate = Date{2024, 5, 1};
         },
         "開始日の時間、開始日の備考、入力日", "開始日の時間、開始日の備考、入力日"},
        {"the remarks on the dates: IGD has a text for them",
         [](GameInfo& g) { g.dates.remarks = "打ち掛け二回"; }, "対局日の備考", ""},
        {"the players' affiliations",
         [](GameInfo& g) {
             g.black.affiliation = "日本棋院";
             g.white.affiliation = "関西棋院";
         },
         "黒番の国籍・所属、白番の国籍・所属", "黒番の国籍・所属、白番の国籍・所属"},
        {"the staff: IGD holds the recorder's name",
         [](GameInfo& g) {
             // One filled field is enough to name a person's whole entry, whether it is the name,
             // the rank or the affiliation. IGD drops only 記録係 from the list, because it can store
             // that name.
             g.staff.Edit().commentator.name = "解説者名";
             g.staff.Edit().interviewer.rank = "二段";
             g.staff.Edit().recorder.name = "記録係名";
             g.staff.Edit().timeReader.affiliation = "院生";
             g.staff.Edit().referee.name = "立会人名";
         },
         "解説者、聞き手、記録係、読上げ、立会人", "解説者、聞き手、読上げ、立会人"},
        {"the recorder's rank beside the name",
         [](GameInfo& g) {
             // SGF holds nothing of the recorder and names the entry once, not once per field. IGD
             // keeps the name, so its message is narrowed to the rank.
             g.staff.Edit().recorder.name = "記録係名";
             g.staff.Edit().recorder.rank = "初段";
         },
         "記録係", "記録係の段位・称号"},
        {"the note on the rules; white first, shown by the moves",
         [](GameInfo& g) {
             g.rules.note = "コウ立て禁止";
             g.rules.firstPlayer = 2;
         },
         "対局条件の備考", "対局条件の備考"},
        {"the time settings IGD holds in words",
         [](GameInfo& g) {
             TimeSettings& t = g.time.Edit();
             // The main time gives no name, as both files hold it. The other six values give the
             // six names expected of SGF, in the same order.
             t.mainTime = 180;
             t.periods = 5;
             t.periodLength = 1;
             t.byoYomi = 60;
             t.remark = "持ち時間は各";
             t.blackUsed = 170;
             // A remark without a time used is enough to have 白の消費時間 named.
             t.whiteRemark = "秒読み";
         },
         "考慮回数、考慮時間、秒読み、持ち時間の備考、黒の消費時間、白の消費時間", ""},
        {"a period length without periods, which the words leave out; the overall remark",
         [](GameInfo& g) {
             // With periods left at zero the IGD wording omits the length, so this time IGD must
             // report it too.
             g.time.Edit().periodLength = 1;
             g.time.Edit().overallRemark = "全体";
         },
         "考慮時間、持時間と消費時間全体の備考", "考慮時間、持時間と消費時間全体の備考"},
        {"a suspended game: IGD has a letter for it, SGF none",
         [](GameInfo& g) { g.result.winner = GameResult::kSuspended; }, "対局結果", ""},
        {"a winner 'other', a count of moves, remarks beside a winner",
         [](GameInfo& g) {
             // An 'other' winner cannot be written, so the result, the move count and the remarks
             // are three separate losses in both files.
             g.result.winner = GameResult::kOtherWinner;
             g.result.moves = 211;
             g.result.remarks = "封じ手";
         },
         "対局結果、対局結果の手数、対局結果の備考", "対局結果、対局結果の手数、対局結果の備考"},
        {"a result told only in words: SGF writes the words",
         [](GameInfo& g) { g.result.remarks = "黒の反則負け"; }, "", "対局結果の備考"},
        {"remarks as the manner 'other': IGD writes them as the result's words",
         [](GameInfo& g) {
             // The winner and an 'other' manner together give IGD a place for the remarks; SGF
             // writes the winner and has to report the words.
             g.result.winner = GameResult::kWhiteWins;
             g.result.manner = GameResult::kOtherManner;
             g.result.remarks = "黒の時間切れ";
         },
         "対局結果の備考", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        record.mainLine = MoveList("44gg4g");
        c.make(record.game);
        // Builds the single message line: "" gives no text at all, and "対局日の備考" gives
        // "対局日の備考は書き出せません" with a line break, matching the joined messages of the writer.
        auto expected = [](const char* names) {
            return *names == 0 ? std::string() : names + std::string("は書き出せません\n");
        };
        EXPECT_SJIS_EQ(expected(c.sgf), testsupport::OnePerLine(SgfWriter::LeftOut(record)));
        IgdWriter writer;
        writer.source = &record;
        writer.Bytes();
        EXPECT_SJIS_EQ(expected(c.igd), testsupport::OnePerLine(writer.problems));
    }
}
