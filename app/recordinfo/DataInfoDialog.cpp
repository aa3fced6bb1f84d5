/*
 * Edits the data attributes of one record through fields that are filled at opening and written
 * back on OK. `shown_` remembers the text each field was given, and ReadText and ReadNumber return
 * the stored value unless that text has changed, so a display form that loses detail does no harm.
 * The three radio groups are built in code from tables of positions, values and labels. The data
 * kind has a lock of its own: a record with annotations opens with the kind buttons disabled, and
 * the kind is written only after a click on an enabled one.
 */
#include "app/recordinfo/DataInfoDialog.h"

#include "app/pickers/ListSelectDialog.h"
#include "app/shell/HelpLauncher.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/text/StrUtil.h"
#include "model/info/DataKind.h"
#include "model/record/GameRecord.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/MessageBox.h"

namespace {

// `value` is what the record stores and `label` is only what the user reads, so a label can change
// without touching stored data.
struct RadioSpec {
    int y;
    int value;
    const char* label;
};

// Positions in client pixels of the dialog drawn at its reference size (see `ScaledRect`): x and
// the size are the group's, y each button's.
struct RadioColumn {
    // The buttons get consecutive ids from here in table order, so a column must not grow into the
    // ids of the next one.
    int firstId;
    int x;
    int width;
    int height;
};

constexpr RadioColumn kKindColumn{DataInfoDialog::kFirstKindButton, 30, 200, 20};
constexpr RadioSpec kKindButtons[] = {
    {35, 9, "棋譜"},
    {55, 21, "定石"},
    {75, 4, "手筋"},
    {95, 5, "攻合"},
    {115, 63, "死活(簡易評価版)"},
    {135, 61, "死活(黒が包囲された形)"},
    {155, 62, "死活(白が包囲された形)"},
    {175, 31, "次の一手"},
};

constexpr RadioColumn kStatementColumn{DataInfoDialog::kFirstStatementButton, 310, 200, 18};
constexpr RadioSpec kStatementButtons[] = {
    {115, 0, "なし"},        {133, 10, "黒先"},         {151, 11, "黒先白死"},
    {169, 12, "黒先白コウ"}, {187, 13, "黒先黒生"},     {205, 14, "黒先黒コウ生"},
    {223, 20, "白先"},       {241, 21, "白先黒死"},     {259, 22, "白先黒コウ"},
    {277, 23, "白先白生"},   {295, 24, "白先白コウ生"},
};

constexpr RadioColumn kLevelColumn{DataInfoDialog::kFirstLevelButton, 560, 210, 18};
constexpr RadioSpec kLevelButtons[] = {
    {115, 0, "なし"},
    {133, 1, "入門 ☆　(ｼﾁｮｳ･ｹﾞﾀ"},
    {151, 2, "初級 ☆☆　(三目中手)"},
    {169, 3, "中級 ☆☆☆　(６死八生)"},
    {187, 4, "上級 ★　(基本死活)"},
    {205, 5, "有段 ★★　(基本死活＋α)"},
    {223, 6, "高段 ★★★　(かなり難しい)"},
    {241, 7, "プロ ★★★★　(超難問)"},
    {259, 8, "神技 ★★★★★"},
};

// The radio buttons are placed in pixels of the dialog at its reference size, where a dialog
// unit is 7/4 pixels across and 13/8 pixels down (the base units 7 x 13 of the dialog's 9-point
// font); their group boxes are placed in dialog units by the definition. Scaling the pixels by
// the dialog's own units keeps the buttons in their boxes whatever size the font has here.
PixelRect ScaledRect(const Dialog& dialog, int x, int y, int width, int height)
{
    constexpr int kUnits = 4000;  // large, so that the scale keeps its fractions
    const PixelRect mapped = dialog.MapDialogRect({0, 0, kUnits, kUnits});
    // MapDialogRect turns 4000 units into 1000 times the base width, which is 7000 pixels at the
    // reference base of 7, so v stays as it is. With a base width of 8 it gives 8000, and x = 30
    // becomes 30 * 8000 / 7000 = 34.
    const auto across = [&](int v) { return v * mapped.right / (kUnits * 7 / 4); };
    // The same for heights: 4000 units are 6500 pixels at the reference base of 13. With a base
    // height of 16 they are 8000, and y = 35 becomes 43.
    const auto down = [&](int v) { return v * mapped.bottom / (kUnits * 13 / 8); };
    // The far edges are scaled, not the width and height, so buttons that touch at the reference
    // size still touch after rounding.
    return {across(x), down(y), across(x + width), down(y + height)};
}

template <size_t N>
void MakeButtons(RadioGroup& group, Dialog* parent, const RadioColumn& column,
                 const RadioSpec (&buttons)[N])
{
    for (size_t i = 0; i < N; ++i) {
        const PixelRect r =
            ScaledRect(*parent, column.x, buttons[i].y, column.width, column.height);
        group.AddButton(parent, column.firstId + static_cast<int>(i), r.left, r.top, r.Width(),
                        r.Height(), buttons[i].value, buttons[i].label);
    }
}

// Pairs a control id with the member it edits, so that ShowHeader and ReadHeader walk the same
// table and cannot disagree about a field.
struct TextField {
    int id;
    std::string RecordCodes::*member;
};
constexpr TextField kCodeTexts[] = {
    {DataInfoDialog::kSourceCode, &RecordCodes::sourceCode},
    {DataInfoDialog::kSourceCode2, &RecordCodes::sourceCode2},
    {DataInfoDialog::kDataCode, &RecordCodes::dataCode},
    {DataInfoDialog::kErrorCode, &RecordCodes::errorCode},
    {DataInfoDialog::kRemarks, &RecordCodes::remarks},
};

// The controls bound as edit boxes. The board size is missing because it is a combo box with its
// own member.
constexpr int kEditFields[] = {235,  1007, 1020, 1021, 236,  1033, 1026,
                               1027, 1028, 1029, 1030, 1031, 1032};

constexpr const char* kBoardSizeItems[] = {" 9路盤", "13路盤", "19路盤", " 5路", " 6路",
                                           " 7路",   " 8路",   "10路",   "11路", "12路",
                                           "14路",   "15路",   "16路",   "17路"};

}  // namespace

DataInfoDialog::DataInfoDialog(Window* parent) : PlainLookDialog(kResourceId, parent) {}

bool DataInfoDialog::OnInitDialog()
{
    PlainLookDialog::OnInitDialog();
    // The controls are bound before any text is shown in them.
    BindFields();
    radioFont.Create(14, 6, 0, false, false, "");
    MakeKindButtons();
    mainLineEditable_.SetCheck(record->header.mainLineEditable);
    ShowFields();
    MakeProblemButtons();
    ShowHeader();
    for (int id : {kTitlePicker, kNotePicker}) {
        if (Window* button = Item(id)) {
            button->Enable(document != nullptr);
        }
    }
    kindPicked = 0;
    changed = 0;
    return true;
}

void DataInfoDialog::BindFields()
{
    for (int id : kEditFields) {
        // Held by pointer so that a box keeps its address when the vector grows.
        auto box = std::make_unique<EditBox>();
        box->BindToItem(*this, id);
        edits_.push_back(std::move(box));
    }
    mainLineEditable_.BindToItem(*this, kMainLineEditable);
    boardSize_.BindToItem(*this, kBoardSize);
}

void DataInfoDialog::MakeKindButtons()
{
    // The buttons have to exist before a value can be selected, a font set or the stored kind
    // looked up among them.
    MakeButtons(kinds, this, kKindColumn, kKindButtons);
    // A kind without a button checks none: checking another would pass it off as the record's.
    kinds.SelectValue(record->header.dataKind, 0);
    kinds.SetFont(radioFont);
    ShowStoredKind();
    // Annotations depend on the kind, so a record that has some opens locked and needs the unlock
    // button, which is enabled only in that case.
    kindUnlocked = record->AnnotationCount() == 0 ? 1 : 0;
    kinds.Enable(kindUnlocked != 0);
    if (Window* unlock = Item(kUnlockKind)) {
        unlock->Enable(kindUnlocked == 0);
    }
}

// Only a kind that no button shows is named; a value that names no kind is shown as its number.
void DataInfoDialog::ShowStoredKind()
{
    Window* label = Item(kStoredKindLabel);
    if (label == nullptr) {
        return;
    }
    const int kind = record->header.dataKind;
    // Indexes count from 1, and 0 means that no button has the value. Kind 21 has a button, so the
    // label is emptied and hidden; a kind absent from kKindButtons makes it visible.
    const bool shown = kinds.IndexOfValue(kind) > 0;
    std::string name = DataKind::Name(kind);
    if (name.empty()) {
        name = StrUtil::FromInt(kind);
    }
    label->SetText(shown ? std::string() : "現在の種別：" + name);
    label->Show(!shown);
}

void DataInfoDialog::MakeProblemButtons()
{
    MakeButtons(statements, this, kStatementColumn, kStatementButtons);
    statements.SelectValue(record->problem->statement, 1);
    statements.SetFont(radioFont);
    // Goes through `shown_` like the other fields. Without a remembered text OnOK would take the
    // note for edited and read it from the control.
    shown_.Show(*this, kNote, record->problem->note);
    MakeButtons(levels, this, kLevelColumn, kLevelButtons);
    levels.SelectValue(record->problem->level, 1);
    levels.SetFont(radioFont);
}

void DataInfoDialog::ShowNumber(int id, int value)
{
    // Zero appears as an empty field. If it is left alone, ReadNumber returns the stored 0 without
    // parsing the empty text.
    shown_.Show(*this, id, value == 0 ? std::string() : StrUtil::FromInt(value));
}

void DataInfoDialog::ShowFields()
{
    const GameInfo& game = record->game;
    shown_.Show(*this, kTitle, game.title);
    ShowNumber(kInputYear, game.dates.inputDate.year);
    ShowNumber(kInputMonth, game.dates.inputDate.month);
    ShowNumber(kInputDay, game.dates.inputDate.day);
    for (const char* item : kBoardSizeItems) {
        boardSize_.AddString(item);
    }
    // Shows only the x size, so a 9 x 13 board appears as "9路盤". OnOK leaves the board alone while
    // this text is unchanged.
    shown_.Show(*this, kBoardSize, BoardSizeText(game.rules.boardSize));
}

void DataInfoDialog::ShowHeader()
{
    const RecordHeader& header = record->header;
    // For display only: ReadHeader does not read this field back.
    ShowNumber(kRecordCode, header.autoCode);
    // The name may carry characters Shift-JIS lacks in the path escape; unless the person
    // types over it, the field keeps the name as it was.
    shown_.Show(*this, kSourceFile, TextCodec::DisplayPath(header.sourceFile));
    for (const TextField& f : kCodeTexts) {
        shown_.Show(*this, f.id, (*header.codes).*f.member);
    }
    ShowNumber(kErrorGroup, header.errorGroup);
}

int DataInfoDialog::ReadNumber(int id, int stored) const
{
    return shown_.Edited(*this, id) ? StrUtil::ToInt(GetItemText(id)) : stored;
}

std::string DataInfoDialog::ReadText(int id, const std::string& stored) const
{
    return shown_.Edited(*this, id) ? GetItemText(id) : stored;
}

void DataInfoDialog::ReadHeader()
{
    RecordHeader& header = record->header;
    // An untouched name keeps its stored form; DisplayPath's text is only for the eye and would
    // otherwise replace it.
    header.sourceFile = ReadText(kSourceFile, header.sourceFile);
    // The codes are a part most records lack: made only when a code was typed.
    RecordCodes codes = *header.codes;
    for (const TextField& f : kCodeTexts) {
        // Works on a copy, so that the comparison below can tell whether any code really changed.
        codes.*f.member = ReadText(f.id, codes.*f.member);
    }
    if (!(codes == *header.codes)) {
        header.codes.Set(codes);
    }
    header.errorGroup = ReadNumber(kErrorGroup, header.errorGroup);
}

void DataInfoDialog::OnOK()
{
    GameRecord& r = *record;
    r.game.title = ReadText(kTitle, r.game.title);
    // Edited as a copy and set only if it differs, so that OK on an unchanged dialog does not give
    // the record a problem part it lacked.
    ProblemInfo problem = *r.problem;
    problem.statement = statements.GetSelectedValue();
    problem.note = ReadText(kNote, problem.note);
    problem.level = levels.GetSelectedValue();
    if (!(problem == *r.problem)) {
        r.problem.Set(problem);
    }
    // Without a pick the group may have no button checked, when the stored kind is one that no
    // button shows, so its value must not reach the record.
    if (kindPicked != 0) {
        r.header.dataKind = kinds.GetSelectedValue();
    }
    r.header.mainLineEditable = mainLineEditable_.GetCheck();
    Date& input = r.game.dates.inputDate;
    input.year = ReadNumber(kInputYear, input.year);
    input.month = ReadNumber(kInputMonth, input.month);
    input.day = ReadNumber(kInputDay, input.day);
    // A changed text gives a square board: entering 13 for a 9 x 13 board makes it 13 x 13.
    if (shown_.Edited(*this, kBoardSize)) {
        r.game.rules.boardSize.SetSquare(StrUtil::ToInt(GetItemText(kBoardSize)));
    }
    ReadHeader();
    changed = 1;
    EndDialog(DialogResult::Ok);
}

void DataInfoDialog::UnlockKind()
{
    const int answer =
        MessageBox::Show("データ種別を変更すると、これまでに入力した評価が無効になります", {},
                         MessageBoxFlags::OkCancel, this);
    if (answer != DialogResult::Ok) {
        return;
    }
    // Only the buttons are released here. The record keeps its kind until one of them is clicked
    // and OK is pressed.
    kinds.Enable(true);
    kindUnlocked = 1;
    if (Window* unlock = Item(kUnlockKind)) {
        unlock->Enable(false);
    }
}

bool DataInfoDialog::OnCommand(int id, int notifyCode)
{
    // Everything below reacts to button clicks; other notifications, such as those of the edit
    // fields, go to the base class.
    if (notifyCode != Notify::Clicked) {
        return PlainLookDialog::OnCommand(id, notifyCode);
    }
    // Matches ids 2001 to 2008 with the eight kind buttons, so clicks in the statement and level
    // groups do not count as a kind pick.
    if (id >= kFirstKindButton && id < kFirstKindButton + kinds.Count()) {
        // Takes the lock's state, so a click counts as a pick only while the kind is unlocked.
        kindPicked = kindUnlocked;
        return true;
    }
    if (id == kToday) {
        ShowToday(*this, kInputYear, kInputMonth, kInputDay);
        return true;
    }
    if (id == kUnlockKind) {
        UnlockKind();
        return true;
    }
    if (id == kTitlePicker) {
        PickCounted(kTitle, &CollectionDocument::CountTitles);
        if (Window* title = Item(kTitle)) {
            title->SetFocus();
        }
        return true;
    }
    if (id == kNotePicker) {
        PickCounted(kNote, &CollectionDocument::CountProblemNotes);
        return true;
    }
    return PlainLookDialog::OnCommand(id, notifyCode);
}

// Serves both pickers: `count` chooses which texts of the collection fill the table, and `fieldId`
// is the field that receives the pick.
void DataInfoDialog::PickCounted(int fieldId, void (CollectionDocument::*count)(CodeTable&) const)
{
    if (document == nullptr) {
        return;
    }
    ListSelectDialog picker(this);
    picker.environment = environment;
    (document->*count)(picker.ownTable);
    picker.fitColumns = 1;
    picker.PickInto(*this, fieldId, false);
}

bool DataInfoDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}
