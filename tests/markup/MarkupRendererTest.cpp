#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupRenderer.h"
#include "model/view/RecordEditModel.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/draw/Painter.h"

namespace {

Color ColorOf(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

Rect MakeRect(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

// The record-information caption as the record view builds it.
const char* const kCaption =
    "<head><fontbase size=8,16 color=40,100,80></head>"
    "<page name=Main lineheight=20 bgcolor=#ffffff bghalf=0.7 yohaku=5,5,5,5>"
    "黒：本因坊秀策<br>白：井上因碩 <a href=x>棋譜</a><br>"
    "とても長い一行はこの枠の右端で切れて次の行には続きません。とても長い一行です。</page>";

// A picture of the given size filled with one colour, drawn on through `painter`.
class Picture {
public:
    Picture(int width, int height, Color fill)
    {
        bitmap.Create(nullptr, width, height);
        painter.SetDC(&bitmap.DC());
        painter.FillRect(MakeRect(0, 0, width, height), fill);
    }
    Color At(int x, int y) const
    {
        Color c;
        c.value = bitmap.DC().GetPixel(x, y);
        return c;
    }
    // The bounds of the pixels inside r that differ from the colour; left > right when none.
    Rect InkBounds(const Rect& r, Color background) const
    {
        Rect ink = MakeRect(r.right + 1, r.bottom + 1, r.left - 1, r.top - 1);
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x) {
                if (At(x, y) != background) {
                    ink.left = std::min(ink.left, x);
                    ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        }
        return ink;
    }
    void Save(const std::string& name) const
    {
        bitmap.Bitmap().SavePng(testsupport::PicturePath("markup-" + name + ".png"));
    }

    OffscreenBitmap bitmap;
    Painter painter;
};

bool IsBluish(Color c)
{
    return c.Blue() > 120 && c.Blue() > c.Red() + 60 && c.Blue() > c.Green() + 60;
}

}  // namespace

TEST(MarkupRenderer, DrawsTheCaptionLightenedWithinItsMargins)
{
    Picture picture(360, 120, ColorOf(0, 0, 0));
    Rect areaRect = MakeRect(20, 10, 319, 109);
    CellPainter area(&picture.painter, areaRect);
    std::string caption = kCaption;
    MarkupRenderer::DrawText(&area, &caption);
    picture.Save("caption");

    // Outside the area nothing changes; inside, black is tinted 70 % toward white.
    EXPECT_EQ(ColorOf(0, 0, 0), picture.At(19, 10));
    EXPECT_EQ(ColorOf(0, 0, 0), picture.At(320, 109));
    EXPECT_EQ(ColorOf(0, 0, 0), picture.At(20, 110));
    const Color tinted = ColorOf(178, 178, 178);
    EXPECT_EQ(tinted, picture.At(20, 10));
    EXPECT_EQ(tinted, picture.At(319, 109));

    // Text only inside the margins, starting near their top-left corner, cut at the right.
    Rect ink = picture.InkBounds(areaRect, tinted);
    EXPECT_GE(ink.left, 25);
    EXPECT_LE(ink.left, 28);
    EXPECT_GE(ink.top, 13);  // a glyph may reach a pixel above its line
    EXPECT_LE(ink.top, 20);
    EXPECT_LE(ink.right, 314);
    EXPECT_GE(ink.right, 300);  // the long third line reaches the right margin
    EXPECT_LE(ink.bottom, 15 + 3 * 20);
    // Three lines were written: ink in each 20-pixel band.
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        Rect band = MakeRect(25, 15 + 20 * line, 314, 15 + 20 * line + 17);
        EXPECT_LE(picture.InkBounds(band, tinted).left, band.right);
    }
    // The link is blue, the other text is not.
    int blue = 0;
    for (int y = 35; y < 55; ++y) {
        for (int x = 25; x < 315; ++x) {
            blue += IsBluish(picture.At(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);
    Rect firstLine = MakeRect(25, 15, 314, 32);
    for (int y = firstLine.top; y <= firstLine.bottom; ++y) {
        for (int x = firstLine.left; x <= firstLine.right; ++x) {
            ASSERT_FALSE(IsBluish(picture.At(x, y))) << x << "," << y;
        }
    }
}

TEST(MarkupRenderer, NeedsBothAnAreaAndAText)
{
    Picture picture(40, 40, ColorOf(0, 0, 0));
    CellPainter area(&picture.painter, MakeRect(0, 0, 39, 39));
    std::string text = "<page name=Main bgcolor=#ffffff>x</page>";
    MarkupRenderer::DrawText(nullptr, &text);
    MarkupRenderer::DrawText(&area, nullptr);
    EXPECT_EQ(ColorOf(0, 0, 0), picture.At(5, 5));
    MarkupRenderer::DrawText(&area, &text);
    // A solid bgcolor fills the whole area (fills leave out the right column and bottom row).
    EXPECT_EQ(ColorOf(255, 255, 255), picture.At(38, 38));
    EXPECT_EQ(ColorOf(255, 255, 255), picture.At(0, 0));
}

TEST(MarkupLayoutDrawing, FillsScrollsAndDrawsPictures)
{
    Picture picture(120, 80, ColorOf(0, 0, 0));
    MarkupDocument document;
    document.LoadFromLines([] {
        StringArray lines;
        lines.Add("<page name=Main yohaku=10,0,0,0>first<br><img src=red8x6.bmp>");
        lines.Add("<img src=missing.bmp></page>");
        return lines;
    }());
    document.GoToPage("", "Main");
    MarkupLayout layout;
    layout.backgroundColour = static_cast<int>(ColorOf(240, 250, 220).value);
    layout.lineHeight = 25;
    layout.top = 26;  // scrolled down by one line: the picture's line is at the top
    layout.baseFolder = testsupport::TestDataPath("markup/");
    layout.fileElements = &document.fileElements;
    layout.pageElements = &document.currentPage;
    // As a canvas gives it: right and bottom one past the last pixel.
    layout.area = CellPainter(&picture.painter, MakeRect(0, 0, 120, 80));
    layout.baseFont = document.BaseFont();
    layout.Run();
    picture.Save("scrolled");

    const Color background = ColorOf(240, 250, 220);
    EXPECT_EQ(background, picture.At(0, 0));
    EXPECT_EQ(background, picture.At(119, 79));
    // The first line is scrolled away; the picture sits at the pen, 10 pixels in.
    Rect ink = picture.InkBounds(MakeRect(0, 0, 119, 79), background);
    EXPECT_EQ(MakeRect(10, 0, 17, 5), ink);  // the picture's own size
    EXPECT_EQ(ColorOf(255, 0, 0), picture.At(10, 0));
    EXPECT_EQ(0, layout.printer->PenY());
}

TEST(MarkupRenderer, SurvivesOddFontSizesAndPositions)
{
    Picture picture(100, 60, ColorOf(0, 0, 0));
    CellPainter area(&picture.painter, MakeRect(0, 0, 100, 60));
    std::string text =
        "<page name=Main><font size=-5,-5>a</font><font size=0>b</font>"
        "<font size=30000,30000>c</font><labe value=d left=-9999><labe value=e left=99999>"
        "<img src=/nonexistent/x.bmp><br tops=-99999>f</page>";
    MarkupRenderer::DrawText(&area, &text);
    SUCCEED();
}

TEST(MarkupRenderer, OnceInstalledDrawsTheBoardCaptionAsMarkup)
{
    auto render = [](Picture& picture) {
        BoardScene scene;
        scene.ownSettings.marginOn = 0;
        scene.ownSettings.drawGrid = 0;
        scene.caption = kCaption;
        Rect area = MakeRect(0, 0, 300, 300);
        BoardGeometry geometry;
        geometry.Layout(area, scene);
        BoardRenderer renderer(CellPainter(&picture.painter, area));
        renderer.scene = &scene;
        renderer.geometry = &geometry;
        renderer.Render();
    };
    Picture plain(301, 301, ColorOf(0, 0, 0));
    BoardRenderer::SetCaptionDrawer(nullptr);
    render(plain);
    Picture marked(301, 301, ColorOf(0, 0, 0));
    MarkupRenderer::Install();
    render(marked);
    BoardRenderer::SetCaptionDrawer(nullptr);
    marked.Save("board-caption");

    // The caption area starts 10 pixels in; its 5-pixel margin shows the board lightened 70 %
    // toward white, where the plain drawing left the board as it was.
    Color board = plain.At(12, 12);
    Color tinted = marked.At(12, 12);
    EXPECT_EQ(board, plain.At(150, 250));
    EXPECT_NEAR(255 - (255 - board.Red()) * 0.3, tinted.Red(), 1.0);
    EXPECT_GT(tinted.Green(), board.Green());
    EXPECT_EQ(board, marked.At(150, 250));  // below the caption area nothing changes
}

// An imported record whose player's name held picture tags made every drawing of the caption
// load the pictures and put them over the board. The name is text: its tags show as written.
TEST(MarkupRenderer, TagsInARecordsNamesShowAsTextInTheCaption)
{
    const std::string red = testsupport::TestDataPath("markup/red8x6.bmp");
    GameRecord record;
    record.game.black.name = "<img src=" + red + "><img src=" + red + " left=40>";
    record.game.white.name = "<b>\"井上\"</b> [因碩]";
    RecordEditModel model;
    model.BindRecord(&record);
    const std::string caption = model.BuildInfoMarkup();
    Picture picture(420, 140, ColorOf(0, 0, 0));
    const Rect areaRect = MakeRect(10, 10, 409, 129);
    CellPainter area(&picture.painter, areaRect);
    MarkupRenderer::DrawText(&area, &caption);
    picture.Save("caption-record-texts");

    const Color tinted = ColorOf(178, 178, 178);
    for (int y = areaRect.top; y <= areaRect.bottom; ++y) {
        for (int x = areaRect.left; x <= areaRect.right; ++x) {
            ASSERT_NE(ColorOf(255, 0, 0), picture.At(x, y)) << "no picture at " << x << "," << y;
        }
    }
    // The black and white lines (the third and fourth) carry their texts as written: far wider
    // than the names the tags would leave.
    for (int line : {2, 3}) {
        SCOPED_TRACE(line);
        Rect band = MakeRect(15, 15 + 20 * line, 404, 15 + 20 * line + 17);
        EXPECT_GT(picture.InkBounds(band, tinted).right, 15 + 8 * 20);
    }
}

// A page of many large pictures once stopped its whole layout when the pictures had spent the
// work of a drawing: the text after them was lost. Now the pictures past the bound show as empty
// frames of their size and the text follows, while the pixels drawn stay bounded.
TEST(MarkupLayoutDrawing, TextAfterAHundredLargePicturesIsDrawnAndThePicturesStayBounded)
{
    testsupport::TempFolder folder;
    ASSERT_TRUE(BmpFile::WriteFile(
        folder.Path() + "/large.bmp",
        BmpFile::Encode24(640, 480, [](int x, int) { return ColorOf(x % 256, 120, 40); })));
    // One picture a line, each five pixels right of and below the one before, then a line of
    // text below them all, with a link.
    std::string text = "<page name=Main>";
    for (int i = 0; i < 100; ++i) {
        text += "<img src=large.bmp left=" + std::to_string(5 * i) + "><br>";
    }
    text += "<labe value=写真の後の本文 tops=520><jump jname=Main value=目次></page>";
    MarkupDocument document;
    StringArray lines;
    lines.Add(text);
    document.LoadFromLines(lines);
    document.GoToPage("", "Main");
    const Color background = ColorOf(240, 250, 220);
    Picture picture(1200, 1060, background);
    MarkupElementList links;
    MarkupLayout layout;
    layout.lineHeight = 5;
    layout.baseFolder = folder.Path() + "/";
    layout.fileElements = &document.fileElements;
    layout.pageElements = &document.currentPage;
    layout.links = &links;
    layout.area = CellPainter(&picture.painter, MakeRect(0, 0, 1200, 1060));
    layout.baseFont = document.BaseFont();
    layout.Run();
    picture.Save("hundred-large-pictures");

    // 42 pictures spend the pixels (the last one passes the bound); the other 58 are framed.
    const int64_t onePicture = 640 * 480;
    EXPECT_GE(layout.PicturePixels(), MarkupLayout::kMaxPicturePixels);
    EXPECT_LE(layout.PicturePixels(), MarkupLayout::kMaxPicturePixels + onePicture);
    const int drawn = static_cast<int>(layout.PicturePixels() / onePicture);
    EXPECT_EQ(42, drawn);
    const int lastDrawn = 5 * (drawn - 1);
    EXPECT_EQ(ColorOf(639 % 256, 120, 40), picture.At(lastDrawn + 639, lastDrawn + 479));
    const Color frame = picture.At(495 + 639, 495 + 479);  // the last picture's corner
    EXPECT_NE(background, frame);
    EXPECT_EQ(frame, picture.At(495 + 639, 495 + 100));
    EXPECT_EQ(background, picture.At(495 + 600, 495 + 400)) << "a frame is empty inside";

    // The text and the link after the pictures.
    const Rect textBand = MakeRect(0, 1020, 1199, 1059);
    const Rect ink = picture.InkBounds(textBand, background);
    EXPECT_LE(ink.left, 2);
    EXPECT_GT(ink.right, 7 * 16);
    ASSERT_EQ(1, links.GetCount());
    EXPECT_TRUE(links[1].HasRect());
    EXPECT_GE(links[1].rect.top, 1020);
}
