#include "resources/ResourceTable.h"

namespace {

// The text is one unit taller than the 8 units it was drawn for: the 12-point face here needs
// 18 pixels for a line, one more than 8 units give.
const DialogTable kReadingFileDialog({
    .resourceId = 148,
    .caption = "",
    .x = 0,
    .y = 0,
    .cx = 142,
    .cy = 22,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 12,
    .style = Style::Popup | Style::DlgModalFrame | Style::DlgSetFont,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1028,
             .text = "ファイル読取り中です。",
             .x = 4,
             .y = 8,
             .cx = 136,
             .cy = 9},
        },
});

}  // namespace
