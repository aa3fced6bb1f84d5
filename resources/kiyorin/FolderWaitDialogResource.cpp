#include "resources/ResourceTable.h"

namespace {

// The window a game shows while another program writes in its game folder: what it waits for,
// the seconds left, and the button that stops the wait.
const DialogTable kFolderWaitDialog({
    .resourceId = 226,
    .caption = "成績の書き込み",
    .x = 0,
    .y = 0,
    .cx = 236,
    .cy = 58,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1028,
             .text = "ほかのプログラムが成績ファイルのフォルダに書き込んでいます。",
             .x = 8,
             .y = 8,
             .cx = 220,
             .cy = 10,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Static,
             .id = 1029,
             .text = "",
             .x = 8,
             .y = 20,
             .cx = 220,
             .cy = 10,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "待たずに続ける",
             .x = 164,
             .y = 36,
             .cx = 64,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
