/*
 * Moves one record's game information between a GameInfo and the controls of a dialog. On opening,
 * the fields are bound, the source is copied into `info`, and the show methods turn that copy into
 * texts which `shown_` remembers. On OK the read methods go back over the same fields, taking a
 * new value only where the text differs from the remembered one, and the finished copy then
 * replaces the source. Because the buttons may change `info` or the field texts in between, the
 * show and read methods must agree on which item belongs to which value.
 */
#include "app/recordinfo/GameInfoDialog.h"

#include "app/shell/HelpLauncher.h"
#include "foundation/text/Double.h"
#include "foundation/text/StrUtil.h"
#include "model/info/CodedName.h"
#include "ui/controls/PlainEdit.h"

namespace {

constexpr int kImeLeave = EditBox::kImeLeave;
constexpr int kImeOpen = EditBox::kImeOpen;
constexpr int kImeClose = EditBox::kImeClose;

// One row per edit field: the item id, the input method mode, and whether the field holds a coded
// name and so needs a `PlainEdit` instead of a plain `EditBox`.
struct FieldSpec {
    int id;
    int ime;
    bool codedName;
};

// Every edit field with the input method mode it gets; the coded names are `PlainEdit`s.
constexpr FieldSpec kFields[] = {
    {1029, kImeClose, false}, {1014, kImeClose, false}, {1015, kImeClose, false},
    {1030, kImeClose, false}, {1031, kImeClose, false}, {1032, kImeClose, false},
    {1033, kImeClose, false}, {1038, kImeOpen, false},  {1006, kImeClose, false},
    {1016, kImeClose, false}, {1017, kImeClose, false}, {1034, kImeClose, false},
    {1035, kImeClose, false}, {1036, kImeClose, false}, {1037, kImeClose, false},
    {1039, kImeOpen, false},  {1007, kImeClose, false}, {1020, kImeClose, false},
    {1021, kImeClose, false}, {1018, kImeOpen, false},  {235, kImeLeave, false},
    {232, kImeOpen, true},    {234, kImeOpen, false},   {233, kImeOpen, true},
    {237, kImeOpen, false},   {239, kImeOpen, false},   {1011, kImeOpen, true},
    {238, kImeOpen, false},   {251, kImeOpen, false},   {250, kImeOpen, true},
    {249, kImeOpen, true},    {241, kImeOpen, true},    {242, kImeOpen, true},
    {243, kImeOpen, true},    {1019, kImeLeave, false}, {223, kImeOpen, false},
    {240, kImeClose, false},  {212, kImeClose, false},  {208, kImeClose, false},
    {209, kImeClose, false},  {211, kImeClose, false},  {219, kImeOpen, false},
    {213, kImeClose, false},  {214, kImeClose, false},  {215, kImeClose, false},
    {1147, kImeOpen, false},  {216, kImeClose, false},  {217, kImeClose, false},
    {218, kImeClose, false},  {1148, kImeOpen, false},  {220, kImeOpen, false},
    {256, kImeLeave, false},  {1027, kImeOpen, false},  {1013, kImeOpen, false},
};

// The fields of one day of play.
struct DayFields {
    int year, month, day, startHour, startMinute, endHour, endMinute, comment;
};
// The values are matched to the members of DayFields by position alone, so 1014 is the month and
// 1015 the day. All are ints, so two swapped ids would still compile and would show and read the
// wrong items.
constexpr DayFields kFirstDay{1029, 1014, 1015, 1030, 1031, 1032, 1033, 1038};
constexpr DayFields kLastDay{1006, 1016, 1017, 1034, 1035, 1036, 1037, 1039};

// Ties an item to a member of StaffInfo, so that ShowStaff and ReadStaff can run over one table
// and cannot disagree on which field holds which person.
struct StaffField {
    int id;
    PlayerInfo StaffInfo::*member;
};
constexpr StaffField kStaff[] = {
    {250, &StaffInfo::commentator}, {249, &StaffInfo::interviewer}, {241, &StaffInfo::recorder},
    {242, &StaffInfo::timeReader},  {243, &StaffInfo::referee},
};

// The buttons that are usable only with a collection behind the dialog.
constexpr int kDocumentButtons[] = {1165, 1164, 1166, 1162, 1163, 1167, 1169, 1170, 1171, 1172};
// These are the same eight ids that kFields marks as coded names. A new coded field belongs in
// both tables: there it gets its control class, here its enable rule.
constexpr int kCodedNameFields[] = {232, 233, 1011, 250, 249, 241, 242, 243};

// The blank before a one-digit size pads it to the width of the two-digit ones. A picked item is
// read back as typed text, so each item has to carry its number.
constexpr const char* kBoardSizeItems[] = {" 9路盤", "13路盤", "19路盤", " 5路", " 6路", " 7路",
                                           " 8路",   " 9路",   "10路",   "11路", "12路", "13路",
                                           "14路",   "15路",   "16路",   "17路", "18路", "19路"};
constexpr const char* kKomiItems[] = {"-1.5(逆ｺﾐ1目半)", "なし",         "3.5 (３目半)",
                                      "4.5 (４目半)",    "5.5 (５目半)", "6.5 (６目半)",
                                      "7.5 (７目半)"};
constexpr const char* kMarginItems[] = {"0.5(半目)", "1.0(１目)", "1.5(１目半)", "2.5",
                                        "3.5",       "4.5",       "5.5",         "6.5",
                                        "7.5",       "8.5",       "9.5"};

}  // namespace

GameInfoDialog::GameInfoDialog(Window* parent) : PlainLookDialog(kResourceId, parent) {}

// One decimal loses part of some values, so this text alone cannot restore the number; ReadReal
// returns the stored value while the text is unedited.
std::string GameInfoDialog::RealText(double value)
{
    return Double{value}.ToString(1);
}

// Needs `source` set before the dialog runs. BindFields comes first because the show methods
// already fill the combo boxes and check the radio buttons, and the copy into `info` must precede
// them because they read from it. Both result flags are cleared here, and only OnOK sets them
// again.
bool GameInfoDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    BindFields();
    info = *source;
    ShowDates();
    ShowNames();
    ShowRules();
    ShowTimes();
    ShowResult();
    ShowStaff();
    changed = 0;
    rulesChanged = 0;
    ApplyEnableRule();
    return true;
}

void GameInfoDialog::BindFields()
{
    // The boxes are held by pointer in `edits_`, so each stays alive with the dialog and keeps its
    // address while the vector grows.
    for (const FieldSpec& f : kFields) {
        std::unique_ptr<EditBox> box =
            f.codedName ? std::make_unique<PlainEdit>() : std::make_unique<EditBox>();
        box->BindToItem(*this, f.id);
        box->imeMode = f.ime;
        edits_.push_back(std::move(box));
    }
    // The three combo boxes are not in kFields, so they get no input method mode here.
    boardSize_.BindToItem(*this, kBoardSize);
    komi_.BindToItem(*this, kKomi);
    margin_.BindToItem(*this, kMargin);
    winner_ = RadioRange(this, kFirstWinner, kLastWinner);
    // The manner buttons count as one run of ids, 1061 to 1066. OnCommand tests the same range, so
    // a button added outside it would not update the margin field.
    manner_ = RadioRange(this, kFirstManner, kLastManner);
}

// ---- Showing ------------------------------------------------------------------------------------

void GameInfoDialog::ShowNumber(int id, int value)
{
    // Zero is shown as a blank field, so an unset number and a stored 0 look alike. An untouched
    // blank still reads back as the stored 0.
    shown_.Show(*this, id, value == 0 ? std::string() : StrUtil::FromInt(value));
}

void GameInfoDialog::ShowText(int id, const std::string& text)
{
    shown_.Show(*this, id, text);
}

void GameInfoDialog::ShowPerson(int id, const PlayerInfo& person)
{
    if (Window* field = Item(id)) {
        // SetCodedNameText builds the text from code and name itself, so the result is remembered
        // afterwards instead of going through Show. Without Remember the field would count as
        // edited on OK.
        SetCodedNameText(*field, person.code, person.name);
        shown_.Remember(*this, id);
    }
}

void GameInfoDialog::ShowReal(int id, double value)
{
    shown_.Show(*this, id, RealText(value));
}

// Splits a total into two fields: 135 shows as 2 and 15, 120 as 2 and a blank, 45 as a blank and
// 45. ReadMinutes joins them again.
void GameInfoDialog::ShowMinutes(int hoursId, int minutesId, int minutes)
{
    ShowNumber(hoursId, minutes / 60);
    ShowNumber(minutesId, minutes % 60);
}

void GameInfoDialog::ShowDates()
{
    const GameDates& dates = info.dates;
    // The last day and the times are optional parts, dereferenced here without a test for
    // presence. This relies on an absent part giving a readable default value.
    for (const auto& [fields, day] :
         {std::pair{kFirstDay, &dates.first}, {kLastDay, &*dates.last}}) {
        ShowNumber(fields.year, day->date.year);
        ShowNumber(fields.month, day->date.month);
        ShowNumber(fields.day, day->date.day);
        ShowNumber(fields.startHour, day->times->start.hour);
        ShowNumber(fields.startMinute, day->times->start.minute);
        ShowNumber(fields.endHour, day->times->end.hour);
        ShowNumber(fields.endMinute, day->times->end.minute);
        ShowText(fields.comment, day->comment);
    }
    ShowNumber(kInputYear, dates.inputDate.year);
    ShowNumber(kInputMonth, dates.inputDate.month);
    ShowNumber(kInputDay, dates.inputDate.day);
    ShowText(1018, dates.remarks);
}

void GameInfoDialog::ShowNames()
{
    ShowText(kTitle, info.title);
    if (Window* field = Item(kEvent)) {
        SetCodedNameText(*field, info.event.code, info.event.name);
        shown_.Remember(*this, kEvent);
    }
    ShowText(kSubtitle, info.event.subtitle);
    ShowPerson(kBlack, info.black);
    ShowText(kBlackRank, info.black.rank);
    ShowText(kBlackAffiliation, info.black.affiliation);
    ShowPerson(kWhite, info.white);
    ShowText(kWhiteRank, info.white.rank);
    ShowText(kWhiteAffiliation, info.white.affiliation);
}

void GameInfoDialog::ShowRules()
{
    const RulesInfo& rules = info.rules;
    for (const char* item : kBoardSizeItems) {
        boardSize_.AddString(item);
    }
    shown_.Show(*this, kBoardSize, BoardSizeText(rules.boardSize));
    ShowSetupCount();
    ShowReal(kKomi, rules.komi);
    for (const char* item : kKomiItems) {
        komi_.AddString(item);
    }
    // Any other stored value leaves both buttons as they are, with neither checked by this code.
    if (rules.firstPlayer == 1 || rules.firstPlayer == 2) {
        CheckRadioButton(kFirstBlack, kFirstWhite,
                         rules.firstPlayer == 1 ? kFirstBlack : kFirstWhite);
    }
    ShowText(223, rules.note);
}

// The count is derived from the setup stones and no read method takes it back, so it is set
// directly and not remembered in `shown_`. EditSetupStones calls this again after its dialog has
// changed the stones.
void GameInfoDialog::ShowSetupCount()
{
    const int count = info.rules.setup.Count();
    SetItemText(kSetupCount, count == 0 ? std::string() : StrUtil::FromInt(count));
}

void GameInfoDialog::ShowTimes()
{
    const TimeSettings& t = *info.time;
    ShowMinutes(kMainHours, kMainMinutes, t.mainTime);
    ShowNumber(208, t.periods);
    ShowNumber(209, t.periodLength);
    ShowNumber(211, t.byoYomi);
    ShowText(219, t.remark);
    ShowMinutes(213, 214, t.blackUsed);
    ShowNumber(215, t.blackPeriodsUsed);
    ShowText(1147, t.blackRemark);
    ShowMinutes(216, 217, t.whiteUsed);
    ShowNumber(218, t.whitePeriodsUsed);
    ShowText(1148, t.whiteRemark);
    ShowText(220, t.overallRemark);
}

void GameInfoDialog::ShowResult()
{
    const GameResult& r = info.result;
    ShowNumber(kMoves, r.moves);
    winner_.SetChecked(r.winner);
    manner_.SetChecked(r.manner);
    // Has to follow the SetChecked call on `manner_`, since the rule looks at the checked button
    // and not at `info`.
    ApplyMarginRule();
    ShowReal(kMargin, r.margin);
    for (const char* item : kMarginItems) {
        margin_.AddString(item);
    }
    ShowText(1027, r.remarks);
}

void GameInfoDialog::ShowStaff()
{
    for (const StaffField& s : kStaff) {
        ShowPerson(s.id, (*info.staff).*s.member);
    }
    ShowText(1013, info.note);
}

// ---- Rules of enabling
// ----------------------------------------------------------------------------

void GameInfoDialog::ApplyEnableRule()
{
    for (int id : kDocumentButtons) {
        if (Window* button = Item(id)) {
            button->Enable(document != nullptr);
        }
    }
    for (int id : kCodedNameFields) {
        if (Window* field = Item(id)) {
            EnableUnlessAmpersand(*field);
        }
    }
}

// The margin can be entered only for a counted result. Disabling the field leaves its text in
// place, and ReadResult still reads it.
void GameInfoDialog::ApplyMarginRule()
{
    if (Window* margin = Item(kMargin)) {
        margin->Enable(manner_.GetChecked() == GameResult::kCounted);
    }
}

// ---- Reading back -------------------------------------------------------------------------------

int GameInfoDialog::ReadNumber(int id, int stored) const
{
    return shown_.Edited(*this, id) ? StrUtil::ToInt(GetItemText(id)) : stored;
}

// Unlike ReadNumber this goes through a real, so a typed "2.7" gives 2 and a number too large for
// int is held at the limit by WholePart.
int GameInfoDialog::ReadWhole(int id, int stored) const
{
    return shown_.Edited(*this, id) ? WholePart(StrUtil::ToDouble(GetItemText(id))) : stored;
}

std::string GameInfoDialog::ReadText(int id, const std::string& stored) const
{
    return shown_.Edited(*this, id) ? GetItemText(id) : stored;
}

// Code and name come from one text and are replaced together. Rank and affiliation of the same
// person have their own fields and are left alone here.
void GameInfoDialog::ReadPerson(int id, PlayerInfo& person) const
{
    if (shown_.Edited(*this, id)) {
        const std::string text = GetItemText(id);
        person.code = CodedName::CodePart(text);
        person.name = CodedName::NamePart(text);
    }
}

// Only texts are compared: a komi of 3.75 shown as "3.8" stays 3.75 even when the user types "3.8"
// again, while "3.7" replaces it.
double GameInfoDialog::ReadReal(int id, double stored) const
{
    return shown_.Edited(*this, id) ? StrUtil::ToDouble(GetItemText(id)) : stored;
}

int GameInfoDialog::ReadMinutes(int hoursId, int minutesId, int stored) const
{
    // The two fields form one value, so an edit in either one makes both be read again.
    if (!shown_.AnyEdited(*this, {hoursId, minutesId})) {
        return stored;
    }
    // Hours may be typed with a fraction: "1.5" and "10" give 90 + 10 = 100 minutes. The product
    // is cut to a whole number before the minutes are added, and both steps stay within the range
    // of int.
    const int hours = WholePart(StrUtil::ToDouble(GetItemText(hoursId)) * 60.0);
    return SaturatedSum(hours, StrUtil::ToInt(GetItemText(minutesId)));
}

void GameInfoDialog::ReadDates()
{
    GameDates& dates = info.dates;
    // The last day is kept only when the dialog leaves one.
    GameDate last = *dates.last;
    for (const auto& [fields, day] : {std::pair{kFirstDay, &dates.first}, {kLastDay, &last}}) {
        day->date.year = ReadNumber(fields.year, day->date.year);
        day->date.month = ReadNumber(fields.month, day->date.month);
        day->date.day = ReadNumber(fields.day, day->date.day);
        Time start = day->times->start;
        Time end = day->times->end;
        start.hour = ReadNumber(fields.startHour, start.hour);
        start.minute = ReadNumber(fields.startMinute, start.minute);
        end.hour = ReadNumber(fields.endHour, end.hour);
        end.minute = ReadNumber(fields.endMinute, end.minute);
        // The times are read into copies and handed over as a pair, so an optional part is not
        // written field by field.
        day->SetTimes(start, end);
        day->comment = ReadText(fields.comment, day->comment);
    }
    // An empty result removes the part instead of storing an empty day, so clearing the last day's
    // fields drops it from the record.
    if (last.IsEmpty()) {
        dates.last.Reset();
    } else {
        dates.last.Set(last);
    }
    dates.inputDate.year = ReadNumber(kInputYear, dates.inputDate.year);
    dates.inputDate.month = ReadNumber(kInputMonth, dates.inputDate.month);
    dates.inputDate.day = ReadNumber(kInputDay, dates.inputDate.day);
    dates.remarks = ReadText(1018, dates.remarks);
}

void GameInfoDialog::ReadNames()
{
    info.title = ReadText(kTitle, info.title);
    if (shown_.Edited(*this, kEvent)) {
        const std::string text = GetItemText(kEvent);
        info.event.code = CodedName::CodePart(text);
        info.event.name = CodedName::NamePart(text);
    }
    info.event.subtitle = ReadText(kSubtitle, info.event.subtitle);
    ReadPerson(kBlack, info.black);
    info.black.rank = ReadText(kBlackRank, info.black.rank);
    info.black.affiliation = ReadText(kBlackAffiliation, info.black.affiliation);
    ReadPerson(kWhite, info.white);
    info.white.rank = ReadText(kWhiteRank, info.white.rank);
    info.white.affiliation = ReadText(kWhiteAffiliation, info.white.affiliation);
}

void GameInfoDialog::ReadTimes()
{
    // The time settings and the staff are parts most records lack: made only when typed.
    TimeSettings t = *info.time;
    t.mainTime = ReadMinutes(kMainHours, kMainMinutes, t.mainTime);
    t.periods = ReadWhole(208, t.periods);
    t.periodLength = ReadWhole(209, t.periodLength);
    t.byoYomi = ReadWhole(211, t.byoYomi);
    t.remark = ReadText(219, t.remark);
    t.blackUsed = ReadMinutes(213, 214, t.blackUsed);
    t.blackPeriodsUsed = ReadWhole(215, t.blackPeriodsUsed);
    t.blackRemark = ReadText(1147, t.blackRemark);
    t.whiteUsed = ReadMinutes(216, 217, t.whiteUsed);
    t.whitePeriodsUsed = ReadWhole(218, t.whitePeriodsUsed);
    t.whiteRemark = ReadText(1148, t.whiteRemark);
    t.overallRemark = ReadText(220, t.overallRemark);
    // Setting the part only on a difference keeps it absent when nothing was typed, since the copy
    // then still equals the default it was made from.
    if (!(t == *info.time)) {
        info.time.Set(t);
    }
}

void GameInfoDialog::ReadRules()
{
    RulesInfo& rules = info.rules;
    // SetSquare would turn a 9 x 13 board into a square one, so it runs only on an edited text.
    // The setup stones need no reading here because HandicapDialog works directly on `info.rules`.
    if (shown_.Edited(*this, kBoardSize)) {
        rules.boardSize.SetSquare(StrUtil::ToInt(GetItemText(kBoardSize)));
    }
    rules.komi = ReadReal(kKomi, rules.komi);
    rules.firstPlayer = IsDlgButtonChecked(kFirstBlack)   ? 1
                        : IsDlgButtonChecked(kFirstWhite) ? 2
                                                          : 0;
    rules.note = ReadText(223, rules.note);
}

void GameInfoDialog::ReadResult()
{
    GameResult& r = info.result;
    r.moves = ReadNumber(kMoves, r.moves);
    r.winner = winner_.GetChecked();
    r.manner = manner_.GetChecked();
    r.margin = ReadReal(kMargin, r.margin);
    r.remarks = ReadText(1027, r.remarks);
    // The general note is shown by ShowStaff but read here; it belongs to `info` itself and not to
    // the result or the staff.
    info.note = ReadText(1013, info.note);
}

void GameInfoDialog::ReadStaff()
{
    StaffInfo staff = *info.staff;
    for (const StaffField& s : kStaff) {
        ReadPerson(s.id, staff.*s.member);
    }
    // As with the time settings, an unchanged staff is not stored, so a record without one stays
    // without.
    if (!(staff == *info.staff)) {
        info.staff.Set(staff);
    }
}

// Only board size, setup stones and first player count. A change of komi or of the rules note is
// saved by OnOK but does not set `rulesChanged`.
bool GameInfoDialog::RulesDiffer(const RulesInfo& before, const RulesInfo& after) const
{
    return before.boardSize.x != after.boardSize.x || before.boardSize.y != after.boardSize.y ||
           before.setup.black.Text() != after.setup.black.Text() ||
           before.setup.white.Text() != after.setup.white.Text() ||
           before.firstPlayer != after.firstPlayer;
}

void GameInfoDialog::OnOK()
{
    ReadDates();
    ReadNames();
    ReadTimes();
    ReadRules();
    ReadResult();
    ReadStaff();
    // Must run before the source is overwritten; afterwards both sides would be equal and no
    // change would ever be found.
    rulesChanged = RulesDiffer(source->rules, info.rules) ? 1 : 0;
    *source = info;
    changed = 1;
    EndDialog(DialogResult::Ok);
}

// ---- Messages -----------------------------------------------------------------------------------

bool GameInfoDialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode == Notify::Clicked) {
        if (id >= kFirstManner && id <= kLastManner) {
            ApplyMarginRule();
            return true;
        }
        // Each handler returns false for an id it does not know, so an unclaimed click falls
        // through to the base class, as do notifications other than clicks.
        if (OnFillButton(id) || OnPickerButton(id)) {
            return true;
        }
    }
    return PlainLookDialog::OnCommand(id, notifyCode);
}

bool GameInfoDialog::OnHelp()
{
    // `environment` is dereferenced without a test, so the caller must set it before help can be
    // asked for.
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}
