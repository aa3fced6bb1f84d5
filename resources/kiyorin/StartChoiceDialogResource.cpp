/*
 * Lays out dialog 212, a bare popup without caption or border style. Its only control is the
 * default button, set 9 units from the right and bottom edges.
 */
#include "resources/ResourceTable.h"

namespace {

const DialogTable kStartChoiceDialog({
    .resourceId = 212,
    .caption = "",
    .cx = 567,
    .cy = 415,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .style = Style::Popup,
    .controls =
        {
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "Start",
             .x = 520,
             .y = 392,
             .cx = 38,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
