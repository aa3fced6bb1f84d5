// The windows the database window opens, one function each: each builds its window with no
// parent, sets its environment pointer (unless noted) and what the comment lists, runs it and
// returns its changed flag (and the row it ends on, where noted).
// The launchers in DatabaseLaunchers.cpp do the refusing, marking and refreshing around them.
#include "app/AboutDialog.h"
#include "app/StartChoiceDialog.h"
#include "app/collection/BulkEditDialog.h"
#include "app/collection/CodeTableDialog.h"
#include "app/collection/DatabaseInfoDialog.h"
#include "app/collection/ListDisplaySettingsDialog.h"
#include "app/collection/OverallInfoDialog.h"
#include "app/collection/PlayerResultsDialog.h"
#include "app/collection/TournamentListDialog.h"
#include "app/lifedeath/LifeDeathClassDialog.h"
#include "app/lifedeath/LifeDeathMenuDialog.h"
#include "app/pickers/NoteTextDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "database/DatabaseDialog.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "games/problemgame/GameSelectDialog.h"
#include "games/recordgame/GameModeDialog.h"
#include "games/results/GameFiles.h"

// DatabaseInfoDialog (201): the collection header; no environment.
DatabaseDialog::LaunchResult DatabaseDialog::OpenDatabaseInfo(CollectionHeader& header)
{
    DatabaseInfoDialog dialog;
    dialog.header = &header;
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// DataInfoDialog (169): `document`, `record`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenDataInfo(GameRecord& record)
{
    DataInfoDialog dialog;
    dialog.environment = environment;
    dialog.document = &document;
    dialog.record = &record;
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// GameInfoDialog (177): `document`, `recordPosition`, `source` := the record's game information.
DatabaseDialog::LaunchResult DatabaseDialog::OpenGameInfo(GameRecord& record, int recordPosition)
{
    GameInfoDialog dialog;
    dialog.environment = environment;
    dialog.document = &document;
    dialog.recordPosition = recordPosition;
    dialog.source = &record.game;
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// LifeDeathClassDialog (214): the context, its current row; `row`: the row it ends on.
DatabaseDialog::LaunchResult DatabaseDialog::OpenLifeDeathClass(DialogContext& context,
                                                                int currentRow)
{
    LifeDeathClassDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.startEntry = currentRow;
    dialog.DoModal();
    return {dialog.changed != 0, dialog.position};
}

// BulkEditDialog (222): `document`, `selection`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenBulkEdit(const SelectionView& selection)
{
    BulkEditDialog dialog;
    dialog.environment = environment;
    dialog.document = &document;
    dialog.selection = selection;
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// TournamentListDialog (224): `selection`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenListEdit(const SelectionView& selection)
{
    TournamentListDialog dialog;
    dialog.environment = environment;
    dialog.selection = selection;
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// CodeTableDialog (192): `isEventTable` or `isPlayerTable`, `document`, `table`; no
// environment. The launcher reads the table's own modified flag.
DatabaseDialog::LaunchResult DatabaseDialog::OpenCodeTable(CodeTable& table, bool eventTable)
{
    CodeTableDialog dialog;
    dialog.isEventTable = eventTable ? 1 : 0;
    dialog.isPlayerTable = eventTable ? 0 : 1;
    dialog.document = &document;
    dialog.table = &table;
    dialog.DoModal();
    return {table.modified, 0};
}

// NoteTextDialog (146): the collection's sticky-note list, the record's record code and
// `GameInfo::DatePlayersText` of its game; no environment. `changed`: a note was added.
DatabaseDialog::LaunchResult DatabaseDialog::OpenNoteText(GameRecord& record)
{
    NoteTextDialog dialog;
    dialog.notes = &document.notes.notes;
    dialog.note.recordCode = record.header.autoCode;
    dialog.note.size = record.game.rules.boardSize;
    dialog.note.recordKey = record.game.DatePlayersText();
    dialog.DoModal();
    return {dialog.changed != 0, 0};
}

// ListDisplaySettingsDialog (179): `columns`; no environment.
DatabaseDialog::LaunchResult DatabaseDialog::OpenDisplaySettings()
{
    ListDisplaySettingsDialog dialog;
    dialog.columns = &columns;
    dialog.DoModal();
    return {};
}

// LifeDeathMenuDialog (216): the context.
DatabaseDialog::LaunchResult DatabaseDialog::OpenLifeDeathMenu(DialogContext& context)
{
    LifeDeathMenuDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.DoModal();
    return {};
}

// PlayerResultsDialog (193): `document`; no environment.
DatabaseDialog::LaunchResult DatabaseDialog::OpenPlayerResults()
{
    PlayerResultsDialog dialog;
    dialog.document = &document;
    dialog.DoModal();
    return {};
}

// OverallInfoDialog (217): `startEntry`, `document`, `initialMove` (read back always).
DatabaseDialog::LaunchResult DatabaseDialog::OpenOverallInfo(int startEntry, int& initialMove)
{
    OverallInfoDialog dialog;
    dialog.environment = environment;
    dialog.document = &document;
    dialog.startEntry = startEntry;
    dialog.initialMove = initialMove;
    dialog.DoModal();
    initialMove = dialog.initialMove;
    return {dialog.modified != 0, 0};
}

// AboutDialog (173).
DatabaseDialog::LaunchResult DatabaseDialog::OpenAbout()
{
    AboutDialog dialog;
    dialog.DoModal();
    return {};
}

// FusekiSearchDialog (172): `document`, the list model's search holder; `changed`: a search
// was made.
DatabaseDialog::LaunchResult DatabaseDialog::OpenSearch()
{
    FusekiSearchDialog dialog;
    dialog.environment = environment;
    dialog.document = &document;
    dialog.listCondition = listModel.search;
    dialog.DoModal();
    return {dialog.okPressed != 0, 0};
}

// ReplayDialog (161): the context; `startMoves` (the sticky note's moves, or empty).
DatabaseDialog::LaunchResult DatabaseDialog::OpenReplay(DialogContext& context,
                                                        const std::string& startMoves)
{
    ReplayDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.startMoves = MoveList(startMoves);
    dialog.DoModal();
    return {};
}

// GameModeDialog (162): the context and the ranking path; makes the folder "game" beside the
// collection first (FileSystem::CreateFolder).
DatabaseDialog::LaunchResult DatabaseDialog::OpenRecordGame(DialogContext& context,
                                                            const std::string& rankingPath)
{
    GameFiles::MakeFolder(document.path);
    GameModeDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.rankingPath = rankingPath;
    dialog.DoModal();
    return {};
}

// GameSelectDialog (210): the context (the launcher has asked the save question).
DatabaseDialog::LaunchResult DatabaseDialog::OpenGameSelect(DialogContext& context)
{
    GameSelectDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.DoModal();
    return {};
}

// RecordEditDialog (160): the context; `startMoves` (the sticky note's moves, or empty);
// `changed`: its `modified`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenRecordEditor(DialogContext& context,
                                                              const std::string& startMoves)
{
    RecordEditDialog dialog;
    dialog.environment = environment;
    dialog.context = context;
    dialog.startMoves = MoveList(startMoves);
    dialog.DoModal();
    return {dialog.modified != 0, 0};
}

// StartChoiceDialog with the picture; `row`: the choice made (2 = "ゲーム選択").
DatabaseDialog::LaunchResult DatabaseDialog::OpenStartChoice(const std::string& picturePath)
{
    StartChoiceDialog dialog;
    dialog.environment = environment;
    dialog.picture = picturePath;
    dialog.DoModal();
    return {false, dialog.hoverChoice};
}
