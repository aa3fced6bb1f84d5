/*
 * Walks through the records of a collection, showing each on a board beside edit boxes for its
 * title, event and classification, and writes changed texts straight into the record. The view
 * holds the listed records in order, the list box has one line for each, and currentIndex is the
 * 1-based number of the record shown. Every move to another record, page or view calls StoreFields
 * first, while currentIndex and the field list still describe what the edit boxes hold. ShowChosen
 * then reloads the board, fields and buttons from the list's selection.
 */
#include "app/collection/OverallInfoDialog.h"

#include <cstdlib>

#include "app/pickers/InputDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/RecordConverter.h"
#include "foundation/text/StrUtil.h"
#include "platform/windows/Menu.h"
#include "platform/windows/MessageBox.h"

namespace {

// The label and edit of each field row.
struct FieldRow {
    int labelId;
    int editId;
};

// Row k of a page uses entry k - 1 here, while the fields list itself is counted from 1.
constexpr FieldRow kFieldControls[OverallInfoDialog::kFieldRows] = {
    {1059, 1172}, {213, 1173}, {1062, 1174}, {1252, 1175}, {1063, 1176}, {1064, 1177}};

struct Field {
    int code;
    const char* label;
};

constexpr Field kEventPage[] = {{OverallInfoDialog::kTitle, "タイトル"},
                                {OverallInfoDialog::kEventCode, "棋戦コード"},
                                {OverallInfoDialog::kEventName, "棋戦文字"},
                                {OverallInfoDialog::kEventSubtitle, "棋戦副題"}};
constexpr Field kClassPage[] = {{OverallInfoDialog::kClassS, "分類1"},
                                {OverallInfoDialog::kClassT, "分類2"},
                                {OverallInfoDialog::kClassU, "分類3"}};

constexpr int kTabGrowth = 200;

// atoi gives 0 for text that does not start with a number, so an empty move box means move 0.
int LeadingNumber(const std::string& text)
{
    return std::atoi(text.c_str());
}

}  // namespace

OverallInfoDialog::OverallInfoDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

// Must know the same codes as SetFieldText. A code missing here would read as empty, and
// StoreFields would take any text in its box for a change.
std::string OverallInfoDialog::FieldText(const GameRecord& record, int code)
{
    switch (code) {
        case kTitle:
            return record.game.title;
        case kEventCode:
            return record.game.event.code;
        case kEventName:
            return record.game.event.name;
        case kEventSubtitle:
            return record.game.event.subtitle;
        case kClassS:
            return record.classification->textS;
        case kClassT:
            return record.classification->textT;
        case kClassU:
            return record.classification->textU;
        default:
            return {};
    }
}

void OverallInfoDialog::SetFieldText(GameRecord& record, int code, const std::string& text)
{
    switch (code) {
        case kTitle:
            record.game.title = text;
            break;
        case kEventCode:
            record.game.event.code = text;
            break;
        case kEventName:
            record.game.event.name = text;
            break;
        case kEventSubtitle:
            record.game.event.subtitle = text;
            break;
        case kClassS:
            record.classification.Edit().textS = text;
            break;
        case kClassT:
            record.classification.Edit().textT = text;
            break;
        case kClassU:
            record.classification.Edit().textU = text;
            break;
        default:
            break;
    }
}

// FillList and StoreFields both build their lines here, so a line refreshed after an edit keeps
// the form of the others.
std::string OverallInfoDialog::ListLine(int number, const GameRecord& record)
{
    const Classification& c = *record.classification;
    return std::to_string(number) + " " + record.game.title + " " + c.textS + " " + c.textT + " " +
           c.textU + " ";
}

bool OverallInfoDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    if (document != nullptr) {
        view = SelectionView(document->records);
        view.SelectAll();
    }
    list_.BindToItem(*this, kListId);
    tabs_.BindToItem(*this, kTabId);
    boardView_.BindToItem(*this, kBoardId);
    navigation_.BindToItem(*this, kNavigationId);
    boards.Clear();
    boards.view = &boardView_;
    boards.SetStoneBitmaps(environment->stones);
    boards.RefreshAll();
    boards.SetBackground(&background.buffer);
    boardSettings.showMoveNumbers = 1;
    boardSettings.showLastMove = 0;
    boardSettings.showCandidates = 0;
    boards.SetSettings(&boardSettings);
    boards.BindModel(&model.position);
    navigation_.Create();
    // Has to be filled before ShowChosen below, because ShowRecord takes the move to go to from
    // this box.
    SetItemText(kMoveId, std::to_string(initialMove));
    tabs_.InsertItem(0, "棋戦");
    tabs_.InsertItem(1, "分類");
    const PixelRect frame = tabs_.RectInParent();
    tabs_.MoveWindow(frame.left, frame.top, frame.right - frame.left,
                     frame.bottom - frame.top + kTabGrowth);
    // The taller tab frames the field rows at every size the window is given.
    layout.RecordChildren(this);
    // Comes before ShowChosen, which fills the edit boxes according to the page's field list.
    ShowPage(1);
    FillList(startEntry);
    ShowChosen();
    modified = 0;
    KeepChildrenWhole();
    return true;
}

GameRecord* OverallInfoDialog::CurrentRecord() const
{
    return view.RecordAtOrNull(currentIndex);
}

void OverallInfoDialog::FillList(int selected)
{
    list_.ResetContent();
    for (int i = 1; i <= view.Count(); ++i) {
        list_.AddString(ListLine(i, view.RecordAt(i)));
    }
    // The number is 1-based and the list box 0-based. A number outside the view clears the
    // selection: after the last of 5 records is excluded, 5 is more than the 4 left and -1 is set.
    list_.SetCurSel(selected >= 1 && selected <= view.Count() ? selected - 1 : -1);
}

// Page 2 is the classification page; any other number gives the event page.
void OverallInfoDialog::ShowPage(int page)
{
    fields.Clear();
    const Field* begin = page == 2 ? std::begin(kClassPage) : std::begin(kEventPage);
    const Field* end = page == 2 ? std::end(kClassPage) : std::end(kEventPage);
    for (const Field* f = begin; f != end; ++f) {
        KeyedText row;
        row.Set(f->code, f->label);
        fields.Add(row);
    }
    // Rows beyond the page's fields are hidden, from row 4 on for the three classification fields.
    // Their edit boxes keep old text, which does no harm because ShowFields and StoreFields stop
    // at the field count.
    for (int k = 1; k <= kFieldRows; ++k) {
        const bool shown = k <= fields.GetCount();
        SetItemText(kFieldControls[k - 1].labelId, shown ? fields[k].text : "");
        Item(kFieldControls[k - 1].labelId)->Show(shown);
        Item(kFieldControls[k - 1].editId)->Show(shown);
    }
}

void OverallInfoDialog::ShowRecord()
{
    model.Clear();
    // The one place where currentIndex changes. Edits not stored before this point would be lost
    // or go to the wrong record.
    currentIndex = list_.GetSelection();
    model.workingRecord = GameRecord();
    model.BindRecord(CurrentRecord());
    model.ResetFromRecord();
    // Goes to the move in the box only after the model was reset from the new record, so each
    // record opens at the same move number.
    model.GoTo(LeadingNumber(GetItemText(kMoveId)));
    ShowFields();
}

void OverallInfoDialog::ShowFields()
{
    const GameRecord* record = CurrentRecord();
    if (currentIndex < 1 || record == nullptr) {
        return;
    }
    for (int k = 1; k <= fields.GetCount() && k <= kFieldRows; ++k) {
        SetItemText(kFieldControls[k - 1].editId, FieldText(*record, fields[k].key));
    }
}

void OverallInfoDialog::StoreFields()
{
    GameRecord* record = CurrentRecord();
    if (currentIndex < 1 || record == nullptr) {
        return;
    }
    bool changed = false;
    bool codeChanged = false;
    for (int k = 1; k <= fields.GetCount() && k <= kFieldRows; ++k) {
        const std::string text = GetItemText(kFieldControls[k - 1].editId);
        // Only texts that differ are written, so merely stepping through the records marks none of
        // them modified.
        if (text != FieldText(*record, fields[k].key)) {
            SetFieldText(*record, fields[k].key, text);
            changed = true;
            codeChanged = codeChanged || fields[k].key == kEventCode;
        }
    }
    if (!changed) {
        return;
    }
    // The name follows the table when the code was changed, or when the table knows it; an
    // edit of another field keeps the name of a code the table lacks.
    EventInfo& event = record->game.event;
    // With a blank code there is nothing to look up, and the name stays as typed.
    if (!StrUtil::IsBlank(event.code) && document != nullptr &&
        (codeChanged || document->eventTable.FindByCode(event.code) > 0)) {
        event.name = document->eventTable.RowByCode(event.code).name;
    }
    // Uses currentIndex and not the list's selection, which may already be on the next record when
    // the user has clicked another line.
    list_.SetItemText(currentIndex - 1, ListLine(currentIndex, *record));
    record->modified = true;
    modified = 1;
}

void OverallInfoDialog::RefreshBoard()
{
    const GameRecord* record = CurrentRecord();
    boards.SetDataKind(record != nullptr ? record->DataKind() : 0);
    boards.RedrawAll();
    navigation_.UpdateButtonStates(model.Cursor() > 0, model.CanGoForward());
}

void OverallInfoDialog::ShowInfo()
{
    const GameRecord* record = CurrentRecord();
    SetItemText(kInfoId, record != nullptr ? record->game.result.DisplayText() : "");
    Item(kPreviousId)->Enable(currentIndex > 1);
    // On record 3 of 3 this disables the next button; with no record chosen both buttons are
    // disabled.
    Item(kNextId)->Enable(currentIndex >= 1 && currentIndex < list_.GetCount());
}

void OverallInfoDialog::ShowChosen()
{
    ShowRecord();
    RefreshBoard();
    ShowInfo();
}

void OverallInfoDialog::SelectionChanged()
{
    StoreFields();
    ShowChosen();
}

// The selection is read 1-based but set 0-based: from record 3, going back sets 1 (record 2) and
// going forward sets 3 (record 4). At either end nothing happens. Selecting from code sends no
// notification, so SelectionChanged is called directly.
void OverallInfoDialog::StepTo(int delta)
{
    const int p = list_.GetSelection();
    const int n = list_.GetCount();
    if (delta < 0 && p <= n && p > 1) {
        list_.SetCurSel(p - 2);
        SelectionChanged();
    } else if (delta > 0 && p >= 1 && n > 1 && p < n) {
        list_.SetCurSel(p);
        SelectionChanged();
    }
}

void OverallInfoDialog::Exclude()
{
    const int p = list_.GetSelection();
    if (p < 1) {
        return;
    }
    // Must precede the removal, after which currentIndex would name the record that moved up into
    // the gap.
    StoreFields();
    view.RemoveAt(p);
    // The same number now selects the following record: excluding 3 of 5 shows the former record
    // 4.
    FillList(p);
    ShowChosen();
}

void OverallInfoDialog::ChangeView(int command)
{
    // Sorting and filtering renumber the records, so the edits are stored while currentIndex still
    // fits.
    StoreFields();
    switch (command) {
        case kSortByNumber:
            view.Sort(SelectionView::kByNumber);
            break;
        case kSortByNote:
            view.Sort(SelectionView::kByNote);
            break;
        case kSortByClassS:
            view.Sort(SelectionView::kByClassS);
            break;
        case kSortByClassT:
            view.Sort(SelectionView::kByClassT);
            break;
        case kSortByClassU:
            view.Sort(SelectionView::kByClassU);
            break;
        case kShowAll:
            view.SelectAll();
            break;
        case kSearchClass: {
            const std::string text = AskSearchText();
            // A blank search text leaves the list and the shown record as they are.
            if (StrUtil::IsBlank(text)) {
                return;
            }
            // The search starts from the whole collection and not from the present view, so a
            // second search does not narrow the first one's result.
            view = view.GetCollection() != nullptr ? SelectionView(*view.GetCollection())
                                                   : SelectionView();
            view.SelectAll();
            view = view.FilterByText(text);
            break;
        }
        default:
            return;
    }
    // The old number means nothing in the new order, so the first record is chosen.
    FillList(1);
    ShowChosen();
}

void OverallInfoDialog::Rotate(int operation)
{
    GameRecord* record = CurrentRecord();
    if (record == nullptr) {
        return;
    }
    // Any answer but Yes leaves the record unrotated and the edit boxes unstored.
    if (MessageBox::Show("データを保存しますか？", "", MessageBoxFlags::YesNo, this) !=
        DialogResult::Yes) {
        return;
    }
    // ShowChosen refills the edit boxes from the record at the end, so text not stored here would
    // be lost.
    StoreFields();
    RecordConverter converter(*record);
    converter.symmetry = operation;
    converter.Convert();
    record->modified = true;
    modified = 1;
    ShowChosen();
}

void OverallInfoDialog::SetInitialMove(int move)
{
    // The box is updated along with the board because it also decides where the records chosen
    // later open.
    SetItemText(kMoveId, std::to_string(move));
    model.GoTo(move);
    RefreshBoard();
}

bool OverallInfoDialog::OnCommand(int id, int notifyCode)
{
    if (id == kListId) {
        if (notifyCode == Notify::SelChange) {
            SelectionChanged();
        }
        return true;
    }
    if (id == kTabId) {
        if (notifyCode == Notify::TabSelChange) {
            PageChanged();
        }
        return true;
    }
    // Menu choices arrive with the same notify code as button clicks, so one test serves both.
    if (notifyCode == Notify::Clicked && (ButtonClicked(id) || MenuChosen(id))) {
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

void OverallInfoDialog::PageChanged()
{
    // Has to run before ShowPage replaces the field list, or the old page's texts would be stored
    // under the new page's codes.
    StoreFields();
    // Tabs count from 0 and pages from 1, so tab 1 shows page 2.
    ShowPage(tabs_.GetCurSel() + 1);
    if (currentIndex >= 1 && currentIndex <= list_.GetCount()) {
        ShowFields();
        list_.SetCurSel(currentIndex - 1);
    }
}

bool OverallInfoDialog::ButtonClicked(int id)
{
    switch (id) {
        case kPreviousId:
        case kNextId:
            StepTo(id == kNextId ? 1 : -1);
            return true;
        case kExcludeId:
            Exclude();
            return true;
        case kTenId:
        case kTwentyId:
            SetInitialMove(id == kTenId ? 10 : 20);
            return true;
        default:
            return false;
    }
}

bool OverallInfoDialog::MenuChosen(int id)
{
    struct Rotation {
        int command;
        int operation;
    };
    static constexpr Rotation kRotations[] = {{kRotateRight, Orientation::kRotateRight},
                                              {kRotateLeft, Orientation::kRotateLeft},
                                              {kFlipLeftRight, Orientation::kFlipHorizontal},
                                              {kFlipUpDown, Orientation::kFlipVertical}};
    for (const Rotation& rotation : kRotations) {
        if (id == rotation.command) {
            Rotate(rotation.operation);
            return true;
        }
    }
    // The range takes in every id from kSortByNumber to kSearchClass, and ChangeView ignores those
    // it has no case for. kSortByNote is tested by itself and so need not lie in the range.
    if ((id >= kSortByNumber && id <= kSearchClass) || id == kSortByNote) {
        ChangeView(id);
        return true;
    }
    return false;
}

intptr_t OverallInfoDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The navigation bar reports with its control id as the message number and the button in
    // wParam. The message still goes on to the base class afterwards.
    if (message == kNavigationId && NavigationBar::IsButton(wParam)) {
        model.Navigate(static_cast<int>(wParam));
        RefreshBoard();
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

std::string OverallInfoDialog::AskSearchText()
{
    InputDialog input(this);
    return input.GetText("分類検索");
}

// Shared by OK and Cancel: edits went into the records as the user moved about, so Cancel does not
// undo them and the last ones are stored too. The move number is kept in initialMove, which
// OnInitDialog puts back into the box.
void OverallInfoDialog::Finish()
{
    initialMove = LeadingNumber(GetItemText(kMoveId));
    StoreFields();
}

void OverallInfoDialog::OnOK()
{
    Finish();
    BaseDialog::OnOK();
}

void OverallInfoDialog::OnCancel()
{
    Finish();
    BaseDialog::OnCancel();
}
