#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "TabTexts.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/text/StrUtil.h"
#include "model/record/GameRecord.h"
#include "model/rules/Orientation.h"
#include "support/BoardStaysPutSupport.h"
#include "support/LongLinesSupport.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardPicture.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/draw/Painter.h"

namespace {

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
        const char* comment;
        int moveCode;
        const char* moveText;
        std::vector<std::string> expected;
        // The note's own text ("m"), which is no comment and never shown.
        const char* noteText = "";
    };
    const Case cases[] = {
        {"nothing to say", 0, "", 0, "", {}},
        {"position and comment", 50, "黒の厚み", 0, "", Readable({"■相場", "※黒の厚み"})},
        {"bad last move", 0, "", 10, "*Rから打つ", Readable({"★悪手", "☆*Rから打つ"})},
        {"a plain move has no star line", 0, "", 80, "普通の手", Readable({"☆普通の手"})},
        {"negative code", -1, "", 0, "", {}},
        {"the note's text is not its comment", 0, "", 0, "", {}, "定石"},
        {"a comment of two lines", 0, "急所\r\n白の手抜き", 0, "",
         Readable({"※急所", "白の手抜き"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        scene.ownLabels.FillForType(0);
        scene.ownPosition.note.evaluation = c.positionCode;
        scene.ownPosition.note.comment = c.comment;
        scene.ownPosition.note.text = c.noteText;
        scene.ownPosition.lastMoveCell.annotation.a.code = c.moveCode;
        scene.ownPosition.lastMoveCell.annotation.a.text = c.moveText;
        EXPECT_EQ(SideTexts(scene), c.expected);
    }
}

TEST(BoardSideTexts, LadderAndKoLabelsAddTheirFollowUpsForBothSides)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);
    CellAnnotation& a = scene.ownPosition.lastMoveCell.annotation;
    a.a.code = 220;
    a.b.code = 90;
    a.b.text = "抜け出す";
    a.c.code = 10;
    a.c.text = "取られる";
    EXPECT_EQ(SideTexts(scene), Readable({"★シチョウ次第", "ｼﾁｮｳ黒良→最善手(この一手) 抜け出す",
                                          "ｼﾁｮｳ白良→悪手 取られる"}));
    a.a.code = 230;
    a.c.code = 0;
    EXPECT_EQ(SideTexts(scene), Readable({"★コウ材次第", "コウ黒強→最善手(この一手) 抜け出す"}));
}

TEST(BoardSideTexts, SceneTextsComeFirstAndLastWhenAskedFor)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);
    scene.firstText = "第1図";
    scene.lastText = "（次の一手）";
    scene.ownPosition.note.comment = "メモ";
    EXPECT_EQ(SideTexts(scene), Readable({"※メモ"}));
    scene.ownSettings.showSceneTexts = 1;
    EXPECT_EQ(SideTexts(scene), Readable({"第1図", "※メモ", "（次の一手）"}));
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
    scene.ownPosition.note.comment = "※";
    scene.ownPosition.lastMove = Move::At(10, 3);
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 400, 400, picture, g, false);
    // One row of 30 pixels, lightened halfway to white, at the bottom of the inset area.
    const Rgb bottom = picture.DC().GetPixel(375, 375);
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
    target.Create(nullptr, 181, 181);
    target.DC().FillSolidRect(PixelRect{0, 0, 181, 181}, MakeRgb(255, 255, 255));
    Painter painter;
    painter.SetDC(&target.DC());
    picture.target = CellPainter(&painter, Rect{0, 0, 180, 180});
    picture.Render();
    BoardGeometry g;
    g.Layout(Rect{0, 0, 180, 180}, picture.scene);
    const Point white{g.ColumnX(5) - 4, g.RowY(5) - 4};
    const Point black{g.ColumnX(3) - 4, g.RowY(3) - 4};
    EXPECT_EQ(target.DC().GetPixel(white.x, white.y), MakeRgb(255, 255, 255));
    EXPECT_EQ(target.DC().GetPixel(black.x, black.y), MakeRgb(0, 0, 0));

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
    scene.firstText = "一行目\r\n二行目\r\n";
    scene.lastText = "下";
    EXPECT_EQ(SideTexts(scene), Readable({"一行目", "二行目", "下"}));
}

namespace {

// A classical problem as the general game poses it: its setup stones, "白番です" above and its
// title below. With `mirrored` the stones are also put upside down, so that both edges hold
// stones.
void PoseProblem(BoardScene& scene, const std::string& relative, bool mirrored)
{
    GameRecord record;
    SgfReader reader(testsupport::RealDataPath(relative), record);
    ASSERT_TRUE(reader.Read()) << relative;
    Position& position = scene.ownPosition;
    position.Reset();
    position.size = record.game.rules.boardSize;
    position.points.PlaceSetupStones(record.game.rules.setup, true, true);
    if (mirrored) {
        for (int x = 1; x <= position.size.x; ++x) {
            for (int y = 1; y <= position.size.y / 2; ++y) {
                PointCell& top = position.points.CellAt(Move::At(x, y));
                PointCell& bottom = position.points.CellAt(Move::At(x, position.size.y + 1 - y));
                const int stone = top.info.stone != 0 ? top.info.stone : bottom.info.stone;
                top.info.stone = stone;
                bottom.info.stone = stone;
            }
        }
    }
    scene.ownSettings.showSceneTexts = 1;
    scene.firstText = "白番です";
    scene.lastText = "第65問";
}

// The drawing sizes of the board windows: the general game's, the record editor's saved
// picture, a square one.
constexpr Point kBoardSizes[] = {{684, 635}, {612, 700}, {400, 400}};

}  // namespace

// Whatever the problem, the caption lines lie where no stone is: at the edge away from the
// stones, or, when both edges hold stones, in room the grid gives up to them; with coordinates
// on they keep clear of the column numbers and the row numerals too.
TEST(BoardSideTexts, NoCaptionHidesAStoneOfAClassicalProblem)
{
    const std::vector<std::string> files = testsupport::RealDataFiles("problems");
    ASSERT_GE(files.size(), 31u);
    int movedAway = 0;
    int madeRoom = 0;
    for (const bool coordinates : {false, true}) {
        for (const Point size : kBoardSizes) {
            for (const std::string& file : files) {
                for (const bool mirrored : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << file << (mirrored ? " mirrored " : " ") << size.x << "x"
                                 << size.y << (coordinates ? " coordinates" : ""));
                    BoardScene scene;
                    PoseProblem(scene, file, mirrored);
                    scene.ownSettings.showCoordinates = coordinates ? 1 : 0;
                    BoardGeometry g;
                    g.Layout(Rect{0, 0, size.x - 1, size.y - 1}, scene);
                    ASSERT_EQ(g.sideTextRows, 2);
                    EXPECT_TRUE(testsupport::HiddenUnderCaptions(g, scene).empty());
                    EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(g));
                    EXPECT_NEAR(g.CellHeight() / g.CellWidth(), 1.07, 1e-9);
                    movedAway += g.sideTextArea.top < size.y / 2 ? 1 : 0;  // bottom was asked
                    madeRoom += g.reservedTop + g.reservedBottom > 0 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(movedAway, 0);
    EXPECT_GT(madeRoom, 0);
}

// Drawn: every stone keeps its colour under the captions; the captions are written.
TEST(BoardSideTexts, TheCaptionRowsLeaveEveryStoneUncovered)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "stones at both edges" : "stones at the bottom");
        BoardScene scene;
        PoseProblem(scene, "problems/xuanxuan-qijing/prob0015.sgf", mirrored);
        scene.ownSettings.bitmapStones = 0;
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, 684, 635, picture, g, false);
        boardtest::SaveForInspection(picture,
                                     mirrored ? "captions-both-edges" : "captions-bottom-stones");
        int stones = 0;
        for (int x = 1; x <= 19; ++x) {
            for (int y = 1; y <= 19; ++y) {
                const int stone = scene.ownPosition.points.CellAt(Move::At(x, y)).info.stone;
                if (stone == 0) {
                    continue;
                }
                ++stones;
                const Point c = g.PointCentre(Point{x, y});
                for (int dx = -3; dx <= 3; ++dx) {
                    for (int dy = -3; dy <= 3; ++dy) {
                        const Rgb pixel = picture.DC().GetPixel(c.x + dx, c.y + dy);
                        ASSERT_EQ(pixel, stone == 1 ? MakeRgb(0, 0, 0) : MakeRgb(255, 255, 255))
                            << x << "," << y;
                    }
                }
            }
        }
        EXPECT_GT(stones, 10);
        // The caption rows hold text in the explanation colour.
        const int written = testsupport::PixelsNear(
            g.sideTextArea, scene.Settings().explanationColour, [&picture](int x, int y) {
                Color c;
                c.value = picture.DC().GetPixel(x, y);
                return c;
            });
        EXPECT_GT(written, 100);
    }
}

namespace {

// The white pixels of the area: the dots of a lightened row over the board.
int WhitePixels(const OffscreenBitmap& picture, const Rect& area)
{
    int white = 0;
    for (int x = area.left; x <= area.right; ++x) {
        for (int y = area.top; y <= area.bottom; ++y) {
            white += picture.DC().GetPixel(x, y) == MakeRgb(255, 255, 255) ? 1 : 0;
        }
    }
    return white;
}

}  // namespace

// A board that keeps room for two rows of lines stays where it is when four come: the first
// two (at the bottom, the last two) are written in the room, the others over the board's edge
// rows, below the column numbers and right of the row numerals, on the dotted background.
TEST(BoardSideTexts, LinesBeyondTheKeptRowsAreWrittenOverTheEdgeRows)
{
    for (const bool coordinates : {false, true}) {
        for (const bool top : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (top ? "top" : "bottom") << (coordinates ? ", coordinates" : ""));
            BoardScene scene;
            scene.ownSettings.showCoordinates = coordinates ? 1 : 0;
            scene.ownSettings.showSceneTexts = 1;
            scene.ownSettings.showExplanations = 0;
            scene.ownSettings.explanationPlacement =
                top ? BoardDisplaySettings::kPlaceTop : BoardDisplaySettings::kPlaceBottom;
            for (const int x : {3, 4, 10}) {
                scene.ownPosition.points.CellAt(Move::At(x, 1)).info.stone = 1;
                scene.ownPosition.points.CellAt(Move::At(x, 19)).info.stone = 2;
            }
            scene.firstText = "手順入力モードです";
            OffscreenBitmap one;
            BoardGeometry g1;
            g1.offGridRows = 2;
            boardtest::Render(scene, 612, 700, one, g1, false);
            ASSERT_EQ(g1.sideTextRows, 1);
            ASSERT_EQ(g1.overflowRows, 0);

            scene.firstText = "手順入力モードです\r\n■ 黒良し\r\n※石の形を見る";
            scene.lastText = "二線のハネに注意";
            OffscreenBitmap four;
            BoardGeometry g;
            g.offGridRows = 2;
            boardtest::Render(scene, 612, 700, four, g, false);
            const std::string name = std::string("overflow-") + (top ? "top" : "bottom") +
                                     (coordinates ? "-coordinates" : "");
            boardtest::SaveForInspection(four, name);
            ASSERT_EQ(g.sideTextRows, 4);
            ASSERT_EQ(g.overflowRows, 2);
            // The board did not move.
            EXPECT_EQ(g.BoardRect(), g1.BoardRect());
            EXPECT_EQ(g.PointCentre(Point{1, 1}), g1.PointCentre(Point{1, 1}));
            EXPECT_EQ(g.PointCentre(Point{19, 19}), g1.PointCentre(Point{19, 19}));
            // The kept rows lie off the grid, the others over its edge row.
            const Point first = g.PointToPixel(Point{1, 1});
            const Point past = g.PointToPixel(Point{20, 20});
            const Rect cells{first.x, first.y, past.x - 1, past.y - 1};
            const Rect& kept = g.sideTextArea;
            const Rect& over = g.overflowArea;
            EXPECT_EQ(kept.Height(), 2 * BoardSideTexts::kRowHeight);
            EXPECT_EQ(over.Height(), 2 * BoardSideTexts::kRowHeight);
            if (top) {
                EXPECT_LT(kept.bottom, cells.top);
                EXPECT_LE(over.top, g.RowY(1));
                EXPECT_GT(over.bottom, g.RowY(1));
                EXPECT_EQ(g.SideTextRow(1).top, kept.top);
                EXPECT_EQ(g.SideTextRow(3).top, over.top);
            } else {
                EXPECT_GE(kept.top, cells.bottom - 1);
                EXPECT_LT(over.top, g.RowY(19));
                EXPECT_GE(over.bottom, g.RowY(19));
                EXPECT_EQ(g.SideTextRow(1).top, over.top);
                EXPECT_EQ(g.SideTextRow(3).top, kept.top);
            }
            if (coordinates) {
                EXPECT_GE(over.top, g.TopBandRect().bottom);
                EXPECT_GT(over.left, g.LeftBandRect().right);
            }
            EXPECT_TRUE(testsupport::CaptionsClearOfTheBands(g));
            // Written over the board on its dotted background, where the board alone shows no
            // white.
            const auto pixelAt = [&four](int x, int y) {
                Color c;
                c.value = four.DC().GetPixel(x, y);
                return c;
            };
            EXPECT_GT(testsupport::PixelsNear(over, scene.Settings().explanationColour, pixelAt),
                      200);
            const Rect dots{over.right - 60, over.top + 2, over.right - 2, over.bottom - 2};
            EXPECT_EQ(WhitePixels(one, dots), 0);
            EXPECT_GT(WhitePixels(four, dots), dots.Width() * dots.Height() / 20);
        }
    }
}

// A board that keeps two rows for its lines writes the ones that do not fit where they hide
// least: with the automatic placement at an edge with no stone under them when there is one,
// else at the edge away from the last move, never over the last move; with the top or the
// bottom asked for, at that edge. The board never moves for them.
TEST(BoardSideTexts, LinesBeyondTheKeptRowsKeepOffTheMove)
{
    const struct {
        int width;
        int height;
        bool coordinates;
    } sizes[] = {{612, 700, false}, {612, 700, true}, {380, 420, true}, {900, 980, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height
                                        << (size.coordinates ? ", coordinates" : ""));
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownSettings.showCoordinates = size.coordinates ? 1 : 0;
        OffscreenBitmap picture;
        BoardGeometry g;
        g.offGridRows = 2;
        // The window's wood around the board, where the rows' white dots show.
        Color wood;
        wood.Set(200, 160, 100);
        const testsupport::DrawnBoard board{
            scene, g,
            [&] { boardtest::Render(scene, size.width, size.height, picture, g, false, wood); },
            picture};
        testsupport::ExpectLinesKeepOffTheMove(
            board, "kept-rows-" + std::to_string(size.width) + (size.coordinates ? "-c" : ""));
    }
}

// Where a comment has more lines than the board has rows for, or its lines would reach the last
// move, the first lines are written in order and the last one written ends in "…" with the
// number of lines left out, so that the reader knows the comment goes on.
TEST(BoardSideTexts, LinesLeftOutAreToldByTheLastLineWritten)
{
    const struct {
        const char* what;
        int keptRows;
        int placement;
        int lastRow;
        int lines;
    } cases[] = {
        {"no kept rows, at the top", 0, BoardDisplaySettings::kPlaceTop, 0, 30},
        {"no kept rows, at the bottom", 0, BoardDisplaySettings::kPlaceBottom, 0, 30},
        {"kept rows, automatic, move in the upper half", 2, BoardDisplaySettings::kPlaceAutomatic,
         9, 14},
        {"kept rows, automatic, move in the lower half", 2, BoardDisplaySettings::kPlaceAutomatic,
         12, 14},
        {"kept rows at the top, move on row 1", 2, BoardDisplaySettings::kPlaceTop, 1, 6},
        {"kept rows at the bottom, more lines than the board", 2,
         BoardDisplaySettings::kPlaceBottom, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownSettings.showCoordinates = 1;
        scene.ownSettings.explanationPlacement = c.placement;
        scene.ownPosition.size.SetSquare(19);
        if (c.lastRow > 0) {
            const Move last = Move::At(10, c.lastRow);
            scene.ownPosition.PlayMove(last, 1, 0).flags.lastMove = 1;
            scene.ownPosition.lastMove = last;
        }
        OffscreenBitmap picture;
        BoardGeometry g;
        g.offGridRows = c.keptRows;
        const testsupport::DrawnBoard board{
            scene, g, [&] { boardtest::Render(scene, 612, 700, picture, g, false); }, picture};
        EXPECT_TRUE(testsupport::LeftOutLinesAreTold(
            board, c.lines, "lines-left-out-" + std::to_string(&c - cases)));
    }
    EXPECT_EQ(testsupport::Readable(BoardSideTexts::WithLinesLeftOut("五行目", 3)),
              testsupport::Readable("五行目…（あと3行）"));
}

// The last line written gives up its last characters where it and the count of the lines left
// out would not fit the row, as few as it must, so that the count keeps the rows' font and is
// read whole; a line that fits keeps all of it. A line of a pasted log, kept whole in a row
// narrower than a kanji, gives up all but what the row could show; where not even the count fits
// the row, it stands alone.
TEST(BoardSideTexts, TheCountOfLinesLeftOutKeepsTheRowsFont)
{
    OffscreenBitmap picture;
    picture.Create(nullptr, 400, 40);
    Painter painter;
    painter.SetDC(&picture.DC());
    const BoardRenderer renderer(CellPainter(&painter, Rect{0, 0, 399, 39}));
    FontStyle font;
    font.SetDefaults();
    font.width = 13;
    font.height = 26;
    const std::string line = "13行目の長い解説。ここまで読める";
    const std::string whole = renderer.WithLinesLeftOut(line, 9, font, 2000);
    EXPECT_SJIS_EQ(line + "…（あと9行）", whole);
    std::string log;
    while (log.size() < 100000) {
        log += "move 78 white L11 wedge; 白の妙手。";
    }
    const std::string sign = "…（あと9行）";
    for (const std::string& text : {line, log}) {
        for (const int width : {320, 260, 200, 20}) {
            SCOPED_TRACE(testing::Message() << text.size() << " bytes, " << width << " pixels");
            const std::string cut = renderer.WithLinesLeftOut(text, 9, font, width);
            ASSERT_GE(cut.size(), sign.size());
            EXPECT_EQ(cut.substr(cut.size() - sign.size()), sign);
            const size_t kept = cut.size() - sign.size();
            EXPECT_EQ(text.compare(0, kept, cut, 0, kept), 0);
            EXPECT_LT(kept, text.size());
            if (kept > 0) {
                EXPECT_LT(painter.TextWidth(cut, font), width);
            }
            // One character more would not fit.
            const size_t more =
                kept + (StrUtil::IsLeadByte(static_cast<unsigned char>(text[kept])) ? 2 : 1);
            EXPECT_GE(painter.TextWidth(text.substr(0, more) + sign, font), width);
        }
    }
    painter.SetDC(nullptr);
}

namespace {

// A paragraph of commentary on one line, as commentary from the web holds it.
constexpr const char* kEnglishParagraph =
    "White takes the other star point at once. With the two star points on the right, Black can "
    "choose between the enclosure of the upper right corner and the approach to the lower left "
    "one.";
constexpr const char* kJapaneseParagraph =
    "白は左上の星に打って二連星で対抗した。黒は右下の小目から右辺へ展開するか、左下にカカって主導"
    "権を取るかの選択となる。ここでは左下へのカカリが本手である。";

// Measures texts in the explanation lines' font, as the board does.
class LineMeasure {
public:
    LineMeasure()
    {
        bitmap_.Create(nullptr, 1, 1);
        painter_.SetDC(&bitmap_.DC());
    }
    ~LineMeasure() { painter_.SetDC(nullptr); }
    LineMeasure(const LineMeasure&) = delete;
    LineMeasure& operator=(const LineMeasure&) = delete;

    int Width(const std::string& text) { return painter_.TextWidth(text, font); }

    const FontStyle font = BoardSideTexts::Font(Color());

private:
    OffscreenBitmap bitmap_;
    Painter painter_;
};

// Whether the pieces are the line broken well: each one fits the width in the font, and they
// stand in the line in order, each starting and ending at a character's boundary, with nothing
// but blanks (and tabs) left out between them; with `atBlanks` every break leaves out a blank (no
// word is cut).
testing::AssertionResult BrokenWell(const std::string& line, const StringArray& pieces, int width,
                                    bool atBlanks)
{
    LineMeasure measure;
    std::vector<bool> boundary(line.size() + 1, false);
    boundary[0] = true;
    for (const int end : Painter::CharacterEnds(line)) {
        boundary[static_cast<size_t>(end)] = true;
    }
    size_t at = 0;
    for (int i = 1; i <= pieces.GetCount(); ++i) {
        const std::string& piece = pieces[i];
        const int w = measure.Width(piece);
        if (piece.empty() || w >= width) {
            return testing::AssertionFailure()
                   << "piece " << i << " \"" << testsupport::Readable(piece) << "\" is " << w
                   << " pixels wide in " << width;
        }
        // The piece follows after nothing but blanks.
        size_t found = at;
        while (found < line.size() && line.compare(found, piece.size(), piece) != 0) {
            size_t next = found + 1;
            while (!boundary[next]) {
                ++next;
            }
            if (!BoardSideTexts::IsBlank(line.substr(found, next - found))) {
                break;
            }
            found = next;
        }
        if (line.compare(found, piece.size(), piece) != 0 || !boundary[found] ||
            !boundary[found + piece.size()]) {
            return testing::AssertionFailure()
                   << "piece " << i << " \"" << testsupport::Readable(piece)
                   << "\" is not the next part of the line after \""
                   << testsupport::Readable(line.substr(at, found - at)) << "\"";
        }
        if (atBlanks && i > 1 && found == at) {
            return testing::AssertionFailure()
                   << "piece " << i << " \"" << testsupport::Readable(piece)
                   << "\" starts inside a word";
        }
        at = found + piece.size();
    }
    if (!BoardSideTexts::IsBlank(line.substr(at))) {
        return testing::AssertionFailure()
               << "the end of the line is left out: " << testsupport::Readable(line.substr(at));
    }
    return testing::AssertionSuccess();
}

}  // namespace

// A line that its row would narrow below half its font's width is broken into lines that each
// fit the row unnarrowed: at blanks in English, between any two characters in Japanese (a line
// never starting with "、" or "。"), inside a word only where the word alone is longer than the
// row. A line that narrowing keeps legible, or that fits, stays whole.
TEST(BoardSideTexts, ALineNarrowedPastReadingIsBrokenIntoLinesThatFitItsRow)
{
    const struct {
        const char* what;
        const char* line;
        bool atBlanks;
    } cases[] = {
        {"English prose", kEnglishParagraph, true},
        {"Japanese prose", kJapaneseParagraph, false},
        {"an address with no blank",
         "https://example.org/go/commentary/opening/two-star-points/approach-versus-enclosure",
         false},
        {"half-width katakana",
         "白8はｼﾁｮｳ含みのｶｶﾘで、黒がﾊｻﾐなら白はﾂｹから右上の隅を取り、黒が受けると白"
         "はﾋﾗｷで上辺を固めて十分。",
         false},
        {"words between Japanese",
         "AlphaGoの手はLee Sedolの予想を超えていた。move 37 was a shock "
         "to everyone watching the game that day in Seoul.",
         false},
    };
    LineMeasure measure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray lines;
        lines.Add(c.line);
        const int whole = measure.Width(c.line);
        // Fits; narrowed to two thirds, still legible.
        for (const int width : {whole + 1, whole * 2 / 3}) {
            const StringArray written = BoardSideTexts::Written(lines, Orientation(), width);
            ASSERT_EQ(written.GetCount(), 1) << width;
            EXPECT_SJIS_EQ(written[1], c.line);
        }
        // Narrowed to a third, past reading: broken.
        const int width = whole / 3;
        const StringArray written = BoardSideTexts::Written(lines, Orientation(), width);
        EXPECT_GE(written.GetCount(), 3);
        EXPECT_TRUE(BrokenWell(c.line, written, width, c.atBlanks));
        for (int i = 2; i <= written.GetCount(); ++i) {
            for (const char* sign : {"、", "。"}) {
                EXPECT_NE(written[i].rfind(sign, 0), 0u) << testsupport::Readable(written[i]);
            }
        }
    }
}

// Where a line breaks, its rows hold as much as they can and nothing but blanks is left out: a
// mark before a word longer than a row stays with it, and such a word starts on the row of the
// words before it, filling that row, since it is cut anyway. Tabs that begin a line, or follow
// the comment's mark, stay only where they push nothing to the next row: never a row of nothing
// but blanks, nor the mark alone on its row. A line of nothing but tabs is one empty row, as a
// blank line is.
TEST(BoardSideTexts, BrokenRowsHoldAllTheyCanAndNoRowOnlyBlanks)
{
    LineMeasure measure;
    // The rows below are those of the program's Gothic face: a letter 13 pixels wide, a kanji
    // 26, a tab 80.
    ASSERT_EQ(measure.Width("a"), 13);
    ASSERT_EQ(measure.Width("タ"), 26);
    ASSERT_EQ(measure.Width("\t"), 80);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    const std::string word = alphabet + alphabet + alphabet + "ab";
    const struct {
        const char* what;
        std::string line;
        int width;
        std::vector<std::string> rows;
    } cases[] = {
        {"the comment's mark before a word longer than a row",
         "※" + word,
         480,
         {"※abcdefghijklmnopqrstuvwxyzabcdefgh", "ijklmnopqrstuvwxyzabcdefghijklmnopqr",
          "stuvwxyzab"}},
        {"an address longer than a row after Japanese",
         "詳しくは https://example.org/go/commentary/opening/two-star-points",
         300,
         {"詳しくは https://exampl", "e.org/go/commentary/ope", "ning/two-star-points"}},
        {"two tabs wider than the row", "\t\tタブabc def", 101, {"タブabc", "def"}},
        {"six tabs before a sentence, 300 pixels",
         "\t\t\t\t\t\tこの手が好手。黒は中押し勝ち。",
         300,
         {"この手が好手。黒は中押", "し勝ち。"}},
        {"six tabs before a sentence, 400 pixels",
         "\t\t\t\t\t\tこの手が好手。黒は中押し勝ち。",
         400,
         {"この手が好手。黒は中押し勝ち。"}},
        {"nothing but tabs", "\t\t\t\t\t\t\t\t", 200, {""}},
        {"an indent that costs the first row nothing",
         "\tAn answer: White tenukis at the top.",
         300,
         {"\tAn answer: White", "tenukis at the top."}},
        {"an indent that would push words to the next row",
         "\tWhite answers at the top. Black tenukis.",
         300,
         {"White answers at the", "top. Black tenukis."}},
        {"an indent that would split a word a row holds",
         "\tWhiteTenukis and plays at the top.",
         200,
         {"WhiteTenukis", "and plays at", "the top."}},
        {"an indent before a word longer than a row",
         "\tBlackTenukisAndPlaysElsewhereOnTheBoard now.",
         300,
         {"BlackTenukisAndPlaysEls", "ewhereOnTheBoard now."}},
        {"tabs after the comment's mark",
         "※\t\t\t\t\t\tこの手が好手。黒は中押し勝ち。",
         300,
         {"※この手が好手。黒は中", "押し勝ち。"}},
        {"the comment's mark and nothing but tabs", "※\t\t\t\t\t\t\t\t", 200, {"※"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringArray lines;
        lines.Add(c.line);
        const StringArray written = BoardSideTexts::Written(lines, Orientation(), c.width);
        std::vector<std::string> rows;
        for (const std::string& row : written) {
            rows.push_back(testsupport::Readable(row));
        }
        std::vector<std::string> expected;
        for (const std::string& row : c.rows) {
            expected.push_back(testsupport::Readable(row));
        }
        EXPECT_EQ(rows, expected);
        for (const std::string& row : written) {
            EXPECT_LT(measure.Width(row), c.width) << testsupport::Readable(row);
        }
    }
}

// A line of a pasted log or a damaged file, a hundred kilobytes long, is broken whole and in
// order at the rows of a board window, of a small one and of one just wider than a kanji: every
// row fits, nothing is lost.
TEST(BoardSideTexts, AVeryLongLineIsBrokenWholeAndInOrder)
{
    const std::string entry = "2016-03-13 12:41:07 move 78 white L11 wedge, 白の妙手。 ";
    std::string line;
    while (line.size() < 100000) {
        line += entry;
    }
    StringArray lines;
    lines.Add(line);
    for (const int width : {400, 100, 27}) {
        SCOPED_TRACE(width);
        const StringArray written = BoardSideTexts::Written(lines, Orientation(), width);
        EXPECT_GT(written.GetCount(), static_cast<int>(line.size()) * 13 / 2 / width);
        EXPECT_TRUE(BrokenWell(line, written, width, false));
    }
}

// Rows past those a drawing has room for are only counted, each an empty text, and counted as
// they would be written: a line that fits, one legible narrowed, one broken into rows, blank
// lines, tabs, a word longer than a row and direction words, at the widths of a board window, of
// a small one and of one just wider than a kanji, and in a turned board.
TEST(BoardSideTexts, RowsNoDrawingHasRoomForAreCountedAsTheyWouldBeWritten)
{
    StringArray lines;
    for (const char* line : {"※白30は疑問手。", "move 78: white L11 0.52, black K10 0.48",
                             "黒は右辺を守らず、中央の白を攻めながら地を作る方針である。黒は中押し勝ち。",
                             "", "\t\tタブabc def", "*L*Uの黒石を取る", "   ",
                             "BlackTenukisAndPlaysElsewhereOnTheBoardAndWinsTheGame now.",
                             "★疑問手", "詳しくは https://example.org/go/commentary/opening"}) {
        lines.Add(line);
    }
    Orientation turned;
    turned.symmetry = 3;
    turned.colourSwap = true;
    for (const Orientation& orientation : {Orientation(), turned}) {
        for (const int width : {400, 100, 27}) {
            const StringArray whole = BoardSideTexts::Written(lines, orientation, width);
            for (const int rowsWritten : {0, 1, 4, whole.GetCount()}) {
                SCOPED_TRACE(testing::Message() << "width " << width << ", " << rowsWritten
                                                << " rows written, symmetry "
                                                << orientation.symmetry);
                const StringArray counted =
                    BoardSideTexts::Written(lines, orientation, width, rowsWritten);
                ASSERT_EQ(whole.GetCount(), counted.GetCount());
                // The rows asked for are written, and any row written is the whole one's.
                for (int i = 1; i <= counted.GetCount(); ++i) {
                    if (i <= rowsWritten || !counted[i].empty()) {
                        EXPECT_EQ(testsupport::Readable(whole[i]), testsupport::Readable(counted[i]))
                            << "row " << i;
                    }
                }
            }
        }
    }
}

namespace {

// The board's side texts of a fixture: bytes 0-1 the rows' width less one (little-endian, mod
// 1200), byte 2 the board's orientation (symmetry 1 + the byte mod 8, colours swapped with
// 0x80), then the lines parted by CR LF.
struct SideTextsFixture {
    int width = 0;
    Orientation orientation;
    StringArray lines;
};

SideTextsFixture ReadSideTexts(const std::string& relative)
{
    constexpr size_t kHeader = 3;
    const tabtexts::Fixture file = tabtexts::ReadFixture(relative, kHeader);
    SideTextsFixture fixture;
    if (file.bytes.empty()) {
        return fixture;
    }
    fixture.width = file.Word(0) % 1200 + 1;
    fixture.orientation.symmetry = 1 + file.Byte(2) % 8;
    fixture.orientation.colourSwap = (file.Byte(2) & 0x80) != 0;
    fixture.lines.Split(file.bytes.substr(kHeader), "\r\n", false);
    return fixture;
}

}  // namespace

// A line with tabs, too wide for its row, is written whole where it is legible narrowed (its
// tabs measured where they stand) and broken otherwise; rows no drawing has room for are counted
// as they would be written. Every line with tabs cut short at each of its characters, at the
// widths of a board window and of a small one, and the fixtures' side texts.
TEST(BoardSideTexts, LinesWithTabsAreCountedAsTheyAreWritten)
{
    std::vector<SideTextsFixture> cases;
    for (const int width : {401, 451, 100}) {
        SideTextsFixture c;
        c.width = width;
        for (const std::string& line : tabtexts::Lines()) {
            const std::string text = tabtexts::Repeated(line, 2);
            for (const int end : Painter::CharacterEnds(text)) {
                c.lines.Add(text.substr(0, static_cast<size_t>(end)));
            }
        }
        cases.push_back(c);
    }
    for (int i = 1; i <= 4; ++i) {
        cases.push_back(ReadSideTexts("tabs/side-texts-" + std::to_string(i) + ".in"));
    }
    for (const SideTextsFixture& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << ", " << c.lines.GetCount()
                                        << " lines, symmetry " << c.orientation.symmetry);
        for (int i = 1; i <= c.lines.GetCount(); ++i) {
            StringArray line;
            line.Add(c.lines[i]);
            EXPECT_EQ(BoardSideTexts::Written(line, c.orientation, c.width).GetCount(),
                      BoardSideTexts::Written(line, c.orientation, c.width, 0).GetCount())
                << testsupport::Readable(c.lines[i]);
        }
        const int whole = BoardSideTexts::Written(c.lines, c.orientation, c.width).GetCount();
        for (const int rowsWritten : {0, 1, 4}) {
            EXPECT_EQ(
                whole,
                BoardSideTexts::Written(c.lines, c.orientation, c.width, rowsWritten).GetCount())
                << rowsWritten << " rows written";
        }
    }
}

// The lines are written as the board shows them: their direction words turned with the board and
// in kanji, before they are measured; a row narrower than a double-byte character breaks
// nothing.
TEST(BoardSideTexts, WrittenLinesTurnWithTheBoardAndATinyRowBreaksNothing)
{
    StringArray lines;
    lines.Add("☆*Lから打つ黒");
    lines.Add(kJapaneseParagraph);
    Orientation turned;
    turned.symmetry = Orientation::kFlipHorizontal;
    turned.colourSwap = true;
    const StringArray wide = BoardSideTexts::Written(lines, turned, 4000);
    ASSERT_EQ(wide.GetCount(), 2);
    EXPECT_SJIS_EQ(wide[1], "☆右から打つ白");
    const StringArray tiny = BoardSideTexts::Written(lines, Orientation(), 20);
    ASSERT_EQ(tiny.GetCount(), 2);
    EXPECT_SJIS_EQ(tiny[1], "☆左から打つ黒");
    EXPECT_SJIS_EQ(tiny[2], kJapaneseParagraph);
}

// The long Chinese comment of a real problem file, indented and with the characters Shift-JIS
// lacks written as "〓", broken for the rows of small boards and of large ones: every piece fits,
// in order, never inside a double-byte character, with nothing lost.
TEST(BoardSideTexts, ARealChineseCommentBreaksBetweenCharacters)
{
    GameRecord record;
    SgfReader reader(testsupport::RealDataPath("sgf/encoding/gbk-noca-multigo-problem.sgf"),
                     record);
    ASSERT_TRUE(reader.Read());
    StringArray lines;
    for (const NodeList* list : {&record.annotations, &record.variations}) {
        for (int i = 1; i <= list->GetCount(); ++i) {
            lines.AddLines((*list)[i].comment);
        }
    }
    ASSERT_GE(lines.GetCount(), 1);
    int broken = 0;
    for (const int width : {240, 420, 700}) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(testing::Message() << width << ": " << testsupport::Readable(line));
            StringArray one;
            one.Add(line);
            const StringArray written = BoardSideTexts::Written(one, Orientation(), width);
            if (written.GetCount() > 1) {
                ++broken;
                EXPECT_TRUE(BrokenWell(line, written, width, false));
            }
        }
    }
    EXPECT_GE(broken, 3);
}

namespace {

// A commentary of eight long paragraphs: more rows than a board of 612 x 700 has.
std::string LongCommentary()
{
    std::string comment;
    for (int i = 0; i < 8; ++i) {
        comment += std::string(i > 0 ? "\r\n" : "") +
                   (i % 2 == 0 ? kEnglishParagraph : kJapaneseParagraph);
    }
    return comment;
}

}  // namespace

// The rows of a long line are rows of the block: where they run out, the last one written counts
// the rows left out, the broken ones with the others. Drawn with the rows shown as lines of their
// own, the last of them ending in that count, the board is the same to the pixel.
TEST(BoardSideTexts, TheCountOfLinesLeftOutCountsTheRowsOfBrokenLines)
{
    for (const bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "no coordinates");
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownSettings.showCoordinates = coordinates ? 1 : 0;
        scene.ownSettings.explanationPlacement = BoardDisplaySettings::kPlaceTop;
        scene.ownPosition.size.SetSquare(19);
        scene.ownPosition.note.comment = LongCommentary();
        OffscreenBitmap told;
        BoardGeometry g;
        g.offGridRows = 2;
        const auto draw = [&] { boardtest::Render(scene, 612, 700, told, g, false); };
        EXPECT_TRUE(
            testsupport::LinesLegibleInTheirRows(testsupport::DrawnBoard{scene, g, draw, told}));
        draw();
        boardtest::SaveForInspection(
            told, std::string("long-lines-told") + (coordinates ? "-coordinates" : ""));
        const StringArray written = testsupport::WrittenLines(scene, g);
        ASSERT_EQ(g.sideTextRows, written.GetCount());
        ASSERT_GT(g.sideTextRows, 8 + 8);
        ASSERT_GT(g.unshownRows, 0);
        const int shown = g.sideTextRows - g.unshownRows;

        LineMeasure measure;
        OffscreenBitmap scratch;
        scratch.Create(nullptr, 1, 1);
        Painter painter;
        painter.SetDC(&scratch.DC());
        const BoardRenderer renderer(CellPainter(&painter, Rect{0, 0, 0, 0}));
        std::string rows;
        for (int i = 1; i <= shown; ++i) {
            std::string line = written[i];
            if (i == shown) {
                line = renderer.WithLinesLeftOut(line, g.unshownRows, measure.font,
                                                 g.SideTextRow(i).Width());
            }
            rows += (i > 1 ? "\r\n" : "") + line;
        }
        painter.SetDC(nullptr);
        // The comment's sign starts its first line.
        ASSERT_EQ(rows.rfind("※", 0), 0u);
        scene.ownPosition.note.comment = rows.substr(std::string("※").size());
        OffscreenBitmap plain;
        BoardGeometry same;
        same.offGridRows = 2;
        boardtest::Render(scene, 612, 700, plain, same, false);
        ASSERT_EQ(same.sideTextRows, shown);
        EXPECT_EQ(same.unshownRows, 0);
        EXPECT_TRUE(plain.Bitmap().Pixels() == told.Bitmap().Pixels());
    }
}

// Where the last row shown would hold nothing but the count of the lines left out (a blank
// line of the comment), the count follows the last line above it with text when it fits there:
// the blank rows after that line are left out and counted with the others. Where it does not
// fit, the count keeps the blank row rather than cut what the line above says. Drawn, the board
// is the same to the pixel as the board whose comment ends in those lines and the count.
TEST(BoardSideTexts, TheCountOfLinesLeftOutFollowsTheLastLineWithText)
{
    BoardScene scene;
    scene.ownSettings.bitmapStones = 0;
    scene.ownSettings.explanationPlacement = BoardDisplaySettings::kPlaceTop;
    scene.ownPosition.size.SetSquare(19);
    const auto render = [&scene](const std::vector<std::string>& lines, OffscreenBitmap& picture,
                                 BoardGeometry& g) {
        std::string comment;
        for (const std::string& line : lines) {
            comment += (comment.empty() && &line == &lines.front() ? "" : "\r\n") + line;
        }
        scene.ownPosition.note.comment = comment;
        g.offGridRows = 2;
        boardtest::Render(scene, 612, 700, picture, g, false);
    };
    const int k = 40;
    std::vector<std::string> numbered;
    for (int i = 1; i <= k; ++i) {
        numbered.push_back(std::to_string(i) + "行目の解説");
    }
    OffscreenBitmap first;
    BoardGeometry g;
    render(numbered, first, g);
    const int shown = g.sideTextRows - g.unshownRows;
    ASSERT_EQ(g.sideTextRows, k);
    ASSERT_GT(shown, 4);
    // A line that leaves its row no room for the count.
    LineMeasure measure;
    const int room = std::min(g.sideTextWidth, g.SideTextRow(shown - 1).Width());
    std::string full = "黒";
    while (measure.Width(full + "黒") < room) {
        full += "黒";
    }
    const struct {
        const char* what;
        std::vector<int> blank;
        int fullAt;
        int countAt;
    } cases[] = {
        {"a blank line on the last row", {shown}, 0, shown - 1},
        {"two blank lines", {shown - 1, shown}, 0, shown - 2},
        {"a blank line after a line with no room", {shown}, shown - 1, shown},
        {"a blank line before the last row", {shown - 1}, 0, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = numbered;
        for (const int i : c.blank) {
            lines[static_cast<size_t>(i - 1)].clear();
        }
        if (c.fullAt > 0) {
            lines[static_cast<size_t>(c.fullAt - 1)] = full;
        }
        OffscreenBitmap told;
        BoardGeometry tg;
        render(lines, told, tg);
        boardtest::SaveForInspection(told, "count-follows-text-" + std::to_string(&c - cases));
        ASSERT_EQ(tg.sideTextRows - tg.unshownRows, shown);

        std::vector<std::string> ending(lines.begin(), lines.begin() + c.countAt);
        ending.back() = BoardSideTexts::WithLinesLeftOut(ending.back(), k - c.countAt);
        OffscreenBitmap plain;
        BoardGeometry pg;
        render(ending, plain, pg);
        ASSERT_EQ(pg.sideTextRows, c.countAt);
        ASSERT_EQ(pg.unshownRows, 0);
        EXPECT_TRUE(plain.Bitmap().Pixels() == told.Bitmap().Pixels());
    }
}

namespace {

// A pixel of the cross's own red: the core of a stroke, which nothing under it tints.
bool IsRed(Rgb c)
{
    return RgbRed(c) >= 240 && RgbGreen(c) <= 16 && RgbBlue(c) <= 16;
}

// Still red: what the lines' letters or dots over it would turn into their own colours.
bool StillRed(Rgb c)
{
    return RgbRed(c) >= 200 && RgbGreen(c) <= 60 && RgbBlue(c) <= 60;
}

}  // namespace

// A wrong click's red cross and the hint around the point to find are drawn over the lines
// written across the board's edge rows: every red pixel of the cross and every dot of the hint
// that the board shows without the lines shows with them.
TEST(BoardSideTexts, AWrongCrossAndTheHintAreDrawnOverTheLines)
{
    for (const bool tint : {false, true}) {
        SCOPED_TRACE(tint ? "tinted rows" : "dotted rows");
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownSettings.explanationTint = tint ? 1 : 0;
        scene.ownSettings.explanationPlacement = BoardDisplaySettings::kPlaceBottom;
        Position& p = scene.ownPosition;
        p.size.SetSquare(19);
        const Move wrong = Move::At(2, 18);
        p.points.CellAt(wrong).mark.text = "×";
        p.points.CellAt(wrong).mark.colour = static_cast<int>(MakeRgb(255, 0, 0));
        const std::string comment =
            "一行目の解説\r\n二行目の解説\r\n三行目の解説\r\n四行目の解説\r\n五行目\r\n六行目";
        struct Drawn {
            OffscreenBitmap picture;
            BoardGeometry g;
        };
        const auto draw = [&scene, &p, &comment](Drawn& d, bool lines, bool hint) {
            p.note.comment = lines ? comment : "";
            p.points.ClearSelection();
            if (hint) {
                p.points.SelectSquare(10, 17, 5);
            }
            d.g.offGridRows = 2;
            boardtest::Render(scene, 612, 700, d.picture, d.g, false);
        };
        Drawn over;
        Drawn plain;
        Drawn noHint;
        draw(over, true, true);
        draw(plain, false, true);
        draw(noHint, false, false);
        boardtest::SaveForInspection(
            over.picture, std::string("cross-and-hint-over-the-lines") + (tint ? "-tinted" : ""));
        const BoardGeometry& g = over.g;
        ASSERT_GT(g.overflowRows, 0);
        const auto pixel = [](const Drawn& d, int x, int y) {
            return d.picture.DC().GetPixel(x, y);
        };
        // The cross.
        const Rect cross = g.PointRect(Point{wrong.x, wrong.y});
        ASSERT_TRUE(g.overflowArea.top <= cross.top && cross.bottom <= g.overflowArea.bottom + 1);
        int red = 0;
        int redHidden = 0;
        for (int x = cross.left; x < cross.right; ++x) {
            for (int y = cross.top; y < cross.bottom; ++y) {
                if (IsRed(pixel(plain, x, y))) {
                    ++red;
                    redHidden += StillRed(pixel(over, x, y)) ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(redHidden, 0) << "of " << red;
        EXPECT_GT(red, 20);
        // The hint's dots in the cells under the lines.
        const Rgb white = MakeRgb(255, 255, 255);
        const Rect& rows = g.overflowArea;
        int dots = 0;
        int dotsHidden = 0;
        for (int cx = 5; cx <= 15; ++cx) {
            for (int cy = 12; cy <= 19; ++cy) {
                const Rect cell = g.PointRect(Point{cx, cy});
                const int top = std::max(cell.top, rows.top);
                const int bottom = std::min(cell.bottom - 1, rows.bottom);
                for (int x = cell.left; x < cell.right; ++x) {
                    for (int y = top; y <= bottom; ++y) {
                        if (pixel(plain, x, y) == white && pixel(noHint, x, y) != white) {
                            ++dots;
                            dotsHidden += pixel(over, x, y) == white ? 0 : 1;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(dotsHidden, 0) << "of " << dots;
        EXPECT_GT(dots, 500);
    }
}
