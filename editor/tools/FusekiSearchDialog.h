#pragma once

#include <cstdint>
#include <string>

#include "formats/collection/DataListModel.h"
#include "foundation/containers/IntArray.h"
#include "model/search/SearchCondition.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class CollectionDocument;

// "布石検索": composes a search over the open collection (event, players with colour and
// result, dates, keyword, board size, handicap, a stone pattern under the board symmetries),
// runs it inside the dialog to list the hits, and on OK hands the condition to the database
// window, which filters its list with it. Cancel leaves the list's condition as it was.
class FusekiSearchDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 172;
    // Check boxes.
    static constexpr int kEventId = 1119;
    static constexpr int kPlayer1Id = 1105;
    static constexpr int kPlayer2Id = 1112;
    static constexpr int kExactPlayersId = 1106;
    static constexpr int kDateId = 1107;
    static constexpr int kRangeId = 1110;
    static constexpr int kKeywordId = 1108;
    static constexpr int kExactKeywordId = 1109;
    static constexpr int kBoardSizeId = 1118;
    static constexpr int kHandicapId = 1115;
    static constexpr int kPatternId = 1111;
    static constexpr int kExactPatternId = 1113;
    static constexpr int kOneOrientationId = 1120;
    // Edits.
    static constexpr int kEventEditId = 1121;
    static constexpr int kPlayer1EditId = 1099;
    static constexpr int kPlayer2EditId = 1100;
    static constexpr int kKeywordEditId = 1098;
    static constexpr int kFromYearId = 1029;
    static constexpr int kFromMonthId = 1014;
    static constexpr int kFromDayId = 1015;
    static constexpr int kToYearId = 1006;
    static constexpr int kToMonthId = 1016;
    static constexpr int kToDayId = 1017;
    static constexpr int kFewestStonesId = 1116;
    static constexpr int kMostStonesId = 1117;
    // Radios: colour 1072..1074, result 1033..1035, size 1123..1125.
    static constexpr int kAnyColourId = 1072;
    static constexpr int kWhiteOnlyId = 1074;
    static constexpr int kAnyResultId = 1033;
    static constexpr int kLossesOnlyId = 1035;
    static constexpr int kSize9Id = 1123;
    static constexpr int kSize13Id = 1124;
    static constexpr int kSize19Id = 1125;
    // Buttons and the rest.
    static constexpr int kEventPickId = 1122;
    static constexpr int kPlayer1PickId = 1101;
    static constexpr int kPlayer2PickId = 1102;
    static constexpr int kYearPickId = 1103;
    static constexpr int kClearPatternId = 1114;
    static constexpr int kSearchId = 1104;
    static constexpr int kBoardId = 1002;
    static constexpr int kHitCountId = 1042;
    static constexpr int kResultGridId = 1039;
    static constexpr int kMinimumRows = 20;

    // Set by the opener: the open collection and the condition of the database window's list.
    CollectionDocument* document = nullptr;
    SearchCondition* listCondition = nullptr;
    SearchConditionHolder condition;
    DataListModel searchModel;
    IntArray years;
    BoardView boardView;
    GridWnd resultGrid;
    uint8_t okPressed = 0;
    uint8_t criteriaRead = 0;

    explicit FusekiSearchDialog(Window* parent = nullptr);

    // The controls into `condition`.
    void ReadCriteria();
    // "検索実行": reads the controls, searches and lists the hits.
    void RunSearch();
    void FillResults();
    // The four texts of a hit's row: date, black, white, result.
    static void RowTexts(const GameRecord& record, std::string texts[4]);
    // One of them: column 1..4; empty for any other column.
    static std::string CellText(const GameRecord& record, int column);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;
    bool OnHelp() override;

private:
    void ShowCondition();
    void ShowDates();
    void SetUpBoard();
    void ReadTests();
    void ReadDates();
    void ReadPattern();
    void UpdateControls();
    void EnableAll(std::initializer_list<int> ids, bool enable);
    void ShowBoardSize();
    void SetNumber(int id, int value);
    int NumberOf(int id) const;
    bool Checked(int id) const { return IsDlgButtonChecked(id) != 0; }
    void Check(int id, bool on) { CheckDlgButton(id, on ? 1 : 0); }
    void PickEvent();
    void PickPlayer(int editId, const std::string& current);
    void PickYear();
    void ClearPattern();
    void RedrawBoard();
};
