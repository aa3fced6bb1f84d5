/*
 * Describes dialog 184, in which a board area fills nearly the whole window above OK and Cancel at
 * the lower right.
 */
#include "resources/ResourceTable.h"

namespace {

constexpr uint32_t kVisible = Style::Child | Style::Visible;
// Already holds BtnPush, yet OK can still add BtnDefPush, because the plain push type is zero on
// Win32. Other button types are numbers rather than separate bits and can't be combined this way.
constexpr uint32_t kButton = kVisible | Style::TabStop | Style::BtnPush;

// The board ends at 7 + 404 = 411, the same right edge as Cancel at 359 + 52.
const DialogTable kPartialRecordInputDialog({
    .resourceId = 184,
    .caption = "譜分け部分の入力",
    .x = 0,
    .y = 0,
    .cx = 418,
    .cy = 411,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1002,
             .text = "盤面",
             .x = 7,
             .y = 7,
             .cx = 404,
             .cy = 376,
             .style = kVisible},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 300,
             .y = 390,
             .cx = 52,
             .cy = 14,
             .style = kButton | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 359,
             .y = 390,
             .cx = 52,
             .cy = 14,
             .style = kButton},
        },
});

}  // namespace
