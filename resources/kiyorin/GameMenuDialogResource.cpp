/*
 * Describes dialog 220, a window of 338 by 300 units whose table lists just OK and Cancel. Both
 * lack Style::Visible, so they start hidden until code shows them. AppWindow gives the window its
 * own taskbar button, and on Win32 MinimizeBox takes effect only together with SysMenu.
 */
#include "resources/ResourceTable.h"

namespace {

const DialogTable kGameMenuDialog({
    .resourceId = 220,
    .caption = "Varendholt",
    .x = 0,
    .y = 0,
    .cx = 338,
    .cy = 300,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame |
             Style::MinimizeBox,
    .exStyle = ExStyle::AppWindow,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 276,
             .y = 252,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::TabStop | Style::BtnPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 276,
             .y = 269,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
