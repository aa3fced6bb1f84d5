#include "resources/kiyorin/ControlMakers.h"

// Dialog 181: the annotation of one position. The position evaluations are radio buttons that
// the dialog makes for the record's data kind, right of the move evaluations.
namespace {

using namespace controls;

DialogDefinition PositionInfoDialogDefinition()
{
    DialogDefinition d = Definition(181, "局面情報の編集", 318, 175, 9);
    auto& c = d.controls;
    c.push_back(Label("打石の評価", 7, 6, 60));
    const char* moves[6] = {"なし", "最善手", "良い手", "普通", "疑問手", "悪手"};
    for (int i = 0; i < 6; ++i) {
        c.push_back(Radio(1126 + i, moves[i], 10, 18 + 12 * i, 56, i == 0));
    }
    c.push_back(Label("局面の評価", 77, 6, 60));
    c.push_back(Label("コメント", 7, 104, 40));
    c.push_back(MultiLineEdit(1037, 7, 114, 236, 54));
    c.push_back(Button(1169, "定型文から選択", 250, 100, 61, 14));
    c.push_back(Button(1170, "定型文に追加", 250, 116, 61, 14));
    c.push_back(Button(1, "OK", 250, 136, 61, 14, true));
    c.push_back(Button(2, "ｷｬﾝｾﾙ", 250, 154, 61, 14));
    return d;
}

const DialogTable kPositionInfoDialog(PositionInfoDialogDefinition());

}  // namespace
