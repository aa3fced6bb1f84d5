/*
 * Draws grids and the cell format dialog and checks the pixels and positions that come out. A grid
 * test fills its grid in host.setup; within host.Run it has the grid drawn and then reads the
 * grid's offscreen bitmap, or a rendering of the whole host dialog. Drawing must come before
 * reading, as the bitmap holds the last picture drawn. CellRect takes row and column and says
 * where a cell lies in that bitmap; its right and bottom are where the grid lines run. Pictures
 * are also saved as files to be looked at.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "GridHost.h"
#include "GridTestSupport.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/TestSupport.h"
#include "ui/grid/CellFormatDialog.h"

using gridtest::GridHostDialog;
using gridtest::Rgb3;

namespace {

// Takes the same coordinates as CellRect gives, and wraps the raw pixel value in a Color so that
// it compares with Rgb3.
Color GridPixel(GridWnd& grid, int x, int y)
{
    Color c;
    c.value = grid.offscreen.DC().GetPixel(x, y);
    return c;
}

void FillList(GridWnd& grid)
{
    grid.ResetDefaults(true);
    grid.SetSize(40, 4);
    grid.SetCellAlignment(2, 1, 0);
    grid.SetColumn(0, "", 0, 40);
    grid.SetColumn(1, "対局日", 2, 90);
    grid.SetColumn(2, "黒番", 0, 110);
    grid.SetColumn(3, "白番", 0, 110);
    grid.SetColumn(4, "結果", 3, 60);
    const char* rows[][4] = {
        {"1941-06-10", "本因坊秀哉", "木谷實", "白中押し勝"},
        {"1933-10-16", "呉清源", "本因坊秀哉", "白2目勝"},
        {"1846-07-21", "本因坊秀策", "井上幻庵因碩", "黒3目勝"},
        {"1926-09-27", "雁金準一", "本因坊秀哉", "白中押し勝"},
    };
    // The four records repeat three times, so row 9 shows the first one again; rows 13 to 40 stay
    // empty.
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 4; ++c) {
            grid.SetCellText(r, c, rows[(r - 1) % 4][c - 1]);
        }
    }
    // Rows 1 and 2 are frozen and no data column is. The scrolling part starts at column 1, row 6,
    // so rows 3 to 5 are out of sight.
    grid.sheet->View().frozen = Rect{0, 1, 0, 2};
    grid.sheet->View().firstCell = Point{1, 6};
    grid.sheet->RowRange(2, 2, false).SetBorder(Rgb3(0, 0, 200));
    grid.sheet->RangeOf(Rect{3, 7, 4, 7}, false).SetFillColor(Rgb3(255, 200, 200));
}

}  // namespace

TEST(GridPicture, ListWithFrozenRowsTintFillsBordersAndEditor)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    GridHostDialog host;
    host.setup = FillList;
    host.Run([](GridHostDialog& h) {
        GridWnd& grid = h.grid;
        grid.SelectCell(8, 2, false);
        grid.Refresh();
        TestHooks::PumpEvents();
        // The frozen rows 1..2, then row 6 on.
        ASSERT_GE(grid.view.layout.rows.GetCount(), 5);
        // Entries 2 and 3 of the layout are the frozen rows, which makes entry 4 the first
        // scrolled one.
        EXPECT_EQ(grid.view.layout.rows[2].index, 1);
        EXPECT_EQ(grid.view.layout.rows[4].index, 6);
        const Rect selected = grid.view.CellRect(8, 2);
        // One pixel in from the corner keeps clear of both the grid lines and the text. The
        // selected cell shows a bluish tint where the plain cell below shows the base fill.
        EXPECT_EQ(GridPixel(grid, selected.left + 1, selected.top + 1), Rgb3(210, 210, 240));
        const Rect filled = grid.view.CellRect(7, 3);
        EXPECT_EQ(GridPixel(grid, filled.left + 1, filled.top + 1), Rgb3(255, 200, 200));
        const Rect plain = grid.view.CellRect(9, 4);
        EXPECT_EQ(GridPixel(grid, plain.left + 1, plain.top + 1), Rgb3(230, 230, 210));
        EXPECT_EQ(GridPixel(grid, plain.right, plain.top + 1), Rgb3(200, 200, 200));  // line
        const Rect bordered = grid.view.CellRect(2, 3);
        // The pixel at bottom lies on the line under the cell, where the row's blue border
        // replaces the grey of the grid.
        EXPECT_EQ(GridPixel(grid, bordered.left + 5, bordered.bottom), Rgb3(0, 0, 200));
        Color face;
        face.SetButtonFace();
        const Rect header = grid.view.CellRect(0, 2);
        // Three pixels in is past the raised edge of the header's button, on its face.
        EXPECT_EQ(GridPixel(grid, header.left + 3, header.top + 3), face);
        // Text was drawn in the cells (dark pixels).
        EXPECT_GT(drawingtest::CountDiffering(grid.offscreen, plain, Rgb3(230, 230, 210)), 60);

        // F2 opens the editor on the selected cell, so that the saved picture shows it in place.
        TestHooks::PressKey(grid, Vk::F2);
        TestHooks::PumpEvents();
        ASSERT_TRUE(grid.IsEditing());
        EXPECT_TRUE(TestHooks::RenderToPng(h, testsupport::PicturePath("ui-grid-list.png")));
        TestHooks::PressKey(grid, Vk::Escape);
    });
}

TEST(GridPicture, BorderPageOfTheFormatDialog)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CellFormatDialog dialog;
    dialog.caption = "セルの書式設定";
    dialog.summary.format.Reset(true);
    dialog.summary.format.top.SetDefaults();
    dialog.summary.format.top.width = 2;
    dialog.summary.format.left.SetDefaults();
    dialog.summary.format.left.color = Rgb3(220, 0, 0);
    // State 1 says that the range agrees in each part, so the lines set above count as the range's
    // own and the preview can show them.
    dialog.summary.SetAll(1);
    // The checks are handed over before RunModal, which does not return until the dialog ends;
    // they must therefore end it themselves. The dialog is captured because its bars and pages are
    // not reachable through the plain Dialog passed in.
    TestHooks::OnDialogOpen(0, [&dialog](Dialog& d) {
        TestHooks::PumpEvents();
        const PixelRect client = d.ClientRect();
        // Every item lies inside the client area.
        for (int page = 0; page <= CellFormatDialog::kPageCount; ++page) {
            // Page 0 stands for the main bar in this loop. The pages proper count from 1 to
            // kPageCount, so the last index used is kPageCount itself.
            const ButtonBar& bar = page == 0 ? dialog.mainBar : dialog.pages[page];
            for (const ButtonItem& item : bar.items) {
                SCOPED_TRACE(item.id);
                EXPECT_GE(item.rect.left, 0);
                EXPECT_LT(item.rect.right, client.right);
                EXPECT_LT(item.rect.bottom, client.bottom);
            }
        }
        // Six tabs of 60 pixels, starting at 10, need the tab item to reach at least 370.
        const Rect tabs = dialog.FindItem(CellFormatDialog::kTabs).rect;
        EXPECT_GE(tabs.right, 10 + 6 * 60);
        EXPECT_GT(dialog.FindItem(CellFormatDialog::kApply).rect.top,
                  dialog.FindItem(CellFormatDialog::kBottomLine).rect.bottom);
        // 10 + 3 * 60 + 30 is 220, the middle of the fourth tab, which spans 190 to 250.
        TestHooks::ClickAt(d, 10 + 3 * 60 + 30, 20);
        TestHooks::PumpEvents();
        EXPECT_TRUE(TestHooks::RenderToPng(d, testsupport::PicturePath("ui-grid-format.png")));
        GdiBitmap picture;
        ASSERT_TRUE(d.RenderTo(picture));
        const Rect preview = dialog.FindItem(CellFormatDialog::kPreview).rect;
        // The red left line runs along the preview's left edge; 75 pixels further in, at the same
        // height, there is no line and the ground is white.
        EXPECT_EQ(picture.GetPixel(preview.left, preview.top + 50), MakeRgb(220, 0, 0));
        EXPECT_EQ(picture.GetPixel(preview.left + 75, preview.top + 50), MakeRgb(255, 255, 255));
        d.EndDialog(DialogResult::Cancel);
    });
    // The dialog was ended with Cancel, for which RunModal returns false.
    EXPECT_FALSE(dialog.RunModal());
}

// The format dialog has no sizing border: dragged down towards 1 x 1 or up to 1280 x 1024 it
// keeps the size its items are laid out for.
TEST(GridPicture, TheFormatDialogKeepsItsSize)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    CellFormatDialog dialog;
    dialog.caption = "セルの書式設定";
    dialog.summary.format.Reset(true);
    TestHooks::OnDialogOpen(0, [](Dialog& d) {
        TestHooks::PumpEvents();
        // Both requests are compared with the size the dialog opened with, so a change left behind
        // by the first would show in the second too.
        const PixelRect opened = d.WindowRect();
        for (const PixelSize asked : {PixelSize{1, 1}, PixelSize{1280, 1024}}) {
            TestHooks::ResizeFromOutside(d, asked.cx, asked.cy);
            TestHooks::PumpEvents();
            EXPECT_EQ(d.WindowRect().Width(), opened.Width());
            EXPECT_EQ(d.WindowRect().Height(), opened.Height());
        }
        d.EndDialog(DialogResult::Cancel);
    });
    EXPECT_FALSE(dialog.RunModal());
}

// A text wider than its cell is cut at the cell's edge: the grid lines and the cells to its
// right show nothing of it (the database list's long katakana names once left marks on the
// lines of the cells beside them).
TEST(GridPicture, ATextWiderThanItsCellStaysInside)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(4, 3);
        grid.SetColumn(0, "", 0, 40);
        grid.SetColumn(1, "白番", 0, 60);
        grid.SetColumn(2, "置石", 0, 40);
        grid.SetColumn(3, "手数", 0, 40);
        // The text has 16 characters, far more than 60 pixels hold. The cells to its right are
        // left empty, so anything but ground and lines found there has run over from this one.
        grid.SetCellText(1, 1, "アナスタシア・メルキシェワ 初段");
    };
    host.Run([](GridHostDialog& h) {
        GridWnd& grid = h.grid;
        grid.Refresh();
        TestHooks::PumpEvents();
        drawingtest::SaveForInspection(grid.offscreen, "grid-cut-text");
        const Rect cut = grid.view.CellRect(1, 1);
        EXPECT_GT(drawingtest::CountDiffering(grid.offscreen, cut, Rgb3(230, 230, 210)), 60)
            << "the text's start shows in its own cell";
        for (int c = 2; c <= 3; ++c) {
            const Rect next = grid.view.CellRect(1, c);
            // Starts one pixel left of the cell, on the line it shares with its neighbour, and
            // ends on the line at its right, so both lines are checked along with the cell.
            for (int x = next.left - 1; x <= next.right; ++x) {
                for (int y = next.top; y < next.bottom; ++y) {
                    const Color pixel = GridPixel(grid, x, y);
                    // Smoothed edges of letters would give shades between these colours and fail
                    // as well. The assertion leaves the check at the first wrong pixel instead of
                    // reporting each one.
                    ASSERT_TRUE(pixel == Rgb3(230, 230, 210) || pixel == Rgb3(200, 200, 200))
                        << "column " << c << " at " << x << "," << y;
                }
            }
        }
    });
}

// Where both scroll bars are shown, the square between their ends is painted in the bars' face
// colour; a new picture starts black, and nothing else paints there.
TEST(GridPicture, TheCornerBetweenTheTwoBarsHasTheBarsColour)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        // 60 rows and 12 columns are more than the grid can show either way. The corner exists
        // only while both bars are shown, which is why that is asserted first.
        grid.SetSize(60, 12);
    };
    host.Run([](GridHostDialog& h) {
        GridWnd& grid = h.grid;
        ASSERT_TRUE(grid.VerticalBarShown());
        ASSERT_TRUE(grid.HorizontalBarShown());
        GdiBitmap shown;
        // This renders the whole host dialog, not the grid's offscreen bitmap, so the grid's
        // position in the dialog has to be added to each coordinate below.
        ASSERT_TRUE(h.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("ui-grid-bar-corner.png"));
        Color face;
        face.SetButtonFace();
        // The vertical bar's width serves for both sides of the square, the last t columns by the
        // last t rows of the grid.
        const int t = grid.options.verticalBarWidth;
        // Counting the wrong pixels gives one failure with a number instead of one for each pixel.
        int wrong = 0;
        for (int y = h.height - t; y < h.height; ++y) {
            for (int x = h.width - t; x < h.width; ++x) {
                wrong += shown.GetPixel(GridHostDialog::kGridX + x, GridHostDialog::kGridY + y) !=
                                 face.value
                             ? 1
                             : 0;
            }
        }
        EXPECT_EQ(0, wrong) << "pixels of the corner not in the bars' colour";
    });
}

// A grid reset to its defaults holds each data cell's text in the middle of its row, about as
// high above the text as below it, not against the line above. (Digits leave the room of the
// font's descenders free below them, a pixel or three.)
TEST(GridPicture, DataTextStandsInTheMiddleOfItsRow)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(3, 3);
        // Only row 3 is given a height, so the placing is checked both at 32 pixels and at the
        // default height.
        grid.sheet->SetRowHeights(3, 3, 32, false);
        const char* texts[] = {"本因坊秀策", "1846", "黒3目勝"};
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                grid.SetCellText(r, c, texts[c - 1]);
            }
        }
    };
    host.Run([](GridHostDialog& h) {
        h.grid.Refresh();
        TestHooks::PumpEvents();
        drawingtest::SaveForInspection(h.grid.offscreen, "grid-text-middle");
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
                const testsupport::TextMargins m = testsupport::CellTextMargins(h.grid, r, c);
                // A negative margin means that no text was found, and comparing the margins would
                // then prove nothing.
                ASSERT_GE(m.above, 0) << "no text shown";
                // With 8 pixels above, 11 below still pass and 12 do not.
                EXPECT_LE(std::abs(m.above - m.below), 3)
                    << m.above << " pixels above the text, " << m.below << " below";
            }
        }
    });
}

// A header cell is a raised button in the button face, unless its format (its own, or the
// header base format) enables a fill: then the button's face takes that fill.
TEST(GridPicture, AHeaderFillIsTheFaceOfItsButtons)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(3, 2);
        grid.SetColumn(1, "手数", 2, 60);
        grid.SetColumn(2, "エラー内容", 2, 110);
        FillStyle& header = grid.sheet->BaseFormats()[GridSheet::kColumnHeaderBase].fill;
        // SetDefaults is what enables the fill; the colour set after it then reaches the buttons.
        header.SetDefaults();
        header.color = Rgb3(255, 255, 220);
        // A colour alone, its fill not enabled, leaves the row headers in the button face.
        grid.sheet->BaseFormats()[GridSheet::kRowHeaderBase].fill.color = Rgb3(255, 0, 0);
    };
    host.Run([](GridHostDialog& h) {
        GridWnd& grid = h.grid;
        grid.Refresh();
        TestHooks::PumpEvents();
        drawingtest::SaveForInspection(grid.offscreen, "grid-header-fill");
        Color face;
        face.SetButtonFace();
        for (int column = 1; column <= 2; ++column) {
            // Two opposite corners of the face are read, each 3 pixels in, so a fill that covers
            // only part of the button is noticed.
            const Rect header = grid.view.CellRect(0, column);
            EXPECT_EQ(GridPixel(grid, header.left + 3, header.top + 3), Rgb3(255, 255, 220));
            EXPECT_EQ(GridPixel(grid, header.right - 3, header.bottom - 3), Rgb3(255, 255, 220));
        }
        const Rect rowHeader = grid.view.CellRect(1, 0);
        EXPECT_EQ(GridPixel(grid, rowHeader.left + 3, rowHeader.top + 3), face);
        // The corner cell belongs to row 0 and column 0 at once, yet it takes neither the column
        // headers' fill nor the row headers' colour.
        const Rect corner = grid.view.CellRect(0, 0);
        EXPECT_EQ(GridPixel(grid, corner.left + 3, corner.top + 3), face);
    });
}
