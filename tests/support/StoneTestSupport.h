#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "platform/PlatformTypes.h"
#include "ui/controls/AppEnvironment.h"

class BoardGeometry;
class BoardScene;
class BoardView;
class SkinDialog;
class StoneBitmaps;

// What the tests that draw boards share: the program's own stone pictures, loaded once.
namespace testsupport {

// The program's resource folder `name` (bmp, wav, def, ...), with a closing "/".
std::string ResourceFolder(const std::string& name);

StoneBitmaps& SharedStones();

// The shared stones and no background picture.
AppEnvironment PlainEnvironment();

// The pixel at the centre of record point (x, y) of a board of the given size, where the view
// shows it (its display settings may turn or mirror the board).
Point ShownPointCentre(const BoardView& view, int size, int x, int y);
// A click there, after the mouse moved onto it, with the events it posts handled.
void ClickBoard(BoardView& view, int size, int x, int y, bool right = false);

// The display points with a stone, candidate or mark (with `everyPoint`, every point) whose
// cells reach into the rows of the explanation lines (the captions) as the geometry laid them
// out (display as record points).
std::vector<Point> HiddenUnderCaptions(const BoardGeometry& g, const BoardScene& scene,
                                       bool everyPoint = false);
// The pixels of the area within 30 of the colour in every channel: the strokes of a text
// written in it (smoothed strokes included).
int PixelsNear(const Rect& area, Color colour, const std::function<Color(int x, int y)>& pixelAt);
// The same in a view's picture inside the rows of its explanation lines, in their colour.
int WrittenInTheCaptionRows(const BoardView& view);
// Whether the rows of the explanation lines (the captions) keep clear of the coordinate bands
// as the geometry laid them out.
testing::AssertionResult CaptionsClearOfTheBands(const BoardGeometry& g);

// What a dialog shows inside its board view but beside the board: outside the board's frame and
// its coordinate bands, where the wood (or the window's colour) lies. There nothing may be
// drawn but the captions, and outside their rows the view shows the dialog's own background,
// so that the two meet without a seam. A dark pixel (every channel below 80) there belongs to
// nothing, in the captions' rows too (the captions are written in lighter colours). The dialog
// is painted afresh for it; with a background picture, each pixel outside the captions' rows
// must be the dialog's own there.
testing::AssertionResult NothingBesideTheBoard(SkinDialog& dialog, const BoardView& view);

// The coordinate bands of a drawn board, measured on its pixels.
struct BandLook {
    // From the first grid line out to the band's colour, between two lines whose points next
    // to the band are empty: the board's margin and half a cell where the band lies along the
    // board; -1 where no band was met.
    int columnBandDistance = -1;
    int rowBandDistance = -1;
    // The height of the strokes of the lowest column number and of the lowest row numeral
    // with 十 (一 and its like are strokes across).
    int leastColumnInk = 0;
    int leastRowInk = 0;
    // The numerals of two kanji (十一 .. 十九) with no clear column of pixels between their
    // kanji.
    int numeralsRunTogether = 0;
};
// `pixelAt` reads the drawing in which `g.rect` lies.
BandLook MeasureBands(const BoardGeometry& g, const BoardScene& scene,
                      const std::function<Color(int x, int y)>& pixelAt);

// The least height of the strokes of a label of 12 pixels: digits, and numerals with 十.
constexpr int kLeastColumnInk = 8;
constexpr int kLeastNumeralInk = 10;

// With coordinates on: the bands lie along the board's top and left edges and the board holds
// the grid, as laid out and as the pixels show (from the first grid line out to the band only
// the board's margin and half a cell), the labels' strokes are no lower than the least above,
// and every numeral's two kanji stand apart.
void ExpectBandsAlongTheBoard(const BoardGeometry& g, const BoardScene& scene,
                              const std::function<Color(int x, int y)>& pixelAt);
void ExpectBandsAlongTheBoard(const BoardView& view);

}  // namespace testsupport
