#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "DrawingTestSupport.h"
#include "model/record/EvalList.h"
#include "support/TestSupport.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/draw/Painter.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;

int InkBandsIn(const OffscreenBitmap& picture, const Rect& r, Color background)
{
    return static_cast<int>(drawingtest::InkBands(picture, r, background).size());
}

// A white page of the size (inclusive rectangle from (0, 0)) with a scene to lay out on it.
class PageRendererTest : public ::testing::Test {
protected:
    BoardScene scene;
    OffscreenBitmap picture;
    Painter painter;
    CellStyle style;

    void SetUp() override
    {
        style.SetDefaults();
        scene.stones = &boardtest::SharedStones();
        scene.settings->showMoveNumbers = 1;
        scene.ownLabels.positionEvaluations.FillPositionEvaluations(9);
    }

    CellPainter Page(int width, int height)
    {
        picture.Create(nullptr, width + 1, height + 1);
        painter.SetDC(&picture.DC());
        CellPainter page(&painter, &style, MakeRect(0, 0, width - 1, height - 1));
        page.Fill(ColorOf(255, 255, 255));
        return page;
    }

    void AddOverlaps(int n)
    {
        for (int i = 1; i <= n; ++i) {
            scene.ownPosition.overlaps.Add(
                OverlapEntry{i % 2 == 1 ? 1 : 2, Move::At(16, i), 100 + i, i});
        }
    }
};

TEST_F(PageRendererTest, SplitsPortraitAndLandscapePagesAsSpecified)
{
    struct Case {
        int width;
        int height;
        Rect boardHalf;
        Rect board;
        Rect textHalf;
        Rect textArea;
    };
    const Case cases[] = {
        {1000, 1400, MakeRect(0, 0, 999, 999), MakeRect(28, 28, 971, 971),
         MakeRect(0, 1000, 999, 1399), MakeRect(28, 1000, 971, 1399)},
        {1400, 1000, MakeRect(0, 0, 999, 999), MakeRect(28, 28, 971, 971),
         MakeRect(1000, 0, 1399, 999), MakeRect(1011, 0, 1388, 999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const PageRenderer renderer(CellPainter(nullptr, MakeRect(0, 0, c.width - 1, c.height - 1)),
                                    &scene);
        const CellPainter boardHalf = renderer.BoardHalf();
        EXPECT_EQ(c.boardHalf, boardHalf.rect);
        EXPECT_EQ(c.board, PageRenderer::BoardArea(boardHalf).rect);
        const CellPainter textHalf = renderer.TextHalf();
        EXPECT_EQ(c.textHalf, textHalf.rect);
        EXPECT_EQ(c.textArea, PageRenderer::TextArea(textHalf).rect);
    }
}

TEST_F(PageRendererTest, OverlapNotesTakeRowsOfNumberedStonesAndCoordinates)
{
    CellPainter page = Page(1000, 1400);
    PageRenderer renderer(page, &scene);
    // a = 50, b = 40: notes of 120 x 50, seven to a row of the 944-pixel text area.
    EXPECT_EQ(50, renderer.NoteHeight());
    EXPECT_EQ(40, renderer.NoteStoneSize());
    EXPECT_EQ(75, renderer.LayOutTextHalf().height);  // none still takes 1.5 a
    AddOverlaps(3);
    EXPECT_EQ(75, renderer.LayOutTextHalf().height);
    scene.ownPosition.overlaps.Clear();
    AddOverlaps(8);
    const PageTextLayout layout = renderer.LayOutTextHalf();
    EXPECT_EQ(125, layout.height);  // a second row
    ASSERT_EQ(8u, layout.notes.size());
    EXPECT_EQ(MakeRect(721, 1, 760, 40), layout.notes[6].stone);
    EXPECT_EQ(MakeRect(1, 51, 40, 90), layout.notes[7].stone);
    renderer.LayoutPage();
    drawingtest::SaveForInspection(picture, "page-overlap-notes");
    // Each note is a stone in the note's first 40 pixels and its coordinates after 52.
    const CellPainter area = PageRenderer::TextArea(renderer.TextHalf());
    const Rect first =
        MakeRect(area.rect.left, area.rect.top, area.rect.left + 40, area.rect.top + 41);
    EXPECT_GT(drawingtest::CountDiffering(picture, first, ColorOf(255, 255, 255)), 500);
    const Rect text =
        MakeRect(area.rect.left + 53, area.rect.top, area.rect.left + 119, area.rect.top + 49);
    EXPECT_GT(drawingtest::CountDiffering(picture, text, ColorOf(255, 255, 255)), 50);
    // Cell 8 opens the second row.
    const Rect eighth =
        MakeRect(area.rect.left, area.rect.top + 50, area.rect.left + 40, area.rect.top + 91);
    EXPECT_GT(drawingtest::CountDiffering(picture, eighth, ColorOf(255, 255, 255)), 500);
}

TEST_F(PageRendererTest, EvaluationAndHeaderLeaveOutEmptyParts)
{
    CellPainter page = Page(1000, 1400);
    PageRenderer renderer(page, &scene);
    scene.printEvaluation = 1;
    // Below the empty notes' 75 rows, c = 944 / 30 = 31: lines of 46 pixels, inset by 31.
    Position& position = scene.ownPosition;
    position.note.comment = "黒の厚みが生きた一局。";
    PageTextLayout layout = renderer.LayOutTextHalf();
    ASSERT_EQ(1u, layout.lines.size());
    EXPECT_EQ(MakeRect(31, 75, 912, 120), layout.lines[0].band);
    EXPECT_EQ(121, layout.height);
    const EvalList& evaluations = scene.labels->positionEvaluations;
    for (int i = 1; i <= evaluations.Count() && position.note.evaluation <= 0; ++i) {
        position.note.evaluation = evaluations.At(i).code;
    }
    ASSERT_GT(position.note.evaluation, 0);
    EXPECT_EQ(167, renderer.LayOutTextHalf().height);
    position.note.evaluation = 0;
    position.note.comment.clear();
    EXPECT_EQ(75, renderer.LayOutTextHalf().height);
    // In a text half under 50 pixels below the notes the block has no room.
    position.note.comment = "黒の厚みが生きた一局。";
    layout = PageTextLayout::At(scene, 1000, Point{944, 75 + 49}, 100);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_FALSE(layout.whole);
    position.note.comment.clear();
    scene.printEvaluation = 0;

    scene.printHeader = 1;
    GameInfo& info = scene.ownInfo;
    info.black.name = "本因坊秀哉";
    info.white.name = "木谷實";
    const Color white = ColorOf(255, 255, 255);
    renderer.LayoutPage();
    // The page's last row stays unpainted, as every fill leaves it.
    const CellPainter area = PageRenderer::TextArea(renderer.TextHalf());
    const Rect text = MakeRect(area.rect.left, area.rect.top, area.rect.right, 1398);
    const int withoutEventAndNote = InkBandsIn(picture, text, white);
    EXPECT_EQ(2, withoutEventAndNote);
    info.event.name = "本因坊秀哉名人引退碁";
    info.note = "   ";  // blanks are a value and are written
    page = Page(1000, 1400);
    renderer.LayoutPage();
    EXPECT_EQ(4, InkBandsIn(picture, text, white));

    EXPECT_SJIS_EQ("", PageRenderer::PrefixedText("棋戦: ", ""));
    EXPECT_SJIS_EQ("棋戦: 名人戦", PageRenderer::PrefixedText("棋戦: ", "名人戦"));
}

TEST_F(PageRendererTest, TinyZeroAndNegativePagesDrawWithoutFailing)
{
    AddOverlaps(5);
    scene.printEvaluation = 1;
    scene.printHeader = 1;
    scene.ownInfo.black.name = "黒";
    scene.ownPosition.note.comment = "コメント";
    CellPainter page = Page(400, 400);
    for (const Rect& r :
         {MakeRect(0, 0, 19, 30), MakeRect(0, 0, 24, 24), MakeRect(0, 0, 0, 0),
          MakeRect(0, 0, -1, 50), MakeRect(0, 0, 399, 0), MakeRect(10, 10, -200, -300),
          MakeRect(0, 0, 399, 26), MakeRect(0, 0, 399, 399)}) {
        SCOPED_TRACE(r.right);
        page.Fill(ColorOf(255, 255, 255));
        PageRenderer renderer(CellPainter(&painter, &style, r), &scene);
        renderer.LayoutPage();
        if (r.MinSide() < 25) {  // b = 0: no note fits
            EXPECT_TRUE(renderer.LayOutTextHalf().notes.empty());
        }
    }
    // A landscape page nearly square leaves a text area narrower than one note: no notes,
    // and the blocks below still have their place.
    PageRenderer nearlySquare(CellPainter(&painter, &style, MakeRect(0, 0, 399, 380)), &scene);
    EXPECT_TRUE(nearlySquare.LayOutTextHalf().notes.empty());
    nearlySquare.LayoutPage();
}

TEST_F(PageRendererTest, AHalfScaleDrawsTheWholePageInTheUpperLeftQuarter)
{
    AddOverlaps(4);
    scene.printHeader = 1;
    scene.ownInfo.black.name = "本因坊秀策";
    CellPainter page = Page(700, 1000);
    PageRenderer(page.ScaleCorner(0.5, 0.5), &scene).LayoutPage();
    drawingtest::SaveForInspection(picture, "page-half-scale");
    const Color white = ColorOf(255, 255, 255);
    EXPECT_GT(drawingtest::CountDiffering(picture, MakeRect(0, 0, 349, 499), white), 10000);
    // (The page's own last column and row stay unpainted, as every fill leaves them.)
    EXPECT_EQ(0, drawingtest::CountDiffering(picture, MakeRect(351, 0, 698, 998), white));
    EXPECT_EQ(0, drawingtest::CountDiffering(picture, MakeRect(0, 501, 698, 998), white));
}

// Two-digit numbers on neighbouring stones, black and white, in the middle of the board.
void PlaceNumberedRow(BoardScene& scene)
{
    const int numbers[] = {87, 82, 16, 20, 99, 56};
    for (int i = 0; i < 6; ++i) {
        scene.ownPosition.PlayMove(Move::At(7 + i, 10), 1 + i % 2, numbers[i]);
    }
}

// Across the stone a little above its centre (clear of the grid line under it): the share of
// the stone's side between its edge and the nearest stroke of its number, on the nearer side.
double NumberClearance(const OffscreenBitmap& picture, const BoardGeometry& g, const Point& p,
                       int colour)
{
    const int a = g.CellSize();
    const Point c = g.PointCentre(p);
    const int y = g.rect.top + c.y - a / 8;
    const int stone = colour == 1 ? 0 : 255;
    const int left = c.x - a / 2;
    const int right = c.x + a / 2;
    int first = -1;
    int last = -1;
    // Inside the stone's outline; smoothed strokes count when nearer the number's colour.
    for (int x = left + a / 10; x <= right - a / 10; ++x) {
        const Color px = drawingtest::PixelAt(picture, g.rect.left + x, y);
        if (std::abs(px.Red() - stone) > 128) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    if (first < 0) {
        return -1;
    }
    return static_cast<double>(std::min(first - left, right - last)) / a;
}

}  // namespace

// On paper the numbers keep their proportion to the stones at every scale: they never reach
// the stone's edge, so the numbers of neighbouring stones do not run together.
TEST_F(PageRendererTest, MoveNumbersShrinkWithTheStonesAtEveryScale)
{
    scene.settings->bitmapStones = 0;
    scene.page = 1;
    scene.printing = 1;
    PlaceNumberedRow(scene);
    std::vector<double> clearances;
    for (const int percent : {100, 40}) {
        SCOPED_TRACE(percent);
        CellPainter page = Page(3000, 3001);
        PageRenderer renderer(page.ScaleCorner(percent * 0.01, percent * 0.01), &scene);
        renderer.LayoutPage();
        drawingtest::SaveForInspection(picture, "page-numbers-" + std::to_string(percent));
        BoardGeometry g;
        g.Layout(PageRenderer::BoardArea(renderer.BoardHalf()).rect, scene);
        for (int i = 0; i < 6; ++i) {
            const double clear = NumberClearance(picture, g, Point{7 + i, 10}, 1 + i % 2);
            EXPECT_GT(clear, 0.12) << "stone " << i;
            clearances.push_back(clear);
        }
    }
    // The same look at both scales.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(clearances[i], clearances[i + 6], 0.05);
    }
}

// A page previewed at 40 % has stones of a few pixels: their numbers still show, as on paper.
TEST_F(PageRendererTest, APreviewDrawnSmallShowsTheNumbersToo)
{
    scene.page = 1;
    scene.settings->bitmapStones = 0;
    PlaceNumberedRow(scene);
    CellPainter page = Page(343, 501);
    PageRenderer(page.ScaleCorner(0.4, 0.4), &scene).LayoutPage();
    OffscreenBitmap numbered;
    numbered.Create(nullptr, 344, 502);
    numbered.DC().BitBlt(0, 0, 344, 502, picture.DC(), 0, 0, Rop::SrcCopy);
    scene.settings->showMoveNumbers = 0;
    page = Page(343, 501);
    PageRenderer(page.ScaleCorner(0.4, 0.4), &scene).LayoutPage();
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 137; ++x) {
            differing +=
                drawingtest::PixelAt(numbered, x, y) != drawingtest::PixelAt(picture, x, y);
        }
    }
    EXPECT_GT(differing, 6);
}

// Bitmap stones are round and clean on the page: in the preview at every zoom and on paper in
// every stone method, on the board and on a page without one.
TEST_F(PageRendererTest, BitmapStonesAreRoundAndCleanOnThePageAtEveryScale)
{
    struct Stone {
        int x, y, colour;
    };
    const Stone stones[] = {{4, 4, 1},   {10, 4, 2},  {16, 4, 1}, {4, 10, 2},
                            {10, 10, 1}, {16, 10, 2}, {4, 16, 1}, {10, 16, 2}};
    struct Case {
        int width;  // of a portrait A4 page
        bool printing;
        int method;
    };
    std::vector<Case> cases;
    for (const int width : {420, 560, 745}) {
        cases.push_back({width, false, 1});
    }
    for (const int method : {1, 2, 3}) {
        cases.push_back({1240, true, method});
    }
    scene.settings->showMoveNumbers = 0;
    scene.page = 1;
    int saved = 0;
    for (const Case& c : cases) {
        for (const int type : {1, 2}) {
            for (int percent = 40; percent <= 100; percent += c.printing ? 60 : 10) {
                SCOPED_TRACE(testing::Message()
                             << c.width << " px page at " << percent << " %, "
                             << (c.printing ? "paper, method " : "preview, method ") << c.method
                             << ", board type " << type);
                scene.settings->boardType = type;
                scene.settings->printStoneMode = c.method;
                scene.printing = c.printing ? 1 : 0;
                const int height = c.width * 297 / 210;
                const double s = percent * 0.01;
                scene.ownPosition.Reset();
                PageRenderer(Page(c.width, height).ScaleCorner(s, s), &scene).LayoutPage();
                const boardtest::PixelGrid before(picture);
                for (const Stone& stone : stones) {
                    scene.ownPosition.PlayMove(Move::At(stone.x, stone.y), stone.colour, 0);
                }
                PageRenderer renderer(Page(c.width, height).ScaleCorner(s, s), &scene);
                renderer.LayoutPage();
                const boardtest::PixelGrid drawn(picture);
                BoardGeometry g;
                g.Layout(PageRenderer::BoardArea(renderer.BoardHalf()).rect, scene);
                for (const Stone& stone : stones) {
                    SCOPED_TRACE(testing::Message() << "stone at " << stone.x << "," << stone.y
                                                    << ", cell " << g.CellSize());
                    Rect area = g.PointRect(Point{stone.x, stone.y});
                    area.Offset(g.rect.left, g.rect.top);
                    area.Inflate(3);
                    const boardtest::StoneLook look =
                        boardtest::MeasureStone(drawn, before, area, stone.colour);
                    const bool round = boardtest::IsRoundAndClean(look, g.CellSize() * 3 / 5);
                    EXPECT_TRUE(round) << boardtest::IsRoundAndClean(look, 0).message();
                    if (!round && saved++ < 3) {
                        drawingtest::SaveForInspection(picture,
                                                       "page-jagged-" + std::to_string(saved));
                    }
                }
                if (type == 1 && (percent == 40 || percent == 70) && c.width == 560) {
                    drawingtest::SaveForInspection(picture,
                                                   "page-stones-" + std::to_string(percent));
                }
            }
        }
    }
}

// The figure's titles (a reference diagram's "参考図１") head the text half, one line each,
// before the overlap notes; blank ones take no room.
TEST_F(PageRendererTest, TheFigureTitlesHeadTheTextHalf)
{
    struct Case {
        const char* first;
        const char* last;
        int lines;
    };
    const Case cases[] = {
        {"", "", 0},
        {"参考図１", "", 1},
        {"参考図１２", "黒番", 2},
        {"　", " ", 0},
    };
    const Color white = ColorOf(255, 255, 255);
    int notesTop = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        scene.firstText = c.first;
        scene.lastText = c.last;
        scene.ownPosition.overlaps.Clear();
        CellPainter page = Page(1000, 1400);
        PageRenderer renderer(page, &scene);
        renderer.LayoutPage();
        // (The page's last row is left unpainted, as every fill leaves it.)
        Rect text = PageRenderer::TextArea(renderer.TextHalf()).rect;
        text.bottom -= 1;
        EXPECT_EQ(InkBandsIn(picture, text, white), c.lines);
        if (c.lines == 1) {
            drawingtest::SaveForInspection(picture, "page-title");
        }
        // The notes come below the titles.
        AddOverlaps(1);
        page = Page(1000, 1400);
        PageRenderer(page, &scene).LayoutPage();
        const std::vector<std::pair<int, int>> bands = drawingtest::InkBands(picture, text, white);
        ASSERT_EQ(static_cast<int>(bands.size()), c.lines + 1);
        if (c.lines == 0) {
            notesTop = bands.back().first;
        } else {
            EXPECT_GT(bands.back().first, notesTop + 20 * c.lines);
        }
    }
}

// On the page, in the preview and on paper, the coordinate bands lie along the board, which
// keeps its shape in the square board half.
TEST_F(PageRendererTest, CoordinateBandsLieAlongTheBoardOnThePage)
{
    boardtest::PlayGame(scene.ownPosition, 80);
    scene.settings->showCoordinates = 1;
    scene.settings->showMoveNumbers = 0;
    const struct {
        const char* name;
        int width;
        int height;
        bool paper;
    } pages[] = {{"portrait", 700, 1000, false},
                 {"landscape", 1000, 700, false},
                 {"preview-smallest", 340, 480, false},
                 {"paper", 2480, 3508, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        scene.printing = p.paper ? 1 : 0;
        CellPainter page = Page(p.width, p.height);
        PageRenderer renderer(page, &scene);
        renderer.LayoutPage();
        drawingtest::SaveForInspection(picture, std::string("page-bands-") + p.name);
        BoardGeometry g;
        g.Layout(PageRenderer::BoardArea(renderer.BoardHalf()).rect, scene);
        EXPECT_GT(g.CellHeight() * g.VisibleRows() + g.band + 2 * g.margin + 1,
                  g.rect.Height());  // the board takes the half's height
        boardtest::ExpectBandsAlongTheBoard(g, scene, picture);
    }
}

namespace {

// A pixel of a label's strokes: visibly darker than the band's pink (230, 220, 220), smoothed
// edges included.
bool IsLabelInk(Color c)
{
    return c.Red() < 200 || c.Green() < 190 || c.Blue() < 190;
}

// Whether a line of pixels across the band, from `from` by `step` for `length` pixels, is clear.
bool ClearLine(const OffscreenBitmap& picture, Point from, Point step, int length)
{
    for (int i = 0; i < length; ++i) {
        if (IsLabelInk(drawingtest::PixelAt(picture, from.x + i * step.x, from.y + i * step.y))) {
            return false;
        }
    }
    return true;
}

// Lines of pixels clear of strokes that keep two neighbouring labels apart.
constexpr int kLeastClearLines = 2;

// The neighbouring labels that touch: between the centres of two neighbouring rows (columns)
// no line across the band is clear of strokes. Each label must show some ink.
struct LabelContacts {
    std::vector<int> rows;     // the first of each touching pair of row numerals
    std::vector<int> columns;  // the first of each touching pair of column numbers
    int blank = 0;             // labels without a stroke
};

LabelContacts MeasureLabelContacts(const OffscreenBitmap& picture, const BoardGeometry& g)
{
    LabelContacts contacts;
    const Point o = g.rect.TopLeft();
    const Rect left = g.LeftBandRect();
    const Rect top = g.TopBandRect();
    const int across = left.Width() - 1;  // the band less the board's edge
    const int down = top.Height() - 1;
    for (int i = 1; i <= g.VisibleRows(); ++i) {
        const int y = o.y + g.RowY(g.visibleArea.top + i - 1);
        const int next = o.y + g.RowY(g.visibleArea.top + i);
        bool inked = false;
        for (int x = o.x + left.left; x < o.x + left.left + across && !inked; ++x) {
            const Rect label = g.RowLabelRect(i);
            inked = !ClearLine(picture, Point{x, o.y + label.top}, Point{0, 1}, label.Height());
        }
        contacts.blank += inked ? 0 : 1;
        if (i == g.VisibleRows()) {
            break;
        }
        int clear = 0;
        int run = 0;
        for (int row = y + 1; row < next; ++row) {
            run =
                ClearLine(picture, Point{o.x + left.left, row}, Point{1, 0}, across) ? run + 1 : 0;
            clear = std::max(clear, run);
        }
        if (clear < kLeastClearLines) {
            contacts.rows.push_back(i);
        }
    }
    for (int i = 1; i <= g.VisibleColumns(); ++i) {
        const int x = o.x + g.ColumnX(g.visibleArea.left + i - 1);
        const int next = o.x + g.ColumnX(g.visibleArea.left + i);
        const Rect label = g.ColumnLabelRect(i);
        contacts.blank += ClearLine(picture, Point{o.x + label.left, o.y + top.top + down / 2},
                                    Point{1, 0}, label.Width()) &&
                                  ClearLine(picture, Point{x, o.y + top.top}, Point{0, 1}, down)
                              ? 1
                              : 0;
        if (i == g.VisibleColumns()) {
            break;
        }
        int clear = 0;
        int run = 0;
        for (int column = x + 1; column < next; ++column) {
            run = ClearLine(picture, Point{column, o.y + top.top}, Point{0, 1}, down) ? run + 1 : 0;
            clear = std::max(clear, run);
        }
        if (clear < kLeastClearLines) {
            contacts.columns.push_back(i);
        }
    }
    return contacts;
}

std::string Listed(const std::vector<int>& numbers)
{
    std::string text;
    for (const int n : numbers) {
        text += std::to_string(n) + " ";
    }
    return text;
}

}  // namespace

// The preview at 40 % drew its row numerals 十一 to 十九 one on another and its column numbers
// 10 to 19 touching, where the paper at 40 % is clean: the least size that keeps a label
// legible filled the whole of cells that leave no room for it. The preview's labels now keep
// apart at every zoom as the paper's do, and the paper's labels are as they were.
TEST_F(PageRendererTest, PreviewLabelsKeepApartAtEveryZoomAsThePapersDo)
{
    boardtest::PlayGame(scene.ownPosition, 200);
    scene.settings->showCoordinates = 1;
    scene.page = 1;
    struct Case {
        const char* name;
        int width;  // of a portrait A4 page, as the preview draws it at 100 %
        bool paper;
    };
    // The dialog's preview at its opening size, a larger one, and paper at 150 and 300 dpi.
    const Case cases[] = {{"preview", 418, false},
                          {"preview-large", 700, false},
                          {"paper-150dpi", 1240, true},
                          {"paper-300dpi", 2480, true}};
    for (const Case& c : cases) {
        for (int percent = 40; percent <= 100; percent += 10) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << percent << " %");
            scene.printing = c.paper ? 1 : 0;
            scene.scalePercent = percent;
            const double s = percent * 0.01;
            CellPainter page = Page(c.width, c.width * 297 / 210);
            PageRenderer renderer(page.ScaleCorner(s, s), &scene);
            renderer.LayoutPage();
            if (percent == 40) {
                drawingtest::SaveForInspection(picture, std::string("page-labels-") + c.name);
            }
            BoardGeometry g;
            g.Layout(PageRenderer::BoardArea(renderer.BoardHalf()).rect, scene);
            const LabelContacts contacts = MeasureLabelContacts(picture, g);
            EXPECT_TRUE(contacts.rows.empty())
                << "rows touching their next: " << Listed(contacts.rows) << "(cell "
                << g.CellHeight() << ", label " << g.LabelHeight() << ")";
            EXPECT_TRUE(contacts.columns.empty())
                << "columns touching their next: " << Listed(contacts.columns) << "(cell "
                << g.CellWidth() << ", label " << g.LabelHeight() << ")";
            EXPECT_EQ(0, contacts.blank);
        }
    }
}

// The paper is drawn as it was: its labels take six tenths of a cell, or the least legible size
// up to the whole cell where that is more, whatever the preview does. Pinned at the sizes where
// the least size acts (a 72 dpi page at 40 %) and where it does not.
TEST_F(PageRendererTest, ThePapersLabelsAreAsTheyWere)
{
    scene.settings->showCoordinates = 1;
    scene.page = 1;
    scene.printing = 1;
    struct Case {
        int width;  // of a portrait A4 page
        int percent;
        int labelHeight, band, rowBand;
    };
    const Case cases[] = {
        {595, 40, 10, 15, 20},  {595, 60, 12, 16, 24},  {595, 100, 15, 22, 28},
        {1240, 40, 12, 18, 24}, {2480, 40, 25, 37, 44}, {2480, 100, 64, 93, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px at " << c.percent << " %");
        const double s = c.percent * 0.01;
        const PageRenderer renderer(
            CellPainter(nullptr, MakeRect(0, 0, c.width - 1, c.width * 297 / 210 - 1))
                .ScaleCorner(s, s),
            &scene);
        BoardGeometry g;
        g.Layout(PageRenderer::BoardArea(renderer.BoardHalf()).rect, scene);
        EXPECT_EQ(c.labelHeight, g.LabelHeight());
        EXPECT_EQ(c.band, g.band);
        EXPECT_EQ(c.rowBand, g.rowBand);
    }
}

// A teacher's note on the page: below the notes of the moves on occupied points, the
// position's evaluation and then the comment in its own lines (a blank line kept between two
// of them), above the game header; each drawn where the layout put it, inside the text area.
TEST_F(PageRendererTest, TheEvaluationAndTheCommentsLinesPrintBetweenTheNotesAndTheHeader)
{
    AddOverlaps(2);
    scene.printEvaluation = 1;
    scene.printHeader = 1;
    // As the print preview sets its scene: the board itself writes no explanation lines.
    scene.settings->showExplanations = 0;
    scene.settings->showSceneTexts = 0;
    scene.ownInfo.black.name = "本因坊秀哉";
    scene.ownInfo.white.name = "木谷實";
    const EvalList& evaluations = scene.labels->positionEvaluations;
    Position& position = scene.ownPosition;
    for (int i = 1; i <= evaluations.Count() && position.note.evaluation <= 0; ++i) {
        position.note.evaluation = evaluations.At(i).code;
    }
    ASSERT_GT(position.note.evaluation, 0);
    position.note.comment =
        "右上の折衝で黒が先手を取った。\r\n白は左辺に回りたい。\r\n\r\n"
        "黒の厚みが生きる局面。";
    CellPainter page = Page(1000, 1400);
    PageRenderer renderer(page, &scene);
    renderer.LayoutPage();
    drawingtest::SaveForInspection(picture, "page-evaluation-comment");

    const PageTextLayout layout = renderer.LayOutTextHalf();
    EXPECT_TRUE(layout.whole);
    ASSERT_EQ(6u, layout.lines.size());
    EXPECT_SJIS_EQ(evaluations.ItemByCode(position.note.evaluation).label, layout.lines[0].text);
    EXPECT_SJIS_EQ("右上の折衝で黒が先手を取った。", layout.lines[1].text);
    EXPECT_SJIS_EQ("白は左辺に回りたい。", layout.lines[2].text);
    EXPECT_SJIS_EQ("黒の厚みが生きる局面。", layout.lines[3].text);
    EXPECT_EQ(0u, layout.lines[4].text.rfind("先番: ", 0));

    // On the page: a row of notes, then each line's ink inside its band, in the same order (a
    // glyph's top may reach one row above its band).
    const CellPainter area = PageRenderer::TextArea(renderer.TextHalf());
    Rect text = area.rect;
    text.bottom -= 1;  // the page's last row, which no fill paints
    const std::vector<std::pair<int, int>> bands =
        drawingtest::InkBands(picture, text, ColorOf(255, 255, 255));
    ASSERT_EQ(1 + layout.lines.size(), bands.size());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& band = layout.lines[i].band;
        EXPECT_GE(bands[i + 1].first, area.rect.top + band.top - 1);
        EXPECT_LE(bands[i + 1].second, area.rect.top + band.bottom);
    }
    // The blank line of the comment leaves a line free.
    const int lineHeight = layout.lines[2].band.top - layout.lines[1].band.top;
    EXPECT_EQ(2 * lineHeight, layout.lines[3].band.top - layout.lines[2].band.top);
}

namespace {

// The ink of a rectangle of the picture: over its pixels, how dark each one is (1 for black).
double Darkness(const OffscreenBitmap& picture, const Rect& r)
{
    double sum = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            const Color c = drawingtest::PixelAt(picture, x, y);
            sum += (765 - c.Red() - c.Green() - c.Blue()) / 765.0;
        }
    }
    return sum;
}

}  // namespace

// The figure's title is as bold in the preview as on paper: there, at 600 dpi, its letters are
// far larger than the preview's, where the desktop would give a bold face without a bold design
// its weight alone. Its weight is the ink it takes against the same letters in the regular face,
// drawn in the same box at the same size.
TEST_F(PageRendererTest, TheTitleIsAsBoldInThePreviewAsOnPaper)
{
    scene.firstText = "参考図１";
    // The PDF's A4 page at 600 dpi, and the preview dialog's page at its opening size.
    const Point paperSize{4488, 6543};
    struct Case {
        const char* name;
        int width;  // of the page drawn on
        int percent;
    };
    const Case cases[] = {{"paper", 4488, 100},
                          {"paper", 4488, 40},
                          {"paper-300dpi", 2244, 100},
                          {"preview", 418, 100},
                          {"preview", 418, 70}};
    std::vector<double> weights;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.percent << " %");
        const double s = c.percent * 0.01;
        const Rect paper = PageRenderer::PaperPage(paperSize, c.percent);
        Rect shown = MakeRect(0, 0, c.width - 1, c.width * paperSize.y / paperSize.x - 1);
        // Only the text half is kept in the picture, as it holds the title.
        const PageRenderer measure(CellPainter(nullptr, shown).ScaleCorner(s, s), &scene, paper);
        const int top = measure.TextHalf().rect.top;
        shown.Offset(0, -top);
        const int height = measure.TextHalf().rect.Height();
        picture.Create(nullptr, c.width, height);
        painter.SetDC(&picture.DC());
        CellPainter page(&painter, &style, shown);
        CellPainter(&painter, &style, MakeRect(0, 0, c.width - 1, height - 1))
            .Fill(ColorOf(255, 255, 255));
        PageRenderer renderer(page.ScaleCorner(s, s), &scene, paper);
        renderer.DrawTextHalf(renderer.TextHalf());
        if (c.percent == 100 && c.width != 2244) {
            drawingtest::SaveForInspection(picture, std::string("page-title-") + c.name);
        }
        const PageTextLayout layout = renderer.LayOutTextHalf();
        ASSERT_EQ(1u, layout.lines.size());
        const PageTextLayout::Line& title = layout.lines[0];
        ASSERT_EQ(FontStyle::kBold, title.font.weight);
        // The title's band on this page, the line below it free.
        const double f = static_cast<double>(renderer.page.rect.Width()) / paper.Width();
        const Rect area = PageRenderer::TextArea(renderer.TextHalf()).rect;
        const auto at = [f](int v) { return static_cast<int>(std::lround(v * f)); };
        const Rect band = MakeRect(area.left, area.top + at(title.band.top), area.right,
                                   area.top + at(title.band.bottom + 1) - 1);
        const double bold = Darkness(picture, band);

        // The same letters in the regular face, at the page's size, in a box of the band's.
        FontStyle regular = title.font;
        regular.weight = 0;
        regular.height = std::max(1, at(regular.height));
        regular.width = std::max(1, at(regular.width));
        CellPainter(&painter, &style, band).Fill(ColorOf(255, 255, 255));
        TextPlacement placement;
        placement.Enable();
        placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kNarrowed);
        CellPainter(&painter, &style, band).DrawTextWith(title.text, regular, placement);
        const double plain = Darkness(picture, band);
        painter.SetDC(nullptr);
        ASSERT_GT(plain, 0);
        weights.push_back(bold / plain);
        EXPECT_GT(weights.back(), 1.15) << "as heavy as the regular face";
    }
    const auto [lightest, heaviest] = std::minmax_element(weights.begin(), weights.end());
    EXPECT_LT(*heaviest - *lightest, 0.2);
}

namespace {

// The runs of columns of the rectangle that hold ink, left to right.
std::vector<std::pair<int, int>> InkColumns(const OffscreenBitmap& picture, const Rect& r)
{
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int x = r.left; x <= r.right; ++x) {
        bool ink = false;
        for (int y = r.top; y <= r.bottom && !ink; ++y) {
            ink = drawingtest::PixelAt(picture, x, y) != ColorOf(255, 255, 255);
        }
        if (ink && !inRun) {
            runs.push_back({x, x});
        }
        if (ink) {
            runs.back().second = x;
        }
        inRun = ink;
    }
    return runs;
}

}  // namespace

// A comment with tabs is written with each piece after a tab at the tab stop the layout measured
// on the paper, on the paper and in the preview alike: the preview's device has tab stops of
// its own, as many pixels apart as the paper's, which would push the text far to the right of
// where the paper prints it. Blanks that do not fit at a row's end take no row.
TEST_F(PageRendererTest, ATabbedCommentIsWrittenWithItsTabStopsWhereThePaperHasThem)
{
    scene.printEvaluation = 1;
    scene.printHeader = 1;
    scene.settings->showExplanations = 0;
    scene.settings->showSceneTexts = 0;
    scene.ownInfo.black.name = "本因坊秀哉";
    scene.ownInfo.white.name = "木谷實";
    std::string wideSpace;
    for (int i = 0; i < 40; ++i) {
        wideSpace += "　";
    }
    scene.ownPosition.note.comment =
        "変化の比較\r\nA\t黒10目勝ち\r\nB\t白5目勝ち\r\n黒の厚み" + wideSpace + "白の実利\r\nr\t";
    // The PDF's A4 page at 600 dpi, and the preview dialog's page at its opening size.
    const Point paperSize{4488, 6543};
    const Rect paper = PageRenderer::PaperPage(paperSize, 100);
    for (const int width : {4488, 418}) {
        SCOPED_TRACE(width);
        Rect shown = MakeRect(0, 0, width - 1, width * paperSize.y / paperSize.x - 1);
        const PageRenderer measure(CellPainter(nullptr, shown), &scene, paper);
        const int top = measure.TextHalf().rect.top;
        shown.Offset(0, -top);
        const int height = measure.TextHalf().rect.Height();
        picture.Create(nullptr, width, height);
        painter.SetDC(&picture.DC());
        CellPainter(&painter, &style, MakeRect(0, 0, width - 1, height - 1))
            .Fill(ColorOf(255, 255, 255));
        PageRenderer renderer(CellPainter(&painter, &style, shown), &scene, paper);
        renderer.DrawTextHalf(renderer.TextHalf());
        drawingtest::SaveForInspection(picture, "page-tabbed-comment-" + std::to_string(width));
        painter.SetDC(nullptr);

        const PageTextLayout layout = renderer.LayOutTextHalf();
        std::vector<std::string> texts;
        for (const PageTextLayout::Line& line : layout.lines) {
            texts.push_back(testsupport::Readable(line.text));
        }
        const std::vector<std::string> expected = {
            testsupport::Readable("変化の比較"),       testsupport::Readable("A\t黒10目勝ち"),
            testsupport::Readable("B\t白5目勝ち"),     testsupport::Readable("黒の厚み"),
            testsupport::Readable("白の実利"),         "r",
            testsupport::Readable("先番: 本因坊秀哉"), testsupport::Readable("後番: 木谷實")};
        EXPECT_EQ(expected, texts);

        // In the rows with a tab: the letter, then the text beyond it, starting at the tab stop.
        const double f = static_cast<double>(width) / paper.Width();
        const Rect area = PageRenderer::TextArea(renderer.TextHalf()).rect;
        for (const size_t row : {1u, 2u}) {
            SCOPED_TRACE(row);
            const PageTextLayout::Line& line = layout.lines[row];
            ASSERT_EQ(2u, line.pieceStarts.size());
            const auto at = [f](int v) { return static_cast<int>(std::lround(v * f)); };
            const Rect band = MakeRect(area.left + at(line.band.left), area.top + at(line.band.top),
                                       area.right, area.top + at(line.band.bottom + 1) - 1);
            const auto runs = InkColumns(picture, band);
            ASSERT_GE(runs.size(), 2u);
            const int stop = band.left + at(line.pieceStarts[1]);
            EXPECT_LT(runs[0].second, stop) << "the letter stands before the tab stop";
            // Give or take the room a glyph leaves at its left.
            EXPECT_NEAR(stop, runs[1].first, std::max(2.0, line.font.width * f / 2));
        }
    }
}
