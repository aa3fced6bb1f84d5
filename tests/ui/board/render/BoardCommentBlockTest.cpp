#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/record/GameRecord.h"
#include "model/rules/Position.h"
#include "support/BoardStaysPutSupport.h"
#include "support/LongLinesSupport.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"

namespace {

// The rows the board windows keep for their lines, whatever the position shows.
constexpr int kKeptRows = 2;

// A drawing of the board window's shape: square, taller than wide (the replay's and the editor's
// boards in windows of 651 x 983 and 763 x 983), wider than tall.
struct Shape {
    const char* name;
    int width;
    int height;
};
constexpr Shape kShapes[] = {
    {"square", 520, 520},
    {"tall", 430, 800},
    {"taller", 500, 760},
    {"wide", 800, 500},
};

// The main-line positions of the record that hold a comment.
std::vector<int> CommentedPositions(const GameRecord& record)
{
    std::vector<int> keys;
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        if (!record.annotations[i].comment.empty() && record.annotations[i].key > 0) {
            keys.push_back(record.annotations[i].key);
        }
    }
    return keys;
}

// The record's main-line position `key` as a board window shows it: its stones, its last move
// marked, and its comment.
void ShowPosition(const GameRecord& record, int key, Position& p)
{
    p.Reset();
    p.size = record.game.rules.boardSize;
    p.points.PlaceSetupStones(record.game.rules.setup, true, true);
    const MoveList moves = record.mainLine.Left(key);
    p.PlayMoveList(moves, record.game.rules.firstPlayer, 1);
    p.lastMove = moves.MoveAt(moves.Count());
    if (p.lastMove.IsBoardPoint()) {
        p.points.CellAt(p.lastMove).flags.lastMove = 1;
    }
    p.note.comment.clear();
    for (int i = 1; i <= record.annotations.GetCount(); ++i) {
        if (record.annotations[i].key == key) {
            p.note.comment = record.annotations[i].comment;
        }
    }
}

// The top-left pixels of the first cell and of the cell past the last: where the grid lies.
std::pair<Point, Point> GridCorners(const BoardGeometry& g)
{
    return {g.PointToPixel(Point{g.visibleArea.left, g.visibleArea.top}),
            g.PointToPixel(Point{g.visibleArea.right + 1, g.visibleArea.bottom + 1})};
}

std::string Text(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Whether the rows of the lines shown stand as one block: each row right below the one before,
// or, with the column numbers shown, right below their band where the row before ends right above
// it; no row reaches into the band; where the block goes on over the board at the top, the room
// above the band holds no further row. Every row has the left and the right edge of the area the
// lines are laid in: the drawing inset on every side, and with the coordinates shown narrowed on
// both sides as far again as the row numerals' band reaches in from the drawing's left edge.
testing::AssertionResult OneBlock(const BoardGeometry& g)
{
    const int shown = g.sideTextRows - g.unshownRows;
    if (shown < 1) {
        return testing::AssertionFailure() << "no line shown";
    }
    // The band's last row of pixels is the one above the board.
    const Rect band = g.TopBandRect();
    const auto inBand = [&g, &band](const Rect& row) {
        return g.band > 0 && row.top < band.bottom && row.bottom >= band.top;
    };
    const int in = BoardSideTexts::kInset + (g.band > 0 ? g.LeftBandRect().right : 0);
    const int right = g.rect.Width() - 1 - in;
    for (int i = 1; i <= shown; ++i) {
        const Rect row = g.SideTextRow(i);
        if (row.Height() != BoardSideTexts::kRowHeight || inBand(row)) {
            return testing::AssertionFailure() << "line " << i << " stands at " << Text(row)
                                               << ", the column numbers at " << Text(band);
        }
        if (row.left != in || row.right != right) {
            return testing::AssertionFailure()
                   << "line " << i << " stands at " << Text(row) << ", the lines' area runs from "
                   << in << " to " << right << " (row numerals at " << Text(g.LeftBandRect())
                   << ")";
        }
        if (i == 1) {
            continue;
        }
        const Rect before = g.SideTextRow(i - 1);
        const bool next = row.top == before.bottom + 1;
        const bool acrossTheBand =
            g.band > 0 && before.bottom + 1 == band.top && row.top == band.bottom;
        if (!next && !acrossTheBand) {
            return testing::AssertionFailure()
                   << "line " << i << " stands at " << Text(row) << ", line " << i - 1 << " at "
                   << Text(before) << ", the column numbers at " << Text(band);
        }
    }
    const Rect first = g.SideTextRow(1);
    const bool goesOnBelowTheBand =
        g.band > 0 && first.bottom < band.top && g.SideTextRow(shown).top >= band.bottom;
    if (goesOnBelowTheBand && first.top - BoardSideTexts::kInset >= BoardSideTexts::kRowHeight) {
        return testing::AssertionFailure()
               << "the block goes on below the column numbers, but starts at " << first.top
               << " with room above it";
    }
    return testing::AssertionSuccess();
}

// Lays out every commented position of the commentary in a board that keeps rows for its lines,
// at every shape, with the coordinates on and off, the lines asked at the top, at the bottom and
// placed automatically: the rows of the lines stand as one block, parted by nothing but the
// column numbers' band, with one left and one right edge as laid out and as drawn; the lines
// are written inside their rows and can be read; the grid lies where it lies with no line shown.
// Returns how many layouts put lines on both sides of the band.
int ExpectOneBlockEverywhere(const GameRecord& record, const std::string& name)
{
    const std::vector<int> keys = CommentedPositions(record);
    EXPECT_GE(keys.size(), 5u);
    // Around the board lies the window's wood, on which the rows' white dots show.
    Color wood;
    wood.Set(200, 160, 100);
    int parted = 0;
    for (const Shape& shape : kShapes) {
        for (const bool coordinates : {false, true}) {
            for (const int placement :
                 {BoardDisplaySettings::kPlaceTop, BoardDisplaySettings::kPlaceBottom,
                  BoardDisplaySettings::kPlaceAutomatic}) {
                SCOPED_TRACE(testing::Message()
                             << shape.name << " " << shape.width << " x " << shape.height
                             << (coordinates ? ", coordinates" : "") << ", placement "
                             << placement);
                BoardScene scene;
                scene.ownSettings.bitmapStones = 0;
                scene.ownSettings.showCoordinates = coordinates ? 1 : 0;
                scene.ownSettings.explanationPlacement = placement;
                Position& p = scene.ownPosition;
                OffscreenBitmap picture;
                BoardGeometry g;
                g.offGridRows = kKeptRows;
                const auto draw = [&] {
                    boardtest::Render(scene, shape.width, shape.height, picture, g, false, wood);
                };
                ShowPosition(record, 0, p);
                p.note.comment.clear();
                draw();
                const auto grid = GridCorners(g);
                int most = 0;
                for (const int key : keys) {
                    SCOPED_TRACE(testing::Message() << "move " << key);
                    ShowPosition(record, key, p);
                    const testsupport::DrawnBoard drawn{scene, g, draw, picture};
                    EXPECT_TRUE(testsupport::LinesLegibleInTheirRows(drawn));
                    EXPECT_EQ(GridCorners(g), grid);
                    EXPECT_TRUE(OneBlock(g));
                    EXPECT_TRUE(testsupport::LinesInOneBlock(drawn));
                    const int shown = g.sideTextRows - g.unshownRows;
                    if (g.band > 0 && shown > 1 && g.SideTextRow(1).bottom < g.TopBandRect().top &&
                        g.SideTextRow(shown).top >= g.TopBandRect().bottom) {
                        ++parted;
                    }
                    if (placement != BoardDisplaySettings::kPlaceAutomatic) {
                        const bool top = placement == BoardDisplaySettings::kPlaceTop;
                        const Rect edgeRow = g.SideTextRow(top ? 1 : shown);
                        EXPECT_EQ(top, edgeRow.bottom < shape.height / 2) << Text(edgeRow);
                    }
                    if (coordinates && placement != BoardDisplaySettings::kPlaceAutomatic &&
                        g.sideTextRows > most) {
                        most = g.sideTextRows;
                        boardtest::SaveForInspection(
                            picture,
                            "comment-block-" + name + "-" + shape.name + "-coordinates" +
                                (placement == BoardDisplaySettings::kPlaceTop ? "" : "-bottom"));
                    }
                }
            }
        }
    }
    return parted;
}

GameRecord ReadCommentary(const std::string& path)
{
    GameRecord record;
    SgfReader reader(path, record);
    EXPECT_TRUE(reader.Read()) << path;
    return record;
}

}  // namespace

// Comments in one-line paragraphs, long and short, in English and in Japanese: at every window
// shape, with the coordinates on or off, at the top or the bottom, the lines of a position stand
// together and the board stays where it is.
TEST(CommentBlock, ShortAndLongCommentsStandAsOneBlockInEveryShape)
{
    const GameRecord record =
        ReadCommentary(testsupport::TestDataPath("commentary/one-line-paragraphs.sgf"));
    EXPECT_GT(ExpectOneBlockEverywhere(record, "one-line-paragraphs"), 0);
}

// A published commentary of a professional game, whose sentences of a few lines the tall windows
// once parted by the wood between the rows kept at the window's top and the board below.
TEST(CommentBlock, APublishedCommentaryStandsAsOneBlockInEveryShape)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    const GameRecord record =
        ReadCommentary(testsupport::SharedDataPath("sgf/comments/alphago-lee-g4-commentary.sgf"));
    EXPECT_GT(ExpectOneBlockEverywhere(record, "alphago-lee"), 0);
}
