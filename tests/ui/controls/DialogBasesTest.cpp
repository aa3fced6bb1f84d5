#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "foundation/text/PropertyList.h"
#include "platform/Platform.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Menu.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/TextRoom.h"
#include "support/GrowingSupport.h"
#include "support/ShownPixels.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/PictureRefusals.h"
#include "ui/controls/AppEnvironment.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/SkinLayout.h"
#include "ui/controls/TemplateDialog.h"

namespace {

constexpr int kDialogId = 7301;

DialogDefinition LayoutDefinition()
{
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "棋譜の表示";
    d.cx = 200;
    d.cy = 120;
    d.style |= Style::ThickFrame;
    const uint32_t visible = Style::Child | Style::Visible;
    d.controls = {
        {ControlKind::Button, 1001, "ページ1", 10, 10, 90, 80, visible | Style::BtnGroupBox},
        {ControlKind::Button, 1002, "ページ2", 105, 10, 90, 80, visible | Style::BtnGroupBox},
        {ControlKind::Edit, 1003, "", 20, 25, 60, 12, visible},
        {ControlKind::Edit, 1004, "", 115, 25, 60, 12, visible},
        {ControlKind::Button, 1005, "閉じる", 10, 100, 40, 14, visible},
        // Labels nobody addresses share the id -1: one on each page.
        {ControlKind::Static, -1, "名前", 20, 45, 60, 9, visible},
        {ControlKind::Static, -1, "日付", 115, 60, 60, 9, visible},
    };
    return d;
}

// The dialog's children with the id, in their order.
std::vector<Window*> ChildrenWithId(Window& dialog, int id)
{
    std::vector<Window*> found;
    for (Window* child : dialog.Children()) {
        if (child->Id() == id) {
            found.push_back(child);
        }
    }
    return found;
}

// A dialog whose script runs inside its event loop, then closes it.
class ScriptedDialog : public BaseDialog {
public:
    explicit ScriptedDialog(std::function<void(ScriptedDialog&)> script)
        : BaseDialog(kDialogId), script_(std::move(script))
    {
        SetDefinition(LayoutDefinition());
    }

protected:
    bool OnInitDialog() override
    {
        BaseDialog::OnInitDialog();
        PostMessage(kRun, 0, 0);
        return true;
    }
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override
    {
        if (message == kRun) {
            script_(*this);
            EndDialog(DialogResult::Ok);
            return 0;
        }
        return BaseDialog::OnMessage(message, w, l);
    }

private:
    static constexpr unsigned kRun = 0x8001;
    std::function<void(ScriptedDialog&)> script_;
};

PixelRect PlaceOf(Window& dialog, int id)
{
    return dialog.Item(id)->RectInParent();
}

// A dialog that changes its window while it initialises, once the base has recorded the
// children at the size of the definition.
class OpeningDialog : public BaseDialog {
public:
    explicit OpeningDialog(std::function<void(OpeningDialog&)> opening)
        : BaseDialog(kDialogId), opening_(std::move(opening))
    {
        SetDefinition(LayoutDefinition());
        ownEnvironment.pictureFile = boardtest::StoneFolder() + "AQ020c.bmp";
    }
    Menu menu;

protected:
    bool OnInitDialog() override
    {
        BaseDialog::OnInitDialog();
        opening_(*this);
        return true;
    }

private:
    std::function<void(OpeningDialog&)> opening_;
};

struct OpeningCase {
    const char* name;
    std::function<void(OpeningDialog&)> opening;
};

// The recorded place of a child scaled to the client size now, as the relayout puts it.
PixelRect ScaledPlace(const SkinDialog& d, int id)
{
    const ChildEntry& e = d.layout.EntryById(id);
    const PixelRect client = d.ClientRect();
    const Rect& reference = d.layout.reference;
    const double sx = double(client.right - client.left) / (reference.right - reference.left);
    const double sy = double(client.bottom - client.top) / (reference.bottom - reference.top);
    return {int(e.left * sx), int(e.top * sy), int(e.right * sx), int(e.bottom * sy)};
}

}  // namespace

// What a dialog does to its size while it opens (a menu bar that takes its room, a size of its
// own) is laid out before its first paint: what shows first is what stays once the relayout's
// delay has passed, run here by hand on the held timer.
TEST(SkinDialog, ASizeTakenWhileOpeningIsLaidOutBeforeTheFirstPaint)
{
    Platform::EnsureApplication();
    const OpeningCase cases[] = {
        {"menu-bar-attached",
         [](OpeningDialog& d) {
             d.menu.AppendSubmenu("ファイル(&F)").AppendItem(32771, "終　了(&X)");
             d.SetMenu(&d.menu);
         }},
        {"size-of-its-own",
         [](OpeningDialog& d) {
             const PixelRect w = d.WindowRect();
             d.MoveWindow(w.left, w.top, w.Width() * 3 / 2, w.Height() * 5 / 4);
         }},
        {"size-of-the-definition", [](OpeningDialog&) {}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestHooks::Reset();
        TestHooks::KeepFirstPictures(true);
        OpeningDialog dialog(c.opening);
        TestHooks::OnDialogOpen(kDialogId, [&dialog, &c](Dialog&) {
            OpeningDialog& d = dialog;
            TestHooks::HoldTimers(d, true);
            GdiBitmap first;
            ASSERT_TRUE(
                TestHooks::PumpEventsUntil([&] { return TestHooks::FirstPicture(d, first); }));
            EXPECT_EQ(d.relayoutPending, 0);
            for (int id : {1002, 1004, 1005}) {
                EXPECT_EQ(PlaceOf(d, id), ScaledPlace(d, id)) << "control " << id;
            }
            d.stopwatch.start -= static_cast<uint32_t>(d.relayoutDelay + 1);
            TestHooks::AdvanceTimers(d, SkinDialog::kTimerInterval);
            d.UpdateWindow();
            GdiBitmap settled;
            ASSERT_TRUE(d.GrabShown(settled));
            EXPECT_EQ(testsupport::DifferingPixels(first, settled), 0);
            first.SavePng(
                testsupport::PicturePath(std::string("ui-dialog-opening-") + c.name + ".png"));
            d.EndDialog(DialogResult::Ok);
        });
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    }
}

TEST(SkinDialog, ResizingMovesTheChildrenHiddenOnesTooInProportionOnlyAfterTheDelay)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    ScriptedDialog dialog([](ScriptedDialog& d) {
        // A person resizes a window that shows.
        ASSERT_TRUE(TestHooks::PumpEventsUntil([&d] { return d.paintCount > 0; }));
        const PixelRect before = PlaceOf(d, 1003);
        const std::vector<Window*> labels = ChildrenWithId(d, -1);
        ASSERT_EQ(labels.size(), 2u);
        const PixelRect label1 = labels[0]->RectInParent();
        const PixelRect label2 = labels[1]->RectInParent();
        const PixelRect client = d.ClientRect();
        d.Item(1004)->Show(false);
        const PixelRect hidden = PlaceOf(d, 1004);
        const PixelRect frame = d.WindowRect();
        d.MoveWindow(frame.left, frame.top, frame.Width() * 2, frame.Height() * 2);
        EXPECT_EQ(d.relayoutPending, 1);
        EXPECT_EQ(PlaceOf(d, 1003), before);  // not at once
        EXPECT_TRUE(testsupport::SettleRelayout(d));
        EXPECT_EQ(d.relayoutPending, 0);
        const double sx = double(d.ClientRect().Width()) / client.Width();
        const PixelRect after = PlaceOf(d, 1003);
        EXPECT_EQ(after.left, int(before.left * sx));
        EXPECT_EQ(after.right, int(before.right * sx));
        // A hidden control moves with the others: shown again, it stands where the new size
        // puts it, not where the old one did.
        EXPECT_EQ(PlaceOf(d, 1004).left, int(hidden.left * sx));
        EXPECT_EQ(PlaceOf(d, 1004).right, int(hidden.right * sx));
        d.Item(1004)->Show(true);
        EXPECT_EQ(PlaceOf(d, 1004).left, int(hidden.left * sx));
        // Each label moves from its own place, not from the first one's.
        const double sy = double(d.ClientRect().Height()) / client.Height();
        EXPECT_EQ(labels[0]->RectInParent().left, int(label1.left * sx));
        EXPECT_EQ(labels[0]->RectInParent().top, int(label1.top * sy));
        EXPECT_EQ(labels[1]->RectInParent().left, int(label2.left * sx));
        EXPECT_EQ(labels[1]->RectInParent().top, int(label2.top * sy));
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
}

// Shrunk as far as it lets itself be, a dialog still gives every text its room (the button,
// the labels, the radio made at run time) and keeps the group box's title above what lies in
// the box; grown, the run-time radio moves with the controls recorded at opening.
TEST(SkinDialog, KeepsTheSizeAtWhichTextsStayWholeAndMovesControlsMadeLater)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    ScriptedDialog dialog([](ScriptedDialog& d) {
        RadioGroup made;
        const PixelRect name = ChildrenWithId(d, -1)[0]->RectInParent();
        made.AddButton(&d, 2001, name.left, name.bottom + 4, 110, 16, 1, "黒有利(コウ)");
        d.layout.RecordChild(made.Button(1));
        const PixelRect client = d.ClientRect();
        const PixelRect radio = made.Button(1).RectInParent();
        d.KeepChildrenWhole();
        const PixelSize least = d.layout.SmallestClientSize();
        // The dialog may grow narrower, but not without end; its labels are as low as their
        // texts already.
        EXPECT_LT(least.cx, client.Width());
        EXPECT_LE(least.cy, client.Height());
        EXPECT_GT(least.cx, client.Width() / 3);
        EXPECT_GT(least.cy, client.Height() / 3);

        const PixelRect frame = d.WindowRect();
        d.MoveWindow(frame.left, frame.top, 40, 30);
        ASSERT_TRUE(testsupport::SettleRelayout(d));
        ASSERT_EQ(d.relayoutPending, 0);
        EXPECT_GE(d.ClientRect().Width(), least.cx);
        EXPECT_GE(d.ClientRect().Height(), least.cy);
        TestHooks::RenderToPng(d, testsupport::PicturePath("ui-dialog-smallest.png"));
        for (Window* child : d.Children()) {
            const PixelSize room = TextRoom(*child);
            const PixelRect now = child->RectInParent();
            SCOPED_TRACE(testsupport::Readable(child->GetText()));
            EXPECT_GE(now.Width(), room.cx);
            EXPECT_GE(now.Height(), room.cy);
        }
        const PixelSize title = TextRoom(*d.Item(1001));
        EXPECT_GT(title.cy, 0);
        EXPECT_GE(PlaceOf(d, 1003).top - PlaceOf(d, 1001).top, title.cy);

        d.MoveWindow(frame.left, frame.top, frame.Width() * 2, frame.Height() * 2);
        ASSERT_TRUE(testsupport::SettleRelayout(d));
        const double sx = double(d.ClientRect().Width()) / client.Width();
        const double sy = double(d.ClientRect().Height()) / client.Height();
        EXPECT_EQ(made.Button(1).RectInParent().left, int(radio.left * sx));
        EXPECT_EQ(made.Button(1).RectInParent().top, int(radio.top * sy));
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
}

TEST(SkinDialog, PagesAreLaidOverTheFirstFrameAndShownOneAtATime)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    ScriptedDialog dialog([](ScriptedDialog& d) {
        // A dialog of pages places them itself: the size it takes for them moves nothing else.
        d.relayoutChildren = 0;
        PagedLayout pages;
        pages.Attach(&d, 1001);
        pages.AddPage(1001);
        pages.AddPage(1002);
        const PixelRect first = PlaceOf(d, 1003);
        const PixelRect second = PlaceOf(d, 1004);
        const PixelRect frame1 = PlaceOf(d, 1001);
        const PixelRect frame2 = PlaceOf(d, 1002);
        const std::vector<Window*> labels = ChildrenWithId(d, -1);
        ASSERT_EQ(labels.size(), 2u);
        const PixelRect label2 = labels[1]->RectInParent();
        pages.ArrangePages();
        EXPECT_EQ(pages.EntryById(1001).page, 0);  // frames are on no page
        EXPECT_EQ(pages.EntryById(1003).page, 1);
        EXPECT_EQ(pages.EntryById(1004).page, 2);
        EXPECT_EQ(pages.EntryById(1005).page, 0);
        EXPECT_EQ(PlaceOf(d, 1004).left, second.left - (frame2.left - frame1.left));
        EXPECT_EQ(PlaceOf(d, 1004).top, second.top + 10);
        EXPECT_EQ(PlaceOf(d, 1003).top, first.top + 10);
        EXPECT_EQ(labels[1]->RectInParent().left, label2.left - (frame2.left - frame1.left));
        pages.ShowPage(1);
        EXPECT_TRUE(labels[0]->IsVisible());
        EXPECT_FALSE(labels[1]->IsVisible());
        pages.ShowPage(2);
        EXPECT_FALSE(d.Item(1003)->IsVisible());
        EXPECT_TRUE(d.Item(1004)->IsVisible());
        EXPECT_TRUE(d.Item(1005)->IsVisible());  // on no page: never hidden
        EXPECT_TRUE(d.Item(1002)->IsVisible());
        EXPECT_FALSE(labels[0]->IsVisible());
        EXPECT_TRUE(labels[1]->IsVisible());
    });
    dialog.DoModal();
}

TEST(SkinLayout, ShrinksRecordedPlacesThatDoNotFit)
{
    SkinLayout layout;
    layout.reference.Set(0, 0, 200, 100);
    layout.table.Add(ChildEntry{1, 10, 10, 395, 50, 0});
    EXPECT_TRUE(layout.ShrinkToClient());
    EXPECT_EQ(layout.table[1].right, 197);  // 395 * 200 / 400
    EXPECT_EQ(layout.table[1].left, 5);
    SkinLayout fitting;
    fitting.reference.Set(0, 0, 200, 100);
    fitting.table.Add(ChildEntry{1, 10, 10, 195, 95, 0});
    EXPECT_FALSE(fitting.ShrinkToClient());
    EXPECT_EQ(fitting.table[1].right, 195);
    EXPECT_EQ(layout.EntryById(99).id, 0);
    EXPECT_EQ(SkinLayout().BoundingBox(), Rect{});
}

TEST(BaseDialog, BackgroundIsThePictureWhenOnAndTheButtonFaceWhenOff)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    Rgb withPicture = 0;
    Rgb withoutPicture = 0;
    for (bool on : {true, false}) {
        ScriptedDialog dialog([&](ScriptedDialog& d) {
            GdiBitmap shown;
            d.RenderTo(shown);
            (on ? withPicture : withoutPicture) = shown.GetPixel(3, 3);
            EXPECT_EQ(d.pictureLoaded, on ? 1 : 0);
        });
        dialog.ownEnvironment.pictureOn = on;
        dialog.ownEnvironment.pictureFile = boardtest::StoneFolder() + "AQ020c.bmp";
        dialog.DoModal();
    }
    Color face;
    face.SetButtonFace();
    EXPECT_EQ(withoutPicture, face.value);
    EXPECT_TRUE(boardtest::IsBoardColour(withPicture));  // the wood
}

// The picture is stretched to the screen once; a dialog made larger than that (a wide dialog,
// a second monitor) is covered by the picture repeated, not left black beyond it.
TEST(BaseDialog, PictureCoversADialogLargerThanTheScreen)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    const PixelSize screen = Platform::ScreenSize();
    ScriptedDialog dialog([&](ScriptedDialog& d) {
        const PixelRect frame = d.WindowRect();
        d.MoveWindow(frame.left, frame.top, screen.cx + 300, screen.cy + 200);
        ASSERT_TRUE(testsupport::SettleRelayout(d));
        ASSERT_EQ(d.relayoutPending, 0);
        GdiBitmap shown;
        ASSERT_TRUE(d.RenderTo(shown));
        shown.SavePng(testsupport::PicturePath("ui-dialog-wider-than-screen.png"));
        const PixelSize size = shown.Size();
        ASSERT_GT(size.cx, screen.cx + 100);
        ASSERT_GT(size.cy, screen.cy + 100);
        // The top margin above the controls, and the right and bottom edges.
        for (int x = 0; x < size.cx; x += 5) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(boardtest::IsBoardColour(shown.GetPixel(x, 2)));
            EXPECT_TRUE(boardtest::IsBoardColour(shown.GetPixel(x, size.cy - 1)));
        }
        for (int y = 0; y < size.cy; y += 5) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(boardtest::IsBoardColour(shown.GetPixel(size.cx - 1, y)));
        }
    });
    dialog.ownEnvironment.pictureFile = boardtest::StoneFolder() + "AQ020c.bmp";
    dialog.DoModal();
}

// A background picture refused as too large or damaged is told once, naming the file, however
// many dialogs of the program load it; a missing picture or a folder leaves the plain
// background without a word.
TEST(BaseDialog, ARefusedBackgroundIsToldOnceNamingItsFile)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    testsupport::TempFolder folder;
    const testsupport::RefusedPictures refused = testsupport::WriteRefusedPictures(folder.Path());
    struct Case {
        std::string path;
        const char* reason;  // null: nothing told
    };
    const Case cases[] = {
        {refused.huge, BmpFile::kTooLarge},
        {refused.damaged, BmpFile::kUnreadable},
        {folder.Path() + "/missing.bmp", nullptr},
        {folder.Path() + "/", nullptr},
        {boardtest::StoneFolder() + "AQ020c.bmp", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AppEnvironment shared;
        shared.pictureOn = 1;
        shared.pictureFile = c.path;
        const size_t before = TestHooks::MessageBoxLog().size();
        for (int i = 0; i < 3; ++i) {
            ScriptedDialog dialog([](ScriptedDialog& d) { d.PaintBackground(); });
            dialog.environment = &shared;
            dialog.DoModal();
        }
        const std::vector<TestHooks::MessageBoxRecord>& log = TestHooks::MessageBoxLog();
        ASSERT_EQ(before + (c.reason != nullptr ? 1 : 0), log.size());
        if (c.reason != nullptr) {
            EXPECT_EQ(PictureRefusals::Text(c.reason, c.path), log.back().text);
            EXPECT_NE(std::string::npos, log.back().text.find(c.path));
        }
    }
}

TEST(AppEnvironment, SettingsKeysRoundTripAndMissingKeysKeepTheFields)
{
    AppEnvironment written;
    written.mainRect.Set(10, 20, 810, 620);
    written.pictureOn = 0;
    written.pictureFile = "/home/碁/背景.bmp";
    written.pictureFlag = 1;
    PropertyList list;
    written.Serialize(list, false);
    EXPECT_EQ(list.Get("MainDlogRectR"), "810");
    AppEnvironment read;
    read.Serialize(list, true);
    EXPECT_EQ(read.mainRect, written.mainRect);
    EXPECT_EQ(read.pictureOn, 0);
    EXPECT_SJIS_EQ(written.pictureFile, read.pictureFile);
    EXPECT_EQ(read.pictureFlag, 1);

    AppEnvironment untouched;
    PropertyList empty;
    untouched.Serialize(empty, true);
    EXPECT_EQ(untouched.pictureOn, 1);
    EXPECT_EQ(untouched.mainRect, Rect{});
}

TEST(TemplateDialog, RunsWithAnEmptyCaptionAndFace)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    TemplateDialog dialog;
    const std::vector<uint8_t> block = dialog.BuildTemplate();
    EXPECT_EQ(block.size(), 18u + 2 + 2 + 2 + 2 + 2);  // the two terminating zeros
    EXPECT_EQ(block[0], 0xC0);
    EXPECT_EQ(block[3], 0x90);
    TestHooks::OnDialogOpen(0, [](Dialog& d) { d.EndDialog(DialogResult::Cancel); });
    EXPECT_EQ(dialog.RunModal(), DialogResult::Cancel);

    TemplateDialog named;
    named.caption = "セルの書式";
    named.face = "ＭＳ Ｐゴシック";
    EXPECT_EQ(named.BuildTemplate().size(), 28u + 2 * 5 + 2 * 8);  // characters, not bytes
}
