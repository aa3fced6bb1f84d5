#pragma once

#include <cstdint>

#include "app/shell/DialogContext.h"
#include "model/info/Classification.h"
#include "model/record/EvalList.h"
#include "model/view/RecordEditModel.h"
#include "platform/draw/GdiObjects.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/InfoPane.h"
#include "ui/board/views/SmallBoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/RadioGroup.h"

// "死活分類の設定": steps through the records of the database list and sets each one's
// life-and-death classification, with the problem on a board whose candidate moves can be
// followed. A record's classification is written when the user leaves it (前/次) and at OK;
// Esc writes nothing. `position` tells the opener where the dialog ended.
class LifeDeathClassDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 214;
    static constexpr int kResultDataKind = 62;
    // Controls.
    static constexpr int kBoardId = 1119;
    static constexpr int kPassId = 1148;
    static constexpr int kInfoId = 1006;
    static constexpr int kCornerId = 1209;
    static constexpr int kSideId = 1210;
    static constexpr int kCentreId = 1211;
    static constexpr int kLine2Id = 1212;    // 1212..1215 lines 2..5
    static constexpr int kLength2Id = 1220;  // 1220..1223 their lengths
    static constexpr int kClear2Id = 1234;   // 1234..1237 "C"
    static constexpr int kBasicId = 1216;
    static constexpr int kGeneralId = 1225;
    static constexpr int kSpecialId = 1226;
    static constexpr int kOtherTesujiId = 1232;
    static constexpr int kHaneDescentId = 1217;
    static constexpr int kLibertiesId = 1218;
    static constexpr int kVariationId = 1219;
    static constexpr int kMultipleId = 1238;
    static constexpr int kJudgeId = 1224;
    static constexpr int kResetId = 1231;
    static constexpr int kRememberId = 1229;
    static constexpr int kRecallId = 1230;
    static constexpr int kPreviousId = 1228;
    static constexpr int kNextId = 1227;
    static constexpr int kBlackResultBase = 1000;  // + i for the i-th label
    static constexpr int kWhiteResultBase = 1100;
    static constexpr int kBlackGroupId = 1300;
    static constexpr int kWhiteGroupId = 1301;

    DialogContext context;
    int startEntry = 0;
    int position = 1;
    GameRecord* record = nullptr;
    RecordEditModel model;
    BoardViewSet boards;
    BoardDisplaySettings ownBoardSettings;
    RadioGroup blackResults;
    RadioGroup whiteResults;
    GdiFont resultFont;
    Classification remembered;
    uint8_t changed = 0;
    BoardView boardView;
    SmallBoardView passView;
    InfoPane info;

    explicit LifeDeathClassDialog(Window* parent = nullptr);

    void LoadRecord();
    void ShowClassification(const Classification& c);
    // The controls' classification over the given one (its texts stay).
    void ReadControls(Classification& c) const;
    void StoreClassification();
    void ShowInfo();
    // "自動判定" on the position shown.
    void AutoJudge();
    // The number of rows of the database list's view.
    int RowCount() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnOK() override;

private:
    EvalList resultLabels_;

    void SetUpBoards();
    void CreateResultButtons();
    void FrameGroup(int groupId, int x, int count);
    void PlaceClicked(int id);
    void Step(int delta);
    void BoardClicked(const Move& move, bool right);
    void ShowPlaceAndShape(const Classification& c);
    void ReadPlaceAndShape(Classification& c) const;
};
