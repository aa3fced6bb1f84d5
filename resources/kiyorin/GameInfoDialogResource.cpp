/*
 * Builds the control list of dialog 177 in code, with small tables and loops for the rows that
 * repeat a pattern. GameInfoDialogDefinition creates the definition and passes it by reference
 * through the Add helpers, which append one horizontal band each, from the dates at the top to the
 * result near the bottom; it then adds the comment line and the closing buttons itself.
 * Coordinates are absolute, so making one band taller means shifting those below by hand. The
 * order of the calls sets the order of the list, which on Win32 is also the tab order.
 */
#include "resources/kiyorin/ControlMakers.h"

// Dialog 177: the game information of one record.
namespace {

using namespace controls;

// One day of play: date, today, the extra button, start and end time with their arrows, note.
void AddDayRow(DialogDefinition& d, const char* label, int y, const int (&ids)[11],
               const char* extraText)
{
    // ids runs year, month, day, today, extra button, then hour, minute, arrows for the start and
    // the same three for the end. A list of more than 11 ids fails to compile, but a shorter one
    // is padded with zeros, so count them when changing a row.
    auto& c = d.controls;
    // Labels sit 2 units below the row's y to line up with the text inside the boxes.
    c.push_back(Label(label, 4, y + 2, 40));
    c.push_back(Edit(ids[0], 46, y, 24));
    c.push_back(Label("年", 71, y + 2, 8));
    c.push_back(Edit(ids[1], 79, y, 14));
    c.push_back(Label("月", 94, y + 2, 8));
    c.push_back(Edit(ids[2], 102, y, 14));
    c.push_back(Label("日", 117, y + 2, 8));
    c.push_back(Button(ids[3], "今日", 126, y, 22));
    c.push_back(Button(ids[4], extraText, 149, y, 9));
    // Left edges of the two time groups; the headings in AddDates use the same 162 and 218.
    const int starts[2] = {162, 218};
    for (int t = 0; t < 2; ++t) {
        const int x = starts[t];
        // Each group takes three ids: t = 1 reads ids[8], ids[9] and ids[10], which are 1032, 1033
        // and 246 for the starting day.
        c.push_back(Edit(ids[5 + 3 * t], x, y, 14));
        c.push_back(Label("時", x + 15, y + 2, 8));
        c.push_back(Edit(ids[6 + 3 * t], x + 23, y, 14));
        c.push_back(Label("分", x + 38, y + 2, 8));
        c.push_back(Button(ids[7 + 3 * t], "", x + 46, y + 2, 7, 8));
    }
}

void AddDates(DialogDefinition& d)
{
    // Must be a reference, or the controls would go into a copy and be lost. It names the vector
    // itself, not an element, so it stays valid while AddDayRow appends to the same list.
    auto& c = d.controls;
    c.push_back(Label("西暦", 46, 2, 24));
    c.push_back(Label("開始時間", 162, 2, 50));
    c.push_back(Label("終了時間", 218, 2, 50));
    c.push_back(Label("備考", 276, 2, 40));
    AddDayRow(d, "対局開始日", 11, {1029, 1014, 1015, 1009, 1168, 1030, 1031, 245, 1032, 1033, 246},
              "：");
    c.push_back(Edit(1038, 276, 11, 94));
    AddDayRow(d, "対局終了日", 24, {1006, 1016, 1017, 1010, 1173, 1034, 1035, 247, 1036, 1037, 248},
              "c");
    c.push_back(Edit(1039, 276, 24, 94));
    // The entry date has no times and no extra button, so it is written out instead of using
    // AddDayRow. Its note ends at 184 + 186 = 370, level with the notes above.
    c.push_back(Label("入力日", 4, 39, 40));
    c.push_back(Edit(1007, 46, 37, 24));
    c.push_back(Label("年", 71, 39, 8));
    c.push_back(Edit(1020, 79, 37, 14));
    c.push_back(Label("月", 94, 39, 8));
    c.push_back(Edit(1021, 102, 37, 14));
    c.push_back(Label("日", 117, 39, 8));
    c.push_back(Button(1012, "今日", 126, 37, 22));
    c.push_back(Label("備考", 162, 39, 20));
    c.push_back(MultiLineEdit(1018, 184, 37, 186, 12));
}

void AddNames(DialogDefinition& d)
{
    auto& c = d.controls;
    c.push_back(Label("タイトル", 4, 54, 40));
    c.push_back(Edit(235, 46, 52, 150));
    c.push_back(Button(1165, "：", 197, 52, 9));
    c.push_back(Label("棋戦名", 212, 54, 30));
    c.push_back(Edit(232, 244, 52, 114));
    c.push_back(Button(1164, "：：", 359, 52, 11));
    c.push_back(Label("副題", 4, 67, 40));
    c.push_back(Edit(234, 46, 65, 150));
    c.push_back(Button(1166, "：", 197, 65, 9));

    c.push_back(Label("段位・称号", 172, 80, 60));
    c.push_back(Label("国籍・所属", 248, 80, 60));
    // Filled by position: two ids swapped within a row still compile but land on the wrong
    // controls. The ids keep no fixed step between black and white (233 and 1011 for the names),
    // so they can't be computed from the row.
    const struct {
        const char* label;
        int y, name, picker, rank, rankPicker, affiliation, affiliationPicker;
    } rows[2] = {{"黒番", 89, 233, 1162, 237, 1174, 239, 1176},
                 {"白番", 102, 1011, 1163, 238, 1175, 251, 1177}};
    for (const auto& r : rows) {
        c.push_back(Label(r.label, 4, r.y + 2, 40));
        c.push_back(Edit(r.name, 46, r.y, 110));
        c.push_back(Button(r.picker, "：：", 157, r.y, 11));
        c.push_back(Edit(r.rank, 172, r.y, 62));
        c.push_back(Button(r.rankPicker, "：", 235, r.y, 9));
        c.push_back(Edit(r.affiliation, 248, r.y, 70));
        c.push_back(Button(r.affiliationPicker, "：", 319, r.y, 9));
    }
    // Spans both player rows: it starts at the black row's 89 and ends at 89 + 25 = 114, past the
    // white row's start at 102.
    c.push_back(Button(1023, "Swap", 334, 89, 36, 25));
}

void AddStaff(DialogDefinition& d)
{
    // Columns are 122 units apart. An entry uses 120 of them, as its picker starts at x + 109 and
    // is 11 wide, so a wider box would run into the next column.
    const struct {
        const char* label;
        int x, y, field, picker;
    } staff[5] = {{"解説者", 4, 117, 250, 1167},
                  {"聞き手", 126, 117, 249, 1169},
                  {"記録係", 248, 117, 241, 1170},
                  {"読上げ", 4, 130, 242, 1171},
                  {"立会人", 126, 130, 243, 1172}};
    for (const auto& s : staff) {
        d.controls.push_back(Label(s.label, s.x, s.y + 2, 30));
        d.controls.push_back(Edit(s.field, s.x + 32, s.y, 76));
        d.controls.push_back(Button(s.picker, "：：", s.x + 109, s.y, 11));
    }
}

void AddConditions(DialogDefinition& d)
{
    auto& c = d.controls;
    c.push_back(Group("対局条件", 2, 143, 370, 38));
    c.push_back(Label("盤面サイズ", 8, 155, 40));
    // The 140 here and the 110 below reach far past the 38-unit frame because a Win32 combo box's
    // height includes its dropped list.
    c.push_back(Combo(210, 50, 153, 52, 140));
    c.push_back(Label("置石", 110, 155, 18));
    // Built with Make to get the Disabled style: the box shows a value but takes no typing or
    // focus.
    c.push_back(Make(ControlKind::Edit, 1019, "", 130, 153, 18, 12,
                     kVisible | Style::Border | Style::Disabled));
    c.push_back(Button(236, "設定", 150, 153, 24));
    c.push_back(Label("コミ", 184, 155, 18));
    c.push_back(Combo(244, 204, 153, 80, 110));
    c.push_back(Label("最初の手番", 292, 155, 42));
    c.push_back(Radio(1072, "黒", 336, 154, 17, true));
    c.push_back(Radio(1073, "白", 354, 154, 17));
    c.push_back(Label("備考", 8, 168, 40));
    c.push_back(Edit(223, 50, 166, 318));
}

void AddTimes(DialogDefinition& d)
{
    auto& c = d.controls;
    c.push_back(Group("持ち時間と消費時間", 2, 182, 370, 63));
    c.push_back(Label("持ち時間", 8, 194, 34));
    c.push_back(Edit(240, 44, 192, 16));
    c.push_back(Label("時間", 61, 194, 16));
    c.push_back(Edit(212, 78, 192, 16));
    c.push_back(Label("分", 95, 194, 8));
    c.push_back(Label("考慮回数", 106, 194, 32));
    c.push_back(Edit(208, 139, 192, 14));
    c.push_back(Label("回", 154, 194, 8));
    c.push_back(Label("考慮時間", 165, 194, 32));
    c.push_back(Edit(209, 198, 192, 14));
    c.push_back(Label("分", 213, 194, 8));
    c.push_back(Label("秒読み", 224, 194, 24));
    c.push_back(Edit(211, 249, 192, 16));
    c.push_back(Label("秒", 266, 194, 8));
    c.push_back(Label("備考", 278, 194, 18));
    c.push_back(Edit(219, 297, 192, 71));
    c.push_back(Label("消費時間", 8, 207, 34));
    // One row per colour, again filled by position. At y = 205 the black row's labels fall on 207,
    // level with the 消費時間 heading to their left.
    const struct {
        const char* colour;
        int y, hours, minutes, periods, remarks;
    } used[2] = {{"黒", 205, 213, 214, 215, 1147}, {"白", 218, 216, 217, 218, 1148}};
    for (const auto& u : used) {
        c.push_back(Label(u.colour, 44, u.y + 2, 10));
        c.push_back(Edit(u.hours, 56, u.y, 16));
        c.push_back(Label("時間", 73, u.y + 2, 16));
        c.push_back(Edit(u.minutes, 90, u.y, 16));
        c.push_back(Label("分", 107, u.y + 2, 8));
        c.push_back(Label("考慮回数", 118, u.y + 2, 32));
        c.push_back(Edit(u.periods, 151, u.y, 14));
        c.push_back(Label("回", 166, u.y + 2, 8));
        c.push_back(Label("備考", 178, u.y + 2, 18));
        c.push_back(Edit(u.remarks, 197, u.y, 171));
    }
    c.push_back(Label("持時間と消費時間全体の備考", 8, 233, 100));
    c.push_back(Edit(220, 110, 231, 258));
}

void AddResult(DialogDefinition& d)
{
    auto& c = d.controls;
    c.push_back(Group("対局結果", 2, 247, 370, 62));
    c.push_back(Group("勝敗", 6, 255, 244, 24));
    // The order of the texts fixes the ids: entry i gets 1051 + i, so 黒勝ち is 1051 and その他 is 1057.
    // Inserting a text renumbers those after it. The last button starts at 10 + 34 * 6 = 214 and
    // ends at 247, just inside the frame's right edge at 250.
    const char* winners[7] = {"黒勝ち", "白勝ち", "引分け", "無勝負", "打掛け", "両負け", "その他"};
    for (int i = 0; i < 7; ++i) {
        c.push_back(Radio(1051 + i, winners[i], 10 + 34 * i, 266, 33, i == 0));
    }
    c.push_back(Group("内容", 6, 281, 244, 24));
    // Same scheme with ids 1061 to 1066. The second set must start above the last id of the first,
    // 1057, to keep the ids distinct.
    const char* manners[6] = {"数え碁", "中押し", "持碁", "時間切", "反則", "その他"};
    for (int i = 0; i < 6; ++i) {
        c.push_back(Radio(1061 + i, manners[i], 10 + 36 * i, 292, 35, i == 0));
    }
    c.push_back(Label("手数", 256, 259, 18));
    c.push_back(Edit(256, 276, 257, 22));
    // The hint under the move count takes the column's whole width: beside the box it was cut.
    c.push_back(Label("手順入力が不完全な場合に使用", 256, 270, 114, 10));
    c.push_back(Label("目数", 256, 283, 18));
    c.push_back(Combo(1182, 276, 281, 50, 120, false, true));
    c.push_back(Label("（半目は0.5）", 328, 283, 42));
    c.push_back(Label("備考", 256, 296, 18));
    c.push_back(Edit(1027, 276, 294, 92));
}

DialogDefinition GameInfoDialogDefinition()
{
    DialogDefinition d = Definition(177, "対局情報の入力", 374, 325, 12);
    AddDates(d);
    AddNames(d);
    AddStaff(d);
    AddConditions(d);
    AddTimes(d);
    AddResult(d);
    auto& c = d.controls;
    // The last row ends at 311 + 12 = 323 in a dialog 325 high, so another row needs a taller
    // dialog.
    c.push_back(Label("コメント", 4, 313, 32));
    c.push_back(Edit(1013, 38, 311, 230));
    c.push_back(Button(1, "確認終了", 274, 311, 48, 12, true));
    c.push_back(Button(2, "ｷｬﾝｾﾙ", 324, 311, 46, 12));
    return d;
}

const DialogTable kGameInfoDialog(GameInfoDialogDefinition());

}  // namespace
