#pragma once

#include <cstdint>
#include <string>

#include "model/record/EvalList.h"
#include "model/record/GameRecord.h"
#include "model/view/RecordEditModel.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Menu.h"
#include "platform/windows/ToolTip.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/board/views/SmallBoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/RadioGroup.h"
#include "ui/draw/FontLabel.h"

class CodeTable;
class SymbolSet;
struct AppConfig;
struct BoardDisplaySettings;

// "変化図編集": builds and annotates the variation tree of one record on a private copy, which
// OK writes back whole; Cancel (never Esc) discards it. The opener sets the inputs, runs the
// dialog and, when `changed` is set, goes to `resultKey`.
class VariationEditDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 180;
    static constexpr int kMenuId = 215;
    static constexpr const char* kHelpPage = "Dlog変化編集";

    static constexpr int kBoardId = 1002;
    static constexpr int kPassBoxId = 1148;
    static constexpr int kPassLabelId = 1059;
    static constexpr int kNavigationId = 1005;
    static constexpr int kCommentId = 1026;
    static constexpr int kFirstMoveRadioId = 1126;  // なし; 最善手 .. 悪手 follow to 1131
    static constexpr int kLastMoveRadioId = 1131;
    static constexpr int kFirstPositionRadioId = 2001;
    static constexpr int kPositionLabelId = 1003;
    static constexpr int kDeleteId = 1134;
    static constexpr int kMainLineId = 1122;
    static constexpr int kPreviousBranchId = 1186;
    static constexpr int kNextBranchId = 1187;
    static constexpr int kBranchCountsId = 1201;
    static constexpr int kBestResultId = 1207;
    static constexpr int kNextLeafId = 1204;
    static constexpr int kUnevaluatedLeafId = 1205;
    static constexpr int kEvaluationErrorId = 1206;
    static constexpr int kSymbolModeId = 1175;
    static constexpr int kPickPhraseId = 1169;
    static constexpr int kAddPhraseId = 1170;
    static constexpr int kClearCommentId = 1225;
    static constexpr int kInsertPassCommand = 32829;
    // The timer that stores pending edits; it shares its id with the base's relayout timer.
    static constexpr int kStoreTimerId = 1;
    static constexpr int kStoreTimerInterval = 1000;

    // Inputs.
    AppConfig* appConfig = nullptr;
    BoardDisplaySettings* boardSettings = nullptr;
    GameRecord* record = nullptr;
    CodeTable* phrases = nullptr;
    SymbolSet* symbols = nullptr;
    const RecordEditModel* sourceModel = nullptr;

    BoardView boardView;
    SmallBoardView passBox;
    FontLabel passLabel;
    NavigationBar navigationBar;
    EditBox commentEdit;
    CheckBox symbolModeCheck;
    GameRecord workRecord;
    RecordEditModel model;
    BoardViewSet boardViews;
    RadioGroup evaluationButtons;
    EvalList positionLabels;
    GdiFont buttonFont;
    Menu menu;
    ToolTip tooltip;
    // The comment box was changed since the comment was last stored or given to it: it may
    // differ from what `workRecord` holds.
    uint8_t dirty = 0;
    // The comment box is being given the current node's comment.
    uint8_t loadingComment = 0;
    // The comment box holds nothing but blanks (as last given or typed).
    bool commentBlank = true;
    // Out: OK was pressed; `resultKey` is the position current then.
    uint8_t changed = 0;
    int resultKey = 0;
    std::string messageText;

    explicit VariationEditDialog(Window* parent = nullptr);

    void EnterPoint(const Move& move);
    void StoreNode();
    void StorePendingComment();
    void StoreAndReplay();
    void Refresh(bool loadNode);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int id) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    bool OnHelp() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    void BindControls();
    void MakeEvaluationButtons();
    void SetUpModel();
    void SetUpBoards();
    void SetUpTips();
    bool RunButton(int id);
    void OnBoardMessage(int code, const Move& move);
    void OnCommentChanged();
    bool StoreTypedComment();
    void StoreNode(const std::string& comment);
    void ShowBestResult();
    void FindUnevaluatedLeaf();
    void FindEvaluationError();
    void FindNextLeaf();
    void PickPhrase();
    void AddPhrase();
    bool BlackToMove() const;
    void LoadControls(const VariationNode& node, bool loadNode);
    void SetBoardTexts();
    void EnableControls();
};
