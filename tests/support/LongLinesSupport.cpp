/*
 * Checks that explanation lines stay readable once the layout has broken long ones over several
 * rows. `WrittenLines` rebuilds the rows' texts from the scene and the geometry; these are
 * measured against the row widths, and then the board's picture is compared with one drawn without
 * the lines to find ink outside the rows. `ExpectCommentaryReadable` repeats this for a list of
 * positions. The board has to be drawn before its geometry and pixels are read, since both follow
 * from the position shown.
 */
#include "support/LongLinesSupport.h"

#include <vector>

#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/board/views/BoardView.h"
#include "ui/draw/Painter.h"

namespace testsupport {

namespace {

// The rows of the lines written, in the picture's pixels.
std::vector<Rect> WrittenRows(const BoardGeometry& g)
{
    std::vector<Rect> rows;
    // Rows count from 1, and the unshown ones come last: 6 rows with 2 unshown give rows 1 to 4.
    for (int i = 1; i <= g.sideTextRows - g.unshownRows; ++i) {
        Rect row = g.SideTextRow(i);
        // The geometry gives rows relative to the board, so they are shifted to where the board
        // lies in the picture.
        row.Offset(g.rect.left, g.rect.top);
        rows.push_back(row);
    }
    return rows;
}

// The first line written narrower than half its font's width in its row; 0 when none.
int FirstSqueezedLine(const BoardScene& scene, const BoardGeometry& g, std::string& why)
{
    const StringArray lines = WrittenLines(scene, g);
    OffscreenBitmap measure;
    // Nothing is drawn here; the one-pixel bitmap only supplies a device context to measure with.
    measure.Create(nullptr, 1, 1);
    Painter painter;
    painter.SetDC(&measure.DC());
    const FontStyle font = BoardSideTexts::Font(scene.Settings().explanationColour);
    FontStyle half = font;
    // Rounded up, so a font 7 wide is tried at 4.
    half.width = (font.width + 1) / 2;
    const BoardRenderer renderer(CellPainter(&painter, Rect{0, 0, 0, 0}));
    const int shown = g.sideTextRows - g.unshownRows;
    int squeezed = 0;
    for (int i = 1; i <= shown && squeezed == 0; ++i) {
        const int width = g.SideTextRow(i).Width();
        std::string text = lines[i];
        // The last row shown also carries the note about the lines left out, so it is measured
        // with that note added.
        if (i == shown && g.unshownRows > 0) {
            text = renderer.WithLinesLeftOut(text, g.unshownRows, font, width);
        }
        const int least = painter.TextWidth(text, half);
        // A text exactly as wide as its row already counts as squeezed: in a row of 200 pixels,
        // 199 passes and 200 does not.
        if (least >= width) {
            squeezed = i;
            why = "\"" + Readable(text) + "\" is " + std::to_string(least) +
                  " pixels wide at half its font's width, in a row of " + std::to_string(width);
        }
    }
    painter.SetDC(nullptr);
    return squeezed;
}

}  // namespace

StringArray WrittenLines(const BoardScene& scene, const BoardGeometry& g)
{
    StringArray built;
    BoardSideTexts::Build(scene, built);
    return g.WrittenSideTexts(built, scene.Settings().userOrientation);
}

testing::AssertionResult LinesLegibleInTheirRows(const DrawnBoard& board)
{
    board.draw();
    // A copy, because `board.geometry` refers to the live geometry and the board is laid out again
    // when it is drawn without its lines.
    const BoardGeometry g = board.geometry;
    const std::vector<Rgb> with = board.picture.Bitmap().Pixels();
    const int written = WrittenLines(board.scene, g).GetCount();
    // Checked before the widths, since `FirstSqueezedLine` looks up a line for each row by the
    // same number.
    if (written != g.sideTextRows) {
        return testing::AssertionFailure() << "the layout has rows for " << g.sideTextRows
                                           << " lines, the lines are written in " << written;
    }
    std::string why;
    if (const int line = FirstSqueezedLine(board.scene, g, why); line > 0) {
        return testing::AssertionFailure() << "line " << line << " cannot be read: " << why;
    }
    const std::vector<Rgb> without = PixelsWithoutLines(board);
    const int stride = board.picture.Bitmap().Size().cx;
    const std::vector<Rect> rows = WrittenRows(g);
    for (size_t at = 0; at < with.size() && at < without.size(); ++at) {
        // Pixels are stored row by row: with a stride of 400, index 1205 is x 5, y 3.
        const Point pixel{static_cast<int>(at) % stride, static_cast<int>(at) / stride};
        if (with[at] == without[at]) {
            continue;
        }
        bool inside = false;
        for (const Rect& row : rows) {
            inside = inside || row.ContainsPoint(pixel);
        }
        if (!inside) {
            return testing::AssertionFailure()
                   << "a line is written at " << pixel.x << "," << pixel.y
                   << ", outside the rows of the " << rows.size() << " lines written";
        }
    }
    return testing::AssertionSuccess();
}

int ExpectCommentaryReadable(Window& window, BoardView& view, const std::vector<int>& positions,
                             const std::function<void(int)>& goTo, const std::string& name)
{
    int broken = 0;
    int most = 0;
    int mostAt = 0;
    for (const int position : positions) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        goTo(position);
        EXPECT_TRUE(LinesLegibleInTheirRows(DrawnBoardOf(view)));
        EXPECT_TRUE(LinesInOneBlock(view));
        StringArray built;
        BoardSideTexts::Build(view.scene, built);
        const int rows = view.geometry.sideTextRows;
        // More rows than built lines means that at least one line was broken; 5 lines in 7 rows
        // count as one position, not two.
        broken += rows > built.GetCount() ? 1 : 0;
        if (rows > most) {
            most = rows;
            mostAt = position;
        }
    }
    if (mostAt > 0) {
        // The loop ended on the last position, so the window is taken back to the one with the
        // most rows, the earliest if several tie.
        goTo(mostAt);
        TestHooks::RenderToPng(window, PicturePath(name + ".png"));
    }
    return broken;
}

}  // namespace testsupport
