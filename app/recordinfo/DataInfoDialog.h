#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/recordinfo/DialogFields.h"
#include "app/recordinfo/PlainLookDialog.h"
#include "platform/draw/GdiObjects.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/RadioGroup.h"

class CodeTable;
class CollectionDocument;
struct GameRecord;

// "データ情報の編集": the data attributes of one record (data kind, problem statement, level
// and note, title, input date, board size, main-line permission, the header's codes). OK writes
// them into `record`; Cancel leaves it alone.
//
// The data kind changes only when the user picks a kind while the kind buttons are enabled. A
// kind without a button of its own opens with no button checked and its name below the buttons,
// and stays as it is unless a button is picked. Fields left as they were shown keep their stored
// values (a 9 x 13 board stays).
class DataInfoDialog : public PlainLookDialog {
public:
    static constexpr int kResourceId = 169;
    static constexpr const char* kHelpPage = "DlogData情報";
    static constexpr int kTitle = 235;
    static constexpr int kInputYear = 1007;
    static constexpr int kInputMonth = 1020;
    static constexpr int kInputDay = 1021;
    static constexpr int kBoardSize = 210;
    static constexpr int kMainLineEditable = 1183;
    static constexpr int kNote = 236;
    static constexpr int kRecordCode = 1033;
    static constexpr int kSourceFile = 1026;
    static constexpr int kSourceCode = 1027;
    static constexpr int kSourceCode2 = 1028;
    static constexpr int kDataCode = 1029;
    static constexpr int kErrorCode = 1030;
    static constexpr int kErrorGroup = 1031;
    static constexpr int kRemarks = 1032;
    static constexpr int kToday = 1174;
    static constexpr int kTitlePicker = 1165;
    static constexpr int kNotePicker = 1166;
    static constexpr int kUnlockKind = 1157;
    static constexpr int kStoredKindLabel = 1184;
    static constexpr int kFirstKindButton = 2001;
    static constexpr int kFirstStatementButton = 2101;
    static constexpr int kFirstLevelButton = 2201;

    CollectionDocument* document = nullptr;
    GameRecord* record = nullptr;
    RadioGroup kinds;
    RadioGroup statements;
    RadioGroup levels;
    GdiFont radioFont;
    uint8_t kindUnlocked = 0;
    // Set when the user clicked an enabled kind button.
    uint8_t kindPicked = 0;
    uint8_t changed = 0;

    explicit DataInfoDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnHelp() override;

private:
    void BindFields();
    void MakeKindButtons();
    void ShowStoredKind();
    void MakeProblemButtons();
    void ShowFields();
    void ShowHeader();
    void UnlockKind();
    // The collection's texts for the field (titles or problem notes) with their use counts.
    void PickCounted(int fieldId, void (CollectionDocument::*count)(CodeTable&) const);
    void ReadHeader();
    void ShowNumber(int id, int value);
    int ReadNumber(int id, int stored) const;
    std::string ReadText(int id, const std::string& stored) const;

    std::vector<std::unique_ptr<EditBox>> edits_;
    CheckBox mainLineEditable_;
    ComboBoxCtl boardSize_;
    DialogFields shown_;
};
