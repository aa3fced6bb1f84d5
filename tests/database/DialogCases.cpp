/*
 * Supplies the dialogs that the layout tests open, each with code that brings it up on real data,
 * and the checks made on it once it is open. CheckOpened builds a fresh LayoutWorld, hooks the
 * dialog's resource number and runs the case's opener; the hook then acts, settles the layout,
 * checks and ends the dialog from inside its modal loop. A dialog reached through another one
 * hooks that parent as well. Hooks have to be set before DoModal, which returns only after the
 * dialog has ended. The dialogs point into the world's data, so the world must outlive them.
 */
#include "DialogCases.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProgramFolderCopy.h"
#include "app/AboutDialog.h"
#include "app/OptionsDialog.h"
#include "app/StartChoiceDialog.h"
#include "app/collection/BulkEditDialog.h"
#include "app/collection/CodeTableDialog.h"
#include "app/collection/DatabaseInfoDialog.h"
#include "app/collection/ListDisplaySettingsDialog.h"
#include "app/collection/OverallInfoDialog.h"
#include "app/collection/PlayerResultsDialog.h"
#include "app/collection/ReadingFileDialog.h"
#include "app/collection/TournamentListDialog.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "app/lifedeath/LifeDeathMenuDialog.h"
#include "app/pickers/InputDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/pickers/PopupListDialog.h"
#include "app/pickers/SymbolSelectDialog.h"
#include "app/pickers/YearSelectDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/PositionInfoDialog.h"
#include "database/DatabaseDialog.h"
#include "database/StartDialog.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "editor/tools/NumberInputDialog.h"
#include "editor/tools/PrintProgressDialog.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/files/writing/FolderLock.h"
#include "games/problemgame/GameCandidates.h"
#include "games/problemgame/GameMenuDialog.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/problemgame/GameUserSettingsDialog.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/recordgame/GameModeDialog.h"
#include "games/results/FolderWaitDialog.h"
#include "games/results/GameResultDialog.h"
#include "games/results/GraphDialog.h"
#include "games/results/RankingDialog.h"
#include "helpviewer/CommandLine.h"
#include "helpviewer/HelpDialog.h"
#include "model/info/DataKind.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/TextRoom.h"
#include "resources/kiyoview/HelpDialogDefinition.h"
#include "support/GrowingSupport.h"
#include "support/StoneTestSupport.h"
#include "ui/board/paper/PrintPage.h"
#include "ui/controls/SkinDialog.h"

namespace dialogcases {

namespace {

// Reaches the committed resources by way of the test data folder, so the world does not depend on
// a built program folder.
std::string ResourcePath(const std::string& relative)
{
    return testsupport::TestDataPath("../../resources/" + relative);
}

}  // namespace

// Builds the data in the order it is needed: the folder before the copied collection, the document
// before the list that searches it, the sounds before the environment that points to them.
LayoutWorld::LayoutWorld()
{
    dataFolder = temp.Path() + "/Data/";
    std::filesystem::create_directories(dataFolder);
    // The dialogs work on a copy in the temporary folder, so one that saves cannot change the
    // committed collection.
    std::filesystem::copy_file(ResourcePath("def/_default.ki5"), dataFolder + "default.ki5");
    document.path = dataFolder + "default.ki5";
    document.Open();
    list.document = &document;
    // The search runs over the document's records, so the list is given its document, already
    // opened, beforehand.
    list.ApplySearch();
    config.SetStartupValues();
    symbols.SetDefaults();
    sounds.Load(ResourcePath("wav/"));
    helpPath = temp.Path() + "/help/help.txt";
    environment.bitmapFolder = ResourcePath("bmp/");
    environment.soundFolder = ResourcePath("wav/");
    environment.pictureFile = ResourcePath("bmp/AQ020c.bmp");
    environment.defaultPictureFile = environment.pictureFile;
    // The stones are shared between worlds and not owned by this one, while the sounds and the
    // help path below are its own members. As the environment keeps their addresses, a world must
    // stay where it was built.
    environment.stones = &testsupport::SharedStones();
    environment.sounds = &sounds;
    environment.helpPath = &helpPath;
}

// Bundles pointers to the world's settings and data with the given record. Nothing is copied, so
// two contexts of one world share their state, and both the world and the record must outlive the
// dialog that uses them.
DialogContext LayoutWorld::Context(GameRecord& record)
{
    DialogContext context;
    context.appConfig = &config;
    context.playSettings = &play;
    context.boardSettings = &board;
    context.printSettings = &print;
    context.document = &document;
    context.listModel = &list;
    context.record = &record;
    context.clipboard = &clipboard;
    context.phrases = &phrases;
    context.symbols = &symbols;
    context.gameSettingsList = &gameSettings;
    return context;
}

// Picks the first full-board game with more than 100 moves. The length matters to the openers
// below, which go to moves such as 20, 30 or 40 before they open a dialog.
GameRecord& LayoutWorld::Game()
{
    return Find([](const GameRecord& r) {
        return r.header.dataKind == DataKind::kGameRecord && r.game.rules.boardSize.x == 19 &&
               r.MainLineCount() > 100;
    });
}

// Repeated calls find the same first problem as long as the records stay unchanged, so an opener
// may ask once for the context and again for the position.
GameRecord& LayoutWorld::Problem()
{
    return Find([](const GameRecord& r) { return DataKind::IsProblem(r.header.dataKind); });
}

int LayoutWorld::PositionOf(const GameRecord& record) const
{
    const auto& records = document.records.records;
    for (size_t i = 0; i < records.size(); ++i) {
        // Records are told apart by address, not by content, so the argument must be a reference
        // into this document, as Game and Problem return. A copy would match nothing and give the
        // fallback 1.
        if (&records[i] == &record) {
            // Positions count from 1: the record at index 0 has position 1.
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

GameRecord& LayoutWorld::Find(const std::function<bool(const GameRecord&)>& wanted)
{
    for (GameRecord& record : document.records.records) {
        if (wanted(record)) {
            return record;
        }
    }
    // The failure is recorded without stopping the test, so a reference still has to be returned;
    // the first record serves, which needs a collection that is not empty.
    ADD_FAILURE() << "the default collection lacks a record the test needs";
    return document.records.records.front();
}

namespace {

// button) to open the dialog under test from there.
void FromEditor(LayoutWorld& w, GameRecord& record,
                const std::function<void(RecordEditDialog&)>& act)
{
    RecordEditDialog editor;
    editor.environment = &w.environment;
    editor.context = w.Context(record);
    // The hook runs once the editor is open, inside the DoModal below. It may hold references to
    // the locals here because DoModal returns before they go out of scope.
    TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, [&](Dialog&) {
        act(editor);
        // Lets what the action has posted run while the editor still exists; ending the editor
        // first could drop it, and the dialog under test would not open.
        TestHooks::PumpEvents();
        editor.EndDialog(DialogResult::Cancel);
    });
    editor.DoModal();
}

// Makes an action for FromEditor that goes to a move and then chooses a menu command there. The
// editor is refreshed in between, so the command finds it showing that position; with the default
// of 0 it is the start of the game.
std::function<void(RecordEditDialog&)> Command(int id, int moves = 0)
{
    return [id, moves](RecordEditDialog& e) {
        e.model.GoTo(moves);
        e.Refresh();
        TestHooks::ChooseMenuItem(e, id);
        TestHooks::PumpEvents();
    };
}

// Evaluations with comments at a few positions of the main line, as "評価を入れる" leaves them.
void Annotate(RecordEditDialog& e)
{
    const char* comments[] = {"黒良し。星への肩つきが好点。", "白の打ち過ぎ", "ここは手抜きが正解"};
    for (int i = 0; i < 3; ++i) {
        // The steps give evaluation 1 at move 10, 2 at move 20 and 3 at move 30. The move comes
        // before MakeNode and currentKey, because the key ties the node to the position the model
        // stands on.
        e.model.GoTo(10 * (i + 1));
        VariationNode node = e.model.MakeNode();
        node.key = e.model.currentKey;
        node.positionEvaluation = i + 1;
        node.comment = comments[i];
        e.model.Record().annotations.InsertOrdered(node);
    }
    // The nodes went straight into the record, so the model is refreshed once after the last of
    // them.
    e.model.Refresh();
}

// Works like Command but clicks a control of the editor. The position has to be set first here
// too, since the dialog opens for the move shown.
std::function<void(RecordEditDialog&)> Button(int id, int moves = 0)
{
    return [id, moves](RecordEditDialog& e) {
        e.model.GoTo(moves);
        e.Refresh();
        TestHooks::ClickItem(e, id);
        TestHooks::PumpEvents();
    };
}

// Opens the dialog `parent` (by `open`) and clicks its buttons there, the last of which opens
// the dialog under test.
// A box that does its work and closes itself on its first tick stays open while a test looks at
// it, however slowly the machine runs: its timers tick only as the test drives them.
void HoldOwnClose(Dialog& box)
{
    // Has to be called before DoModal; later, the first tick might already have closed the box.
    TestHooks::HoldTimers(box, true);
}

void ThroughButtons(int parentId, std::vector<int> buttonIds, const std::function<void()>& open)
{
    // The ids are copied into the hook, which runs later, when the parent opens. They are clicked
    // in the order given, so a button that brings up another one must stand before it.
    TestHooks::OnDialogOpen(parentId, [buttonIds](Dialog& d) {
        for (int id : buttonIds) {
            TestHooks::ClickItem(d, id);
            TestHooks::PumpEvents();
        }
        // The dialog under test has been checked and ended by its own hook by now. Closing the
        // parent lets the opener return, and with it the test.
        d.EndDialog(DialogResult::Cancel);
    });
    open();
}

void OpenDataInfo(LayoutWorld& w, GameRecord& record)
{
    DataInfoDialog dialog;
    dialog.environment = &w.environment;
    dialog.document = &w.document;
    dialog.record = &record;
    dialog.DoModal();
}

void OpenGameInfo(LayoutWorld& w)
{
    GameRecord& record = w.Game();
    GameInfoDialog dialog;
    dialog.environment = &w.environment;
    dialog.document = &w.document;
    // The position and the source below must name the same record: one is its row, counted from 1,
    // the other its data in the document itself and not a copy.
    dialog.recordPosition = w.PositionOf(record);
    dialog.source = &record.game;
    dialog.DoModal();
}

void OpenCodeTable(LayoutWorld& w)
{
    CodeTableDialog dialog;
    // The flag has to agree with the table handed over below, which is the document's table of
    // players.
    dialog.isPlayerTable = 1;
    dialog.document = &w.document;
    dialog.table = &w.document.playerTable;
    dialog.DoModal();
}

void OpenFusekiSearch(LayoutWorld& w)
{
    FusekiSearchDialog dialog;
    dialog.environment = &w.environment;
    dialog.document = &w.document;
    // The dialog gets the condition of the list as the world left it after applying its search.
    dialog.listCondition = w.list.search;
    dialog.DoModal();
}

void OpenOverallInfo(LayoutWorld& w)
{
    OverallInfoDialog dialog;
    dialog.environment = &w.environment;
    dialog.document = &w.document;
    // Starts on the long game that the other game dialogs show, not on whatever row comes first.
    dialog.startEntry = w.PositionOf(w.Game());
    dialog.DoModal();
}

// A ranking of three results of the record game, the new one second.
ResultList Results(LayoutWorld& w)
{
    ResultList results;
    for (int i = 1; i <= 3; ++i) {
        ResultRecord r;
        r.dataNumber = w.PositionOf(w.Game());
        r.playedAt.SetNow();
        // The scores fall and the times rise with i: 80.5 in 360, 70.5 in 420 and 60.5 in 480.
        // They are added in falling order of score, so rank 2 is the result with 70.5.
        r.score = 90.5 - 10 * i;
        r.time = 300 + 60 * i;
        r.players = w.Game().game.PlayersText();
        r.comment = "名人への道 その" + std::to_string(i);
        results.Add(r);
    }
    return results;
}

// The ranking as the general game shows it after a ranked game.
void OpenRanking(LayoutWorld& w)
{
    ResultList results = Results(w);
    RankingDialog dialog;
    dialog.environment = &w.environment;
    // The dialog keeps only the address, so the results are a local that lives until DoModal has
    // returned.
    dialog.results = &results;
    dialog.newRank = 2;
    dialog.showDateTime = 1;
    dialog.showDistance = 1;
    dialog.showTime = 1;
    dialog.DoModal();
}

// The ranking as the record game shows it after a ranked game.
void OpenRecordGameRanking(LayoutWorld& w)
{
    ResultList results = Results(w);
    RankingDialog dialog;
    dialog.environment = &w.environment;
    dialog.results = &results;
    dialog.newRank = 2;
    // The choice of columns is what sets this case apart from OpenRanking, which turns on date,
    // distance and time one by one. Both open the same resource.
    dialog.SetDefaultColumns();
    dialog.DoModal();
}

void OpenGameResult(LayoutWorld& w)
{
    GameResultDialog dialog;
    dialog.environment = &w.environment;
    dialog.showRank = 1;
    dialog.rank = 2;
    // The numbers have several digits so that the texts take up room: 87 of 112 right, in 1234
    // seconds, which is 20 minutes and 34 seconds.
    dialog.correctCount = 87;
    dialog.problemCount = 112;
    dialog.totalSeconds = 1234;
    dialog.gameInfo = &w.Game().game;
    dialog.DoModal();
}

void OpenGeneralGame(LayoutWorld& w)
{
    DialogContext context = w.Context(w.Problem());
    const GameCandidates candidates = GameCandidates::Of(&w.document);
    GeneralGameDialog game;
    game.environment = &w.environment;
    game.context = &context;
    // The game points into the candidates and at the context, so both are named locals that
    // outlive it; a temporary would be gone before DoModal.
    game.problemPositions = &candidates.problemPositions;
    // The preset comes first, so the title, file key and problem count set after it are the ones
    // that stand.
    game.ApplySurvivalPreset();
    game.settings.title = "死活の特訓";
    game.settings.fileKey = "Survival";
    game.settings.problemCount = candidates.Problems();
    game.DoModal();
}

void OpenLifeDeathClass(LayoutWorld& w)
{
    LifeDeathClassDialog dialog;
    dialog.environment = &w.environment;
    dialog.context = w.Context(w.Problem());
    // The entry and the context's record must be the same problem, which holds because Problem
    // gives the same record both times.
    dialog.startEntry = w.PositionOf(w.Problem());
    dialog.DoModal();
}

void OpenPositionInfo(LayoutWorld& w)
{
    // The evaluate button is clicked at move 30, so the dialog opens for a position in the middle
    // of the game and not for the empty board.
    FromEditor(w, w.Game(), Button(RecordEditCommandSet::kEvaluateButton, 30));
}

void OpenHelp(LayoutWorld&)
{
    HelpDialog dialog;
    // The definition is handed over because Kiyoview numbers its dialogs on its own: its help has
    // 102, which is the start dialog in Kiyorin.
    dialog.SetDefinition(Kiyoview::HelpDialogDefinition());
    // The help text comes from the built program folder, so this case needs a finished build,
    // unlike the files the world takes from the resources.
    const std::string help = ProgramFolderCopy::BuiltFolder() + "/help/help.txt";
    dialog.commandLine =
        HelpViewerCommandLine::Read(CommandLine({"Kiyoview", help, "Main"}), "/", "/");
    dialog.DoModal();
}

}  // namespace

void OpenRecordGame(LayoutWorld& w)
{
    GameModeDialog dialog;
    dialog.environment = &w.environment;
    dialog.context = w.Context(w.Game());
    dialog.rankingPath = w.dataFolder + "game/default_gkifu.kg5";
    // A new world has only the data folder itself, so the folder of the ranking file is made
    // before the dialog runs.
    std::filesystem::create_directories(w.dataFolder + "game");
    dialog.DoModal();
}

// Clicks a button of the open dialog and lets what it posts run.
std::function<void(Dialog&)> Clicking(int id)
{
    // Serves as the act of a case: it runs on the open dialog before the layout is settled, so
    // controls the click brings up are checked as well.
    return [id](Dialog& d) {
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    };
}

// GoogleTest finds this function through the namespace of its argument and uses it to name the
// parameter in messages; without it a failing case would be shown as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.resourceId << ")";
}

// Lists the cases as a name, a resource number and an opener. An opener has to stay in its call
// until the dialog has ended, because CheckOpened looks at the outcome as soon as it returns.
// Numbers may repeat, as 102 and 150 do, so names and pictures need something more to tell such
// cases apart.
std::vector<DialogCase> Cases()
{
    using W = LayoutWorld;
    using RC = RecordEditCommandSet;
    return {
        // Kiyorin: the start and the database window and what the database window opens.
        {"Start", 102,
         [](W&) {
             // Declared before the dialog and so destroyed after it: the copied program folder is
             // there for as long as the dialog runs.
             ProgramFolderCopy folder(false);
             StartDialog dialog;
             dialog.startupMode = AppConfig::kShowButtons;
             dialog.DoModal();
         }},
        {"Database", 219,
         [](W& w) {
             ProgramFolderCopy folder(false);
             DatabaseDialog window;
             window.environment = &w.environment;
             window.document.path = w.document.path;
             window.DoModal();
         }},
        {"ReadingFile", 148,
         [](W& w) {
             // The box gets a document that has a path but is not open yet, so there is something
             // left to read; the world's own was opened when the world was built.
             CollectionDocument document;
             document.path = w.document.path;
             ReadingFileDialog dialog;
             dialog.document = &document;
             HoldOwnClose(dialog);
             dialog.DoModal();
         }},
        {"About", 173, [](W&) { AboutDialog().DoModal(); }},
        {"StartChoice", 212,
         [](W& w) {
             StartChoiceDialog dialog;
             dialog.environment = &w.environment;
             dialog.picture = w.environment.pictureFile;
             dialog.DoModal();
         }},
        {"DatabaseInfo", 201,
         [](W& w) {
             DatabaseInfoDialog dialog;
             dialog.header = &w.document.header;
             dialog.DoModal();
         }},
        {"DataInfo", 169, [](W& w) { OpenDataInfo(w, w.Problem()); }},
        {"GameInfo", 177, OpenGameInfo},
        {"ListSelect", 170,
         [](W& w) {
             // Two hooks work together here: this one clicks the picker in the data dialog, and
             // the one set by CheckOpened handles the list that opens from it.
             ThroughButtons(DataInfoDialog::kResourceId, {DataInfoDialog::kTitlePicker},
                            [&] { OpenDataInfo(w, w.Game()); });
         }},
        {"YearSelect", 185,
         [](W& w) {
             ThroughButtons(FusekiSearchDialog::kResourceId,
                            {FusekiSearchDialog::kDateId, FusekiSearchDialog::kYearPickId},
                            [&] { OpenFusekiSearch(w); });
         }},
        {"PopupList", 197,
         [](W&) {
             PopupListDialog dialog;
             dialog.position = Point{120, 140};
             for (const char* rank : {"九段", "八段", "七段", "六段", "五段", "名人", "本因坊"}) {
                 dialog.items.Add(rank);
             }
             dialog.currentText = "名人";
             dialog.DoModal();
         }},
        {"Input", 223, [](W&) { InputDialog().GetText("ページ番号"); }},
        {"NoteText", 146,
         [](W& w) {
             NoteTextDialog dialog;
             dialog.notes = &w.document.notes.notes;
             dialog.note.recordKey = w.Game().game.DatePlayersText();
             dialog.DoModal();
         }},
        {"SymbolSelect", 194,
         [](W& w) {
             SymbolSelectDialog picker;
             picker.symbols = &w.symbols;
             picker.gridColour = w.board.boardColour;
             picker.DoModal();
         }},
        {"LifeDeathClass", 214, OpenLifeDeathClass},
        {"LifeDeathMenu", 216,
         [](W& w) {
             LifeDeathMenuDialog dialog;
             dialog.environment = &w.environment;
             dialog.context = w.Context(w.Problem());
             dialog.DoModal();
         }},
        {"BulkEdit", 222,
         [](W& w) {
             BulkEditDialog dialog;
             dialog.environment = &w.environment;
             dialog.document = &w.document;
             dialog.selection = SelectionView(w.document.records);
             // A bulk edit works on the selection, so all records are selected to give it
             // something to edit.
             dialog.selection.SelectAll();
             dialog.DoModal();
         }},
        {"TournamentList", 224,
         [](W& w) {
             TournamentListDialog dialog;
             dialog.environment = &w.environment;
             dialog.selection = SelectionView(w.document.records);
             dialog.selection.SelectAll();
             dialog.DoModal();
         }},
        DialogCase("CodeTable", 192, OpenCodeTable).Acting(Clicking(CodeTableDialog::kFromDataId)),
        {"ListDisplaySettings", 179,
         [](W&) {
             ColumnTable columns;
             // The dialog shows the columns of the table, so they are defined before it gets the
             // pointer.
             columns.DefineColumns();
             ListDisplaySettingsDialog dialog;
             dialog.columns = &columns;
             dialog.DoModal();
         }},
        {"PlayerResults", 193,
         [](W& w) {
             PlayerResultsDialog dialog;
             dialog.document = &w.document;
             dialog.DoModal();
         }},
        // The first page's rows: the labels and the edits of title, event code, event name and
        // subtitle.
        DialogCase("OverallInfo", 217, OpenOverallInfo)
            .OnTab(OverallInfoDialog::kTabId, {1059, 1172, 213, 1173, 1062, 1174, 1252, 1175}),
        DialogCase("FusekiSearch", 172, OpenFusekiSearch)
            .Acting(Clicking(FusekiSearchDialog::kSearchId)),
        {"Replay", 161,
         [](W& w) {
             ReplayDialog dialog;
             dialog.environment = &w.environment;
             dialog.context = w.Context(w.Game());
             dialog.DoModal();
         }},
        {"RecordEdit", 160,
         [](W& w) {
             RecordEditDialog editor;
             editor.environment = &w.environment;
             editor.context = w.Context(w.Game());
             editor.DoModal();
         }},
        // What the record editor opens.
        {"AddToCollection", 190,
         [](W& w) { FromEditor(w, w.Game(), Command(RC::kAddToCollection)); }},
        {"PositionInfoList", 186,
         [](W& w) {
             FromEditor(w, w.Game(), [](RecordEditDialog& e) {
                 // The list needs annotations to show, so they are made first. The command then
                 // opens it at move 20, one of the three annotated positions.
                 Annotate(e);
                 Command(RecordEditCommandSet::kAnnotationList, 20)(e);
             });
         }},
        {"PositionInfo", 181, OpenPositionInfo},
        {"Handicap", 178, [](W& w) { FromEditor(w, w.Game(), Button(RC::kHandicapButton)); }},
        {"NumberInput", 171, [](W& w) { FromEditor(w, w.Game(), Command(RC::kNumberInput)); }},
        {"PartialRecordInput", 184,
         [](W& w) {
             // Three dialogs are nested here: the editor opens the number input, whose button
             // opens the one under test. They end from the inside out, each by its own hook.
             ThroughButtons(NumberInputDialog::kResourceId, {NumberInputDialog::kAfter100Id},
                            [&] { FromEditor(w, w.Game(), Command(RC::kNumberInput)); });
         }},
        {"StoneMove", 189, [](W& w) { FromEditor(w, w.Game(), Command(RC::kMoveStones, 30)); }},
        {"TerritoryCount", 187,
         [](W& w) {
             FromEditor(w, w.Game(), [](RecordEditDialog& e) {
                 e.model.GoTo(e.model.Record().MainLineCount());
                 e.Refresh();
                 Command(RecordEditCommandSet::kTerritory)(e);
             });
         }},
        DialogCase("Options", 174, [](W& w) { FromEditor(w, w.Game(), Command(RC::kOptions)); })
            .Paged({OptionsDialog::kTabs, {OptionsDialog::kBoardPage, OptionsDialog::kGeneralPage}})
            .OnTab(OptionsDialog::kTabs,
                   {OptionsDialog::kCoordinates, OptionsDialog::kCandidates,
                    OptionsDialog::kMoveNumbers, OptionsDialog::kLastMove,
                    OptionsDialog::kStoneSound, OptionsDialog::kContinuousStep,
                    OptionsDialog::kBoardKind, OptionsDialog::kBoardColour}),
        {"JumpToMove", 183,
         [](W& w) { FromEditor(w, w.Game(), Command(RecordEditDialog::kJumpToMoveCommand)); }},
        {"StudyBoard", 191,
         [](W& w) { FromEditor(w, w.Game(), Button(RecordEditDialog::kStudyBoardButtonId, 40)); }},
        {"VariationEdit", 180,
         [](W& w) { FromEditor(w, w.Game(), Button(RC::kVariationEditButton, 20)); }},
        {"ReferenceDiagram", 182,
         [](W& w) { FromEditor(w, w.Game(), Button(RC::kDiagramEditButton, 20)); }},
        {"PrintPreview", 147, [](W& w) { FromEditor(w, w.Game(), Command(RC::kPrint)); }},
        {"PrintProgress", 176,
         [](W&) {
             PrintPage page;
             PrintProgressDialog dialog;
             dialog.page = &page;
             // Without the hold, the progress box could finish its work and close before the check
             // has looked at it.
             HoldOwnClose(dialog);
             dialog.DoModal();
         }},
        // The games.
        {"GameMenu", 220,
         [](W& w) {
             // The wait belongs to the class and not to one menu, so it is put back after the
             // dialog; left at 10 it would also hold for the menus of later tests.
             GameMenuDialog::SetOpeningWaitForTests(10);
             GameMenuDialog menu;
             menu.environment = &w.environment;
             menu.appConfig = &w.config;
             menu.DoModal();
             GameMenuDialog::SetOpeningWaitForTests(1000);
         }},
        {"GameSelect", 210,
         [](W& w) {
             GameSelectDialog dialog;
             dialog.environment = &w.environment;
             dialog.context = w.Context(w.Problem());
             dialog.DoModal();
         }},
        {"GameUserSettings", 221,
         [](W&) {
             GameSettings settings;
             settings.SetDefaults();
             GameUserSettingsDialog dialog;
             dialog.captionText = "ユーザー設定１";
             dialog.settings = &settings;
             dialog.DoModal();
         }},
        {"GeneralGame", 211, OpenGeneralGame},
        {"RecordGame", 162, OpenRecordGame},
        {"GameResult", 149, OpenGameResult},
        {"Ranking", 150, OpenRanking},
        DialogCase("RecordGameRanking", 150, OpenRecordGameRanking).Variant("record-game"),
        {"Graph", 225,
         [](W& w) {
             GraphDialog dialog;
             dialog.environment = &w.environment;
             dialog.DoModal();
         }},
        // The wait of a game's end for a folder another program writes in.
        {"FolderWait", 226,
         [](W&) {
             const testsupport::TempFolder folder;
             // The other holder takes the folder before the dialog's lock is made. The order
             // matters: with the folder free, there would be nothing to wait for.
             const filetest::FolderLockHeld other(folder.Path());
             FolderLock lock(folder.Path() + "/default_gq10m.kg5", 0);
             FolderWaitDialog dialog;
             dialog.lock = &lock;
             dialog.waitMilliseconds = FolderLock::kWaitMilliseconds;
             dialog.DoModal();
         }},
        // Kiyoview.
        DialogCase("KiyoviewHelp", 102, OpenHelp).OfKiyoview(Kiyoview::HelpDialogDefinition),
    };
}

// Builds the path of a case's picture so that shared numbers do not collide: the two rankings give
// dialogs/150.png and dialogs/150-record-game.png, the two dialogs numbered 102 give
// dialogs/102.png and dialogs/kiyoview/102.png. The tail goes before the extension.
std::string PictureName(const DialogCase& c, const std::string& tail)
{
    const std::string id = std::to_string(c.resourceId) +
                           (c.variant != nullptr ? std::string("-") + c.variant : "") + tail +
                           ".png";
    return c.kiyoviewDefinition ? "dialogs/kiyoview/" + id : "dialogs/" + id;
}

std::string CaseName(const testing::TestParamInfo<DialogCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores in such a name and wants it unique,
    // so a case name must not contain a space or a hyphen.
    return std::string(info.param.name) + "_" + std::to_string(info.param.resourceId);
}

DialogDefinition DefinitionOf(const DialogCase& c)
{
    // A case without a Kiyoview definition must have its number in Kiyorin's resources, as the
    // result of Find is dereferenced. Looking up the Kiyoview help there would give the start
    // dialog, which has the same number.
    return c.kiyoviewDefinition ? c.kiyoviewDefinition() : *DialogResources::Find(c.resourceId);
}

void CheckOpened(const DialogCase& c,
                 const std::function<void(Dialog&, const DialogDefinition&)>& check)
{
    LayoutWorld world;
    // The check runs in a callback, so a dialog that never opened would pass unnoticed; the flag
    // turns that into a failure.
    bool checked = false;
    TestHooks::OnDialogOpen(c.resourceId, [&](Dialog& d) {
        // The action comes before settling, since a click may show or move controls and the check
        // must see their final places.
        if (c.act) {
            c.act(d);
        }
        SettleLayout(d);
        check(d, DefinitionOf(c));
        checked = true;
        // Ending the dialog lets its DoModal return, and through it the opener called below.
        d.EndDialog(DialogResult::Cancel);
    });
    c.open(world);
    EXPECT_TRUE(checked) << "the dialog did not open";
    // A dialog that had to be closed on a time-out also fails the case, even when the check itself
    // went through.
    EXPECT_TRUE(TestHooks::TimedOutDialogs().empty());
}

// Lets the dialog lay itself out as it does after opening: a skin dialog moves its controls
// to their places on its timer once its size has settled.
void SettleLayout(Dialog& dialog)
{
    TestHooks::PumpEvents();
    auto* skin = dynamic_cast<SkinDialog*>(&dialog);
    // Other dialogs do not move their controls on a timer, so for them the pump above is enough.
    if (skin == nullptr) {
        return;
    }
    // A layout that does not settle is reported as a failure, but the caller's checks still run on
    // the dialog as it stands.
    EXPECT_TRUE(testsupport::SettleRelayout(*skin));
}

std::vector<std::string> TabFaults(const Dialog& dialog, const DialogCase& c)
{
    std::vector<std::string> faults;
    const Window* tab = dialog.Item(c.tabId);
    // A case that names no tab control present in the dialog has nothing to compare and yields no
    // faults.
    if (tab == nullptr) {
        return faults;
    }
    const PixelRect frame = tab->RectInParent();
    for (int id : c.tabMembers) {
        const Window* member = dialog.Item(id);
        const PixelRect r = member != nullptr ? member->RectInParent() : PixelRect{};
        // A missing member counts as a fault, and it is tested first because its rectangle is only
        // a placeholder. Touching the frame is allowed: with a frame from 10 to 200, a left edge
        // at 10 passes and one at 9 does not.
        if (member == nullptr || r.left < frame.left || r.top < frame.top ||
            r.right > frame.right || r.bottom > frame.bottom) {
            faults.push_back("control " + std::to_string(id) + " does not lie on the frame of " +
                             layouttest::Describe(*tab));
        }
    }
    return faults;
}

// Makes two checks on the visible controls: each must be at least as large as its text needs, and
// none may lie under the title line of a group box around it. All faults are gathered, so one run
// shows them together.
std::vector<std::string> TextRoomFaults(const Dialog& dialog)
{
    std::vector<std::string> faults;
    const std::vector<Window*> children = dialog.Children();
    for (Window* child : children) {
        if (!child->IsVisible()) {
            continue;
        }
        const PixelSize room = TextRoom(*child);
        const PixelRect now = child->RectInParent();
        // Either direction is enough for a fault: a control that needs 80 x 16 and has 72 x 20 is
        // reported for its width.
        if (now.Width() < room.cx || now.Height() < room.cy) {
            faults.push_back(layouttest::Describe(*child) + " needs " + std::to_string(room.cx) +
                             " x " + std::to_string(room.cy) + " pixels and has " +
                             std::to_string(now.Width()) + " x " + std::to_string(now.Height()));
        }
        // A group box is a button whose kind bits say so. The mask drops the other style bits,
        // which would make a plain comparison fail.
        const bool groupBox = child->Kind() == ControlKind::Button &&
                              (child->GetStyle() & Style::BtnKindMask) == Style::BtnGroupBox;
        for (Window* inner : children) {
            const PixelRect r = inner->RectInParent();
            // Leaving out the box itself matters: it lies within its own rectangle at distance 0
            // from its top and would be reported each time. With a title that needs 14 pixels and
            // a box starting at 100, a control at 110 is a fault and one at 114 is not. Controls
            // that reach outside the box are not judged here.
            if (groupBox && inner != child && inner->IsVisible() && r.left >= now.left &&
                r.right <= now.right && r.top >= now.top && r.bottom <= now.bottom &&
                r.top - now.top < room.cy) {
                faults.push_back(layouttest::Describe(*inner) + " lies under the title of " +
                                 layouttest::Describe(*child));
            }
        }
    }
    return faults;
}

}  // namespace dialogcases
