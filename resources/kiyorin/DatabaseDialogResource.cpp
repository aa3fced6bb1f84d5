/*
 * Lays out dialog 219 and registers it during static initialisation. The constants fix the
 * right-hand column, and two local helpers turn short rows of numbers into control definitions.
 * Positions are absolute, so moving or resizing one control doesn't shift its neighbours; the
 * table has to be adjusted by hand.
 */
#include "resources/ResourceTable.h"

namespace {

// Has no tab stop; controls that the keyboard should reach add Style::TabStop themselves.
constexpr uint32_t kShown = Style::Child | Style::Visible;
// Rows within a group of the right column step by 18, as from 22 to 40, which leaves a gap of 2
// between buttons.
constexpr int kButtonHeight = 16;
// The list ends at 6 + 448 = 454 and its scroll bar at 456 + 10 = 466, so the column starts 6
// clear of the bar. A wider list or bar needs this moved too.
constexpr int kRight = 472;  // the column of buttons right of the list
// The column ends at 472 + 90 = 562, leaving 5 of the dialog's width of 567.
constexpr int kRightWidth = 90;
// Two halves and a gap of 2 fill the column: 44 + 2 + 44 = 90.
constexpr int kHalfWidth = 44;
// Equals kRight + kHalfWidth + 2 = 518, but is written as a number, so a change to either constant
// must be carried over here. A half button placed here ends at 562, level with the full-width
// ones.
constexpr int kRightHalf = 518;
// The labels over the combo boxes are a little higher than a line, so that their text still
// fits when the window is made smaller and they shrink with it.
constexpr int kLabelHeight = 11;

// The style is fixed to a visible plain push button with a tab stop. Buttons needing another style
// go round this helper: 1173 is the default button, 1191 has no tab stop, and 1082 is a check box.
ControlDefinition Button(int id, const char* text, int x, int y, int cx, int cy = kButtonHeight)
{
    return {.kind = ControlKind::Button,
            .id = id,
            .text = text,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = cy,
            .style = kShown | Style::TabStop | Style::BtnPush};
}

// The style is used exactly as passed, with nothing added, so a caller must include kShown for the
// control to start visible. Control 1208 passes Style::Child alone and therefore starts hidden.
// For a combo box, cy is the height with the list dropped down, which is why 1079 can have 80
// although the next label begins 18 below it.
ControlDefinition Control(ControlKind kind, int id, const char* text, int x, int y, int cx, int cy,
                          uint32_t style)
{
    return {
        .kind = kind, .id = id, .text = text, .x = x, .y = y, .cx = cx, .cy = cy, .style = style};
}

// The database window: the list with its scroll bar and paging buttons on the left, the
// command box along the top, the record and window buttons on the right.
const DialogTable kDatabaseDialog({
    .resourceId = 219,
    .caption = "棋譜Kurabox",
    .x = 0,
    .y = 0,
    .cx = 567,
    .cy = 419,
    .fontFace = "ＭＳ Ｐゴシック",
    .pointSize = 9,
    .style = Style::Popup | Style::Caption | Style::SysMenu | Style::ThickFrame |
             Style::MinimizeBox | Style::MaximizeBox,
    .exStyle = ExStyle::AppWindow,
    .menuId = 134,
    .controls =
        {
            Control(ControlKind::Edit, 1172, "", 6, 4, 190, 13,
                    kShown | Style::TabStop | Style::EdAutoHScroll),
            {.kind = ControlKind::Button,
             .id = 1173,
             .text = "J",
             .x = 198,
             .y = 4,
             .cx = 16,
             .cy = 13,
             .style = kShown | Style::TabStop | Style::BtnDefPush},
            Button(1058, "検　索", 220, 3, 44),
            Button(1020, "全データ表示", 268, 3, 56),
            Control(ControlKind::Button, 1191, "開", 332, 1, 18, 18, kShown | Style::BtnPush),
            Control(ControlKind::Static, 1013, "時計", 500, 3, 62, 16, kShown),
            Control(ControlKind::Static, 1208, "GuiWind", 0, 0, 10, 10, Style::Child),
            Control(ControlKind::Static, 1039, "Grid", 6, 22, 448, 368, kShown),
            Control(ControlKind::ScrollBar, 1170, "", 456, 22, 10, 368, kShown | Style::SbVert),
            Button(1009, "先頭頁", 6, 394, 54),
            Button(1021, "100頁戻", 62, 394, 54),
            Button(1010, "10頁戻", 118, 394, 54),
            Button(1011, "↑前頁", 174, 394, 54),
            Button(1012, "↓次頁", 230, 394, 54),
            Button(1017, "10頁進", 286, 394, 54),
            Button(1023, "100頁進", 342, 394, 54),
            Button(1018, "最終頁", 398, 394, 54),
            Button(1041, "棋譜編集", kRight, 22, kRightWidth),
            Button(1042, "棋譜再生", kRight, 40, kRightWidth),
            Button(1043, "棋譜ゲーム", kRight, 58, kRightWidth),
            Button(1044, "一般ゲーム", kRight, 76, kRightWidth),
            Button(1014, "Data情報編集", kRight, 98, kRightWidth),
            Button(1022, "対局情報", kRight, 116, kRightWidth),
            Button(1061, "棋譜を挿入", kRight, 138, kRightWidth),
            Button(1060, "棋譜を追加", kRight, 156, kRightWidth),
            Button(1078, "棋譜を削除", kRight, 174, kRightWidth),
            Button(1080, "棋譜移動↑", kRight, 192, kHalfWidth),
            Button(1081, "棋譜移動↓", kRightHalf, 192, kHalfWidth),
            Button(1016, "付箋貼付", kRight, 214, kHalfWidth),
            Button(1015, "付箋一覧", kRightHalf, 214, kHalfWidth),
            Button(1024, "付箋削除", kRight, 232, kHalfWidth),
            Button(1025, "付箋終了", kRightHalf, 232, kHalfWidth),
            Control(ControlKind::Static, 1059, "ダブルクリック時の動作", kRight, 254, kRightWidth,
                    kLabelHeight, kShown),
            Control(ControlKind::ComboBox, 1079, "", kRight, 266, kRightWidth, 80,
                    kShown | Style::TabStop | Style::VScroll | Style::CbDropDown),
            Control(ControlKind::Static, 1062, "追加時入力種別", kRight, 284, kRightWidth,
                    kLabelHeight, kShown),
            Control(ControlKind::ComboBox, 1083, "", kRight, 296, kRightWidth, 60,
                    kShown | Style::TabStop | Style::VScroll | Style::CbDropDown),
            Control(ControlKind::Button, 1082, "棋譜簡易表示", kRight, 318, kRightWidth, 12,
                    kShown | Style::TabStop | Style::BtnAutoCheckBox),
            Button(1, "終　了", kRight, 392, kRightWidth, 18),
        },
});

}  // namespace
