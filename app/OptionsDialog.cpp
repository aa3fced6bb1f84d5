/*
 * Shows the shared settings records in the controls and stores the controls back on OK.
 * OnInitDialog binds the controls and builds the pages before ShowSettings fills them, then keeps
 * a copy of the environment for OnOK to compare with. A colour picked meanwhile lives in the
 * swatch button alone until OK reads it from there. The opener must set `playSettings`,
 * `boardSettings` and `environment` before the dialog opens, since these are used from the first
 * fill on.
 */
#include "app/OptionsDialog.h"

#include "app/shell/HelpLauncher.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/ProgramFolder.h"
#include "foundation/system/FileDialog.h"
#include "foundation/text/StrUtil.h"
#include "platform/windows/CommonDialogs.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

// Kind 1 is the first entry and kind 2 the second. ShowSettings puts the number in front of the
// colon, giving "1:通常碁盤", and OnOK takes the number back from that text, so the colon must stay at
// the start.
constexpr const char* kBoardKinds[] = {":通常碁盤", ":透明碁盤"};

}  // namespace

OptionsDialog::OptionsDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool OptionsDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    relayoutChildren = 0;
    relayoutDelay = 100;
    boardKind.BindToItem(*this, kBoardKind);
    colourButton.BindToItem(*this, kBoardColour);
    auto* tabs = static_cast<TabControl*>(Item(kTabs));
    tabs->InsertItem(0, "盤面設定");
    tabs->InsertItem(1, "全体設定");
    // Pages are numbered from 1 in the order they are added, and that order must match the tabs
    // inserted above.
    pages.Attach(this, kTabs);
    pages.AddPage(kBoardPage);
    pages.AddPage(kGeneralPage);
    pages.ArrangePages();
    pages.ShowPage(1);
    ShowSettings();
    // OnOK decides from this copy whether the background changed. ResetSettings writes to the
    // shared environment at once, so the live record could not serve as the starting state.
    environmentAtStart = *environment;
    okPressed = 0;
    backgroundChanged = 0;
    return true;
}

void OptionsDialog::ShowSettings()
{
    const BoardDisplaySettings& board = *boardSettings;
    CheckDlgButton(kCoordinates, board.showCoordinates);
    CheckDlgButton(kCandidates, board.showCandidates);
    CheckDlgButton(kMoveNumbers, board.showMoveNumbers);
    CheckDlgButton(kLastMove, board.showLastMove);
    CheckDlgButton(kStoneSound, playSettings->stoneSound);
    CheckDlgButton(kContinuousStep, playSettings->continuousStep);
    // ShowSettings runs again after a reset; without emptying the box first, each kind would be
    // listed twice.
    boardKind.ResetContent();
    for (int kind = 1; kind <= 2; ++kind) {
        boardKind.AddString(StrUtil::FromInt(kind) + kBoardKinds[kind - 1]);
    }
    boardKind.ShowItem(board.boardType);
    ShowSwatch(board.boardColour.value);
    CheckDlgButton(kPictureOn, environment->pictureOn);
    SetItemText(kPictureFile, environment->pictureFile);
}

void OptionsDialog::ShowSwatch(Rgb colour)
{
    // The button's fill is both the swatch on screen and the place where the current colour is
    // kept for ChooseColour and OnOK.
    colourButton.look.fill.color.value = colour;
    colourButton.look.fill.enabled = 1;
    colourButton.look.fill.visible = 1;
    colourButton.Draw();
    colourButton.InvalidateAll();
}

std::string OptionsDialog::BrowseFolder(const std::string& pictureText)
{
    if (StrUtil::IsBlank(pictureText)) {
        return ProgramFolder::Sub("bmp");
    }
    const size_t slash = pictureText.rfind('/');
    // For "pictures/a.bmp" the slash is at 8, so the first 9 characters, "pictures/", are
    // returned. A bare file name has no folder part and gives an empty string.
    return slash == std::string::npos ? std::string() : pictureText.substr(0, slash + 1);
}

void OptionsDialog::BrowsePicture()
{
    const std::string folder = BrowseFolder(GetItemText(kPictureFile));
    const std::string chosen = FileDialog::OpenByExtension(folder, "bmp");
    // A blank result means that no file was picked, and the text already in the field stays.
    if (!StrUtil::IsBlank(chosen)) {
        SetItemText(kPictureFile, chosen);
    }
}

void OptionsDialog::ChooseColour()
{
    Rgb chosen = 0;
    // The current swatch colour is the dialog's starting colour. The swatch changes just when
    // Choose reports success, and the board's record is left alone until OK.
    if (SystemColorDialog::Choose(colourButton.look.fill.color.value, chosen, this)) {
        ShowSwatch(chosen);
    }
}

void OptionsDialog::ResetSettings()
{
    *playSettings = PlaySettings();
    *boardSettings = BoardDisplaySettings();
    // Only the two picture fields of the environment are reset, while the play and board records
    // are replaced whole; the default picture's path is itself read from the environment and has
    // to survive.
    environment->pictureOn = 1;
    environment->pictureFile = environment->defaultPictureFile;
    ShowSettings();
    Invalidate();
}

void OptionsDialog::OnOK()
{
    BoardDisplaySettings& board = *boardSettings;
    board.showCoordinates = IsDlgButtonChecked(kCoordinates) ? 1 : 0;
    board.showCandidates = IsDlgButtonChecked(kCandidates) ? 1 : 0;
    board.showMoveNumbers = IsDlgButtonChecked(kMoveNumbers) ? 1 : 0;
    board.showLastMove = IsDlgButtonChecked(kLastMove) ? 1 : 0;
    playSettings->stoneSound = IsDlgButtonChecked(kStoneSound) ? 1 : 0;
    playSettings->continuousStep = IsDlgButtonChecked(kContinuousStep) ? 1 : 0;
    // The number in front of the chosen item is the stored value: "2:透明碁盤" stores 2.
    board.boardType = StrUtil::ToInt(boardKind.GetText());
    board.boardColour.value = colourButton.look.fill.color.value;
    AppEnvironment& env = *environment;
    // The new picture values wait in locals because the old ones in `env` are still needed for the
    // comparison below.
    const uint8_t pictureOn = IsDlgButtonChecked(kPictureOn) ? 1 : 0;
    const std::string pictureFile = GetItemText(kPictureFile);
    env.pictureFlag = pictureOn != env.pictureOn && pictureFile != env.pictureFile ? 0 : 1;
    env.pictureOn = pictureOn;
    env.pictureFile = pictureFile;
    okPressed = 1;
    // `env` already holds the new values here, so the comparison uses the copy taken at opening. A
    // picture altered by a reset and then confirmed therefore counts as a change too.
    backgroundChanged = env.pictureOn != environmentAtStart.pictureOn ||
                                env.pictureFile != environmentAtStart.pictureFile
                            ? 1
                            : 0;
    EndDialog(DialogResult::Ok);
}

bool OptionsDialog::OnCommand(int id, int notifyCode)
{
    if (id == kTabs && notifyCode == Notify::TabSelChange) {
        // The tab control counts from 0 and the pages from 1: selecting the second tab gives index
        // 1 and shows page 2.
        pages.ShowPage(static_cast<TabControl*>(Item(kTabs))->GetCurSel() + 1);
        Item(kTabs)->Invalidate();
        return true;
    }
    if (notifyCode == Notify::Clicked && id == kBrowse) {
        BrowsePicture();
        return true;
    }
    if (notifyCode == Notify::Clicked && id == kReset) {
        ResetSettings();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

intptr_t OptionsDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The colour button reports its events as a message numbered with its control id, with the
    // kind of event in `wParam`. The press is fully handled here and does not reach the base
    // class.
    if (message == kBoardColour && wParam == ControlEvent::kLeftDown) {
        ChooseColour();
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

bool OptionsDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}
