/*
 * Checks the lines of text shown beside the board and the picture drawn from a game record. Most
 * tests fill a BoardScene by hand, let a BoardRenderer build its lines and compare them with the
 * expected texts. Others ask the renderer which edge the lines go to, or draw for real and sample
 * single pixels. The record test goes through BoardPicture, which plays the moves into its own
 * scene before it is rendered.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "model/record/GameRecord.h"
#include "support/TestSupport.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/BoardPicture.h"
#include "ui/board/BoardRenderer.h"
#include "ui/board/BoardScene.h"
#include "ui/draw/Painter.h"

namespace {

// Needs no drawing surface: the renderer gets an empty painter and only builds its lines. It keeps
// a pointer to the scene, so the scene must outlive it. Its list counts from 1.
std::vector<std::string> SideTexts(const BoardScene& scene)
{
    BoardRenderer renderer{CellPainter()};
    renderer.scene = &scene;
    renderer.BuildSideTexts();
    std::vector<std::string> lines;
    for (int i = 1; i <= renderer.lines->GetCount(); ++i) {
        lines.push_back(testsupport::Readable((*renderer.lines)[i]));
    }
    return lines;
}

// Passes the expected texts through the same conversion as the renderer's lines, so that both
// sides compare in one form.
std::vector<std::string> Readable(std::initializer_list<const char*> texts)
{
    std::vector<std::string> lines;
    for (const char* t : texts) {
        lines.push_back(testsupport::Readable(t));
    }
    return lines;
}

}  // namespace

TEST(BoardSideTexts, LinesFollowTheEvaluationsAndNotesOfThePositionAndItsLastMove)
{
    struct Case {
        const char* name;
        int positionCode;
        const char* note;
        int moveCode;
        const char* moveText;
        std::vector<std::string> expected;
    };
    // ■ leads the position's evaluation, ※ its note, ★ the last move's evaluation and ☆ the text
    // on that move. Code 50 becomes 相場 and code 10 becomes 悪手, while 80 gives no ★ line and keeps
    // its text. A code of 0 or -1 adds nothing.
    const Case cases[] = {
        {"nothing to say", 0, "", 0, "", {}},
        {"position and note", 50, "黒の厚み", 0, "", Readable({"■相場", "※黒の厚み"})},
        {"bad last move", 0, "", 10, "*Rから打つ", Readable({"★悪手", "☆*Rから打つ"})},
        {"a plain move has no star line", 0, "", 80, "普通の手", Readable({"☆普通の手"})},
        {"negative code", -1, "", 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        scene.ownLabels.FillForType(0);
        scene.ownPosition.note.evaluation = c.positionCode;
        scene.ownPosition.note.text = c.note;
        scene.ownPosition.lastMoveCell.annotation.a.code = c.moveCode;
        scene.ownPosition.lastMoveCell.annotation.a.text = c.moveText;
        EXPECT_EQ(SideTexts(scene), c.expected);
    }
}

TEST(BoardSideTexts, LadderAndKoLabelsAddTheirFollowUpsForBothSides)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);
    // A reference into the scene, so the changes further down reach the second SideTexts call.
    CellAnnotation& a = scene.ownPosition.lastMoveCell.annotation;
    a.a.code = 220;
    a.b.code = 90;
    a.b.text = "抜け出す";
    a.c.code = 10;
    a.c.text = "取られる";
    // Code 220 brings a follow-up line for each side, made of the side, the evaluation and the
    // text: 90 reads 最善手(この一手) and 10 reads 悪手.
    EXPECT_EQ(SideTexts(scene), Readable({"★シチョウ次第", "ｼﾁｮｳ黒良→最善手(この一手) 抜け出す",
                                          "ｼﾁｮｳ白良→悪手 取られる"}));
    a.a.code = 230;
    // A zero code drops White's line even though its text 取られる is still set.
    a.c.code = 0;
    EXPECT_EQ(SideTexts(scene), Readable({"★コウ材次第", "コウ黒強→最善手(この一手) 抜け出す"}));
}

TEST(BoardSideTexts, SceneTextsComeFirstAndLastWhenAskedFor)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);
    scene.firstText = "第1図";
    scene.lastText = "（次の一手）";
    scene.ownPosition.note.text = "メモ";
    EXPECT_EQ(SideTexts(scene), Readable({"※メモ"}));
    scene.ownSettings.showSceneTexts = 1;
    EXPECT_EQ(SideTexts(scene), Readable({"第1図", "※メモ", "（次の一手）"}));
    // Switching the explanations off removes the note but not the scene's own texts, which have
    // their own switch.
    scene.ownSettings.showExplanations = 0;
    EXPECT_EQ(SideTexts(scene), Readable({"第1図", "（次の一手）"}));
}

TEST(BoardSideTexts, AutomaticPlacementKeepsTheLinesAwayFromTheLastMove)
{
    struct Case {
        Move last;
        int symmetry;
        int expected;
    };
    // The lines go to the half without the last move. Row 10, the middle of 19, still counts as
    // the upper half and gives the bottom; row 11 gives the top. What counts is the row as shown:
    // with symmetry 4, row 3 appears as row 19 + 1 - 3 = 17. A pass or no move at all gives the
    // bottom.
    const Case cases[] = {
        {Move::At(4, 3), 1, BoardDisplaySettings::kPlaceBottom},
        {Move::At(4, 10), 1, BoardDisplaySettings::kPlaceBottom},
        {Move::At(4, 11), 1, BoardDisplaySettings::kPlaceTop},
        {Move::At(4, 3), 4, BoardDisplaySettings::kPlaceTop},  // shown upside down
        {Move{Move::kPass, 0, 0}, 1, BoardDisplaySettings::kPlaceBottom},
        {Move{}, 1, BoardDisplaySettings::kPlaceBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last.x << "," << c.last.y << " s" << c.symmetry);
        BoardScene scene;
        scene.ownPosition.lastMove = c.last;
        scene.ownSettings.userOrientation.symmetry = c.symmetry;
        BoardRenderer renderer{CellPainter()};
        renderer.scene = &scene;
        EXPECT_EQ(renderer.SideTextPlacement(), c.expected);
    }
}

TEST(BoardSideTexts, LinesAreLightenedRowsAtTheChosenEdge)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);
    scene.ownSettings.explanationTint = 1;
    scene.ownPosition.note.text = "※";
    // A last move in the upper half sends the line to the bottom edge.
    scene.ownPosition.lastMove = Move::At(10, 3);
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 400, 400, picture, g, false);
    // One row of 30 pixels, lightened halfway to white, at the bottom of the inset area.
    const Rgb bottom = picture.DC().GetPixel(375, 375);
    // The top edge is the control: it must keep the plain board colour.
    const Rgb top = picture.DC().GetPixel(375, 25);
    EXPECT_EQ(RgbRed(bottom), 242);  // 230 halfway to 255, truncated
    EXPECT_EQ(RgbRed(top), 230);
}

TEST(BoardPicture, DrawsARecordsPositionWithDrawnStonesOnAHatchedBoard)
{
    GameRecord record;
    record.game.rules.boardSize.SetSquare(9);
    record.game.rules.setup.Add(1, 3, 3);
    record.game.rules.setup.Add(1, 7, 7);
    record.game.rules.firstPlayer = 2;
    record.mainLine.AppendMove(Move::At(5, 5));
    record.mainLine.AppendMove(Move::At(3, 7));
    record.mainLine.AppendMove(Move::At(7, 3));
    BoardPicture picture;
    // Set before SetRecord, which plays only this many moves: the third move, at (7, 3), must stay
    // off the board.
    picture.moveCount = 2;
    picture.SetRecord(record);
    const Position& position = picture.scene.GetPosition();
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 3, 3).info.stone, 1);
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 5, 5).info.stone, 2);  // white first
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 3, 7).info.stone, 1);
    EXPECT_EQ(position.points.CellOf(Move::kPoint, 7, 3).info.stone, 0);
    EXPECT_EQ(picture.scene.Settings().boardType, BoardDisplaySettings::kHatchedBoard);
    EXPECT_EQ(picture.scene.Settings().bitmapStones, 0);

    OffscreenBitmap target;
    // One pixel more each way than the 180-pixel area given to the painter, so its right and
    // bottom edges still fall inside the bitmap.
    target.Create(nullptr, 181, 181);
    target.DC().FillSolidRect(PixelRect{0, 0, 181, 181}, MakeRgb(255, 255, 255));
    Painter painter;
    painter.SetDC(&target.DC());
    picture.target = CellPainter(&painter, Rect{0, 0, 180, 180});
    picture.Render();
    BoardGeometry g;
    // Laid out again from the same rectangle and scene, so the test finds the stones where the
    // picture drew them. The sample points lie four pixels up and left of the crossing, off the
    // grid lines but inside the stone.
    g.Layout(Rect{0, 0, 180, 180}, picture.scene);
    const Point white{g.ColumnX(5) - 4, g.RowY(5) - 4};
    const Point black{g.ColumnX(3) - 4, g.RowY(3) - 4};
    EXPECT_EQ(target.DC().GetPixel(white.x, white.y), MakeRgb(255, 255, 255));
    EXPECT_EQ(target.DC().GetPixel(black.x, black.y), MakeRgb(0, 0, 0));

    // A move text takes the place of the record's own moves: (9, 9) is now the first move, White's
    // as before, and (5, 5) is empty.
    picture.moveText = MoveList(Move::At(9, 9).ToChars()).Text();
    picture.SetRecord(record);
    EXPECT_EQ(picture.scene.GetPosition().points.CellOf(Move::kPoint, 9, 9).info.stone, 2);
    EXPECT_EQ(picture.scene.GetPosition().points.CellOf(Move::kPoint, 5, 5).info.stone, 0);
}

TEST(BoardSideTexts, ACaptionOfSeveralLinesTakesARowForEachLine)
{
    BoardScene scene;
    scene.ownSettings.showSceneTexts = 1;
    scene.ownSettings.showExplanations = 0;
    // The line break at the end must not add an empty third row.
    scene.firstText = "一行目\r\n二行目\r\n";
    scene.lastText = "下";
    EXPECT_EQ(SideTexts(scene), Readable({"一行目", "二行目", "下"}));
}
