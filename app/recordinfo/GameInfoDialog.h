#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/recordinfo/DialogFields.h"
#include "app/recordinfo/PlainLookDialog.h"
#include "foundation/text/StringArray.h"
#include "model/info/GameInfo.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/RadioRange.h"

class CollectionDocument;
class ListSelectDialog;

// "対局情報の入力": the game information of one record, edited on a copy that OK writes back
// whole. The caller sets `source` (and `document` and `recordPosition` for the pickers), runs
// the dialog and reads `changed` and `rulesChanged`.
//
// A field the user leaves as it was shown keeps the value it showed, so that OK at once gives
// back the record's game information unchanged, also where a text form would lose part of it
// (a 9 x 13 board, a komi of 3.75, a first time of 1e300 minutes).
class GameInfoDialog : public PlainLookDialog {
public:
    static constexpr int kResourceId = 177;
    static constexpr const char* kHelpPage = "Dlog対局情報";

    // The fields (see the tables of the .cpp for what each holds).
    static constexpr int kStartYear = 1029;
    static constexpr int kStartMonth = 1014;
    static constexpr int kStartDay = 1015;
    static constexpr int kEndYear = 1006;
    static constexpr int kEndMonth = 1016;
    static constexpr int kEndDay = 1017;
    static constexpr int kInputYear = 1007;
    static constexpr int kInputMonth = 1020;
    static constexpr int kInputDay = 1021;
    static constexpr int kTitle = 235;
    static constexpr int kEvent = 232;
    static constexpr int kSubtitle = 234;
    static constexpr int kBlack = 233;
    static constexpr int kBlackRank = 237;
    static constexpr int kBlackAffiliation = 239;
    static constexpr int kWhite = 1011;
    static constexpr int kWhiteRank = 238;
    static constexpr int kWhiteAffiliation = 251;
    static constexpr int kBoardSize = 210;
    static constexpr int kSetupCount = 1019;
    static constexpr int kKomi = 244;
    static constexpr int kFirstBlack = 1072;
    static constexpr int kFirstWhite = 1073;
    static constexpr int kMainHours = 240;
    static constexpr int kMainMinutes = 212;
    static constexpr int kMoves = 256;
    static constexpr int kMargin = 1182;
    static constexpr int kFirstWinner = 1051;
    static constexpr int kLastWinner = 1057;
    static constexpr int kFirstManner = 1061;
    static constexpr int kLastManner = 1066;
    // The fill-in and picker buttons.
    static constexpr int kStartToday = 1009;
    static constexpr int kEndToday = 1010;
    static constexpr int kInputToday = 1012;
    static constexpr int kCopyStartDate = 1173;
    static constexpr int kStartTimeNow = 245;
    static constexpr int kStartEndTimeNow = 246;
    static constexpr int kEndStartTimeNow = 247;
    static constexpr int kEndEndTimeNow = 248;
    static constexpr int kYearPicker = 1168;
    static constexpr int kTitlePicker = 1165;
    static constexpr int kEventPicker = 1164;
    static constexpr int kSubtitlePicker = 1166;
    static constexpr int kBlackPicker = 1162;
    static constexpr int kWhitePicker = 1163;
    static constexpr int kBlackRankPicker = 1174;
    static constexpr int kWhiteRankPicker = 1175;
    static constexpr int kBlackAffiliationPicker = 1176;
    static constexpr int kWhiteAffiliationPicker = 1177;
    static constexpr int kSwap = 1023;
    static constexpr int kSetupBoard = 236;

    CollectionDocument* document = nullptr;
    // The record's 1-based position in the collection, for the recent subtitles.
    int recordPosition = 0;
    GameInfo* source = nullptr;
    GameInfo info;
    uint8_t changed = 0;
    uint8_t rulesChanged = 0;

    explicit GameInfoDialog(Window* parent = nullptr);

    // A komi or a margin with one decimal: "6.5", "0.0", "-1.5".
    static std::string RealText(double value);
    // The items of the rank and affiliation popups: the fixed ones, then those of the records.
    static StringArray RankItems(const CollectionDocument* document);
    static StringArray AffiliationItems(const CollectionDocument* document);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnHelp() override;

private:
    void BindFields();
    void ShowDates();
    void ShowNames();
    void ShowRules();
    void ShowTimes();
    void ShowResult();
    void ShowStaff();
    void ReadDates();
    void ReadNames();
    void ReadRules();
    void ReadTimes();
    void ReadResult();
    void ReadStaff();
    void ApplyEnableRule();
    void ApplyMarginRule();

    void ShowNumber(int id, int value);
    void ShowText(int id, const std::string& text);
    void ShowPerson(int id, const PlayerInfo& person);
    void ShowReal(int id, double value);
    int ReadNumber(int id, int stored) const;
    // The whole part of the text read as a real (periods, thinking time, byo-yomi).
    int ReadWhole(int id, int stored) const;
    std::string ReadText(int id, const std::string& stored) const;
    void ReadPerson(int id, PlayerInfo& person) const;
    double ReadReal(int id, double stored) const;
    // Minutes shown as hours and minutes.
    void ShowMinutes(int hoursId, int minutesId, int minutes);
    int ReadMinutes(int hoursId, int minutesId, int stored) const;
    bool RulesDiffer(const RulesInfo& before, const RulesInfo& after) const;

    // Fill-in and picker buttons (GameInfoButtons.cpp).
    bool OnFillButton(int id);
    void FillNow(int hourId, int minuteId);
    void CopyStartDate();
    void SwapPlayers();
    void EditSetupStones();
    void ShowSetupCount();
    bool OnPickerButton(int id);
    // Runs the list picker over the table `fill` makes from the collection (nothing without
    // one), then the enable rule.
    void PickFromList(int fieldId, bool coded, const std::function<void(ListSelectDialog&)>& fill);
    void PickYear();
    void PickTitle();
    void PickEvent();
    void PickSubtitle();
    void PickPerson(int fieldId);
    // The popup list at the button pressed; the chosen item goes into the field.
    void PickFromPopup(int buttonId, int fieldId, const StringArray& items);

    std::vector<std::unique_ptr<EditBox>> edits_;
    ComboBoxCtl boardSize_;
    ComboBoxCtl komi_;
    ComboBoxCtl margin_;
    RadioRange winner_;
    RadioRange manner_;
    DialogFields shown_;
};
