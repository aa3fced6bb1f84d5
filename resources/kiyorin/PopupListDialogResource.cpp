#include "resources/ResourceTable.h"

namespace {

// No caption: the opener places the window at a point of its own.
const DialogTable kPopupListDialog({
    .resourceId = 197,
    .caption = "",
    .x = 0,
    .y = 0,
    .cx = 64,
    .cy = 117,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Border,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::ListBox,
             .id = 1181,
             .text = "",
             .x = 2,
             .y = 2,
             .cx = 60,
             .cy = 98,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::Border |
                      Style::VScroll | Style::LbNotify},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 2,
             .y = 102,
             .cx = 29,
             .cy = 13,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 33,
             .y = 102,
             .cx = 29,
             .cy = 13,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
