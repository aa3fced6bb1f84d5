#include "resources/kiyorin/ControlMakers.h"

// Dialog 190: appending the shown position, as a new record, to another collection file.
namespace {

using namespace controls;

DialogDefinition AddToCollectionDialogDefinition()
{
    DialogDefinition d = Definition(190, "現在の局面図を他の打碁集に追加します", 258, 75, 9);
    d.controls = {
        Make(ControlKind::Static, 1150, "", 7, 8, 244, 36, kVisible, ExStyle::ClientEdge),
        Button(1151, "ファイル選択", 7, 54, 60, 14),
        Button(1, "出力実行", 146, 54, 50, 14, true),
        Button(2, "ｷｬﾝｾﾙ", 201, 54, 50, 14),
    };
    return d;
}

const DialogTable kAddToCollectionDialog(AddToCollectionDialogDefinition());

}  // namespace
