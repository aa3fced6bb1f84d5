#include "resources/kiyorin/ControlMakers.h"

// Dialog 169: the data attributes of one record. The radio buttons of the three groups are
// made by the dialog at fixed places (pixels of the dialog at its reference size, a dialog unit
// being 7/4 pixels across and 13/8 down): each group box encloses its buttons, and the other
// controls keep clear of them. Below the data-kind buttons, inside their box, the dialog names a
// record's kind that none of them has.
namespace {

using namespace controls;

void AddHeaderCodes(DialogDefinition& d)
{
    const struct {
        const char* label;
        int id;
    } rows[7] = {{"AutoCode", 1033},     {"元File名", 1026},     {"原典コード", 1027},
                 {"原典コード２", 1028}, {"データコード", 1029}, {"エラーコード", 1030},
                 {"エラーGroupNo", 1031}};
    for (int i = 0; i < 7; ++i) {
        const int y = 180 + 14 * i;
        d.controls.push_back(Label(rows[i].label, 10, y + 2, 52));
        const uint32_t disabled = rows[i].id == 1033 ? Style::Disabled : 0;
        d.controls.push_back(Edit(rows[i].id, 64, y, 100, 12, disabled));
    }
    d.controls.push_back(Label("備　考", 10, 282, 52));
    d.controls.push_back(MultiLineEdit(1032, 64, 280, 380, 34));
}

DialogDefinition DataInfoDialogDefinition()
{
    DialogDefinition d = Definition(169, "データ情報の編集", 458, 335, 9);
    d.controls = {
        Group("データ種別", 10, 8, 150, 126),
        Label("", 17, 122, 138, 9, 1184),
        Button(1157, "データ種別を変更する", 10, 140, 100, 14),
        Check(1183, "本譜の入力許可", 10, 160, 100),
        Label("タイトル", 175, 12, 38),
        Edit(235, 215, 10, 200),
        Button(1165, "：", 417, 10, 12),
        Label("入力日", 175, 28, 38),
        Edit(1007, 215, 26, 26),
        Label("年", 243, 28, 8),
        Edit(1020, 253, 26, 16),
        Label("月", 271, 28, 8),
        Edit(1021, 281, 26, 16),
        Label("日", 299, 28, 8),
        Button(1174, "今日", 310, 26, 26),
        Label("盤面サイズ", 175, 44, 38),
        Combo(210, 215, 42, 60, 120),
        Group("題意", 170, 56, 142, 158),
        Edit(236, 176, 196, 116),
        Button(1166, "：", 294, 196, 12),
        Group("出題レベル", 316, 56, 136, 122),
        Button(1, "OK", 340, 318, 50, 14, true),
        Button(2, "ｷｬﾝｾﾙ", 396, 318, 50, 14),
    };
    AddHeaderCodes(d);
    return d;
}

const DialogTable kDataInfoDialog(DataInfoDialogDefinition());

}  // namespace
