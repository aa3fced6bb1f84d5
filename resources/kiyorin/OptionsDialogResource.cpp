#include "resources/kiyorin/ControlMakers.h"

// Dialog 174: the options. The two pages are laid out beside the tab control, each inside its
// frame; the dialog lays them over the tab control when it opens and shrinks to one page.
namespace {

using namespace controls;

DialogDefinition OptionsDialogDefinition()
{
    DialogDefinition d = Definition(174, "オプション設定", 412, 258, 9);
    d.controls = {
        Make(ControlKind::Tab, 237, "", 6, 6, 196, 118, kTabbed),
        // Page 1.
        Group("盤面設定", 210, 6, 196, 118, 1059),
        Check(242, "座標の表示", 222, 26, 84),
        Check(238, "次候補の表示", 222, 40, 84),
        Check(239, "手順番号の表示", 222, 54, 84),
        Check(240, "最終打位置の表示", 222, 68, 84),
        Check(244, "打石音On/Off", 312, 26, 86),
        Check(246, "早送りを連続表示", 312, 40, 86),
        Label("盤面種別", 222, 86, 36),
        Combo(241, 260, 84, 80, 60, false, true),
        Placeholder(1009, "盤面色の変更", 222, 102, 80, 16),
        // Page 2.
        Group("全体設定", 210, 132, 196, 118, 213),
        Check(245, "背景画像を使用する", 222, 152, 120),
        Edit(253, 222, 168, 158),
        Button(1011, "：：", 382, 168, 16),
        // On no page.
        Button(1010, "初期化", 6, 130, 50, 14),
        Button(1, "OK", 98, 130, 50, 14, true),
        Button(2, "ｷｬﾝｾﾙ", 152, 130, 50, 14),
    };
    return d;
}

const DialogTable kOptionsDialog(OptionsDialogDefinition());

}  // namespace
