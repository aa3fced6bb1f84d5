/*
 * Describes dialog 223, a general one-line text prompt: an edit box above OK and Cancel.
 */
#include "resources/ResourceTable.h"

namespace {

// The edit box comes first in the list, so on Win32 it gets the focus when the dialog opens.
// EdAutoHScroll lets the text grow past the 173-unit box; without it typing would stop at the
// right edge. Cancel ends at 130 + 50 = 180, level with the box.
const DialogTable kInputDialog({
    .resourceId = 223,
    .caption = "Input",
    .x = 0,
    .y = 0,
    .cx = 187,
    .cy = 43,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Edit,
             .id = 1026,
             .text = "",
             .x = 7,
             .y = 7,
             .cx = 173,
             .cy = 12,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::Border |
                      Style::EdAutoHScroll},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 76,
             .y = 24,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 130,
             .y = 24,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
