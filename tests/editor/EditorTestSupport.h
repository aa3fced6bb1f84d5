#pragma once

#include <functional>
#include <string>

#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/InternalClipboard.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/SoundBank.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/SymbolSet.h"
#include "foundation/containers/Point.h"
#include "model/record/GameRecord.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/controls/AppEnvironment.h"

class RecordEditDialog;
class BoardView;

// Helpers of the editor tests: what the database window hands an editor (a collection, the
// shared settings, the sounds and the stone pictures), records read from SGF files, and clicks
// at the intersections of a board as the user sees it.
namespace editortest {

// The shared objects of a database window over one collection.
class EditorWorld {
public:
    AppConfig config;
    PlaySettings play;
    BoardDisplaySettings board;
    PrintSettings print;
    CollectionDocument document;
    InternalClipboard clipboard;
    CodeTable phrases;
    SymbolSet symbols;
    SoundBank sounds;
    StoneBitmaps stones;
    AppEnvironment environment;
    std::string helpPath = "help.txt";

    EditorWorld();
    EditorWorld(const EditorWorld&) = delete;
    EditorWorld& operator=(const EditorWorld&) = delete;

    // The context of record `index` (1-based), as the database window fills it.
    DialogContext Context(int index);
    // Gives the editor the context of record `index` and the environment.
    void Prepare(RecordEditDialog& editor, int index);
    int StoneSounds() const { return sounds.StoneClip().PlayCount(); }
};

// The record of an SGF file: the copy in tests/data when there is one, else the shared file.
// False when neither exists.
bool ReadSgf(const std::string& relative, GameRecord& record);

// Runs the editor with the script, which ends it.
int RunEditor(RecordEditDialog& editor, const std::function<void(RecordEditDialog&)>& script);

// The pixel centre, in the board view, of record point (x, y) as the display shows it.
Point CentreOf(const RecordEditDialog& editor, int x, int y);
// Clicks record point (x, y) on the editor's board and lets the posted messages run.
void ClickPoint(RecordEditDialog& editor, int x, int y, bool right = false);
void ClickPass(RecordEditDialog& editor, bool right = false);
// A navigation code of the bar, as its button sends it.
void Navigate(RecordEditDialog& editor, int code);

// The main line as "x,y x,y ..." ("pass" for a pass), for failure messages that read.
std::string MainLineText(const GameRecord& record);

}  // namespace editortest
