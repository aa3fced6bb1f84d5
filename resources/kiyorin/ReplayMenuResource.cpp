#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The replay's menu bar.
const MenuTable kReplayMenu({
    .resourceId = 157,
    .items =
        {
            Popup("ファイル(&F)",
                  {
                      Command(32771, "終　了(&X)"),
                  }),
            Popup("編集(&E)",
                  {
                      Command(32811, "指定手数にJump"),
                      Command(32810, "次の変化図がある局面にJump"),
                      Command(32824, "次の参考図がある局面にJump"),
                      Command(32822, "本譜に戻る"),
                      Separator(),
                      Command(32812, "コピー(&C)"),
                  }),
            Popup("表示(&V)",
                  {
                      Command(32788, "右に90度回転"),
                      Command(32789, "左に90度回転"),
                      Command(32790, "上下に反転"),
                      Command(32791, "左右に反転"),
                      Command(32793, "回転等を元に戻す"),
                      Separator(),
                      Command(32835, "この棋譜の情報を表示"),
                  }),
            Popup("ツール(&T)",
                  {
                      Command(32786, "ｵﾌﾟｼｮﾝ(&O)"),
                  }),
            Popup("印刷(&P)",
                  {
                      Command(32799, "印刷実行(&P)"),
                  }),
        },
});

}  // namespace
