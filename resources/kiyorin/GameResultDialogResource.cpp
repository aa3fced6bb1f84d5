#include "resources/ResourceTable.h"

namespace {

// Wider than the 187 units it was drawn with: the players line ("対局者: ●… ○…", names with
// their ranks) must show whole, and real names need about 290 units of the panel.
const DialogTable kGameResultDialog({
    .resourceId = 149,
    .caption = "ゲームの結果",
    .x = 0,
    .y = 0,
    .cx = 304,
    .cy = 183,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1028,
             .text = "",
             .x = 7,
             .y = 7,
             .cx = 290,
             .cy = 150,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 127,
             .y = 162,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
