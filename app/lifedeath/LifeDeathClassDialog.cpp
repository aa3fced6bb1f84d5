/*
 * Edits the classification of one record at a time. LoadRecord puts the record at `position` into
 * the model and its classification into the controls. From then on the edits live only in the
 * controls, until StoreClassification writes them back on a step to another row or at OK. ShowInfo
 * follows most changes: it rereads the controls for the info pane, redraws the boards and enables
 * the buttons that depend on the state.
 */
#include "app/lifedeath/LifeDeathClassDialog.h"

#include "app/lifedeath/LifeDeathJudge.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "formats/collection/DataListModel.h"
#include "ui/controls/EditBox.h"

namespace {

// The check boxes of place, line and shape, and the flags they show.
struct FlagBox {
    int id;
    // A pointer to member, so that one loop can read or write the flag in whichever Classification
    // it is given.
    bool Classification::*flag;
};

const FlagBox kFlagBoxes[] = {
    {LifeDeathClassDialog::kCornerId, &Classification::corner},
    {LifeDeathClassDialog::kSideId, &Classification::side},
    {LifeDeathClassDialog::kCentreId, &Classification::centre},
    {LifeDeathClassDialog::kLine2Id, &Classification::line2},
    {LifeDeathClassDialog::kLine2Id + 1, &Classification::line3},
    {LifeDeathClassDialog::kLine2Id + 2, &Classification::line4},
    {LifeDeathClassDialog::kLine2Id + 3, &Classification::line5},
    {LifeDeathClassDialog::kBasicId, &Classification::basic},
    {LifeDeathClassDialog::kGeneralId, &Classification::general},
    {LifeDeathClassDialog::kSpecialId, &Classification::special},
    {LifeDeathClassDialog::kOtherTesujiId, &Classification::otherTesuji},
    {LifeDeathClassDialog::kHaneDescentId, &Classification::haneDescent},
    {LifeDeathClassDialog::kLibertiesId, &Classification::liberties},
    {LifeDeathClassDialog::kVariationId, &Classification::variation},
};

// Index i belongs to the edit box kLength2Id + i: length4 has index 2 and so box 1222.
constexpr int Classification::*kLengths[] = {&Classification::length2, &Classification::length3,
                                             &Classification::length4, &Classification::length5};

// Where the result buttons stand, in pixels.
constexpr int kBlackResultX = 595;
constexpr int kWhiteResultX = 785;
constexpr int kResultTop = 210;
constexpr int kResultStep = 16;
constexpr int kResultWidth = 170;
constexpr int kResultHeight = 16;

constexpr Rgb kInfoBackground = MakeRgb(220, 240, 220);

// Reads digits up to the first other character: "12a" gives 12, and an empty or non-numeric text
// gives 0.
int LeadingNumber(const std::string& text)
{
    return std::atoi(text.c_str());
}

}  // namespace

LifeDeathClassDialog::LifeDeathClassDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

int LifeDeathClassDialog::RowCount() const
{
    return context.listModel != nullptr ? context.listModel->view.Count() : 0;
}

bool LifeDeathClassDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    // A start entry outside the list, such as the default 0, falls back to row 1; so does every
    // entry when the list is empty.
    position = startEntry >= 1 && startEntry <= RowCount() ? startEntry : 1;
    SetUpBoards();
    info.BindToItem(*this, kInfoId);
    info.EnsureOffscreen();
    info.background.value = kInfoBackground;
    // The buttons have to exist before LoadRecord, which checks them by value, and the labels
    // loaded with them are needed by ShowInfo.
    CreateResultButtons();
    remembered.Clear();
    LoadRecord();
    ShowInfo();
    changed = 1;
    return true;
}

void LifeDeathClassDialog::SetUpBoards()
{
    boardView.BindToItem(*this, kBoardId);
    passView.BindToItem(*this, kPassId);
    boards.Clear();
    boards.view = &boardView;
    boards.pass = &passView;
    if (context.boardSettings != nullptr) {
        // A copy, so that switching the candidates on below does not change the opener's settings.
        ownBoardSettings = *context.boardSettings;
    }
    ownBoardSettings.showCandidates = 1;
    ownBoardSettings.candidateLabelStyle = 1;
    boards.SetStoneBitmaps(environment->stones);
    boards.RefreshAll();
    boards.SetBackground(&background.picture);
    boards.SetSettings(&ownBoardSettings);
    // Bound once: LoadRecord refills this same model object, so stepping to another record needs
    // no new binding.
    boards.BindModel(&model.position);
}

void LifeDeathClassDialog::CreateResultButtons()
{
    resultLabels_.FillPositionEvaluations(kResultDataKind);
    resultFont.Create(14, 6, 0, false, false, "");
    const int n = resultLabels_.Count();
    // Each column is made whole before the next: a radio group runs from its first button to
    // the next button that starts a group, so interleaved columns would mix their checks.
    for (RadioGroup* group : {&blackResults, &whiteResults}) {
        const bool black = group == &blackResults;
        for (int i = 1; i <= n; ++i) {
            const EvalItem& item = resultLabels_.At(i);
            // Labels count from 1, so the first button stands one step below the top, at 210 + 16
            // = 226, and the third at 258.
            const int y = kResultTop + kResultStep * i;
            group->AddButton(this, (black ? kBlackResultBase : kWhiteResultBase) + i,
                             black ? kBlackResultX : kWhiteResultX, y, kResultWidth, kResultHeight,
                             item.code, item.LabelText());
        }
    }
    blackResults.SetFont(resultFont);
    whiteResults.SetFont(resultFont);
    FrameGroup(kBlackGroupId, kBlackResultX, n);
    FrameGroup(kWhiteGroupId, kWhiteResultX, n);
}

// The group box is put around its buttons, whatever the dialog font makes of its units.
void LifeDeathClassDialog::FrameGroup(int groupId, int x, int count)
{
    if (Window* group = Item(groupId)) {
        // With 5 labels the last button ends at 210 + 80 + 16 = 306 and the bottom is 312, which
        // leaves a margin of 6 pixels. The box itself starts 4 pixels above kResultTop, hence the
        // + 4 in its height.
        const int bottom = kResultTop + kResultStep * (count + 1) + 6;
        group->MoveWindow(x - 6, kResultTop - 4, kResultWidth + 12, bottom - kResultTop + 4);
    }
}

void LifeDeathClassDialog::LoadRecord()
{
    // Null without a list model or when the row has no record; the steps below and the other
    // methods allow for that.
    record = context.listModel != nullptr ? context.listModel->RecordAt(position) : nullptr;
    model.Clear();
    if (context.playSettings != nullptr) {
        model.options = context.playSettings->ViewOptions();
    }
    model.sound = environment->sounds;
    // A row whose record is gone shows an empty board and keeps nothing.
    model.workingRecord = GameRecord();
    model.BindRecord(record);
    model.ResetFromRecord();
    boards.SetDataKind(record != nullptr ? record->DataKind() : kResultDataKind);
    ShowClassification(record != nullptr ? *record->classification : Classification());
}

void LifeDeathClassDialog::ShowPlaceAndShape(const Classification& c)
{
    for (const FlagBox& box : kFlagBoxes) {
        CheckDlgButton(box.id, c.*box.flag ? 1 : 0);
    }
    for (int i = 0; i < 4; ++i) {
        // Length 0 is shown as an empty box, which LeadingNumber reads back as 0, so showing and
        // reading agree.
        const int length = c.*kLengths[i];
        SetItemText(kLength2Id + i, length != 0 ? std::to_string(length) : std::string());
    }
}

void LifeDeathClassDialog::ShowClassification(const Classification& c)
{
    ShowPlaceAndShape(c);
    // Both columns are cleared first, so no check of the record shown before is left beside the
    // new one.
    blackResults.ClearChecks();
    whiteResults.ClearChecks();
    blackResults.SelectValue(c.blackResult, 0);
    whiteResults.SelectValue(c.whiteResult, 0);
}

void LifeDeathClassDialog::ReadPlaceAndShape(Classification& c) const
{
    for (const FlagBox& box : kFlagBoxes) {
        c.*box.flag = IsDlgButtonChecked(box.id) != 0;
    }
    for (int i = 0; i < 4; ++i) {
        c.*kLengths[i] = LeadingNumber(GetItemText(kLength2Id + i));
    }
}

void LifeDeathClassDialog::ReadControls(Classification& c) const
{
    ReadPlaceAndShape(c);
    c.blackResult = blackResults.GetSelectedValue();
    c.whiteResult = whiteResults.GetSelectedValue();
}

void LifeDeathClassDialog::StoreClassification()
{
    if (record == nullptr) {
        return;
    }
    // Starts from the stored classification, because the controls cover only part of it; a blank
    // start would lose its texts.
    Classification c = *record->classification;
    ReadControls(c);
    // A classification equal to a blank one is reset instead of set. One that still has a text
    // differs from blank and is kept, even with every box cleared.
    if (c == Classification()) {
        record->classification.Reset();
    } else {
        record->classification.Set(c);
    }
}

void LifeDeathClassDialog::ShowInfo()
{
    const Classification shown = [this] {
        Classification c;
        ReadControls(c);
        return c;
    }();
    info.mode = InfoPane::kPositionMode;
    // The pane keeps this function for its drawing. The classification is captured by value, so
    // the result lines show the controls as they were at the last ShowInfo; a change of the result
    // buttons needs another call to appear.
    info.ownLines = [this, shown](LinePrinter& printer) {
        printer.style.font.SetLook(7, 16, false, Color{MakeRgb(0, 0, 0)});
        printer.lineHeight = 20;
        const int number = record != nullptr ? record->position : 0;
        printer.WriteLine("DataNo=" + std::to_string(number));
        const std::string problem =
            record != nullptr ? record->problem->KindText() + record->problem->LevelText() : "";
        printer.WriteLine("題意=" + problem);
        printer.WriteLine("黒先 結果=" + resultLabels_.ItemByCode(shown.blackResult).label);
        printer.WriteLine("白先 結果=" + resultLabels_.ItemByCode(shown.whiteResult).label);
    };
    info.Redraw();
    info.InvalidateAll();
    boards.RedrawAll();
    if (Window* recall = Item(kRecallId)) {
        // Remembering a place therefore has to go through ShowInfo to make the recall button
        // available.
        recall->Enable(remembered.HasPlace());
    }
    if (Window* previous = Item(kPreviousId)) {
        // Step adds its delta without a check, so these two buttons are what keeps `position`
        // within the list: with 5 rows, previous is off at row 1 and next at row 5.
        previous->Enable(position > 1);
    }
    if (Window* next = Item(kNextId)) {
        next->Enable(position < RowCount());
    }
}

void LifeDeathClassDialog::PlaceClicked(int id)
{
    // The three places exclude one another unless kMultipleId is ticked: ticking the corner clears
    // side and centre. Unticking a box leaves the others alone.
    if (IsDlgButtonChecked(kMultipleId) || !IsDlgButtonChecked(id)) {
        return;
    }
    for (int other : {kCornerId, kSideId, kCentreId}) {
        if (other != id) {
            CheckDlgButton(other, 0);
        }
    }
}

void LifeDeathClassDialog::Step(int delta)
{
    // Must come before LoadRecord, which replaces `record` and refills the controls; afterwards
    // the edits of the record being left would be gone.
    StoreClassification();
    if (record != nullptr) {
        record->modified = true;
    }
    position += delta;
    LoadRecord();
    ShowInfo();
}

void LifeDeathClassDialog::AutoJudge()
{
    // Starts from the controls, so whatever the judge does not set keeps the user's choice. The
    // outcome goes back to the controls only; the record gets it at the next store.
    Classification c;
    ReadControls(c);
    // Stands in when the row has no record, as the judge takes a reference.
    const GameRecord empty;
    LifeDeathJudge::Judge(model.position.points, record != nullptr ? *record : empty, c);
    ShowPlaceAndShape(c);
    blackResults.ClearChecks();
    whiteResults.ClearChecks();
    blackResults.SelectValue(c.blackResult, 0);
    whiteResults.SelectValue(c.whiteResult, 0);
    ShowInfo();
}

bool LifeDeathClassDialog::OnCommand(int id, int notifyCode)
{
    // Only clicks are handled here; other notifications, such as those of the length boxes while
    // typing, go to the base class.
    if (notifyCode != Notify::Clicked) {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    if (id == kCornerId || id == kSideId || id == kCentreId) {
        PlaceClicked(id);
    } else if (id >= kClear2Id && id < kClear2Id + 4) {
        // The clear buttons run parallel to the line boxes and the lengths: 1236 is offset 2, so
        // it unticks 1214 and empties 1222.
        CheckDlgButton(kLine2Id + id - kClear2Id, 0);
        SetItemText(kLength2Id + id - kClear2Id, "");
    } else if (id == kRememberId) {
        // Cleared first, since only place and shape are read; the results are not remembered.
        remembered.Clear();
        ReadPlaceAndShape(remembered);
        ShowInfo();
    } else if (id == kRecallId) {
        // The checked results stay as they are, and the info pane shows nothing else from the
        // controls, so it needs no redraw.
        ShowPlaceAndShape(remembered);
    } else if (id == kResetId) {
        ShowClassification(Classification());
        ShowInfo();
    } else if (id == kPreviousId) {
        Step(-1);
    } else if (id == kNextId) {
        Step(1);
    } else if (id == kJudgeId) {
        AutoJudge();
    } else if (blackResults.IndexOf(Item(id)) > 0 || whiteResults.IndexOf(Item(id)) > 0) {
        // A click on a result button: the check is already in the controls, and only the result
        // lines of the pane have to catch up.
        ShowInfo();
    } else {
        return BaseDialog::OnCommand(id, notifyCode);
    }
    return true;
}

intptr_t LifeDeathClassDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Mouse events of the board and pass controls arrive with the control's id as the message
    // number and the kind of event in wParam.
    const bool left = wParam == ControlEvent::kLeftDown;
    const bool right = wParam == ControlEvent::kRightDown;
    if (message == kBoardId && (left || right)) {
        const Point p = boardView.PointFromMouse();
        BoardClicked(Move::At(p.x, p.y), right);
    } else if (message == kPassId && (left || right)) {
        BoardClicked(Move{Move::kPass, 0, 0}, right);
    }
    // The base class gets the message in every case, also after a click was handled above.
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void LifeDeathClassDialog::BoardClicked(const Move& move, bool right)
{
    // A right click takes back one move, on the board or on the pass control alike, and does
    // nothing at the start. A left click plays the pass or the point; a click off the board plays
    // nothing.
    if (right) {
        if (model.Cursor() > 0) {
            model.BackOne();
        }
    } else if (move.kind == Move::kPass || move.IsBoardPoint()) {
        model.PlayMove(move, true, false);
    }
    ShowInfo();
}

void LifeDeathClassDialog::OnOK()
{
    // Read while the dialog is still open, because the edits exist only in its controls.
    StoreClassification();
    changed = 1;
    BaseDialog::OnOK();
}
