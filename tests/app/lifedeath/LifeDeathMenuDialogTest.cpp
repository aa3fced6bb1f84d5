#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/lifedeath/LifeDeathMenuDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/info/DataKind.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/TestSupport.h"

namespace {

Classification Place(bool corner, bool side, bool centre)
{
    Classification c;
    c.corner = corner;
    c.side = side;
    c.centre = centre;
    return c;
}

TEST(LifeDeathMenuItemList, GroupsMatchTheirPlaceAndHeadingsCountTheirGroups)
{
    LifeDeathMenuItemList items;
    items.BuildStandardGroups();
    ASSERT_EQ(6, items.GetCount());
    EXPECT_TRUE(items.AddRecord(Place(true, false, false), 1));
    EXPECT_TRUE(items.AddRecord(Place(true, true, false), 2));     // in two groups
    EXPECT_FALSE(items.AddRecord(Place(false, false, false), 3));  // in none
    EXPECT_TRUE(items.AddRecord(Place(false, false, true), 4));
    EXPECT_TRUE(items.AddRecord(Place(false, true, false), 5));
    const int expected[] = {5, 5, 2, 2, 1, 0};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i - 1], items.CountWithChildren(i));
    }
    EXPECT_EQ(0, items.CountWithChildren(0));
    EXPECT_EQ(0, items.CountWithChildren(7));
    EXPECT_EQ(1, items[3].records[1]);
    EXPECT_EQ(2, items[3].records[2]);
    EXPECT_EQ(2, items[4].records[1]);
    // A collecting group without a test takes everything; a heading nothing.
    LifeDeathMenuItem any;
    any.Set(1, "all", false, true);
    EXPECT_TRUE(any.Matches(Classification()));
    any.Set(1, "heading", false, false);
    EXPECT_FALSE(any.Matches(Place(true, true, true)));
}

class LifeDeathMenuDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        environment = apptest::Environment();
    }

    // Clicks the outline row of the group, or its open/close marker.
    static void ClickGroup(LifeDeathMenuDialog& dialog, int item, bool marker = false)
    {
        const HitList& hits = marker ? dialog.outline.markerHits : dialog.outline.rowHits;
        for (int i = 1; i <= hits.GetCount(); ++i) {
            if (hits[i].value == item) {
                const Rect& r = hits[i].rect;
                TestHooks::ClickAt(dialog.outline, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
                TestHooks::PumpEvents();
                return;
            }
        }
        ADD_FAILURE() << "no row for group " << item;
    }

    void Run(const std::function<void(LifeDeathMenuDialog&)>& script)
    {
        LifeDeathMenuDialog dialog;
        dialog.environment = &environment;
        dialog.context.document = &document;
        TestHooks::OnDialogOpen(LifeDeathMenuDialog::kResourceId, [&](Dialog& d) {
            script(static_cast<LifeDeathMenuDialog&>(d));
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    }

    void AddProblem(const Classification& c, const char* black)
    {
        GameRecord record = apptest::Problem(black, "", "");
        record.classification.Set(c);
        document.records.records.push_back(record);
    }

    AppEnvironment environment;
    CollectionDocument document;
};

TEST_F(LifeDeathMenuDialogTest, OutlineCountsAndTheProblemsOfTheChosenGroup)
{
    AddProblem(Place(false, true, false), "a1");     // 1: side
    AddProblem(Place(true, true, false), "1111");    // 2: corner and side
    AddProblem(Place(false, false, false), "2222");  // 3: no place
    AddProblem(Place(false, false, true), "aa");     // 4: centre
    AddProblem(Place(true, false, false), "3333");   // 5: corner
    Run([](LifeDeathMenuDialog& dialog) {
        const char* texts[] = {"死活Menu (5)", "位置分類 (5)", "隅 (2)",
                               "辺 (2)",       "中 (1)",       "形状分類 (0)"};
        ASSERT_EQ(6, dialog.outline.items->GetCount());
        for (int i = 1; i <= 6; ++i) {
            EXPECT_SJIS_EQ(texts[i - 1], (*dialog.outline.items)[i].text);
        }
        // Nothing chosen yet: an empty grid.
        EXPECT_EQ(0, dialog.problemGrid.problems.GetCount());

        ClickGroup(dialog, 3);  // 隅: records 2 and 5, in collection order
        ASSERT_EQ(2, dialog.problemGrid.problems.GetCount());
        EXPECT_EQ("1111", dialog.problemGrid.problems[1].black.Text());
        EXPECT_EQ("3333", dialog.problemGrid.problems[2].black.Text());
        ClickGroup(dialog, 5);  // 中 replaces them
        ASSERT_EQ(1, dialog.problemGrid.problems.GetCount());
        EXPECT_EQ("aa", dialog.problemGrid.problems[1].black.Text());
        ClickGroup(dialog, 4);  // 辺
        EXPECT_EQ(2, dialog.problemGrid.problems.GetCount());
        ClickGroup(dialog, 2);  // a heading collects nothing
        EXPECT_EQ(0, dialog.problemGrid.problems.GetCount());

        // With 位置分類 closed, 形状分類 is the third row on screen: the grid follows the group
        // chosen, not the row number the outline posts.
        ClickGroup(dialog, 4);
        ClickGroup(dialog, 2, true);
        EXPECT_EQ(2, dialog.problemGrid.problems.GetCount());  // a marker leaves the grid
        ClickGroup(dialog, 6);
        EXPECT_EQ(6, dialog.outline.selected);
        EXPECT_EQ(0, dialog.problemGrid.problems.GetCount());
    });
}

TEST_F(LifeDeathMenuDialogTest, AnEmptyCollectionCountsNothing)
{
    Run([](LifeDeathMenuDialog& dialog) {
        for (int i = 1; i <= 6; ++i) {
            EXPECT_NE(std::string::npos, (*dialog.outline.items)[i].text.find("(0)"));
        }
        ClickGroup(dialog, 3);
        EXPECT_EQ(0, dialog.problemGrid.problems.GetCount());
    });
}

TEST_F(LifeDeathMenuDialogTest, TheOutlineIsDrawnWhenTheDialogOpens)
{
    AddProblem(Place(true, false, false), "3333");
    Run([](LifeDeathMenuDialog& dialog) {
        TestHooks::PumpEvents();  // shown and painted, nothing clicked
        GdiBitmap shown;
        ASSERT_TRUE(dialog.outline.GrabShown(shown));
        shown.SavePng(testsupport::PicturePath("app-life-death-outline-opened.png"));
        const Color background = dialog.outline.background;
        const Color text = dialog.outline.textColour;
        int backgroundPixels = 0;
        int textPixels = 0;
        for (const Rgb pixel : shown.Pixels()) {
            backgroundPixels += pixel == background.value ? 1 : 0;
            textPixels += pixel == text.value ? 1 : 0;
        }
        const int all = shown.Size().cx * shown.Size().cy;
        EXPECT_GT(backgroundPixels, all * 3 / 4);
        EXPECT_GT(textPixels, 50);  // the group names
    });
}

// Whether a pixel of the outline is ink of a label rather than its background.
bool IsInk(Rgb pixel, Color background)
{
    const Color c{pixel};
    return std::abs(c.Red() - background.Red()) + std::abs(c.Green() - background.Green()) +
               std::abs(c.Blue() - background.Blue()) >
           60;
}

// How many pixels of the picture's rectangle (both edges included) are ink.
int InkIn(const GdiBitmap& picture, const Rect& r, Color background)
{
    int ink = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            ink += IsInk(picture.GetPixel(x, y), background) ? 1 : 0;
        }
    }
    return ink;
}

// The number of separate stretches of ink in one row of the picture, from x0 to x1.
int InkRuns(const GdiBitmap& picture, int y, int x0, int x1, Color background)
{
    int runs = 0;
    bool inRun = false;
    for (int x = x0; x <= x1; ++x) {
        const bool ink = IsInk(picture.GetPixel(x, y), background);
        runs += ink && !inRun ? 1 : 0;
        inRun = ink;
    }
    return runs;
}

// At the dialog's smallest size every label of the outline is drawn whole, its last character
// (the ")" of its count) inked inside the outline, the selected label in bold too; and the
// "M" of "死活Menu" shows its strokes rather than a solid block.
TEST_F(LifeDeathMenuDialogTest, AtItsSmallestSizeTheOutlineShowsEveryLabelWhole)
{
    for (int i = 0; i < 12; ++i) {
        AddProblem(Place(i % 2 == 0, i % 3 == 0, i % 4 == 0), "3333");
    }
    Run([&](LifeDeathMenuDialog& dialog) {
        TestHooks::ResizeFromOutside(dialog, 1, 1);
        ASSERT_TRUE(testsupport::SettleRelayout(dialog));
        OutlineList& outline = dialog.outline;
        FontStyle font;
        font.SetDefaults();
        font.face = OutlineList::kFace;
        for (int selected : {0, 2, 6}) {
            SCOPED_TRACE(testing::Message() << "selected item " << selected);
            if (selected > 0) {
                ClickGroup(dialog, selected);
            }
            TestHooks::PumpEvents();
            GdiBitmap shown;
            ASSERT_TRUE(outline.GrabShown(shown));
            shown.SavePng(testsupport::PicturePath("app-life-death-outline-smallest-" +
                                                   std::to_string(selected) + ".png"));
            const int width = shown.Size().cx;
            ASSERT_EQ(6, outline.rowHits.GetCount());
            for (int row = 1; row <= outline.rowHits.GetCount(); ++row) {
                const int item = outline.rowHits[row].value;
                const std::string& text = (*outline.items)[item].text;
                SCOPED_TRACE(testsupport::Readable(text));
                font.weight = item == outline.selected ? FontStyle::kBold : 0;
                const Rect& used = outline.rowHits[row].rect;
                const int whole = outline.painter.TextWidth(text, font);
                const int close = outline.painter.TextWidth(")", font);
                // The ")" at the label's end, above the underline of a selected label.
                const Rect last{used.left + whole - close, used.top, used.left + whole - 1,
                                used.top + font.height - 3};
                EXPECT_LT(last.right, width - 1) << "the label runs past the outline";
                EXPECT_GT(InkIn(shown, last, outline.background), 3) << "its last character";
            }
        }

        GdiBitmap shown;
        ASSERT_TRUE(outline.GrabShown(shown));
        const Rect& first = outline.rowHits[1].rect;
        font.weight = 0;
        const int before = outline.painter.TextWidth("死活", font);
        const int after = outline.painter.TextWidth("死活M", font);
        const Rect m{first.left + before, first.top + 2, first.left + after - 1,
                     first.top + font.height - 3};
        const int area = m.Width() * m.Height();
        const double share = double(InkIn(shown, m, outline.background)) / area;
        EXPECT_LT(share, 0.6) << "the M is a block: " << share << " of its box is ink";
        EXPECT_GT(share, 0.2) << "no M";
        // Its legs and the point of its middle stand apart: three strokes in one row.
        int strokes = 0;
        for (int y = m.top; y <= m.bottom; ++y) {
            strokes = std::max(strokes, InkRuns(shown, y, m.left, m.right, outline.background));
        }
        EXPECT_GE(strokes, 3) << "the M's strokes run together";
    });
}

// The corner group of classified real problems, for a person to look at.
TEST_F(LifeDeathMenuDialogTest, PictureOfTheCornerGroup)
{
    for (int n : {2, 3, 7, 8, 11, 12}) {
        char name[64];
        std::snprintf(name, sizeof name, "problems/xuanxuan-qijing/prob%04d.sgf", n);
        GameRecord record;
        SgfReader reader(testsupport::RealDataPath(name), record);
        ASSERT_TRUE(reader.Read()) << name;
        record.header.dataKind = DataKind::kLifeAndDeath;
        record.classification.Edit().corner = true;
        document.records.records.push_back(record);
    }
    Run([](LifeDeathMenuDialog& dialog) {
        ClickGroup(dialog, 3);
        EXPECT_EQ(6, dialog.problemGrid.problems.GetCount());
        TestHooks::PumpEvents();
        EXPECT_TRUE(
            TestHooks::RenderToPng(dialog, testsupport::PicturePath("app-life-death-menu.png")));
    });
}

}  // namespace
