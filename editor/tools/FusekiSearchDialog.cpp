/*
 * Collects search conditions for game records, including a stone pattern drawn on a board, and
 * lists the games that match. The condition member is the state shared by all steps: it is copied
 * from listCondition at opening, shown in the controls, and used by searchModel through a pointer.
 * Edits stay in the controls until ReadCriteria carries them into the condition, so that call must
 * precede both a search and the copy back on OK. A search then refills the grid, whose cells fetch
 * their texts from the search model on demand.
 */
#include "editor/tools/FusekiSearchDialog.h"

#include <algorithm>

#include "app/shell/HelpLauncher.h"
#include "editor/GridFill.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/text/StrUtil.h"

namespace {

constexpr int kColumns = 4;
// In the order of CellText's cases. The grid counts its columns from 1 and these arrays count from
// 0, hence the c - 1 wherever they are read.
constexpr const char* kHeaders[kColumns] = {"年月日", "黒番", "白番", "結果"};
// Wider than 80 / 80 / 80 / 83 for the names and results, which must show whole.
constexpr int kWidths[kColumns] = {80, 200, 200, 140};
constexpr int kRowHeaderWidth = 40;

}  // namespace

FusekiSearchDialog::FusekiSearchDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool FusekiSearchDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    // The dialog works on its own copy, so leaving it without OK does not touch the caller's
    // condition.
    if (listCondition != nullptr) {
        condition = *listCondition;
    }
    searchModel.document = document;
    // The model holds a pointer, so whatever ReadCriteria stores later is seen by the next search
    // without being handed over again.
    searchModel.search = &condition;
    condition.conditionOn = true;
    ShowCondition();
    SetUpBoard();
    resultGrid.BindToItem(*this, kResultGridId);
    okPressed = 0;
    // Reads the check boxes and the board's enabled state, so it must follow ShowCondition and
    // SetUpBoard.
    UpdateControls();
    FillResults();
    // UpdateControls sizes the board only when the pattern box and the board's state differ. This
    // call gives the board its size in the other case too.
    ShowBoardSize();
    return true;
}

// The counterpart of ReadCriteria: a field added to one must be added to the other, or it is lost
// between opening and searching.
void FusekiSearchDialog::ShowCondition()
{
    const SearchCondition& c = condition;
    Check(kEventId, c.eventTest);
    Check(kPlayer1Id, c.firstPlayerTest);
    Check(kPlayer2Id, c.secondPlayerTest);
    Check(kExactPlayersId, c.exactPlayerNames);
    Check(kDateId, c.dateTest);
    Check(kRangeId, c.dateIsRange);
    Check(kKeywordId, c.keywordTest);
    Check(kExactKeywordId, c.exactKeyword);
    Check(kHandicapId, c.handicapTest);
    Check(kBoardSizeId, c.boardSizeTest);
    Check(kPatternId, c.patternTest);
    Check(kExactPatternId, c.exactPattern);
    Check(kOneOrientationId, c.oneOrientationOnly);
    SetItemText(kEventEditId, c.eventText);
    SetItemText(kPlayer1EditId, c.firstPlayerName);
    SetItemText(kPlayer2EditId, c.secondPlayerName);
    SetItemText(kKeywordEditId, c.keyword);
    // The stored value is an offset from the first button of the group: 0 checks kAnyColourId
    // itself and 1 the id after it. The button ids must therefore stay consecutive and in the
    // order of the values.
    CheckRadioButton(kAnyColourId, kWhiteOnlyId, kAnyColourId + c.firstPlayerColour);
    CheckRadioButton(kAnyResultId, kLossesOnlyId, kAnyResultId + c.firstPlayerResult);
    ShowDates();
    SetItemText(kFewestStonesId, StrUtil::FromInt(c.fewestHandicapStones));
    SetItemText(kMostStonesId, StrUtil::FromInt(c.mostHandicapStones));
    const int size = c.boardSize.x;
    // Looking at x is enough, since ReadCriteria stores the same number in x and y. Any other size
    // gives 0, which is the id of none of the three buttons.
    const int sizeId = size == 9 ? kSize9Id : size == 13 ? kSize13Id : size == 19 ? kSize19Id : 0;
    CheckRadioButton(kSize9Id, kSize19Id, sizeId);
}

// A date edit stays empty for 0.
void FusekiSearchDialog::ShowDates()
{
    const DateRange& d = condition.dates;
    // The two arrays run in parallel, so their entries must keep the same order. A date of year
    // 1990 with month and day 0 fills only the year edit.
    const int ids[] = {kFromYearId, kFromMonthId, kFromDayId, kToYearId, kToMonthId, kToDayId};
    const int values[] = {d.from.year, d.from.month, d.from.day, d.to.year, d.to.month, d.to.day};
    for (int i = 0; i < 6; ++i) {
        SetItemText(ids[i], values[i] == 0 ? std::string() : StrUtil::FromInt(values[i]));
    }
}

void FusekiSearchDialog::SetUpBoard()
{
    boardView.BindToItem(*this, kBoardId);
    boardView.scene.stones = environment->stones;
    boardView.mode = BoardView::kSetupStones;
    boardView.SetBackground(&background.buffer);
    Position& position = *boardView.scene.position;
    // The position is reset before the pattern is loaded, so that the board starts with the
    // condition's stones alone.
    position.Reset();
    position.points.FromIntBoard(condition.pattern, true);
    boardView.EnsureOffscreen();
}

// The single place where the controls are carried into the condition. It runs before every search
// and again on OK.
void FusekiSearchDialog::ReadCriteria()
{
    SearchCondition& c = condition;
    c.conditionOn = true;
    c.listMode = 0;
    ReadTests();
    c.eventText = GetItemText(kEventEditId);
    c.firstPlayerName = GetItemText(kPlayer1EditId);
    c.secondPlayerName = GetItemText(kPlayer2EditId);
    c.keyword = GetItemText(kKeywordEditId);
    const int colour = GetCheckedRadioButton(kAnyColourId, kWhiteOnlyId);
    // 0 means that no button of the group is checked. Without this case, 0 minus the first id
    // would be stored instead of a valid offset.
    c.firstPlayerColour = colour == 0 ? SearchCondition::kEitherColour : colour - kAnyColourId;
    const int result = GetCheckedRadioButton(kAnyResultId, kLossesOnlyId);
    c.firstPlayerResult = result == 0 ? SearchCondition::kAnyResult : result - kAnyResultId;
    ReadDates();
    c.fewestHandicapStones = NumberOf(kFewestStonesId);
    c.mostHandicapStones = NumberOf(kMostStonesId);
    const int sizeId = GetCheckedRadioButton(kSize9Id, kSize19Id);
    const int size = sizeId == kSize9Id    ? 9
                     : sizeId == kSize13Id ? 13
                     : sizeId == kSize19Id ? 19
                                           : 0;
    // Boards are square here. With no size button checked both sides become 0, even though the
    // board on screen then shows 19 lines.
    c.boardSize.x = size;
    c.boardSize.y = size;
    // Must follow ReadTests, because it chooses the area by the exactPattern flag read there.
    ReadPattern();
    // From now on the selection on the board stands for the area that was read, and OnMessage
    // clears it once a stone changes.
    criteriaRead = 1;
    RedrawBoard();
}

void FusekiSearchDialog::ReadTests()
{
    SearchCondition& c = condition;
    c.eventTest = Checked(kEventId);
    c.firstPlayerTest = Checked(kPlayer1Id);
    c.secondPlayerTest = Checked(kPlayer2Id);
    c.exactPlayerNames = Checked(kExactPlayersId);
    c.dateTest = Checked(kDateId);
    c.dateIsRange = Checked(kRangeId);
    c.keywordTest = Checked(kKeywordId);
    c.exactKeyword = Checked(kExactKeywordId);
    c.handicapTest = Checked(kHandicapId);
    c.boardSizeTest = Checked(kBoardSizeId);
    c.patternTest = Checked(kPatternId);
    c.exactPattern = Checked(kExactPatternId);
    c.oneOrientationOnly = Checked(kOneOrientationId);
}

void FusekiSearchDialog::ReadDates()
{
    DateRange& d = condition.dates;
    d.from.year = NumberOf(kFromYearId);
    d.from.month = NumberOf(kFromMonthId);
    d.from.day = NumberOf(kFromDayId);
    d.to.year = NumberOf(kToYearId);
    d.to.month = NumberOf(kToMonthId);
    d.to.day = NumberOf(kToDayId);
}

// The pattern is the board's stones; the area every point when the whole board must agree,
// else the points within one line of a stone (every point when no stone is drawn).
void FusekiSearchDialog::ReadPattern()
{
    PointTable& points = boardView.scene.position->points;
    points.ToIntBoard(condition.pattern);
    // Points selected by an earlier read would otherwise remain part of the new area.
    points.ClearSelection();
    if (condition.exactPattern) {
        condition.patternArea.Fill(1);
        return;
    }
    // The selection serves twice: it is copied into the condition as the area to compare, and it
    // stays on the board to show the user that area.
    points.SelectAroundStones(1);
    points.SelectionToByteBoard(condition.patternArea);
}

void FusekiSearchDialog::UpdateControls()
{
    EnableAll({kEventEditId, kEventPickId}, Checked(kEventId));
    // The second player depends on the first: with kPlayer1Id unchecked its edit stays disabled
    // even if kPlayer2Id is still checked. The end of the date range depends on the date box in
    // the same way.
    const bool first = Checked(kPlayer1Id);
    EnableAll({kPlayer1EditId, kPlayer1PickId, kPlayer2Id, kExactPlayersId, 1072, 1073, 1074, 1033,
               1034, 1035},
              first);
    EnableAll({kPlayer2EditId, kPlayer2PickId}, first && Checked(kPlayer2Id));
    const bool date = Checked(kDateId);
    EnableAll({kFromYearId, kFromMonthId, kFromDayId, kRangeId, kYearPickId}, date);
    EnableAll({kToYearId, kToMonthId, kToDayId}, date && Checked(kRangeId));
    EnableAll({kKeywordEditId, kExactKeywordId}, Checked(kKeywordId));
    EnableAll({kSize9Id, kSize13Id, kSize19Id}, Checked(kBoardSizeId));
    EnableAll({kFewestStonesId, kMostStonesId}, Checked(kHandicapId));
    const bool pattern = Checked(kPatternId);
    // The board's own enabled state remembers what was set last. The group is switched and the
    // board redrawn only when that changes, not at each click on some other box.
    if (pattern != boardView.IsEnabled()) {
        EnableAll({kBoardId, kExactPatternId, kOneOrientationId, kClearPatternId}, pattern);
        ShowBoardSize();
    }
}

void FusekiSearchDialog::EnableAll(std::initializer_list<int> ids, bool enable)
{
    EnableItems(*this, ids, enable);
}

// A size other than 9, 13 and 19 shows 19 lines.
void FusekiSearchDialog::ShowBoardSize()
{
    const int sizeId = GetCheckedRadioButton(kSize9Id, kSize19Id);
    const int size = sizeId == kSize9Id ? 9 : sizeId == kSize13Id ? 13 : 19;
    // Changes only what the board shows. The size in the condition is set by ReadCriteria.
    boardView.scene.position->size.x = size;
    boardView.scene.position->size.y = size;
    RedrawBoard();
}

void FusekiSearchDialog::RunSearch()
{
    // The search uses the condition, not the controls, so they are read first. FillResults comes
    // last because it counts the hits that ApplySearch leaves in the view.
    ReadCriteria();
    searchModel.ApplySearch();
    FillResults();
}

// Columns 1 to 4 go to entries 0 to 3. The array must have room for kColumns texts, so the 4 in
// its type has to follow that constant.
void FusekiSearchDialog::RowTexts(const GameRecord& record, std::string texts[4])
{
    for (int c = 1; c <= kColumns; ++c) {
        texts[c - 1] = CellText(record, c);
    }
}

// Columns count from 1, as in the grid; a number outside 1 to 4 gives an empty text.
std::string FusekiSearchDialog::CellText(const GameRecord& record, int column)
{
    switch (column) {
        case 1:
            return record.game.dates.first.date.Format();
        case 2:
            return record.game.black.DisplayText(false);
        case 3:
            return record.game.white.DisplayText(false);
        case 4:
            return record.game.result.ResultText();
        default:
            return std::string();
    }
}

void FusekiSearchDialog::FillResults()
{
    const int n = searchModel.view.Count();
    SetItemText(kHitCountId,
                StrUtil::FullWidthOf(StrUtil::FromInt(n)) + "件のデータが見つかりました");
    GridWnd& g = resultGrid;
    ResetWithWhiteCells(g);
    g.SetListMode();
    // The columns keep their widths: fitted to their texts, the dates would be cut.
    g.options.fitColumns = 0;
    const Color header = condition.conditionOn ? BoardDisplaySettings::MakeColour(247, 255, 247)
                                               : BoardDisplaySettings::MakeColour(255, 255, 255);
    FillHeaders(g, header);
    // A short result is filled up with rows to kMinimumRows. For a row without a record the text
    // source below returns an empty text.
    g.SetSize(std::max(n, kMinimumRows), kColumns);
    g.SetColumn(0, "", 0, kRowHeaderWidth);
    for (int c = 1; c <= kColumns; ++c) {
        g.SetColumn(c, kHeaders[c - 1], 0, kWidths[c - 1]);
    }
    // A hit's texts are made when its row is shown or read: the grid never holds all of them.
    g.sheet->SetTextSource([this](int row, int column) {
        // The record is looked up at each call, so the texts follow the search model's present
        // state and not a copy made here. The captured dialog must live as long as the sheet may
        // ask.
        const GameRecord* record = searchModel.RecordAt(row);
        return record != nullptr ? CellText(*record, column) : std::string();
    });
    g.Refresh();
}

bool FusekiSearchDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kPlayer1Id:
        case kDateId:
        case kKeywordId:
        case kRangeId:
        case kPatternId:
        case kPlayer2Id:
        case kExactPatternId:
        case kHandicapId:
        case kBoardSizeId:
        case kEventId:
            // The states are worked out afresh from all the boxes, so it does not matter which of
            // them was clicked.
            UpdateControls();
            return true;
        case kSize9Id:
        case kSize13Id:
        case kSize19Id:
            ShowBoardSize();
            return true;
        case kEventPickId:
            PickEvent();
            return true;
        case kPlayer1PickId:
            PickPlayer(kPlayer1EditId, condition.firstPlayerName);
            return true;
        case kPlayer2PickId:
            PickPlayer(kPlayer2EditId, condition.secondPlayerName);
            return true;
        case kYearPickId:
            PickYear();
            return true;
        case kClearPatternId:
            ClearPattern();
            return true;
        case kSearchId:
            RunSearch();
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

intptr_t FusekiSearchDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The board reports to the dialog with its own control id as the message number.
    if (message == kBoardId) {
        // A stone was put or taken: the comparison area shown is no longer the one read.
        if (criteriaRead) {
            boardView.scene.position->points.ClearSelection();
        }
        RedrawBoard();
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void FusekiSearchDialog::ClearPattern()
{
    // Empties the drawn board only; the condition keeps its pattern until the controls are read
    // again.
    boardView.scene.position->points.ClearAll();
    RedrawBoard();
}

void FusekiSearchDialog::RedrawBoard()
{
    // The picture is drawn anew first, then the window is told to paint it.
    boardView.Redraw();
    boardView.InvalidateAll();
}

void FusekiSearchDialog::SetNumber(int id, int value)
{
    SetItemText(id, StrUtil::FromInt(value));
}

int FusekiSearchDialog::NumberOf(int id) const
{
    return StrUtil::ToInt(GetItemText(id));
}

void FusekiSearchDialog::OnOK()
{
    // The controls may have changed since the last search, or no search may have been run, so they
    // are read again before the copy. OK itself does not search.
    ReadCriteria();
    if (listCondition != nullptr) {
        *listCondition = condition;
    }
    // Stays 0 from opening until this point, so the flag tells an accepted dialog from one closed
    // otherwise.
    okPressed = 1;
    EndDialog(DialogResult::Ok);
}

bool FusekiSearchDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("ListButnFind", this);
    return true;
}
