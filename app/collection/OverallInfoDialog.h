#pragma once

#include <cstdint>
#include <string>

#include "model/search/SelectionView.h"
#include "model/view/RecordEditModel.h"
#include "platform/windows/Controls.h"
#include "ui/KeyedText.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/ListBoxCtl.h"

class CollectionDocument;

// "総合情報編集": walks through the records of the open collection, shows each on a board at a
// chosen move and edits its title and event texts (page "棋戦") or its three classification
// texts (page "分類") in place. The list can be sorted, filtered by a classification text and
// thinned out; a record can be rotated or mirrored. Changes go straight into the records.
class OverallInfoDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 217;
    static constexpr int kMenuId = 218;
    static constexpr int kListId = 1181;
    static constexpr int kExcludeId = 1009;
    static constexpr int kBoardId = 1002;
    static constexpr int kNavigationId = 1005;
    static constexpr int kPreviousId = 1245;
    static constexpr int kNextId = 1246;
    static constexpr int kInfoId = 1042;
    static constexpr int kTabId = 237;
    static constexpr int kMoveId = 256;
    static constexpr int kTenId = 1262;
    static constexpr int kTwentyId = 1263;
    static constexpr int kFieldRows = 6;
    // Menu 218.
    static constexpr int kSortByNumber = 32884;
    static constexpr int kSortByNote = 32882;
    static constexpr int kSortByClassS = 32885;
    static constexpr int kSortByClassT = 32886;
    static constexpr int kSortByClassU = 32887;
    static constexpr int kShowAll = 32888;
    static constexpr int kSearchClass = 32889;
    static constexpr int kRotateRight = 32878;
    static constexpr int kRotateLeft = 32879;
    static constexpr int kFlipLeftRight = 32880;
    static constexpr int kFlipUpDown = 32881;
    // Field codes.
    static constexpr int kTitle = 1;
    static constexpr int kEventCode = 2;
    static constexpr int kEventName = 3;
    static constexpr int kEventSubtitle = 4;
    static constexpr int kClassS = 6;
    static constexpr int kClassT = 7;
    static constexpr int kClassU = 8;

    CollectionDocument* document = nullptr;
    int startEntry = 1;
    int initialMove = 10;
    SelectionView view;
    int currentIndex = 0;
    KeyedTextList fields;
    RecordEditModel model;
    BoardViewSet boards;
    BoardDisplaySettings boardSettings;
    uint8_t modified = 0;

    explicit OverallInfoDialog(Window* parent = nullptr);

    // The record text a field code edits; empty for an unknown code.
    static std::string FieldText(const GameRecord& record, int code);
    static void SetFieldText(GameRecord& record, int code, const std::string& text);
    // One list line: the number, the title and the three classification texts.
    static std::string ListLine(int number, const GameRecord& record);

    void FillList(int selected);
    void ShowPage(int page);
    void ShowRecord();
    void ShowFields();
    void StoreFields();
    void RefreshBoard();
    void ShowInfo();
    GameRecord* CurrentRecord() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The text of a classification search; empty when the user gave none or cancelled.
    std::string AskSearchText();

    ListBoxCtl list_;
    TabControl tabs_;
    BoardView boardView_;
    NavigationBar navigation_;

    void SelectionChanged();
    void PageChanged();
    bool ButtonClicked(int id);
    bool MenuChosen(int id);
    void StepTo(int delta);
    void Exclude();
    void ChangeView(int command);
    void Rotate(int operation);
    void SetInitialMove(int move);
    // After every change of the record shown: board, fields, label and buttons.
    void ShowChosen();
    // Every way of closing: the value of 初期表示手数 and the visible edits are kept.
    void Finish();
};
