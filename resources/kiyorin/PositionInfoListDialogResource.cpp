/*
 * Builds a grid dialog from a placeholder static and one row of four buttons beneath it.
 */
#include "resources/kiyorin/ControlMakers.h"

// Dialog 186: the main-line annotations of a record in a grid.
namespace {

using namespace controls;

DialogDefinition PositionInfoListDialogDefinition()
{
    DialogDefinition d = Definition(186, "局面情報一覧", 322, 367, 9);
    // The placeholder ends at 7 + 331 = 338, 8 units above the buttons, and at 7 + 308 = 315,
    // level with the last button's right edge.
    d.controls = {
        Placeholder(1039, "Grid", 7, 7, 308, 331),
        Button(1119, "全て削除", 7, 346, 56, 14),
        Button(1118, "選択データ削除", 67, 346, 70, 14),
        Button(1, "OK", 210, 346, 50, 14, true),
        Button(2, "ｷｬﾝｾﾙ", 265, 346, 50, 14),
    };
    return d;
}

const DialogTable kPositionInfoListDialog(PositionInfoListDialogDefinition());

}  // namespace
