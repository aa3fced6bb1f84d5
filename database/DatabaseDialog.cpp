#include "database/DatabaseDialog.h"

#include <algorithm>
#include <vector>

#include "app/shell/ProgramFolder.h"
#include "app/shell/ProgramIcon.h"
#include "database/DatabaseIds.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/text/StrUtil.h"
#include "platform/Platform.h"
#include "platform/system/BusyGuard.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/MessageBox.h"
#include "ui/bitmaps/Region.h"

namespace {

using namespace DatabaseIds;

constexpr int kLeastRestoredSide = 200;
constexpr int kRestoreTolerance = 20;
constexpr const char* kShowAllTip = "追加・削除などの編集が可能になります";
constexpr const char* kSaveQuestion = "データを保存しますか？";

// Keys that always go to the list, wherever the focus is.
bool IsListKey(int vk)
{
    return vk == Vk::Prior || vk == Vk::Next || vk == Vk::End || vk == Vk::Home || vk == Vk::Up ||
           vk == Vk::Down;
}

bool IsInside(const Window* window, const Window* ancestor)
{
    for (const Window* w = window; w != nullptr; w = w->Parent()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// The code of the first character of a combo box's text; 0 when it is empty.
int FirstCharCode(const ComboBoxCtl& box)
{
    const std::string text = box.GetText();
    return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

}  // namespace

DatabaseDialog::DatabaseDialog(Window* parent) : BaseDialog(kResourceId, parent)
{
    sortAllowed = 0;
}

bool DatabaseDialog::IsBusy() const
{
    return BusyGuard::IsBusy(&document);
}

const std::string& DatabaseDialog::Title() const
{
    return appConfig != nullptr ? appConfig->title : ownConfig_.title;
}

int DatabaseDialog::Ask(const std::string& text, unsigned flags)
{
    return MessageBox::Show(text, Title(), flags, this);
}

void DatabaseDialog::Tell(const std::string& text)
{
    MessageBox::Show(text, Title(), MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
}

// ---- start-up -------------------------------------------------------------------------------

bool DatabaseDialog::OnInitDialog()
{
    guiPictureWnd.BindToItem(*this, kGuiPicture);
    openButton.BindToItem(*this, kOpenButton);
    scrollBar.BindToItem(*this, kScrollBar);
    scrollBar.created = 1;
    addKindBox.BindToItem(*this, kAddKindBox);
    showAllButton.BindToItem(*this, kShowAllButton);
    quickViewCheck.BindToItem(*this, kQuickViewCheck);
    doubleClickBox.BindToItem(*this, kDoubleClickBox);
    grid.BindToItem(*this, kGrid);
    commandBox.BindToItem(*this, kCommandBox);
    clock.BindToItem(*this, kClock);

    if (environment == &ownEnvironment) {
        UseOwnEnvironment();
    }
    BaseDialog::OnInitDialog();
    RestorePlacement();
    BringToForeground();
    // The start dialog steps aside while this window runs: no task bar or window switcher
    // offers it, and it cannot come over this window.
    if (starter != nullptr) {
        starter->Show(false);
    }
    if (appConfig == nullptr) {
        ownConfig_.SetStartupValues();
        appConfig = &ownConfig_;
    }
    ProgramIcon::Apply(*this, ProgramFolder::Sub("bmp"));
    SetCaption(appConfig->title);
    if (appConfig->databaseMenu != 0 && menu.LoadDefinition(appConfig->databaseMenu)) {
        SetMenu(&menu);
    }
    columns.DefineColumns();
    InitSettings();
    CopyDefaultFiles();
    InitCollection();
    InitGridMenu();
    InitCombos();
    PaintBackground();
    InitOpenButton();
    InitButtons();
    toolTip.Create(*this);
    toolTip.AddTool(showAllButton, kShowAllTip);
    toolTip.Activate(true);

    pendingOpen = 0;
    modified = 0;
    FitToScreen();
    KeepChildrenWhole();
    ShowCaptionAtOnce();
    RefreshList(true);
    progressShown = 0;
    returnRow = 0;
    SetTimer(kTimerId, kTimerInterval);
    clock.Start();

    if (!StrUtil::IsBlank(appConfig->startPicture)) {
        const LaunchResult choice =
            OpenStartChoice(environment->bitmapFolder + appConfig->startPicture);
        if (choice.row == 2) {
            OnGeneralGame();
        }
    }
    // Before the window is shown: it opens at the rectangle of the last run, laid out there,
    // rather than moving and laying itself out again once on the screen.
    RestoreRectangle();
    ShowGuiPicture();
    return true;
}

// A window run on its own environment (not the start dialog's) takes its folders from the
// program folder too.
void DatabaseDialog::UseOwnEnvironment()
{
    const std::string folder = ProgramFolder::Get();
    ownEnvironment.bitmapFolder = folder + "bmp/";
    ownEnvironment.soundFolder = folder + "wav/";
    ownEnvironment.pictureFile = ownEnvironment.bitmapFolder + "AQ020c.bmp";
    ownEnvironment.defaultPictureFile = ownEnvironment.pictureFile;
}

void DatabaseDialog::InitSettings()
{
    const std::string folder = ProgramFolder::Get();
    settings.path = folder + "設定.ini";
    settings.appConfig = appConfig;
    settings.columns = &columns;
    settings.playSettings = &playSettings;
    settings.boardSettings = &boardSettings;
    settings.printSettings = &printSettings;
    settings.environment = environment;
    settings.listModel = &listModel;
    settings.collectionPath = &document.path;
    settings.recentData = &recentData;
    settings.gameSettingsList = &gameSettingsList;
    settings.Load();
}

void DatabaseDialog::InitCollection()
{
    const std::string folder = ProgramFolder::Get();
    document.programFolder = folder;
    if (document.path.empty()) {
        document.path = folder + appConfig->dataFolder + appConfig->defaultCollection;
    }
    document.encipher = appConfig->encipherOnSave != 0;
    LoadCollection();
    listModel.document = &document;
    RestoreViewState();

    phrases.fileName = folder + "coment.txt";
    phrases.Load();
    symbols.fileName = folder + "kigou.txt";
    symbols.Load();
    if (symbols.rows.GetCount() == 0) {
        symbols.SetDefaults();
    }
}

void DatabaseDialog::InitGridMenu()
{
    grid.EnsureChildren();
    grid.options.editable = 0;
    grid.options.selecting = 0;
    grid.options.resizeRows = 0;
    // The window's own scroll bar moves the list; rows of the page that the grid cannot show
    // come into view with the cursor (see RefreshList), not through a second bar beside it.
    grid.options.verticalBarMode = GridOptions::kBarNever;
    grid.options.contextMenu = 1;
    GridMenuOptions& items = grid.options.menu;
    items.Clear();
    items.AddItem(true, kGridCopy, "コピー");
    items.AddItem(true, kGridCut, "切取り");
    items.AddItem(true, kGridPaste, "貼付け");
    items.AddItem(true, kGridInsertCut, "切取った棋譜を挿入");
}

void DatabaseDialog::InitCombos()
{
    const bool editing = appConfig->editingEnabled != 0;
    for (const char* item : {"N:なし", "D:Data情報", "T:対局情報"}) {
        addKindBox.AddString(item);
    }
    addKindBox.SelectByFirstChar(static_cast<char>(appConfig->addInputKind));
    addKindBox.Show(editing);
    if (Window* label = Item(kAddKindLabel)) {
        label->Show(editing);
    }
    doubleClickBox.AddString("N:なし");
    if (editing) {
        doubleClickBox.AddString("E:編集");
    }
    doubleClickBox.AddString("V:棋譜再生");
    doubleClickBox.AddString("G:ゲーム");
    if (editing) {
        doubleClickBox.AddString("D:Data情報");
        doubleClickBox.AddString("T:対局情報");
    }
    doubleClickBox.SelectByFirstChar(static_cast<char>(appConfig->doubleClickAction));
    quickViewCheck.SetCheck(appConfig->quickView != 0);
}

// The round button: its window is shaped by its picture, black being outside.
void DatabaseDialog::InitOpenButton()
{
    const std::string folder = environment->bitmapFolder;
    openButton.normal.LoadImageFile(folder + kOpenPicture);
    openButton.pressedPicture.LoadImageFile(folder + kOpenPressedPicture);
    Region region;
    if (region.FromBitmap(openButton.normal, Color{})) {
        openButton.SetWindowRegion(region.Get());
    }
    std::string text;
    const bool hasOpen = GetMenu() != nullptr && GetMenu()->GetItemText(kOpen, text);
    openButton.Show(hasOpen);
}

void DatabaseDialog::InitButtons()
{
    const bool editing = appConfig->editingEnabled != 0;
    for (int id : {kInsertButton, kAppendButton, kDeleteButton, kUpButton, kDownButton, kEditButton,
                   kDataInfoButton, kGameInfoButton}) {
        if (Window* button = Item(id)) {
            button->Show(editing);
        }
    }
    if (Window* button = Item(kGeneralGameButton)) {
        button->Show(appConfig->generalGameEnabled != 0);
    }
}

// The rectangle of the last run, frame included, unless it is too small or hardly differs from
// where the window stands now. A window left maximised kept the free area of its screen as its
// rectangle, and comes back maximised on that screen.
void DatabaseDialog::RestoreRectangle()
{
    const Rect& saved = environment->mainRect;
    const int width = saved.right - saved.left + 1;
    const int height = saved.bottom - saved.top + 1;
    if (width <= kLeastRestoredSide || height <= kLeastRestoredSide) {
        return;
    }
    const PixelRect area =
        Platform::AvailableScreenArea({saved.left, saved.top, saved.right, saved.bottom});
    const PixelRect now = WindowRect();
    if (saved.left <= area.left && saved.top <= area.top && saved.right >= area.right &&
        saved.bottom >= area.bottom) {
        // Onto that screen first, at the size it has now, which a restore then gives back.
        MoveWindow(area.left + (area.Width() - now.Width()) / 2,
                   area.top + (area.Height() - now.Height()) / 2, now.Width(), now.Height(), false);
        ShowMaximized();
        return;
    }
    auto differs = [](int a, int b) {
        return a - b > kRestoreTolerance || b - a > kRestoreTolerance;
    };
    if (differs(now.left, saved.left) || differs(now.top, saved.top) ||
        differs(now.Width(), width - 1) || differs(now.Height(), height - 1)) {
        MoveWindow(saved.left, saved.top, width - 1, height - 1, true);
    }
}

// What the start could not make is told at once, with why: on a disk that takes no file
// (mounted read-only, full) the list opens empty, and the exit's failure would explain it too
// late.
void DatabaseDialog::CopyDefaultFiles()
{
    const std::string folder = ProgramFolder::Get();
    const std::string data = folder + appConfig->dataFolder;
    std::string dataName = appConfig->dataFolder;
    StrUtil::TrimRightChar(dataName, '/');
    int error = 0;
    if (!FileSystem::CreateFolder(folder, dataName, &error)) {
        // Nothing can be copied into it.
        UnwrittenFiles folderFailed;
        folderFailed.AddFailure(data, error);
        Tell(folderFailed.Text("次のフォルダを作れませんでした。"));
        return;
    }
    StringArray found;
    FileSystem::ListFiles(folder + "def/", "*.*", found);
    std::vector<std::string> names(found.begin(), found.end());
    std::sort(names.begin(), names.end());  // the message names them in a steady order
    UnwrittenFiles failed;
    for (const std::string& name : names) {
        // A default file carries one character in front of the name it gets in the data folder.
        const std::string target = StrUtil::MidCharsFrom(name, 2);
        if (!target.empty() && !FileSystem::Exists(data + target) &&
            !ReplacingFile::CopyFile(folder + "def/" + name, data + target, &error)) {
            failed.AddFailure(data + target, error);
        }
    }
    if (!failed.IsEmpty()) {
        Tell(failed.Text("次のファイルを作れませんでした。"));
    }
}

// ---- messages, keys, timer ----------------------------------------------------------------

void DatabaseDialog::OnTimer(int id)
{
    if (id == kTimerId) {
        sortAllowed = 1;
        if (progressShown) {
            commandBox.SetText(progress.GetText());
        }
        if (pendingOpen == 1) {
            pendingOpen = 0;
            if (!IsBusy()) {
                OnOpenButton();
            }
        }
        pendingOpen = 0;
    }
    BaseDialog::OnTimer(id);
}

intptr_t DatabaseDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    const int code = static_cast<int>(wParam);
    if (message == static_cast<unsigned>(kGrid)) {
        if (IsBusy()) {
            return 0;
        }
        if (code == GridEvent::kCallerItem) {
            RunCommand(static_cast<int>(lParam));
        } else {
            OnGridNotify(code, static_cast<int>(lParam));
        }
        return 0;
    }
    if (message == static_cast<unsigned>(kOpenButton) && code == BitmapButton::kReleased) {
        if (!IsBusy()) {
            pendingOpen = 1;
        }
        return 0;
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

bool DatabaseDialog::PreTranslateKey(const KeyMessage& key)
{
    if (IsBusy()) {
        return true;
    }
    if (key.kind == KeyMessage::Kind::Down && HandleShortcutKey(key)) {
        return true;
    }
    if (IsListKey(key.virtualKey) && !IsInside(key.target, &grid) && key.target != &commandBox) {
        if (key.kind == KeyMessage::Kind::Down) {
            ForwardKeyToGrid(key);
        }
        return true;
    }
    return BaseDialog::PreTranslateKey(key);
}

void DatabaseDialog::ForwardKeyToGrid(const KeyMessage& key)
{
    grid.SetFocus();
    grid.PostKey(key.virtualKey, key.text, key.shift, key.ctrl);
}

bool DatabaseDialog::HandleShortcutKey(const KeyMessage& key)
{
    if (key.virtualKey == Vk::Escape) {
        return true;
    }
    if (!key.ctrl || key.target == &commandBox) {
        return false;
    }
    switch (key.virtualKey) {
        case 'C':
            OnCopy();
            return true;
        case 'V':
            if (clipboard.hasRecord) {
                OnPaste();
            }
            return true;
        case 'X':
            OnCut();
            return true;
        default:
            return false;
    }
}

bool DatabaseDialog::OnHelp()
{
    if (!IsBusy()) {
        OnHelpCommand();
    }
    return true;
}

// ---- the end of the window ------------------------------------------------------------------

void DatabaseDialog::OnOK()
{
    EndWindow(DialogResult::Ok);
}

// The close box: asks the save question before the window goes, as the exit does.
void DatabaseDialog::OnCancel()
{
    EndWindow(DialogResult::Cancel);
}

bool DatabaseDialog::EndWindow(int result)
{
    if (IsBusy() || !AskSave()) {
        return false;
    }
    modified = 0;
    SaveOnExit();
    EndDialog(result);
    return true;
}

bool DatabaseDialog::HasUnsavedChanges() const
{
    return modified != 0 || document.notes.modified;
}

bool DatabaseDialog::AskSave()
{
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (Ask(kSaveQuestion, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) !=
        DialogResult::Yes) {
        return true;
    }
    return OnSave();
}

void DatabaseDialog::StoreChoices()
{
    // A maximised window keeps the free area of the screen it fills, whatever frame the
    // desktop drew round it then.
    const PixelRect r = IsMaximized() ? Platform::AvailableScreenArea(WindowRect()) : WindowRect();
    environment->mainRect = Rect{r.left, r.top, r.right, r.bottom};
    appConfig->addInputKind = FirstCharCode(addKindBox);
    appConfig->doubleClickAction = FirstCharCode(doubleClickBox);
    appConfig->quickView = quickViewCheck.GetCheck() ? 1 : 0;
}

bool DatabaseDialog::SaveOnExit()
{
    StoreChoices();
    SaveColumnWidths();
    StoreViewState();
    UnwrittenFiles failed;
    int error = 0;
    if (!settings.Save(&error)) {
        failed.AddFailure(settings.path, error);
    }
    if (!document.path.empty() && !document.SaveStickyNotes()) {
        failed.AddAll(document.unsavedFiles);
    }
    if (phrases.modified && !phrases.Save(true, &error)) {
        failed.AddFailure(phrases.fileName, error);
    }
    if (!symbols.Save(&error)) {
        failed.AddFailure(symbols.fileName, error);
    }
    if (failed.IsEmpty()) {
        return true;
    }
    Tell(failed.Text("次のファイルに書き込めませんでした。"));
    return false;
}
