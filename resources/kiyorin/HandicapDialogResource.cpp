/*
 * Builds dialog 178 with a 250 by 300 board area on the left and a column of controls at x = 262
 * for the preset choice, clearing, swapping colours and closing.
 */
#include "resources/kiyorin/ControlMakers.h"

// Dialog 178: the setup stones on a board (left click black, right click white).
namespace {

using namespace controls;

DialogDefinition HandicapDialogDefinition()
{
    DialogDefinition d =
        Definition(178, "置石設定 (左クリックで黒石　右クリックで白石を配置)", 342, 319, 9);
    // The assignment replaces the whole list, so controls appended earlier would be lost.
    d.controls = {
        Placeholder(1002, "Ban", 4, 6, 250, 300),
        Make(ControlKind::Static, 1028, "", 262, 8, 74, 30, kVisible),
        Make(ControlKind::Static, 1059, "基礎配置を選択", 262, 50, 74, 10, kVisible),
        Combo(201, 262, 62, 74, 120, true),
        Button(1009, "クリア", 262, 86, 74, 16),
        Button(1010, "黒白反転", 262, 106, 74, 16),
        Button(1, "OK", 262, 270, 74, 16, true),
        Button(2, "ｷｬﾝｾﾙ", 262, 290, 74, 16),
    };
    return d;
}

const DialogTable kHandicapDialog(HandicapDialogDefinition());

}  // namespace
