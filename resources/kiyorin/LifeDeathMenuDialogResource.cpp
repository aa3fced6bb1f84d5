/*
 * Describes dialog 216: a narrow pane on the left, a wide one on the right and a single closing
 * button below.
 */
#include "resources/ResourceTable.h"

namespace {

// ThickFrame makes the window resizable, so these positions hold for the opening size. No control
// has id 2, yet in a Win32 dialog Esc and the close box still arrive under it.
const DialogTable kLifeDeathMenuDialog({
    .resourceId = 216,
    .caption = "死活メニュー",
    .cx = 482,
    .cy = 447,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::ThickFrame,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1239,
             .text = "",
             .x = 8,
             .y = 8,
             .cx = 116,
             .cy = 432},
            {.kind = ControlKind::Static,
             .id = 1240,
             .text = "",
             .x = 129,
             .y = 8,
             .cx = 347,
             .cy = 404},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "終　了",
             .x = 426,
             .y = 424,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
