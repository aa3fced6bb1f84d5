/*
 * Lays out dialog 176, a small captionless notice holding one line of text and no button or system
 * menu, so it offers nothing to click. The label leaves 10 units at either side and 15 above and
 * below.
 */
#include "resources/ResourceTable.h"

namespace {

constexpr uint32_t kVisible = Style::Child | Style::Visible;
constexpr uint32_t kLabel = kVisible | Style::StLeft;

const DialogTable kPrintProgressDialog({
    .resourceId = 176,
    .caption = "",
    .x = 0,
    .y = 0,
    .cx = 160,
    .cy = 40,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Border | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1062,
             .text = "印刷処理・・・",
             .x = 10,
             .y = 15,
             .cx = 140,
             .cy = 10,
             .style = kLabel},
        },
});

}  // namespace
