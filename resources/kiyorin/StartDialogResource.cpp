/*
 * Lays out dialog 102, a small captioned window that offers two large buttons side by side and an
 * exit button under them. It has a caption but no system menu style, so the buttons are its
 * visible ways out.
 */
#include "resources/ResourceTable.h"

namespace {

// Button 1 is the exit here, although 1 is the standard OK id of Windows dialogs, and none of the
// three buttons has the default style. The upper pair spans 20 to 95 and 105 to 180, symmetric in
// the width of 200.
const DialogTable kStartDialog({
    .resourceId = 102,
    .caption = "棋譜Kurabox",
    .x = 0,
    .y = 0,
    .cx = 200,
    .cy = 104,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1059,
             .text = "By Varendholt",
             .x = 10,
             .y = 8,
             .cx = 180,
             .cy = 22,
             .style = Style::Child | Style::Visible | Style::StCenter},
            {.kind = ControlKind::Button,
             .id = 1247,
             .text = "棋譜Kurabox",
             .x = 20,
             .y = 40,
             .cx = 75,
             .cy = 28,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
            {.kind = ControlKind::Button,
             .id = 1248,
             .text = "一般ゲーム",
             .x = 105,
             .y = 40,
             .cx = 75,
             .cy = 28,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "終　了",
             .x = 65,
             .y = 80,
             .cx = 70,
             .cy = 16,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
        },
});

}  // namespace
