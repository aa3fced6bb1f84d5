#pragma once

#include "platform/windows/Dialog.h"

// Dialog 102 of Kiyoview: the help window. Resizable, with minimize and maximize boxes; its
// frame is a top-level window of its own, so it stands on the task bar. The definition is
// reachable on its own because Kiyorin has a dialog 102 too: a test that opens both programs'
// dialogs builds this one from here instead of from the registry.
namespace Kiyoview {

inline DialogDefinition HelpDialogDefinition()
{
    constexpr uint32_t kVisible = Style::Child | Style::Visible;
    constexpr uint32_t kPushButton = kVisible | Style::TabStop | Style::BtnPush;
    DialogDefinition d;
    d.resourceId = 102;
    d.caption = "ヘルプ";
    d.cx = 358;
    d.cy = 457;
    d.fontFace = "ＭＳ Ｐゴシック";
    d.pointSize = 9;
    d.style = Style::Popup | Style::Visible | Style::Caption | Style::SysMenu | Style::ThickFrame |
              Style::MinimizeBox | Style::MaximizeBox;
    d.exStyle = ExStyle::AppWindow;
    d.controls = {
        {ControlKind::Button, 1, "終　了", 301, 438, 50, 14,
         kVisible | Style::TabStop | Style::BtnDefPush},
        {ControlKind::Static, 1000, "MainBoard", 4, 21, 336, 412, kVisible | Style::StNotify,
         ExStyle::ClientEdge},
        {ControlKind::Button, 1001, "戻　る", 4, 3, 36, 16, kPushButton},
        {ControlKind::Button, 1002, "進　む", 42, 3, 36, 16, kPushButton},
        {ControlKind::Button, 1003, "印　刷", 89, 3, 36, 16, kPushButton},
        {ControlKind::ScrollBar, 1004, "", 340, 20, 12, 412, kVisible | Style::SbVert},
    };
    return d;
}

}  // namespace Kiyoview
