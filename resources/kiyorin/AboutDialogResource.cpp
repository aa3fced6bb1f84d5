/*
 * Defines dialog 173, a static text above an OK button, and registers it during static
 * initialisation.
 */
#include "resources/ResourceTable.h"

namespace {

// Coordinates count from the dialog's corner: OK ends at 132 + 50 = 182 across and 67 + 14 = 81
// down, inside 187 by 83.
const DialogTable kAboutDialog({
    .resourceId = 173,
    .caption = "バージョン情報",
    .cx = 187,
    .cy = 83,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1059,
             .text = "",
             .x = 5,
             .y = 7,
             .cx = 176,
             .cy = 56},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 132,
             .y = 67,
             .cx = 50,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
