#include "resources/ResourceTable.h"

namespace {

// The replay's menu bar; separators are items with id 0 and no text.
const MenuTable kReplayMenu({.resourceId = 157,
                             .items = {
                                 {.id = 0,
                                  .text = "ファイル(&F)",
                                  .items =
                                      {
                                          {.id = 32771, .text = "終　了(&X)"},
                                      }},
                                 {.id = 0,
                                  .text = "編集(&E)",
                                  .items =
                                      {
                                          {.id = 32811, .text = "指定手数にJump"},
                                          {.id = 32810, .text = "次の変化図がある局面にJump"},
                                          {.id = 32824, .text = "次の参考図がある局面にJump"},
                                          {.id = 32822, .text = "本譜に戻る"},
                                          {.id = 0, .text = ""},
                                          {.id = 32812, .text = "コピー(&C)"},
                                      }},
                                 {.id = 0,
                                  .text = "表示(&V)",
                                  .items =
                                      {
                                          {.id = 32788, .text = "右に90度回転"},
                                          {.id = 32789, .text = "左に90度回転"},
                                          {.id = 32790, .text = "上下に反転"},
                                          {.id = 32791, .text = "左右に反転"},
                                          {.id = 32793, .text = "回転等を元に戻す"},
                                          {.id = 0, .text = ""},
                                          {.id = 32835, .text = "この棋譜の情報を表示"},
                                      }},
                                 {.id = 0,
                                  .text = "ツール(&T)",
                                  .items =
                                      {
                                          {.id = 32786, .text = "ｵﾌﾟｼｮﾝ(&O)"},
                                      }},
                                 {.id = 0,
                                  .text = "印刷(&P)",
                                  .items =
                                      {
                                          {.id = 32799, .text = "印刷実行(&P)"},
                                      }},
                             }});

}  // namespace
