#include "resources/ResourceTable.h"

namespace {

// Wider than the 322 units it was drawn with: with the record game's columns the grid must hold
// the players ("●… ○…" with their ranks, long foreign names in katakana) and still show the
// comment column.
const DialogTable kRankingDialog({
    .resourceId = 150,
    .caption = "成績順位",
    .x = 0,
    .y = 0,
    .cx = 470,
    .cy = 352,
    .fontFace = "",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame,
    .menuId = 0,
    .controls =
        {
            {.kind = ControlKind::Static,
             .id = 1028,
             .text = "Grid",
             .x = 7,
             .y = 7,
             .cx = 456,
             .cy = 280,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Static,
             .id = 1051,
             .text = "名前またはコメントを入力",
             .x = 7,
             .y = 295,
             .cx = 150,
             .cy = 10,
             .style = Style::Child | Style::Visible},
            {.kind = ControlKind::Edit,
             .id = 1037,
             .text = "",
             .x = 7,
             .y = 307,
             .cx = 280,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::Border |
                      Style::EdAutoHScroll},
            {.kind = ControlKind::Button,
             .id = 1265,
             .text = "成績変動グラフ",
             .x = 363,
             .y = 307,
             .cx = 100,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnPush},
            {.kind = ControlKind::Button,
             .id = 1,
             .text = "確認終了",
             .x = 363,
             .y = 331,
             .cx = 100,
             .cy = 14,
             .style = Style::Child | Style::Visible | Style::TabStop | Style::BtnDefPush},
        },
});

}  // namespace
