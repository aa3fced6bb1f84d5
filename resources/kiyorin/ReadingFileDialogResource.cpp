#include "resources/ResourceTable.h"

namespace {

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
             .cy = 8},
        },
});

}  // namespace
