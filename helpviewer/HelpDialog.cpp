#include "helpviewer/HelpDialog.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "helpviewer/HelpIcon.h"
#include "helpviewer/HelpPagePrint.h"
#include "helpviewer/HelpWindowSize.h"
#include "markup/MarkupCodes.h"
#include "platform/Platform.h"
#include "ui/controls/LayoutFloor.h"

namespace {

// The buttons keep their texts whole down to these shares of the size they were laid out for:
// across, "戻　る" and "進　む" are the first to touch their frames; down, the exit button.
constexpr double kSmallestWidthShare = 0.7;
constexpr double kSmallestHeightShare = 0.78;

// The link event of the view (its other events, such as the plain left click, change nothing).
constexpr uintptr_t kLinkEvent = MarkupView::kLinkClicked;

// The corner that keeps a window of the size on the available screen area: the window's own
// corner, moved in as far as the window would stand out.
PixelPoint CornerOnScreen(PixelPoint corner, PixelSize size, const PixelRect& area)
{
    corner.x = std::max(area.left, std::min(corner.x, area.right - size.cx));
    corner.y = std::max(area.top, std::min(corner.y, area.bottom - size.cy));
    return corner;
}

}  // namespace

HelpDialog::HelpDialog(Window* parent) : SkinDialog(kResourceId, parent)
{
    HelpIcon::Load(HelpIcon::kLarge, icon);
    HelpIcon::Load(HelpIcon::kSmall, smallIcon);
}

bool HelpDialog::OnInitDialog()
{
    SkinDialog::OnInitDialog();
    BindControls();
    SetIcons(icon, smallIcon);
    OpenDocument();
    view.cursorId = kLinkCursorId;
    view.baseFolder = document.baseFolder;
    view.document = &document;
    SetText(CaptionFor(document));
    // Before the window shows (its frame is known by then): it opens at the head's size.
    ApplyHeadWindowSize();
    Refresh();
    return true;
}

void HelpDialog::BindControls()
{
    exitButton.BindToItem(*this, kExitId);
    backButton.BindToItem(*this, kBackId);
    forwardButton.BindToItem(*this, kForwardId);
    printButton.BindToItem(*this, kPrintId);
    view.BindToItem(*this, kViewId);
    view.EnsureOffscreen();
    scrollBar.BindToItem(*this, kScrollBarId);
    scrollBar.created = 1;
    // The controls were replaced by their bound windows: the layout records those.
    layout.RecordChildren(this);
    KeepLayoutReadable(*this, kSmallestWidthShare, kSmallestHeightShare);
}

void HelpDialog::OpenDocument()
{
    document.baseFolder = commandLine.baseFolder;
    document.startFile = commandLine.startFile;
    document.startPage = commandLine.page;
    document.OpenStartPage();
}

std::string HelpDialog::CaptionFor(const MarkupDocument& document)
{
    std::string caption = kCaption;
    const std::string& title = document.headElements.FindByCode(MarkupTagCode::kTitle).inner;
    std::string trimmed = title;
    StrUtil::TrimRight(trimmed);  // blank: ASCII white space and full-width blanks
    if (!trimmed.empty()) {
        caption += " " + title;
    }
    return caption;
}

// The head's window element sizes the window, which keeps its top-left corner unless that
// would take it off the screen; the view, the exit button and the scroll bar follow the change,
// the other buttons stay where they are.
void HelpDialog::ApplyHeadWindowSize()
{
    const PixelRect before = WindowRect();
    const PixelRect area = Platform::AvailableScreenArea(before);
    PixelSize size;
    if (!HelpWindowSize::FromHead(document.headElements, {area.Width(), area.Height()}, size)) {
        return;
    }
    const PixelPoint corner = CornerOnScreen({before.left, before.top}, size, area);
    const PixelRect clientBefore = ClientRect();
    // The head's size stands also below the smallest size of the definition's layout, since
    // the buttons keep their size and only the view takes the change; a side the head leaves
    // out stays at least at that smallest size (the frame, known by now, added again).
    const PixelSize smallest = KeepLayoutReadable(*this, kSmallestWidthShare, kSmallestHeightShare);
    SetMinimumSize(size.cx > 0 ? 1 : smallest.cx, size.cy > 0 ? 1 : smallest.cy);
    MoveWindow(corner.x, corner.y, size.cx, size.cy);
    const PixelRect clientAfter = ClientRect();
    const int dw = clientAfter.Width() - clientBefore.Width();
    const int dh = clientAfter.Height() - clientBefore.Height();
    MoveItemBy(view, 0, 0, dw, dh);
    MoveItemBy(exitButton, dw, dh, 0, 0);
    MoveItemBy(scrollBar, dw, 0, 0, dh);
    layout.RecordChildren(this);
    KeepLayoutReadable(*this, kSmallestWidthShare, kSmallestHeightShare);
}

void HelpDialog::MoveItemBy(Window& item, int dx, int dy, int dw, int dh)
{
    const PixelRect r = item.RectInParent();
    item.MoveWindow(r.left + dx, r.top + dy, std::max(0, r.Width() + dw),
                    std::max(0, r.Height() + dh));
}

// The scroll bar counts the page's lines: all of them, down to the last text or picture, and a
// page of as many as the view shows whole, so that its last position shows the page's end.
void HelpDialog::Refresh()
{
    view.Relayout();
    view.Invalidate(false);
    backButton.Enable(document.history.CanGoBack());
    forwardButton.Enable(document.history.CanGoForward());
    const int lh = std::max(1, view.PageLineHeight());
    const int position = (view.top + lh) / lh;
    scrollBar.Configure(position, 1, view.LineCount(), view.LinesShown());
}

void HelpDialog::Scroll(int code, int thumbPosition)
{
    const int lh = std::max(1, view.PageLineHeight());
    const int total = scrollBar.range.area.Height();
    const int page = scrollBar.range.cellSize.y;
    int line = (view.top + lh) / lh;
    switch (code) {
        case ScrollCode::LineUp:
            line -= 1;
            break;
        case ScrollCode::LineDown:
            line += 1;
            break;
        case ScrollCode::PageUp:
            line -= page;
            break;
        case ScrollCode::PageDown:
            line += page;
            break;
        case ScrollCode::ThumbPosition:
            line = thumbPosition + 1;
            break;
        default:
            return;
    }
    line = std::min(std::max(line, 1), total - page + 1);
    if (total <= page) {
        line = 1;
    }
    view.top = (line - 1) * lh + 1;
    Refresh();
}

void HelpDialog::OnBack()
{
    document.GoBack();
    Refresh();
}

void HelpDialog::OnForward()
{
    document.GoForward();
    Refresh();
}

void HelpDialog::OnLinkClicked(int link)
{
    document.FollowLink(view.links[link]);
    view.top = 1;
    view.left = 0;
    Refresh();
}

void HelpDialog::OnPrint()
{
    HelpPagePrint::Run(view, document, this);
    Refresh();
}

bool HelpDialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode == Notify::Clicked) {
        switch (id) {
            case kBackId:
                OnBack();
                return true;
            case kForwardId:
                OnForward();
                return true;
            case kPrintId:
                OnPrint();
                return true;
            default:
                break;
        }
    }
    return SkinDialog::OnCommand(id, notifyCode);
}

intptr_t HelpDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kViewId) {
        if (wParam == kLinkEvent) {
            OnLinkClicked(static_cast<int>(lParam));
        }
        return 0;
    }
    return SkinDialog::OnMessage(message, wParam, lParam);
}

void HelpDialog::OnVScroll(int code, int position, Window* bar)
{
    Default();
    if (bar == &scrollBar) {
        Scroll(code, position);
    }
}

// The keys act before the normal dispatch and still reach the control that has the focus.
bool HelpDialog::PreTranslateKey(const KeyMessage& key)
{
    if (key.kind != KeyMessage::Kind::Down) {
        return false;
    }
    switch (key.virtualKey) {
        case Vk::Back:
            OnBack();
            break;
        case Vk::Prior:
            Scroll(ScrollCode::PageUp);
            break;
        case Vk::Next:
            Scroll(ScrollCode::PageDown);
            break;
        case Vk::Up:
            Scroll(ScrollCode::LineUp);
            break;
        case Vk::Down:
            Scroll(ScrollCode::LineDown);
            break;
        case Vk::Left:
            view.ScrollSideways(ScrollCode::LineUp);
            break;
        case Vk::Right:
            view.ScrollSideways(ScrollCode::LineDown);
            break;
        default:
            break;
    }
    return false;
}

// The view has its new size: the scroll bar counts its lines again, and a view that grew
// scrolls back as far as it now can, so that no blank shows below the page's last line.
void HelpDialog::OnBackgroundRebuilt()
{
    Refresh();
    const int lh = std::max(1, view.PageLineHeight());
    const int last = std::max(view.LineCount() - view.LinesShown() + 1, 1);
    if ((view.top + lh) / lh > last) {
        view.top = (last - 1) * lh + 1;
        Refresh();
    }
}

// Every size change waits for the relayout, whatever its size. Meanwhile the window paints as
// every dialog does: its background colour over the whole new size, so that what a larger size
// uncovers never shows what the screen held there.
void HelpDialog::OnSize(int /*width*/, int /*height*/)
{
    Default();
    relayoutPending = 1;
}
