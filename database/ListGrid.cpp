#include "database/ListGrid.h"

#include "platform/system/System.h"
#include "platform/windows/KeyCodes.h"

void ListGrid::DrawOverlay()
{
    if (!IsReady()) {
        return;
    }
    RenderQuickView();
    InvalidateAll();
}

void ListGrid::AfterDraw()
{
    RenderQuickView();
}

void ListGrid::RenderQuickView()
{
    if (!quickViewShown) {
        return;
    }
    quickView.target = canvas.SubRect(quickViewRect);
    quickView.Render();
}

// A list made wider shows from its first column again. Scrolled right in a narrow window to
// reach its last columns, it would otherwise keep the first ones (the title, the event) out of
// sight beside room that can show them.
void ListGrid::OnSize(int width, int height)
{
    if (shownWidth_ > 0 && width > shownWidth_) {
        sheet->View().firstCell.x = 1;
    }
    shownWidth_ = width;
    GridWnd::OnSize(width, height);
}

bool ListGrid::PreTranslateKey(const KeyMessage& key)
{
    const bool page = key.virtualKey == Vk::Prior || key.virtualKey == Vk::Next;
    if (!page || key.kind != KeyMessage::Kind::Down || key.target != this || IsEditing()) {
        return GridWnd::PreTranslateKey(key);
    }
    pageShift = key.shift || System::IsShiftDown();
    NotifyParent(GridEvent::kKey, key.virtualKey);
    NotifyParent(key.virtualKey == Vk::Prior ? GridEvent::kPageUp : GridEvent::kPageDown);
    return true;
}
