/*
 * Describes dialog 225: a large static area on the left for the graph, with OK and Cancel stacked
 * to its right.
 */
#include "resources/ResourceTable.h"

namespace {

// The area covers 7 to 335 across and 7 to 307 down. The buttons start at 343, leaving 8 units
// between, and end at 393 of 398, so widening the area means moving them and widening the dialog
// too.
const DialogTable kGraphDialog({
    .resourceId = 225,
    .caption = "グラフ",
    .x = 0,
    .y = 0,
    .cx = 398,
    .cy = 319,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1264,
             .text = "",
             .x = 7,
             .y = 7,
             .cx = 328,
             .cy = 300,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 343,
             .y = 7,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 343,
             .y = 24,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
