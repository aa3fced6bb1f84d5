/*
 * Lays out dialog 224 as one large static above an OK and a cancel button at the lower right.
 */
#include "resources/ResourceTable.h"

namespace {

// Holds no button type: OK adds the default style, while cancel uses the value as it is.
constexpr uint32_t kPush = Style::Child | Style::Visible | Style::TabStop;

// Position, style and menu are not given, so they take the defaults declared with the definition
// type.
const DialogTable kTournamentListDialog({
    .resourceId = 224,
    .caption = "一覧編集",
    .cx = 334,
    .cy = 367,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1039,
             .text = "Static",
             .x = 7,
             .y = 7,
             .cx = 320,
             .cy = 332},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 219,
             .y = 346,
             .cx = 50,
             .cy = 14,
             .style = kPush | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 277,
             .y = 346,
             .cx = 50,
             .cy = 14,
             .style = kPush},
        },
});

}  // namespace
