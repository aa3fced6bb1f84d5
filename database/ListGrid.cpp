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
