#pragma once

#include <cstdint>
#include <string>

#include "app/shell/AppConfig.h"
#include "app/shell/ColumnTable.h"
#include "app/shell/DialogContext.h"
#include "app/shell/GameSettingsList.h"
#include "app/shell/InternalClipboard.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/RecentDataList.h"
#include "app/shell/SettingsStore.h"
#include "database/CommandStates.h"
#include "database/ListGrid.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/DataListModel.h"
#include "formats/collection/SymbolSet.h"
#include "foundation/ProgressBoard.h"
#include "foundation/containers/Range.h"
#include "foundation/text/StringArray.h"
#include "platform/windows/Menu.h"
#include "platform/windows/ToolTip.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/canvas/BitmapButton.h"
#include "ui/canvas/ClockWnd.h"
#include "ui/canvas/PictureWnd.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/NotifyButton.h"
#include "ui/controls/ScrollBarCtl.h"

class FileBatch;

// The main window of the program: the open collection as a paged, sortable list with its
// record, file and window commands. It owns the collection, its list model, every settings
// record of the program but the configuration and the environment, the stock phrases, the
// symbol sets, the internal clipboard and the per-file view states; it lives until the user
// ends the program.
//
// While a long operation (a load, a save, an import or export, a transfer, the candidate
// check) works on the collection it holds a `BusyGuard` on `document`; meanwhile commands,
// keys, the list's events, a pending open and the exit do nothing.
class DatabaseDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 219;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 200;
    static constexpr int kCaptionHoldLimit = 5;
    static constexpr const char* kOpenPicture = "OpenButton208.bmp";
    static constexpr const char* kOpenPressedPicture = "OpenButton209.bmp";
    static constexpr const char* kNotReadable = "このファイルは読めません";

    // What a launched window reports when it returns.
    struct LaunchResult {
        bool changed = false;  // the window's own changed flag
        int row = 0;           // a row it ends on, or another number it hands back
    };

    PictureWnd guiPictureWnd;
    BitmapButton openButton;
    ScrollBarCtl scrollBar;
    ComboBoxCtl addKindBox;
    NotifyButton showAllButton;
    CheckBox quickViewCheck;
    ComboBoxCtl doubleClickBox;
    ListGrid grid;
    EditBox commandBox;
    ClockWnd clock;
    // 1 while a click of the round open button waits for the next timer tick.
    int pendingOpen = 0;
    // Set by the start dialog; a window run without one uses its own start-up values.
    AppConfig* appConfig = nullptr;
    // The start dialog, minimised while this window runs (not owned; may be null).
    Window* starter = nullptr;
    ColumnTable columns;
    PlaySettings playSettings;
    BoardDisplaySettings boardSettings;
    PrintSettings printSettings;
    GameSettingsList gameSettingsList;
    ProgressBoard progress;
    ToolTip toolTip;
    CollectionDocument document;
    DataListModel listModel;
    SettingsStore settings;
    Menu menu;
    CodeTable phrases;
    SymbolSet symbols;
    InternalClipboard clipboard;
    RecentDataList recentData;
    uint8_t modified = 0;
    // While 1 the timer copies the progress board into the command box.
    uint8_t progressShown = 0;
    // The record number the sticky-note list returns to; 0 otherwise.
    int returnRow = 0;
    // The view rows marked by a cut; (0, 0) when none.
    Range cutRange;
    // Set by every timer tick; a header click sorts only while it is set.
    uint8_t sortAllowed = 0;
    // The page caption is written only when this count of its calls reaches 5.
    int captionHold = 0;

    explicit DatabaseDialog(Window* parent = nullptr);

    // ---- the window (DatabaseDialog.cpp)
    // Whether the collection or its sticky notes have changes not saved (a window may add a
    // note without changing the collection).
    bool HasUnsavedChanges() const;
    // Asks "データを保存しますか？" when there are unsaved changes; Yes saves. False when the
    // save it asked for failed: the caller then stops.
    bool AskSave();
    // Copies each file of "def/" that the data folder lacks, making that folder first; one
    // message names what could not be made, and why.
    void CopyDefaultFiles();
    // Esc and the Ctrl keys of copy, paste and cut; true when the key was taken.
    bool HandleShortcutKey(const KeyMessage& key);
    // The window's settings, notes, phrases and symbols written as at the end of the program;
    // false (after one message naming the files) when any was not written.
    bool SaveOnExit();
    bool IsBusy() const;
    // The title of the window, as the caption of its message boxes.
    const std::string& Title() const;
    int Ask(const std::string& text, unsigned flags);
    void Tell(const std::string& text);

    // ---- view states and the dialog context (DatabaseViewState.cpp)
    void FillDialogContext(DialogContext& context);
    void SaveColumnWidths();
    void StoreViewState();
    void RestoreViewState();

    // ---- the list (DatabaseList.cpp)
    void RefreshList(bool withCaption);
    void FillPage();
    void FillStickyNoteList();
    std::string CellText(const GameRecord& record, int fieldId, bool sortKey) const;
    void SortByColumn(int fieldId, bool toggle, bool toFirstRow);
    void ReapplyView();
    void ClearCutRange();
    void GoToPage();
    void ShowPageCaption();
    // Ends the hold on the page caption, so that the next refresh writes it: a result the
    // command box shows belongs to the collection it was found in.
    void ShowCaptionAtOnce() { captionHold = kCaptionHoldLimit; }
    void DrawQuickView(bool redrawGridFirst);
    void OnGridNotify(int event, int value);
    void RunDoubleClickAction();
    void OnPageButton(int id);
    void OnHeaderClick(int column);
    void SelectClickedRow(int gridRow, bool shift);
    void PageByKey(int direction, bool shift);
    bool IsStickyNoteList() const;
    bool IsSubset() const;
    // "default 3/120  全5Page R=4": the file's title, the cursor, the rows, the pages and,
    // with more than one row selected, their number.
    static std::string PageCaption(const std::string& title, const ListPager& pager);

    // ---- record commands (DatabaseRecordCommands.cpp)
    void InsertNewEntry(int position);
    void DeleteSelectedRows();
    void OnInsertEntry();
    void OnAppendEntry();
    void OnDeleteEntry();
    void OnMoveEntryUp();
    void OnMoveEntryDown();
    void OnCopy();
    void OnPaste();
    void OnCut();
    void OnInsertCut();
    void OnUndelete();
    void OnReassignACode();
    void OnAttachDisplaySettings();
    void OnCheckCandidates();
    void OnDeveloperSpecial();
    void OnDeleteDataInfo();
    void OnConvertOldClassicInfo();
    // Remarks of an old classical record that only say "5目" or "123手完" become the margin
    // (counted) or the move count; true when the result changed.
    static bool ConvertOldRemarks(GameResult& result);
    void OnStickyNoteList();
    void OnDeleteStickyNote();
    void OnShowAll();
    void OnOpenButton();

    // ---- command box, launchers, states (DatabaseCommandBox.cpp, DatabaseLaunchers.cpp,
    // DatabaseCommandStates.cpp)
    void OnCommandBox();
    // Runs a hidden command of the command box; false when the text is none.
    bool RunHiddenCommand(const std::string& text);
    void ShowGuiPicture();
    void UpdateCommandStates();
    void OnEditDatabaseInfo();
    void OnEditDataInfo();
    void OnEditGameInfo();
    void OnEditLifeDeathClass();
    void OnBulkEdit();
    void OnListEdit();
    void OnEditCodeTable(bool eventTable);
    void OnStickNote();
    void OnDisplaySettings();
    void OnLifeDeathMenu();
    void OnPlayerResults();
    void OnOverallInfo();
    void OnAbout();
    void OnHelpCommand();
    void OnSearch();
    void OnReplay();
    void OnRecordGame();
    void OnGeneralGame();
    void OnRecordEdit();
    // The sticky note of the cursor row while the sticky-note list is shown, else null.
    const StickyNote* CurrentStickyNote() const;
    // Folder "game" beside the collection + its title + "_gkifu.kg5".
    std::string RankingPath() const;

    // ---- file commands (DatabaseFileCommands.cpp)
    void OnNewCollection();
    void OnOpen();
    // False, with the collection still modified, when anything was not written.
    bool OnSave();
    void OnSaveAs();
    void OnSaveEnciphered();
    void OnSavePlain();
    void OnAddSgf();
    void OnAddIgd();
    void OnAddKd6();
    void OnExportSgf();
    void OnExportIgd();
    void OnTextOutput();
    void OnMoveToCollection();
    void OnCopyToCollection();
    bool TransferSelection(const std::string& title);
    // Loads the collection at `document.path` behind the reading-file dialog. A collection
    // that exists but cannot be read is named in a message (false then); so, in one message,
    // are its notes and code tables that could not be read and will not be saved over.
    bool LoadCollection();
    // Says which records of the opened file were read only in part.
    void TellDamagedRecords();

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    bool OnHelp() override;
    void OnVScroll(int code, int position, Window* bar) override;
    void OnOK() override;
    void OnCancel() override;

    // ---- the windows this one opens (LaunchedWindows.cpp). Each runs its window and reports
    // what the window's own flags say. The launchers around them refuse, hand over and
    // refresh.
    virtual LaunchResult OpenDatabaseInfo(CollectionHeader& header);
    virtual LaunchResult OpenDataInfo(GameRecord& record);
    virtual LaunchResult OpenGameInfo(GameRecord& record, int recordPosition);
    virtual LaunchResult OpenLifeDeathClass(DialogContext& context, int currentRow);
    virtual LaunchResult OpenBulkEdit(const SelectionView& selection);
    virtual LaunchResult OpenListEdit(const SelectionView& selection);
    virtual LaunchResult OpenCodeTable(CodeTable& table, bool eventTable);
    virtual LaunchResult OpenNoteText(GameRecord& record);
    virtual LaunchResult OpenDisplaySettings();
    virtual LaunchResult OpenLifeDeathMenu(DialogContext& context);
    virtual LaunchResult OpenPlayerResults();
    virtual LaunchResult OpenOverallInfo(int startEntry, int& initialMove);
    virtual LaunchResult OpenAbout();
    virtual LaunchResult OpenSearch();
    virtual LaunchResult OpenReplay(DialogContext& context, const std::string& startMoves);
    virtual LaunchResult OpenRecordGame(DialogContext& context, const std::string& rankingPath);
    virtual LaunchResult OpenGameSelect(DialogContext& context);
    virtual LaunchResult OpenRecordEditor(DialogContext& context, const std::string& startMoves);
    virtual LaunchResult OpenStartChoice(const std::string& picturePath);

private:
    void UseOwnEnvironment();
    void InitSettings();
    void InitCollection();
    void InitGridMenu();
    void InitCombos();
    void InitOpenButton();
    void InitButtons();
    void RestoreRectangle();
    void StoreChoices();
    bool EndWindow(int result);
    void ForwardKeyToGrid(const KeyMessage& key);
    bool RunCommand(int id);
    void SetPageColour();
    void SelectPageRows();
    void ConfigureScrollBar();
    // "err.txt" beside the collection, where imports and exports write their error lines.
    std::string ErrorListPath() const;
    void ReportErrorLines(const StringArray& lines);
    void AfterImport(int rowsBefore);
    StringArray ChooseFiles(const std::string& title, const std::string& filter,
                            const std::string& extension);
    // Saves the collection and its sticky notes; false when a file was not written.
    bool SaveCollection();
    bool WriteCollection(const std::string& leftPath, bool& allWritten);
    void SaveOnce(bool enciphered);
    void ExportRecords(bool igd);
    // Says what an export wrote, what it could not write and what its files leave out.
    void TellExport(const FileBatch& batch, const std::string& kind);
    // False when the target could not be written, with the system's error number of the call
    // that failed in `error`.
    bool WriteTransfer(const std::string& target, int& error);
    void RenumberStickyNotes(const IntArray& oldCodes);
    CommandInputs GatherInputs() const;
    void RecordChanged(GameRecord* record);
    void AfterViewer();

    AppConfig ownConfig_;
};
