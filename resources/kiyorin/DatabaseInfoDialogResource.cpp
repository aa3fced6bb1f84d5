/*
 * Describes dialog 201 as static data: two check boxes on the left that permit editing and moving,
 * deleting or copying, with OK and Cancel on the right. Ids 1 and 2 are the standard Win32 IDOK
 * and IDCANCEL. Fields the initializer leaves out, such as the dialog's position and style, keep
 * the defaults of the definition type.
 */
#include "resources/ResourceTable.h"

namespace {

constexpr uint32_t kCheck = Style::Child | Style::Visible | Style::TabStop | Style::BtnAutoCheckBox;
// Names no button type, so OK can add BtnDefPush while Cancel stays plain.
constexpr uint32_t kPush = Style::Child | Style::Visible | Style::TabStop;

const DialogTable kDatabaseInfoDialog({
    .resourceId = 201,
    .caption = "データベース情報の編集",
    .cx = 206,
    .cy = 67,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .controls =
        {
            {.kind = ControlKind::Button,
             .id = 1187,
             .text = "編集許可",
             .x = 14,
             .y = 12,
             .cx = 110,
             .cy = 12,
             .style = kCheck},
            {.kind = ControlKind::Button,
             .id = 1188,
             .text = "移動削除コピー許可",
             .x = 14,
             .y = 30,
             .cx = 110,
             .cy = 12,
             .style = kCheck},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "OK",
             .x = 148,
             .y = 10,
             .cx = 50,
             .cy = 14,
             .style = kPush | Style::BtnDefPush},
            {.kind = ControlKind::Button,
             .id = 2,
             .text = "ｷｬﾝｾﾙ",
             .x = 148,
             .y = 30,
             .cx = 50,
             .cy = 14,
             .style = kPush},
        },
});

}  // namespace
