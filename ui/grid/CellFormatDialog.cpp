/*
 * Runs a modal editor that changes a format summary in place. OnInitDialog builds the main bar and
 * the pages, OnPaint draws the bar and the current page, and the mouse handlers pass each point to
 * both, which queue events. HandleQueues then empties the queues and HandleEvent turns presses
 * into changes of the summary, a new tab or the end of the dialog. The summary is not restored on
 * cancel, so a caller must check the result of RunModal before using it.
 */
#include "ui/grid/CellFormatDialog.h"

#include "platform/windows/CommonDialogs.h"
#include "ui/canvas/ButtonBehavior.h"
#include "ui/draw/PaintContext.h"

namespace {

// Large enough in dialog units that every item fits the client area with the program's fonts
// (the rightmost, 色変更, ends at x 370; the lowest, 下線, at y 210, above the buttons).
constexpr int kDialogWidth = 210;
constexpr int kDialogHeight = 140;

ButtonItem MakeItem(int id, int kind, const std::string& text, int x, int y, int w, int h)
{
    ButtonItem item(id, x, y, w, h);
    item.kind = kind;
    item.label = text;
    return item;
}

ButtonItem Label(int id, const std::string& text, int x, int y, int w, int h, bool boxed)
{
    ButtonItem item = MakeItem(id, ButtonItem::kLabel, text, x, y, w, h);
    ButtonBehavior(item).SetLabelBoxed(text, boxed);
    return item;
}

ButtonItem Push(int id, const std::string& text, int x, int y, int w, int h)
{
    return MakeItem(id, ButtonItem::kPushButton, text, x, y, w, h);
}

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

// The label stays readable on its own fill.
void SetFillShown(ButtonItem& item, Color fill)
{
    item.style.fill.color = fill;
    // The weights add up to 10, so the sum runs from 0 to 2550 and 1280 is about the middle: pure
    // red gives 765 and white text, pure green 1530 and black text.
    const int light = fill.Red() * 3 + fill.Green() * 6 + fill.Blue();
    item.style.font.color = light < 1280 ? Rgb3(255, 255, 255) : Rgb3(0, 0, 0);
}

}  // namespace

CellFormatDialog::CellFormatDialog()
{
    dialogRect = Rect{0, 0, kDialogWidth, kDialogHeight};
}

bool CellFormatDialog::RunModal()
{
    // Both buttons end the dialog with DialogResult::Ok, so only this flag tells them apart. It is
    // cleared first so that a second run cannot report the result of the one before.
    applied = false;
    TemplateDialog::RunModal();
    return applied;
}

ButtonItem& CellFormatDialog::FindItem(int id)
{
    if (id < 100) {
        return mainBar.FindItem(id);
    }
    // Id 407 leads to pages[4]. The pages are added by BuildItems, so ids from 100 up can be
    // looked up only after OnInitDialog has built them.
    return pages[id / 100].FindItem(id);
}

ButtonBar& CellFormatDialog::CurrentPage()
{
    return pages[currentTab];
}

bool CellFormatDialog::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    // OnPaint fills the whole client area itself, so erasing it beforehand would only add flicker.
    SetEraseBackground(false);
    // Must come before UpdatePreview, which looks up items on the border and pattern pages. The
    // summary has to be filled before the dialog runs, as its pens and fill are shown from here
    // on.
    BuildItems();
    currentTab = 1;
    UpdatePreview();
    return true;
}

void CellFormatDialog::BuildItems()
{
    // The dialog's size is given in dialog units but items are placed in pixels, so the buttons
    // and the tab strip are measured from the actual right and bottom edges. The page items have
    // fixed positions.
    const PixelRect client = ClientRect();
    const int w = client.right;
    const int h = client.bottom;
    mainBar.items.Clear();
    mainBar.items.Add(Push(kApply, "確認終了", w - 175, h - 25, 80, 20));
    mainBar.items.Add(Push(kCancel, "キャンセル", w - 89, h - 25, 80, 20));
    // The strip stops at h - 30, just above the buttons, which begin at h - 25.
    ButtonItem tabs(kTabs, Rect{10, 10, w - 10, h - 30});
    tabs.kind = ButtonItem::kTabStrip;
    StringArray captions;
    for (const char* caption : {"表示形式", "配置", "フォント", "罫線", "パターン", "保護"}) {
        captions.Add(caption);
    }
    ButtonBehavior(tabs).SetTabs(captions, 1);
    mainBar.items.Add(tabs);

    pages.Clear();
    // One bar per caption and in the same order, so that the tab's value, the page index and id /
    // 100 all name the same page.
    for (int i = 1; i <= kPageCount; ++i) {
        pages.Add(ButtonBar());
    }
    pages[1].items.Add(Label(101, "表示形式", 20, 40, 80, 20, false));
    pages[2].items.Add(Label(201, "配置", 20, 40, 80, 20, false));
    pages[3].items.Add(Label(301, "フォント", 20, 40, 80, 20, false));
    BuildBorderPage(pages[kBorderPage]);
    BuildPatternPage(pages[kPatternPage]);
    pages[6].items.Add(Label(601, "保護", 20, 40, 80, 20, false));
}

void CellFormatDialog::BuildBorderPage(ButtonBar& page)
{
    ButtonItem preview = MakeItem(kPreview, ButtonItem::kPanel, "罫線設定", 100, 80, 150, 100);
    page.items.Add(preview);
    page.items.Add(Push(kTopLine, "上線", 140, 50, 70, 20));
    page.items.Add(Push(kBottomLine, "下線", 140, 190, 70, 20));
    page.items.Add(Push(kLeftLine, "左線", 20, 120, 70, 20));
    page.items.Add(Push(kRightLine, "右線", 260, 120, 70, 20));
    page.items.Add(Push(kLineColorButton, "色変更", 300, 160, 70, 20));
    ButtonItem color = Label(kLineColor, "罫線色", 300, 190, 70, 20, true);
    // The fill of this label is where the current line colour is kept: LineColor reads it back. It
    // starts black whatever colours the cells' pens have.
    SetFillShown(color, Rgb3(0, 0, 0));
    page.items.Add(color);
}

void CellFormatDialog::BuildPatternPage(ButtonBar& page)
{
    page.items.Add(Label(kCurrentFill, "現在色", 20, 40, 130, 40, true));
    page.items.Add(Push(kDefaultFill, "デフォルト", 160, 40, 90, 20));
    page.items.Add(Push(kFillColorButton, "背景色変更", 160, 65, 90, 20));
}

void CellFormatDialog::UpdatePreview()
{
    ButtonItem& preview = FindItem(kPreview);
    preview.style.fill.SetDefaults();
    preview.style.fill.color = Rgb3(255, 255, 255);
    // Copies one way, from the summary to the items. Both pages are updated whichever is shown, so
    // a change of tab needs no refresh of its own.
    const CellFormat& f = summary.format;
    preview.borders.left = f.left;
    preview.borders.top = f.top;
    preview.borders.right = f.right;
    preview.borders.bottom = f.bottom;
    SetFillShown(FindItem(kCurrentFill), f.fill.color);
}

void CellFormatDialog::OnPaint()
{
    WindowPaint paint(*this);
    const PixelRect client = ClientRect();
    PaintContext context(&paint.DC(), Rect{0, 0, client.right, client.bottom});
    Color face;
    face.SetButtonFace();
    // Covers what the previous page left behind, since the background is not erased.
    context.cell.Fill(face);
    mainBar.Draw(context.cell);
    // Drawn last because the page's items lie within the tab strip's rectangle, which belongs to
    // the main bar.
    CurrentPage().Draw(context.cell);
}

// The main bar first, then the page shown; their events are handled after both.
void CellFormatDialog::PassMouse(int (ButtonBar::*handler)(const Point&), PixelPoint point)
{
    const Point p{point.x, point.y};
    (mainBar.*handler)(p);
    (CurrentPage().*handler)(p);
    // Waits until both bars have had the point: a tab event changes currentTab, and the page
    // handler must still reach the page that was on screen.
    HandleQueues();
}

void CellFormatDialog::OnLButtonDown(unsigned /*keys*/, PixelPoint point)
{
    PassMouse(&ButtonBar::OnLButtonDown, point);
    Invalidate(false);
}

void CellFormatDialog::OnLButtonDblClk(unsigned keys, PixelPoint point)
{
    OnLButtonDown(keys, point);
}

void CellFormatDialog::OnLButtonUp(unsigned /*keys*/, PixelPoint point)
{
    PassMouse(&ButtonBar::OnLButtonUp, point);
    Invalidate(false);
}

void CellFormatDialog::OnMouseMove(unsigned /*keys*/, PixelPoint point)
{
    PassMouse(&ButtonBar::OnMouseMove, point);
}

// Empty on purpose of the override: a right press reaches neither bar nor the base class.
void CellFormatDialog::OnRButtonDown(unsigned /*keys*/, PixelPoint /*point*/) {}

// The main bar's events first, each queue in order; both are emptied.
void CellFormatDialog::HandleQueues()
{
    // Both queues are copied and emptied before an event runs. A tab event changes what
    // CurrentPage() returns, so clearing afterwards would empty the new page's queue and leave the
    // old events to run again.
    IntPairList mainEvents = mainBar.queue;
    IntPairList pageEvents = CurrentPage().queue;
    mainBar.queue.Clear();
    CurrentPage().queue.Clear();
    for (const IntPairList* queue : {&mainEvents, &pageEvents}) {
        for (int i = 1; i <= queue->GetCount(); ++i) {
            HandleEvent((*queue)[i].first, (*queue)[i].second);
        }
    }
}

void CellFormatDialog::HandleEvent(int code, int id)
{
    if (id == kTabs && code == ButtonItem::kValueChanged) {
        // Only the number changes here; the new page appears through the Invalidate that follows
        // PassMouse in the button handlers.
        currentTab = mainBar.FindItem(kTabs).value;
        return;
    }
    if (code != ButtonItem::kPressed) {
        return;
    }
    CellFormat& f = summary.format;
    switch (id) {
        case kApply:
            applied = true;
            EndDialog(DialogResult::Ok);
            break;
        case kCancel:
            applied = false;
            EndDialog(DialogResult::Ok);
            break;
        case kTopLine:
            ToggleBorder(f.top, FormatSummary::kTop);
            break;
        case kBottomLine:
            ToggleBorder(f.bottom, FormatSummary::kBottom);
            break;
        case kLeftLine:
            ToggleBorder(f.left, FormatSummary::kLeft);
            break;
        case kRightLine:
            ToggleBorder(f.right, FormatSummary::kRight);
            break;
        case kLineColorButton:
            ChooseLineColor();
            break;
        case kDefaultFill:
            UpdatePreview();
            break;
        case kFillColorButton:
            ChooseFillColor();
            break;
        default:
            break;
    }
}

// On where the cells differ (or nothing was met), off when on, on again as a plain solid line.
void CellFormatDialog::ToggleBorder(PenStyle& pen, int state)
{
    const Color line = LineColor();
    // After the first press the state stays 1, so later presses go by the pen's visible flag
    // alone. A top line on which the cells differ (state 2) goes on, then off, then on again.
    if (summary.State(state) != 1) {
        summary.State(state) = 1;
        pen.enabled = 1;
        pen.visible = 1;
        pen.color = line;
        // A cell without that line has no pen kind; it would stay invisible.
        if (pen.kind == PenStyle::kNone) {
            pen.kind = PenStyle::kSolid;
        }
    } else if (pen.visible) {
        // The enabled flag is left as it is: an enabled but invisible pen counts as set, so
        // MergeMissing does not replace it with another format's line.
        pen.visible = 0;
    } else {
        pen.SetDefaults();
        pen.subStyle = 0;
        pen.ClearDashes();
        // Set after SetDefaults so that the chosen colour is the one that stays.
        pen.color = line;
    }
    UpdatePreview();
}

// Changes the colour for later presses only. Lines already on keep their pen's colour until they
// are switched off and on again.
void CellFormatDialog::ChooseLineColor()
{
    Rgb chosen = 0;
    if (SystemColorDialog::Choose(LineColor().value, chosen, this)) {
        Color c;
        c.value = chosen;
        SetFillShown(FindItem(kLineColor), c);
    }
    CurrentPage().Reset();
}

void CellFormatDialog::ChooseFillColor()
{
    Rgb chosen = 0;
    if (SystemColorDialog::Choose(FindItem(kCurrentFill).style.fill.color.value, chosen, this)) {
        // State 1 lets IsSetPart accept the fill even where the cells' fills differed before. On
        // cancel neither the state nor the fill is touched.
        summary.State(FormatSummary::kFill) = 1;
        summary.format.fill.SetDefaults();
        summary.format.fill.color.value = chosen;
        UpdatePreview();
    }
    CurrentPage().Reset();
}
