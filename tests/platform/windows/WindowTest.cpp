#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/system/System.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

namespace {

constexpr int kControlId = 1002;
constexpr unsigned kPressed = 1025;
constexpr unsigned kDoubleClicked = 1026;

// A custom control that reports the mouse to its dialog by posting its own id as the message.
class NotifyProbe : public Window {
public:
    explicit NotifyProbe(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnLButtonDown(unsigned, PixelPoint p) override
    {
        Default();
        log_.push_back("down " + std::to_string(p.x) + "," + std::to_string(p.y));
        Parent()->PostMessage(unsigned(Id()), kPressed, 0);
        log_.push_back("down handled");
    }
    void OnLButtonDblClk(unsigned, PixelPoint) override
    {
        Default();
        log_.push_back("double");
        Parent()->PostMessage(unsigned(Id()), kPressed, 0);
        Parent()->PostMessage(unsigned(Id()), kDoubleClicked, 0);
    }
    void OnPaint() override
    {
        WindowPaint paint(*this);
        paint.DC().FillSolidRect(ClientRect(), MakeRgb(255, 0, 0));
    }

private:
    std::vector<std::string>& log_;
};

class ProbeDialog : public Dialog {
public:
    ProbeDialog() : Dialog(900), probe(log) {}
    std::vector<std::string> log;
    NotifyProbe probe;

protected:
    bool OnInitDialog() override
    {
        EXPECT_TRUE(probe.BindToItem(*this, kControlId));
        return true;
    }
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t) override
    {
        log.push_back("message " + std::to_string(message) + " " + std::to_string(w));
        return 0;
    }
};

DialogDefinition ProbeDefinition()
{
    DialogDefinition d;
    d.resourceId = 900;
    d.caption = "棋譜の編集";
    d.cx = 160;
    d.cy = 100;
    d.controls = {
        {ControlKind::Static, 1001, "ラベル", 5, 5, 60, 10, Style::Child | Style::Visible},
        {ControlKind::Static, kControlId, "", 10, 20, 80, 40,
         Style::Child | Style::Visible | Style::StNotify},
        {ControlKind::Button, DialogResult::Ok, "OK", 100, 80, 50, 14,
         Style::Child | Style::Visible | Style::BtnDefPush},
    };
    return d;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
};

TEST_F(WindowTest, CustomControlPostsItsIdToItsDialogAfterItsHandlerReturns)
{
    ProbeDialog dialog;
    dialog.SetDefinition(ProbeDefinition());
    std::vector<std::string> afterClick, afterDouble;
    TestHooks::OnDialogOpen(900, [&](Dialog& d) {
        auto& self = static_cast<ProbeDialog&>(d);
        TestHooks::ClickAt(self.probe, 7, 9);
        afterClick = self.log;  // the posted message has not arrived yet
        TestHooks::PumpEvents();
        self.log.push_back("--");
        TestHooks::DoubleClickAt(self.probe, 3, 3);
        TestHooks::PumpEvents();
        afterDouble = self.log;
        d.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"down 7,9", "down handled"}), afterClick);
    const std::vector<std::string> expected = {"down 7,9",
                                               "down handled",
                                               "message 1002 1025",
                                               "--",
                                               "down 3,3",
                                               "down handled",
                                               "double",
                                               "message 1002 1025",
                                               "message 1002 1025",
                                               "message 1002 1026"};
    EXPECT_EQ(expected, afterDouble);
}

TEST_F(WindowTest, CustomControlOfATemplateDialogPostsToItAfterItsHandler)
{
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.SetTemplate(platformtest::TemplateBlock(
        u"書式", u"ＭＳ Ｐゴシック",
        {{0x82, u"", kControlId, u"", Style::StNotify, 10, 10, 80, 40},
         {0x80, u"", DialogResult::Ok, u"OK", Style::BtnDefPush, 120, 120, 50, 14}})));
    std::vector<std::string> duringHandler;
    TestHooks::OnDialogOpen(900, [&](Dialog& d) {
        auto& self = static_cast<ProbeDialog&>(d);
        TestHooks::ClickAt(d, self.probe.RectInParent().left + 2,
                           self.probe.RectInParent().top + 2);
        duringHandler = self.log;
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"down 2,2", "down handled"}), duringHandler);
    EXPECT_EQ((std::vector<std::string>{"down 2,2", "down handled", "message 1002 1025"}),
              dialog.log);
}

TEST_F(WindowTest, BoundControlTakesThePlaceholdersPlaceAndOrder)
{
    ProbeDialog dialog;
    dialog.SetDefinition(ProbeDefinition());
    PixelRect placeholder, bound;
    std::vector<int> ids;
    TestHooks::OnDialogOpen(900, [&](Dialog& d) {
        auto& self = static_cast<ProbeDialog&>(d);
        bound = self.probe.RectInParent();
        placeholder = d.MapDialogRect({10, 20, 90, 60});
        for (Window* child : d.Children()) {
            ids.push_back(child->Id());
        }
        EXPECT_EQ(&self.probe, d.Item(kControlId));
        EXPECT_TRUE(self.probe.IsVisible());
        d.EndDialog(DialogResult::Cancel);
    });
    EXPECT_EQ(DialogResult::Cancel, dialog.DoModal());
    EXPECT_EQ(placeholder, bound);
    EXPECT_EQ((std::vector<int>{1001, kControlId, DialogResult::Ok}), ids);
}

// A dialog that binds a tab control and a plain window to its placeholders while it opens and
// notes which of its children carry their ids right after.
class BindingDialog : public Dialog {
public:
    static constexpr int kTabId = 1003;
    BindingDialog() : Dialog(901) {}
    TabControl tabs;
    Window plain;
    std::vector<Window*> withTabId;
    std::vector<Window*> withPlainId;

protected:
    bool OnInitDialog() override
    {
        EXPECT_TRUE(tabs.BindToItem(*this, kTabId));
        EXPECT_TRUE(plain.BindToItem(*this, kControlId));
        for (Window* child : Children()) {
            if (child->Id() == kTabId) {
                withTabId.push_back(child);
            }
            if (child->Id() == kControlId) {
                withPlainId.push_back(child);
            }
        }
        EndDialog(DialogResult::Ok);
        return true;
    }
};

// A placeholder taken over by a control is gone from the dialog's children at once, whatever
// the control's kind, not only once its window has been taken down: a layout recorded right
// after binding counts each control once.
TEST_F(WindowTest, ABoundControlReplacesItsPlaceholderAmongTheChildrenAtOnce)
{
    DialogDefinition d = ProbeDefinition();
    d.resourceId = 901;
    d.controls.push_back({ControlKind::Tab, BindingDialog::kTabId, "", 5, 60, 80, 30,
                          Style::Child | Style::Visible});
    BindingDialog dialog;
    dialog.SetDefinition(d);
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_EQ((std::vector<Window*>{&dialog.tabs}), dialog.withTabId);
    EXPECT_EQ((std::vector<Window*>{&dialog.plain}), dialog.withPlainId);
}

// A window that counts its timers.
class TimerProbe : public Window {
public:
    int ticks1 = 0;
    int ticks2 = 0;
    int ticks3 = 0;
    std::vector<int> order;  // the timers' ids, tick by tick

protected:
    void OnTimer(int id) override
    {
        order.push_back(id);
        if (id == 3) {
            ++ticks3;
            KillTimer(3);  // a one-shot timer ends itself in its own handler
            return;
        }
        (id == 1 ? ticks1 : ticks2)++;
    }
};

// Runs events until a timer of another window, set to `interval`, has ticked `ticks` times: a
// timer of that interval that stays silent meanwhile would have ticked, however slow the machine.
void PumpWhileAWitnessTicks(int interval, int ticks)
{
    TimerProbe witness;
    ASSERT_TRUE(witness.Create(nullptr, 0, {0, 0, 20, 20}, 0));
    witness.SetTimer(1, interval);
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return witness.ticks1 >= ticks; }));
    witness.Destroy();
}

TEST_F(WindowTest, TimersFireAtTheirIntervalsUntilKilledAndCanRestart)
{
    TimerProbe probe;
    ASSERT_TRUE(probe.Create(nullptr, 0, {0, 0, 20, 20}, 0));
    const uint32_t start = System::TickCount();
    probe.SetTimer(1, 40);
    probe.SetTimer(2, 200);
    probe.SetTimer(3, 10);
    EXPECT_TRUE(TestHooks::PumpEventsUntil(
        [&] { return probe.ticks1 >= 3 && probe.ticks2 >= 1 && probe.ticks3 >= 1; }));
    // A busy machine delivers the ticks later, never sooner than their intervals allow.
    const uint32_t elapsed = System::TickCount() - start;
    EXPECT_LE(probe.ticks1, int(elapsed / 40) + 1) << elapsed << " ms";
    EXPECT_LE(probe.ticks2, int(elapsed / 200) + 1) << elapsed << " ms";
    EXPECT_EQ(1, probe.ticks3);

    EXPECT_TRUE(probe.KillTimer(1));
    EXPECT_FALSE(probe.KillTimer(7));
    int stopped = probe.ticks1;
    PumpWhileAWitnessTicks(40, 3);
    EXPECT_EQ(stopped, probe.ticks1);
    EXPECT_EQ(1, probe.ticks3);

    probe.SetTimer(1, 20);
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return probe.ticks1 > stopped; }));
    probe.Destroy();
    int afterDestroy = probe.ticks1;
    PumpWhileAWitnessTicks(20, 3);
    EXPECT_EQ(afterDestroy, probe.ticks1);  // timers end with the window
}

// Held, a window's timers tick only as the test moves the window's clock on: in order of time,
// each interval counted from when its timer was set, one set while held too, a killed one
// never; released, they run by themselves again.
TEST_F(WindowTest, HeldTimersTickOnlyAsTheTestMovesTheClockOn)
{
    TimerProbe probe;
    ASSERT_TRUE(probe.Create(nullptr, 0, {0, 0, 20, 20}, 0));
    probe.SetTimer(1, 40);
    TestHooks::HoldTimers(probe, true);
    probe.SetTimer(2, 210);
    PumpWhileAWitnessTicks(40, 2);  // timer 1 would have ticked on the wall clock
    EXPECT_EQ(std::vector<int>{}, probe.order);

    TestHooks::AdvanceTimers(probe, 39);
    EXPECT_EQ(std::vector<int>{}, probe.order);
    TestHooks::AdvanceTimers(probe, 1);
    EXPECT_EQ(std::vector<int>{1}, probe.order);
    TestHooks::AdvanceTimers(probe, 170);  // to 210: four more of timer 1, then timer 2
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 2}), probe.order);

    // Set again, a timer counts its new interval from then; a one-shot timer set while held
    // ticks once.
    probe.order.clear();
    probe.SetTimer(1, 100);
    probe.SetTimer(3, 10);
    TestHooks::AdvanceTimers(probe, 99);
    EXPECT_EQ(std::vector<int>{3}, probe.order);
    TestHooks::AdvanceTimers(probe, 1);
    EXPECT_EQ((std::vector<int>{3, 1}), probe.order);

    EXPECT_TRUE(probe.KillTimer(2));
    probe.order.clear();
    TestHooks::AdvanceTimers(probe, 1000);
    EXPECT_EQ(std::vector<int>(10, 1), probe.order);

    TestHooks::HoldTimers(probe, false);
    const int held = probe.ticks1;
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return probe.ticks1 > held; }));
    EXPECT_EQ(1, probe.ticks2);  // killed while held: never again
    probe.Destroy();
}

// Builds a window shape from the non-white pixels of a mask picture, row by row.
GdiRegion RegionFromMask(const GdiBitmap& mask)
{
    std::vector<PixelRect> runs;
    PixelSize size = mask.Size();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx;) {
            if (mask.GetPixel(x, y) == MakeRgb(255, 255, 255)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < size.cx && mask.GetPixel(x, y) != MakeRgb(255, 255, 255)) {
                ++x;
            }
            runs.push_back({start, y, x, y + 1});
        }
    }
    GdiRegion region;
    region.SetRects(runs);
    return region;
}

class ClickCounter : public NotifyProbe {
public:
    explicit ClickCounter(std::vector<std::string>& log) : NotifyProbe(log) {}
};

TEST_F(WindowTest, RegionFromBitmapMaskShapesTheWindowForPaintingAndClicks)
{
    platformtest::Canvas mask(30, 30);
    GdiBrush black;
    black.CreateSolid(0);
    mask.DC().SelectBrush(&black);
    mask.DC().SelectNullPen();
    mask.DC().Ellipse(0, 0, 31, 31);
    GdiRegion shape = RegionFromMask(mask.Bitmap());
    ASSERT_FALSE(shape.IsEmpty());
    EXPECT_FALSE(shape.Contains(0, 0));
    EXPECT_TRUE(shape.Contains(15, 15));

    Window parent;
    ASSERT_TRUE(parent.Create(nullptr, 0, {0, 0, 50, 50}, Style::Visible));
    parent.SetBackgroundColor(MakeRgb(0, 255, 0));
    std::vector<std::string> log;
    NotifyProbe child(log);
    ASSERT_TRUE(child.Create(&parent, 7, {10, 10, 40, 40}, Style::Child | Style::Visible));
    child.SetWindowRegion(shape);
    GdiRegion back;
    ASSERT_TRUE(child.GetWindowRegion(back));
    EXPECT_EQ(shape, back);

    GdiBitmap picture;
    ASSERT_TRUE(parent.RenderTo(picture));
    picture.SavePng(platformtest::PictureFolder() + "window-region.png");
    EXPECT_EQ(MakeRgb(255, 0, 0), picture.GetPixel(25, 25));  // inside the shape
    EXPECT_EQ(MakeRgb(0, 255, 0), picture.GetPixel(11, 11));  // child's corner: not its shape
    EXPECT_EQ(MakeRgb(0, 255, 0), picture.GetPixel(5, 5));    // beside the child

    TestHooks::ClickAt(parent, 11, 11);
    EXPECT_TRUE(log.empty());
    TestHooks::ClickAt(parent, 25, 25);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("down 15,15", log.front());
}

TEST_F(WindowTest, WindowThatSkipsErasingLeavesItsBackgroundUnpainted)
{
    for (bool erase : {true, false}) {
        SCOPED_TRACE(erase ? "erasing" : "not erasing");
        Window window;
        ASSERT_TRUE(window.Create(nullptr, 0, {0, 0, 20, 20}, Style::Visible));
        window.SetBackgroundColor(MakeRgb(0, 128, 0));
        window.SetEraseBackground(erase);
        GdiBitmap picture;
        ASSERT_TRUE(window.RenderTo(picture));
        EXPECT_EQ(erase, picture.GetPixel(10, 10) == MakeRgb(0, 128, 0));
    }
}

TEST_F(WindowTest, StandardControlsAreTransparentAndTakeTheirTextColour)
{
    Window parent;
    ASSERT_TRUE(parent.Create(nullptr, 0, {0, 0, 160, 40}, Style::Visible));
    parent.SetBackgroundColor(MakeRgb(0, 0, 80));
    ButtonControl check;
    ASSERT_TRUE(check.Create(&parent, 1194, {0, 0, 160, 40},
                             Style::Child | Style::Visible | Style::BtnAutoCheckBox,
                             "連続して解く"));
    check.SetControlTextColor(MakeRgb(240, 240, 50));
    GdiBitmap picture;
    ASSERT_TRUE(parent.RenderTo(picture));
    picture.SavePng(platformtest::PictureFolder() + "check-colours.png");
    int yellow = 0;
    for (Rgb p : picture.Pixels()) {
        yellow += RgbRed(p) > 180 && RgbGreen(p) > 180 && RgbBlue(p) < 120 ? 1 : 0;
    }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(MakeRgb(0, 0, 80), picture.GetPixel(155, 35));  // the parent shows through
}

// The darkest pixel of the picture inside the rectangle, by the sum of its channels.
Rgb DarkestIn(const GdiBitmap& picture, const PixelRect& r)
{
    Rgb darkest = MakeRgb(255, 255, 255);
    const auto sum = [](Rgb c) { return RgbRed(c) + RgbGreen(c) + RgbBlue(c); };
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const Rgb c = picture.GetPixel(x, y);
            darkest = sum(c) < sum(darkest) ? c : darkest;
        }
    }
    return darkest;
}

int PixelsDiffering(const GdiBitmap& picture, const PixelRect& a, const PixelRect& b)
{
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differing +=
                picture.GetPixel(a.left + x, a.top + y) != picture.GetPixel(b.left + x, b.top + y)
                    ? 1
                    : 0;
        }
    }
    return differing;
}

// A disabled check box or radio button, checked or not, in the standard colours or with a
// caption colour of its own and a dark edge round its letters (the general game's yellow
// captions on the wood), is drawn greyed: its caption in the grey of a disabled label, with no
// edge, its box or circle no longer the white field of an enabled one, and its mark no longer
// in the caption colour.
TEST_F(WindowTest, DisabledCheckBoxesAndRadioButtonsAreDrawnGreyed)
{
    const Rgb wood = MakeRgb(205, 160, 95);
    const Rgb yellow = MakeRgb(240, 240, 50);
    constexpr int kRow = 24;
    constexpr int kColumn = 170;
    Window parent;
    ASSERT_TRUE(parent.Create(nullptr, 0, {0, 0, 2 * kColumn, 9 * kRow}, Style::Visible));
    parent.SetBackgroundColor(wood);
    std::vector<std::unique_ptr<ButtonControl>> buttons;
    const auto place = [](int row, bool enabled) {
        const int left = enabled ? 0 : kColumn;
        return PixelRect{left + 4, row * kRow + 4, left + kColumn - 4, row * kRow + 22};
    };
    struct Case {
        uint32_t kind;
        int checked;
        bool coloured;
    };
    std::vector<Case> cases;
    for (uint32_t kind : {Style::BtnAutoCheckBox, Style::BtnAutoRadio}) {
        for (int checked : {1, 0}) {
            for (bool coloured : {false, true}) {
                cases.push_back({kind, checked, coloured});
            }
        }
    }
    for (size_t row = 0; row < cases.size(); ++row) {
        for (bool enabled : {true, false}) {
            auto& button = buttons.emplace_back(std::make_unique<ButtonControl>());
            ASSERT_TRUE(button->Create(&parent, int(100 + buttons.size()), place(int(row), enabled),
                                       Style::Child | Style::Visible | cases[row].kind,
                                       "正解時 自動で次問題へ進む"));
            button->SetCheck(cases[row].checked);
            if (cases[row].coloured) {
                button->SetControlTextColor(yellow, MakeRgb(60, 35, 10));
            }
            button->Enable(enabled);
        }
    }
    // A disabled label shows the grey that every disabled text takes.
    StaticControl label;
    ASSERT_TRUE(label.Create(&parent, 99, place(int(cases.size()), false),
                             Style::Child | Style::Visible, "正解時 自動で次問題へ進む"));
    label.Enable(false);
    GdiBitmap picture;
    ASSERT_TRUE(parent.RenderTo(picture));
    picture.SavePng(platformtest::PictureFolder() + "check-boxes-disabled.png");
    PixelRect labelText = place(int(cases.size()), false);
    const Rgb disabledText = DarkestIn(picture, labelText);
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(testing::Message()
                     << (c.kind == Style::BtnAutoRadio ? "radio" : "check box")
                     << (c.checked ? " checked" : " unchecked") << (c.coloured ? " yellow" : ""));
        const PixelRect on = place(int(row), true);
        const PixelRect off = place(int(row), false);
        EXPECT_GT(PixelsDiffering(picture, on, off), 40);
        // The field of the box or circle, left of the caption, is no longer white.
        const PixelRect field{off.left, off.top, off.left + 18, off.bottom};
        int white = 0;
        for (int y = field.top; y < field.bottom; ++y) {
            for (int x = field.left; x < field.right; ++x) {
                white += picture.GetPixel(x, y) == MakeRgb(255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_EQ(0, white);
        // The caption, right of the mark: its darkest ink is the disabled label's grey.
        const PixelRect caption{off.left + 24, off.top, off.right, off.bottom};
        const Rgb ink = DarkestIn(picture, caption);
        EXPECT_NEAR(RgbRed(ink), RgbRed(disabledText), 24);
        EXPECT_NEAR(RgbGreen(ink), RgbGreen(disabledText), 24);
        EXPECT_NEAR(RgbBlue(ink), RgbBlue(disabledText), 24);
        // Nothing of the disabled one keeps the caption's own yellow.
        int yellowPixels = 0;
        for (int y = off.top; y < off.bottom; ++y) {
            for (int x = off.left; x < off.right; ++x) {
                const Rgb p = picture.GetPixel(x, y);
                yellowPixels += RgbRed(p) > 200 && RgbGreen(p) > 200 && RgbBlue(p) < 120 ? 1 : 0;
            }
        }
        EXPECT_EQ(0, yellowPixels);
    }
}

// A grid-like window: the input-method key opens an editor inside it, which gets the text.
class InPlaceEditing : public Window {
public:
    EditControl editor;
    std::vector<std::string> chars;

protected:
    void OnKeyDown(int vk, int) override
    {
        if (vk == Vk::ProcessKey && !editor.IsCreated()) {
            editor.Create(this, 3, {2, 2, 100, 22}, Style::Child | Style::Visible | Style::Border);
            editor.SetFocus();
        }
    }
    void OnChar(const std::string& sjis) override { chars.push_back(sjis); }
};

TEST_F(WindowTest, InputMethodTextOpensTheInPlaceEditorAndGoesIntoIt)
{
    InPlaceEditing grid;
    ASSERT_TRUE(grid.Create(nullptr, 0, {0, 0, 120, 40}, Style::Visible));
    grid.SetTextInput(true);
    grid.SetFocus();
    TestHooks::CommitInputMethodText(grid, "黒番");
    ASSERT_TRUE(grid.editor.IsCreated());
    EXPECT_SJIS_EQ("黒番", grid.editor.GetText());
    TestHooks::CommitInputMethodText(grid, "です");  // now the editor has the focus
    EXPECT_SJIS_EQ("黒番です", grid.editor.GetText());
    EXPECT_TRUE(grid.chars.empty());
}

// A grid-like window that starts editing on a letter and hands the letter on to its editor.
class TypeToEdit : public Window {
public:
    EditControl editor;
    bool handled = false;

protected:
    void OnKeyDown(int vk, int) override
    {
        if (vk >= 'A' && vk <= 'Z' && !editor.IsCreated()) {
            editor.Create(this, 3, {2, 2, 100, 22}, Style::Child | Style::Visible | Style::Border);
            editor.SetFocus();
            editor.PostKey(vk, std::string(1, char(vk + 32)));
            handled = editor.GetText().empty();  // typed only after this handler
        }
    }
};

TEST_F(WindowTest, KeyHandedOnToAnEditorIsTypedAfterTheHandlerReturns)
{
    TypeToEdit grid;
    ASSERT_TRUE(grid.Create(nullptr, 0, {0, 0, 120, 40}, Style::Visible));
    grid.SetFocus();
    TestHooks::PressKey(grid, 'K');
    EXPECT_TRUE(grid.handled);
    TestHooks::PumpEvents();
    ASSERT_TRUE(grid.editor.IsCreated());
    EXPECT_EQ("k", grid.editor.GetText());
}

// A window that notes the keys held at each click.
class ClickKeys : public Window {
public:
    std::vector<unsigned> keys;
    std::vector<bool> shiftSeen;

protected:
    void OnLButtonDown(unsigned k, PixelPoint) override
    {
        keys.push_back(k);
        shiftSeen.push_back(System::IsShiftDown());
    }
};

TEST_F(WindowTest, HeldKeysShowInMouseMessagesAndTheKeyState)
{
    ClickKeys window;
    ASSERT_TRUE(window.Create(nullptr, 0, {0, 0, 30, 30}, Style::Visible));
    TestHooks::ClickAt(window, 5, 5);
    TestHooks::HoldKeys(true, false);
    TestHooks::ClickAt(window, 5, 5);
    TestHooks::HoldKeys(false, true);
    TestHooks::ClickAt(window, 5, 5);
    TestHooks::HoldKeys(false, false);
    ASSERT_EQ(3u, window.keys.size());
    EXPECT_EQ(MouseKeys::Left, window.keys[0]);
    EXPECT_EQ(MouseKeys::Left | MouseKeys::Shift, window.keys[1]);
    EXPECT_EQ(MouseKeys::Left | MouseKeys::Control, window.keys[2]);
    EXPECT_EQ((std::vector<bool>{false, true, false}), window.shiftSeen);
    EXPECT_FALSE(System::IsCtrlDown());
}

// A window that keeps the keys offered to it before delivery.
class KeyProbe : public Window {
public:
    std::vector<int> offered;
    bool consumeF = false;

protected:
    bool PreTranslateKey(const KeyMessage& key) override
    {
        if (key.kind == KeyMessage::Kind::Down) {
            offered.push_back(key.virtualKey);
        }
        return consumeF && key.virtualKey == 'F';
    }
};

TEST_F(WindowTest, KeysAreOfferedToTheParentChainBeforeDelivery)
{
    KeyProbe parent;
    ASSERT_TRUE(parent.Create(nullptr, 0, {0, 0, 200, 60}, Style::Visible));
    EditControl edit;
    ASSERT_TRUE(
        edit.Create(&parent, 5, {5, 5, 150, 25}, Style::Child | Style::Visible | Style::Border));
    parent.consumeF = true;
    TestHooks::PressKey(edit, 'E');
    TestHooks::PressKey(edit, 'F');
    TestHooks::PressKey(edit, Vk::Left);
    EXPECT_EQ((std::vector<int>{'E', 'F', Vk::Left}), parent.offered);
    EXPECT_EQ("e", edit.GetText());  // F was consumed before it reached the box
}

}  // namespace
