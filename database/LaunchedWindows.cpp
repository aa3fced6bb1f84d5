// The windows the database window opens, one function each. A window that is not part of the
// program yet answers with a message box naming its command; its own issue replaces the body
// with the window: build it with no parent, set its environment pointer (unless noted) and what
// the comment lists, run it and return its changed flag (and the row it ends on, where noted).
// The launchers in DatabaseLaunchers.cpp do the refusing, marking and refreshing around them.
#include "app/DataInfoDialog.h"
#include "app/GameInfoDialog.h"
#include "app/NoteTextDialog.h"
#include "app/PlayerResultsDialog.h"
#include "database/DatabaseDialog.h"
#include "editor/RecordEditDialog.h"
#include "platform/MessageBox.h"

DatabaseDialog::LaunchResult DatabaseDialog::NotAvailableYet(const std::string& command)
{
    MessageBox::Show("「" + command + "」はまだ利用できません。", Title(),
                     MessageBoxFlags::Ok | MessageBoxFlags::IconInformation, this);
    return {};
}

// DatabaseInfoDialog (201): the collection header; no environment.
DatabaseDialog::LaunchResult DatabaseDialog::OpenDatabaseInfo(CollectionHeader& /*header*/)
{
    return NotAvailableYet("DBase情報を編集");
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
DatabaseDialog::LaunchResult DatabaseDialog::OpenLifeDeathClass(DialogContext& /*context*/,
                                                                int /*currentRow*/)
{
    return NotAvailableYet("死活分類を編集");
}

// BulkEditDialog (222): `document`, `selection`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenBulkEdit(const SelectionView& /*selection*/)
{
    return NotAvailableYet("選択範囲一括修正");
}

// TournamentListDialog (224): `selection`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenListEdit(const SelectionView& /*selection*/)
{
    return NotAvailableYet("選択範囲一覧編集");
}

// CodeTableDialog (192): `isEventTable` or `isPlayerTable`, `document`, `table`; no
// environment. The launcher reads the table's own modified flag.
DatabaseDialog::LaunchResult DatabaseDialog::OpenCodeTable(CodeTable& /*table*/, bool eventTable)
{
    return NotAvailableYet(eventTable ? "棋戦テーブル編集" : "棋士テーブル編集");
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
    return NotAvailableYet("表示設定");
}

// LifeDeathMenuDialog (216): the context.
DatabaseDialog::LaunchResult DatabaseDialog::OpenLifeDeathMenu(DialogContext& /*context*/)
{
    return NotAvailableYet("死活Menuを表示");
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
DatabaseDialog::LaunchResult DatabaseDialog::OpenOverallInfo(int /*startEntry*/,
                                                             int& /*initialMove*/)
{
    return NotAvailableYet("総合情報編集");
}

// AboutDialog (173).
DatabaseDialog::LaunchResult DatabaseDialog::OpenAbout()
{
    return NotAvailableYet("バージョン情報");
}

// FusekiSearchDialog (172): `document`, the list model's search holder; `changed`: a search
// was made.
DatabaseDialog::LaunchResult DatabaseDialog::OpenSearch()
{
    return NotAvailableYet("検索");
}

// ReplayDialog (161): the context; `startMoves` (the sticky note's moves, or empty).
DatabaseDialog::LaunchResult DatabaseDialog::OpenReplay(DialogContext& /*context*/,
                                                        const std::string& /*startMoves*/)
{
    return NotAvailableYet("棋譜再生");
}

// GameModeDialog (162): the context and the ranking path; makes the folder "game" beside the
// collection first (FileSystem::CreateFolder).
DatabaseDialog::LaunchResult DatabaseDialog::OpenRecordGame(DialogContext& /*context*/,
                                                            const std::string& /*rankingPath*/)
{
    return NotAvailableYet("棋譜ゲーム");
}

// GameSelectDialog (210): the context (the launcher has asked the save question).
DatabaseDialog::LaunchResult DatabaseDialog::OpenGameSelect(DialogContext& /*context*/)
{
    return NotAvailableYet("一般ゲーム");
}

// RecordEditDialog (160): the context; `startMoves` (the sticky note's moves, or empty);
// `changed`: its `modified`.
DatabaseDialog::LaunchResult DatabaseDialog::OpenRecordEditor(DialogContext& context,
                                                              const std::string& startMoves)
{
    RecordEditDialog editor;
    editor.environment = environment;
    editor.context = context;
    editor.startMoves = MoveList(startMoves);
    editor.DoModal();
    return {editor.modified != 0, 0};
}

// StartChoiceDialog with the picture; `row`: the choice made (2 = "ゲーム選択").
DatabaseDialog::LaunchResult DatabaseDialog::OpenStartChoice(const std::string& /*picturePath*/)
{
    return NotAvailableYet("スタート選択");
}
