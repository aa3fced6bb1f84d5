#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/exchange/igd/IgdWriter.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "support/TestSupport.h"

namespace {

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
             for (int code = 0; code <= 5; ++code) {
                 r.annotations.Add(Node(code + 1, Move(), code, 0));
             }
         },
         {"評価4件は書き出せません"},
         {"評価4件は書き出せません"}},
        {"a position evaluation alone counts, and with a move evaluation once",
         [](GameRecord& r) {
             r.annotations.Add(Node(1, Move(), 3, 2));
             r.annotations.Add(Node(2, Move(), 1, 4));
         },
         {"評価2件は書き出せません"},
         {"評価2件は書き出せません"}},
        {"variations: SGF leaves them out, both the evaluations and marks in them",
         [](GameRecord& r) {
             VariationNode marked = Node(1, Move(), 3, 0, "ここ");
             AddMark(marked, 3, 3, "Ａ");
             r.annotations.Add(marked);
             r.variations.Add(Node(1, Move::At(4, 4), 5, 0, "悪手"));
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
             r.game.rules.firstPlayer = 2;
             r.problem.Edit().statement = 20;
         },
         {},
         {}},
        {"白先 without moves: the IGD file has a field for who moves first, the SGF file none",
         [](GameRecord& r) {
             r.mainLine.Clear();
             r.game.rules.firstPlayer = 2;
             r.problem.Edit().statement = 20;
         },
         {"出題題意は書き出せません"},
         {}},
        {"a goal is in neither file, whoever moves first",
         [](GameRecord& r) { r.problem.Edit().statement = 11; },
         {"出題題意は書き出せません"},
         {"出題題意は書き出せません"}},
        {"a statement's note is the statement, even beside 黒先",
         [](GameRecord& r) {
             r.problem.Edit().statement = 10;
             r.problem.Edit().note = "隅の死活";
         },
         {"出題題意は書き出せません"},
         {"出題題意は書き出せません"}},
        {"a blank note, a code that names no statement and no level name nothing",
         [](GameRecord& r) {
             r.problem.Edit().note = "  ";
             r.problem.Edit().statement = 15;
         },
         {},
         {}},
        {"everything at once, in the order of the lines",
         [](GameRecord& r) {
             r.annotations.Add(Node(0, Move(), 3, 0, "問題"));
             r.variations.Add(Node(0, Move::At(3, 3), 1, 0));
             ReferenceDiagram diagram;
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
        record.mainLine = MoveList("44gg4g");
        c.make(record);
        EXPECT_SJIS_EQ(testsupport::OnePerLine(c.sgf),
                       testsupport::OnePerLine(SgfWriter::LeftOut(record)));
        IgdWriter writer;
        writer.source = &record;
        writer.Bytes();
        EXPECT_SJIS_EQ(testsupport::OnePerLine(c.igd), testsupport::OnePerLine(writer.problems));
    }
}
