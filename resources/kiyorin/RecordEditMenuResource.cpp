#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The record editor's menu bar.
const MenuTable kRecordEditMenu({
    .resourceId = 167,
    .items =
        {
            Popup("ファイル(&F)",
                  {
                      Command(32834, "この局面を他の打碁集に追加"),
                      Command(32841, "この局面を画像ファイルで保存"),
                      Separator(),
                      Command(32771, "終　了(&X)"),
                  }),
            Popup("編集(&E)",
                  {
                      Command(32836, "データ情報を編集(&D)"),
                      Command(32785, "対局情報を編集(&T)"),
                      Command(32819, "本譜局面情報一覧(&K)"),
                      Command(32832, "数字入力(&N)"),
                      Separator(),
                      Command(32843, "最初の手番を黒白反転"),
                      Separator(),
                      Command(32811, "指定手数にJump"),
                      Command(32810, "次の変化図がある局面にJump"),
                      Command(32824, "次の参考図がある局面にJump"),
                      Command(32822, "本譜に戻る"),
                      Separator(),
                      Command(32812, "コピー(&C)"),
                      Popup("貼付け(&V)",
                            {
                                Command(32853, "全て"),
                                Command(32818, "手順のみ"),
                                Command(32815, "出題図作成用"),
                                Command(32814, "初期配石として"),
                            }),
                      Separator(),
                      Command(32829, "次に１手挿入する"),
                      Command(32858, "次に２手挿入する"),
                      Command(32830, "この手を一手削除する"),
                      Command(32831, "この手以降を全て削除"),
                      Command(32833, "石を移動する"),
                      Command(32873, "この手以降を変化図に変更"),
                      Separator(),
                      Command(32823, "データを最初の状態に戻す"),
                      Separator(),
                      Command(32865, "全ての局面評価を初期化"),
                  }),
            Popup("表示(&V)",
                  {
                      Command(32788, "右に90度回転"),
                      Command(32789, "左に90度回転"),
                      Command(32790, "上下に反転"),
                      Command(32791, "左右に反転"),
                      Command(32792, "黒白反転"),
                      Command(32793, "回転等を元に戻す"),
                      Separator(),
                      Command(32835, "この棋譜の情報を表示"),
                  }),
            Popup("ツール(&T)",
                  {
                      Command(32786, "ｵﾌﾟｼｮﾝ(&O)"),
                      Command(32820, "地合計算"),
                      Command(32866, "最善結果計算"),
                      Command(32868, "各候補の最善結果値表示"),
                      Separator(),
                      Command(32867, "候補評価チェック"),
                      Command(32869, "候補評価エラー検索"),
                      Separator(),
                      Command(32872, "現在の表示設定に合せ回転変換"),
                      Command(32874, "左上対角線上に回転変換"),
                      Command(32875, "死活用黒白変換"),
                  }),
            Popup("印刷(&P)",
                  {
                      Command(32799, "印刷(&P)"),
                  }),
            Popup("ヘルプ(&H)",
                  {
                      Command(32845, "ヘルプ(&H)"),
                  }),
        },
});

}  // namespace
