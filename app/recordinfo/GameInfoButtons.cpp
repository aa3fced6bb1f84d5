// The fill-in and picker buttons of the game information dialog.
#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/PopupListDialog.h"
#include "app/pickers/YearSelectDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/HandicapDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/text/StrUtil.h"
#include "foundation/values/Time.h"
#include "ui/controls/PlainEdit.h"

namespace {

constexpr const char* kRanks[] = {"九段", "八段", "七段", "六段",   "五段", "四段", "三段", "二段",
                                  "初段", "棋聖", "名人", "本因坊", "十段", "天元", "王座", "碁聖"};
constexpr const char* kAffiliations[] = {"日本",     "中国",       "韓国", "日本棋院",
                                         "関西棋院", "中部総本部", "アマ"};

// The person pickers and the fields they fill: black, white, then the five staff persons.
struct PersonPicker {
    int button;
    int field;
};
constexpr PersonPicker kPersonPickers[] = {
    {GameInfoDialog::kBlackPicker, GameInfoDialog::kBlack},
    {GameInfoDialog::kWhitePicker, GameInfoDialog::kWhite},
    {1167, 250},  // 解説者
    {1169, 249},  // 聞き手
    {1170, 241},  // 記録係
    {1171, 242},  // 読上げ
    {1172, 243},  // 立会人
};

// The subtitles of this many records before the edited one are listed first.
constexpr int kRecentSubtitles = 5;

// Whether the text starts, after blanks, with a digit (an optional sign before it).
bool HasLeadingNumber(const std::string& text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

StringArray GameInfoDialog::RankItems(const CollectionDocument* document)
{
    StringArray items;
    for (const char* rank : kRanks) {
        items.Add(rank);
    }
    if (document != nullptr) {
        document->records.GatherRanks(items);
    }
    return items;
}

StringArray GameInfoDialog::AffiliationItems(const CollectionDocument* document)
{
    StringArray items;
    for (const char* affiliation : kAffiliations) {
        items.Add(affiliation);
    }
    if (document != nullptr) {
        document->records.GatherAffiliations(items);
    }
    return items;
}

bool GameInfoDialog::OnFillButton(int id)
{
    switch (id) {
        case kStartToday:
            ShowToday(*this, kStartYear, kStartMonth, kStartDay);
            return true;
        case kEndToday:
            ShowToday(*this, kEndYear, kEndMonth, kEndDay);
            return true;
        case kInputToday:
            ShowToday(*this, kInputYear, kInputMonth, kInputDay);
            return true;
        case kCopyStartDate:
            CopyStartDate();
            return true;
        case kStartTimeNow:
            FillNow(1030, 1031);
            return true;
        case kStartEndTimeNow:
            FillNow(1032, 1033);
            return true;
        case kEndStartTimeNow:
            FillNow(1034, 1035);
            return true;
        case kEndEndTimeNow:
            FillNow(1036, 1037);
            return true;
        case kSwap:
            SwapPlayers();
            return true;
        case kSetupBoard:
            EditSetupStones();
            return true;
        default:
            return false;
    }
}

void GameInfoDialog::FillNow(int hourId, int minuteId)
{
    Time now;
    now.SetNow();
    SetItemText(hourId, StrUtil::FromInt(now.hour));
    SetItemText(minuteId, StrUtil::FromInt(now.minute));
}

void GameInfoDialog::CopyStartDate()
{
    SetItemText(kEndYear, GetItemText(kStartYear));
    SetItemText(kEndMonth, GetItemText(kStartMonth));
    SetItemText(kEndDay, GetItemText(kStartDay));
}

void GameInfoDialog::SwapPlayers()
{
    const int black[3] = {kBlack, kBlackRank, kBlackAffiliation};
    const int white[3] = {kWhite, kWhiteRank, kWhiteAffiliation};
    for (int i = 0; i < 3; ++i) {
        const std::string blackText = GetItemText(black[i]);
        SetItemText(black[i], GetItemText(white[i]));
        SetItemText(white[i], blackText);
    }
    ApplyEnableRule();
}

void GameInfoDialog::EditSetupStones()
{
    // A board size left as it was shown stays as it is (a board that is not square included);
    // a typed one becomes that square board, 19 lines when the text holds no number.
    if (shown_.Edited(*this, kBoardSize)) {
        const std::string text = GetItemText(kBoardSize);
        info.rules.boardSize.SetSquare(HasLeadingNumber(text) ? StrUtil::ToInt(text) : 19);
    }
    HandicapDialog board;
    board.environment = environment;
    board.rules = &info.rules;
    board.DoModal();
    ShowSetupCount();
}

bool GameInfoDialog::OnPickerButton(int id)
{
    switch (id) {
        case kYearPicker:
            PickYear();
            return true;
        case kTitlePicker:
            PickTitle();
            return true;
        case kEventPicker:
            PickEvent();
            return true;
        case kSubtitlePicker:
            PickSubtitle();
            return true;
        case kBlackRankPicker:
        case kWhiteRankPicker:
            PickFromPopup(id, id == kBlackRankPicker ? kBlackRank : kWhiteRank,
                          RankItems(document));
            return true;
        case kBlackAffiliationPicker:
        case kWhiteAffiliationPicker:
            PickFromPopup(id, id == kBlackAffiliationPicker ? kBlackAffiliation : kWhiteAffiliation,
                          AffiliationItems(document));
            return true;
        default:
            break;
    }
    for (const PersonPicker& picker : kPersonPickers) {
        if (picker.button == id) {
            PickPerson(picker.field);
            return true;
        }
    }
    return false;
}

void GameInfoDialog::PickYear()
{
    YearSelectDialog picker(this);
    picker.environment = environment;
    picker.eraButtons = 1;
    if (picker.DoModal() == DialogResult::Ok && picker.yearChosen != 0) {
        SetItemText(kStartYear, StrUtil::FromInt(picker.year));
    }
}

void GameInfoDialog::PickFromList(int fieldId, bool coded,
                                  const std::function<void(ListSelectDialog&)>& fill)
{
    if (document == nullptr) {
        return;
    }
    ListSelectDialog picker(this);
    picker.environment = environment;
    fill(picker);
    picker.PickInto(*this, fieldId, coded);
    ApplyEnableRule();
}

void GameInfoDialog::PickTitle()
{
    PickFromList(kTitle, false, [this](ListSelectDialog& picker) {
        document->CountTitles(picker.ownTable);
        picker.fitColumns = 1;
    });
}

void GameInfoDialog::PickEvent()
{
    PickFromList(kEvent, true, [this](ListSelectDialog& picker) {
        document->MergeEventTable(picker.ownTable, true, true);
    });
}

// With the field blank, the subtitles of the records just before this one come first, above a
// line; otherwise every subtitle is listed once.
void GameInfoDialog::PickSubtitle()
{
    const bool blank = StrUtil::IsBlank(GetItemText(kSubtitle));
    PickFromList(kSubtitle, false, [this, blank](ListSelectDialog& picker) {
        picker.separatorRow = document->CountRecentSubtitles(
            picker.ownTable, blank ? recordPosition : 0, blank ? kRecentSubtitles : 0);
    });
}

void GameInfoDialog::PickPerson(int fieldId)
{
    PickFromList(fieldId, true, [this](ListSelectDialog& picker) {
        document->MergePlayerTable(picker.ownTable, true, true);
        picker.kanaJump = 1;
    });
}

// The popup opens where its button was pressed: its corner is the window's corner moved by the
// button's middle in client coordinates, so that it lies beside the field, a little above and
// left of the mouse. (The dialog sees no mouse moves over its controls, so its own last mouse
// point may lie anywhere, even at its corner.)
void GameInfoDialog::PickFromPopup(int buttonId, int fieldId, const StringArray& items)
{
    PopupListDialog popup(this);
    const PixelRect frame = WindowRect();
    PixelPoint pressed{0, 0};
    if (const Window* button = Item(buttonId)) {
        const PixelRect r = button->RectInParent();
        pressed = PixelPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    popup.position = Point{frame.left + pressed.x, frame.top + pressed.y};
    popup.items = items;
    popup.currentText = GetItemText(fieldId);
    if (popup.DoModal() == DialogResult::Ok && popup.chosen != 0) {
        SetItemText(fieldId, popup.chosenText);
    }
}
