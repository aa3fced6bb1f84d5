/*
 * Describes dialog 183, which asks for the move number to jump to, with the edit box, OK and
 * Cancel side by side in one row.
 */
#include "resources/ResourceTable.h"

namespace {

// EdRight aligns the number to the right edge of its box. The styles listed don't limit typing to
// digits, so the text read back may be anything, or empty. The row ends at 94 + 28 = 122 of 127
// units.
const DialogTable kJumpToMoveDialog({
    .resourceId = 183,
    .caption = "移動先の手数を入力",
    .x = 0,
    .y = 0,
    .cx = 127,
    .cy = 31,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Edit,
             .id = 1026,
             .text = "",
             .x = 6,
             .y = 9,
             .cx = 50,
             .cy = 13,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::Border |
                      Style::EdAutoHScroll | Style::EdRight},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 62,
             .y = 9,
             .cx = 28,
             .cy = 13,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 94,
             .y = 9,
             .cx = 28,
             .cy = 13,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
