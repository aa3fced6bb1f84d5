// The fill-in and picker buttons of the game information dialog.
#include "app/GameInfoDialog.h"
#include "app/HandicapDialog.h"
#include "formats/CollectionDocument.h"
#include "foundation/StrUtil.h"
#include "foundation/Time.h"
#include "ui/PlainEdit.h"

namespace {

// These ranks come first in the picker, in this order; RankItems then lets the document's records
// add theirs behind them.
constexpr const char* kRanks[] = {"九段", "八段", "七段", "六段",   "五段", "四段", "三段", "二段",
                                  "初段", "棋聖", "名人", "本因坊", "十段", "天元", "王座", "碁聖"};
constexpr const char* kAffiliations[] = {"日本",     "中国",       "韓国", "日本棋院",
                                         "関西棋院", "中部総本部", "アマ"};

// Whether the text starts, after blanks, with a digit (an optional sign before it).
bool HasLeadingNumber(const std::string& text)
{
    // A text of blanks alone gives npos, which skips the sign test and fails the size test below,
    // so the answer is false. "-5" and " 9" give true; "+ 5" gives false because the digit must
    // follow the sign directly.
    size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

// Without a document the list holds just the fixed ranks, so the picker works before any
// collection is there.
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

// The result tells the caller whether the id belonged to one of these buttons; false leaves the id
// for other handling.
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
    // One clock reading supplies both fields, so the hour and the minute belong to the same moment
    // even when the hour turns in between.
    Time now;
    now.SetNow();
    SetItemText(hourId, StrUtil::FromInt(now.hour));
    SetItemText(minuteId, StrUtil::FromInt(now.minute));
}

void GameInfoDialog::CopyStartDate()
{
    // The texts are copied as they stand, without turning them into numbers, so a blank or partly
    // typed start date arrives unchanged in the end date.
    SetItemText(kEndYear, GetItemText(kStartYear));
    SetItemText(kEndMonth, GetItemText(kStartMonth));
    SetItemText(kEndDay, GetItemText(kStartDay));
}

void GameInfoDialog::SwapPlayers()
{
    const int black[3] = {kBlack, kBlackRank, kBlackAffiliation};
    const int white[3] = {kWhite, kWhiteRank, kWhiteAffiliation};
    for (int i = 0; i < 3; ++i) {
        // Black's text has to be kept before the next line overwrites its field, or both sides
        // would end up with White's text.
        const std::string blackText = GetItemText(black[i]);
        SetItemText(black[i], GetItemText(white[i]));
        SetItemText(white[i], blackText);
    }
    // The rule runs once, after all three pairs have changed places, so that it sees the final
    // texts.
    ApplyEnableRule();
}

void GameInfoDialog::EditSetupStones()
{
    // A board size left as it was shown stays as it is (a board that is not square included);
    // a typed one becomes that square board, 19 lines when the text holds no number.
    if (shown_.Edited(*this, kBoardSize)) {
        const std::string text = GetItemText(kBoardSize);
        // The leading digit is tested apart from the conversion so that text without a number
        // takes the default: "13" gives a 13-line board, "abc" or a blank gives 19.
        info.rules.boardSize.SetSquare(HasLeadingNumber(text) ? StrUtil::ToInt(text) : 19);
    }
    HandicapDialog board;
    board.environment = environment;
    // The board dialog works on this dialog's own rules through the pointer, so the size typed
    // above must be stored before DoModal. The count is shown again afterwards whatever the dialog
    // returned.
    board.rules = &info.rules;
    board.DoModal();
    ShowSetupCount();
}
