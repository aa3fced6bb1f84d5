#include "resources/ResourceTable.h"

namespace {

// The record editor's menu bar; separators are items with id 0 and no text.
const MenuTable kRecordEditMenu({
    .resourceId = 167,
    .items =
        {
            {.id = 0,
             .text = "ファイル(&F)",
             .items =
                 {
                     {.id = 32834, .text = "この局面を他の打碁集に追加"},
                     {.id = 32841, .text = "この局面を画像ファイルで保存"},
                     {.id = 0, .text = ""},
                     {.id = 32771, .text = "終　了(&X)"},
                 }},
            {.id = 0,
             .text = "編集(&E)",
             .items =
                 {
                     {.id = 32836, .text = "データ情報を編集(&D)"},
                     {.id = 32785, .text = "対局情報を編集(&T)"},
                     {.id = 32819, .text = "本譜局面情報一覧(&K)"},
                     {.id = 32832, .text = "数字入力(&N)"},
                     {.id = 0, .text = ""},
                     {.id = 32843, .text = "最初の手番を黒白反転"},
                     {.id = 0, .text = ""},
                     {.id = 32811, .text = "指定手数にJump"},
                     {.id = 32810, .text = "次の変化図がある局面にJump"},
                     {.id = 32824, .text = "次の参考図がある局面にJump"},
                     {.id = 32822, .text = "本譜に戻る"},
                     {.id = 0, .text = ""},
                     {.id = 32812, .text = "コピー(&C)"},
                     {.id = 0,
                      .text = "貼付け(&V)",
                      .items =
                          {
                              {.id = 32853, .text = "全て"},
                              {.id = 32818, .text = "手順のみ"},
                              {.id = 32815, .text = "出題図作成用"},
                              {.id = 32814, .text = "初期配石として"},
                          }},
                     {.id = 0, .text = ""},
                     {.id = 32829, .text = "次に１手挿入する"},
                     {.id = 32858, .text = "次に２手挿入する"},
                     {.id = 32830, .text = "この手を一手削除する"},
                     {.id = 32831, .text = "この手以降を全て削除"},
                     {.id = 32833, .text = "石を移動する"},
                     {.id = 32873, .text = "この手以降を変化図に変更"},
                     {.id = 0, .text = ""},
                     {.id = 32823, .text = "データを最初の状態に戻す"},
                     {.id = 0, .text = ""},
                     {.id = 32865, .text = "全ての局面評価を初期化"},
                 }},
            {.id = 0,
             .text = "表示(&V)",
             .items =
                 {
                     {.id = 32788, .text = "右に90度回転"},
                     {.id = 32789, .text = "左に90度回転"},
                     {.id = 32790, .text = "上下に反転"},
                     {.id = 32791, .text = "左右に反転"},
                     {.id = 32792, .text = "黒白反転"},
                     {.id = 32793, .text = "回転等を元に戻す"},
                     {.id = 0, .text = ""},
                     {.id = 32835, .text = "この棋譜の情報を表示"},
                 }},
            {.id = 0,
             .text = "ツール(&T)",
             .items =
                 {
                     {.id = 32786, .text = "ｵﾌﾟｼｮﾝ(&O)"},
                     {.id = 32820, .text = "地合計算"},
                     {.id = 32866, .text = "最善結果計算"},
                     {.id = 32868, .text = "各候補の最善結果値表示"},
                     {.id = 0, .text = ""},
                     {.id = 32867, .text = "候補評価チェック"},
                     {.id = 32869, .text = "候補評価エラー検索"},
                     {.id = 0, .text = ""},
                     {.id = 32872, .text = "現在の表示設定に合せ回転変換"},
                     {.id = 32874, .text = "左上対角線上に回転変換"},
                     {.id = 32875, .text = "死活用黒白変換"},
                 }},
            {.id = 0,
             .text = "印刷(&P)",
             .items =
                 {
                     {.id = 32799, .text = "印刷(&P)"},
                 }},
            {.id = 0,
             .text = "ヘルプ(&H)",
             .items =
                 {
                     {.id = 32845, .text = "ヘルプ(&H)"},
                 }},
        },
});

}  // namespace
