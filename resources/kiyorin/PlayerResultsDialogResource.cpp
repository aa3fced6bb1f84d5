/*
 * Lays out dialog 193, a captioned popup in a modal frame, as one large static beside a single
 * default push button. The static spans x 6 to 358, which leaves 7 units before the button at 365,
 * so widening either one means moving the other.
 */
#include "resources/ResourceTable.h"

namespace {

const DialogTable kPlayerResultsDialog({
    .resourceId = 193,
    .caption = "対局者勝敗一覧",
    .x = 0,
    .y = 0,
    .cx = 422,
    .cy = 339,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1039,
             .text = "Grid",
             .x = 6,
             .y = 7,
             .cx = 352,
             .cy = 324},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "終　了",
             .x = 365,
             .y = 318,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
