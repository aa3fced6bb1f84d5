/*
 * Supplies what a record editor needs to run without the database window, and acts on it as a user
 * would. EditorWorld owns the shared objects and hands out pointers to them; Prepare puts these
 * into an editor, which RunEditor then runs modally with a script. The click and navigation
 * helpers run the pending messages before they return, so a script can check the outcome on its
 * next line.
 */
#include "EditorTestSupport.h"

#include "editor/recordedit/RecordEditDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "platform/windows/TestHooks.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"

namespace editortest {

using testsupport::ResourceFolder;

namespace {

std::string SgfPath(const std::string& relative)
{
    return testsupport::RealDataPath("sgf/" + relative);
}

}  // namespace

// The environment points at members of this same object, so the world has to outlive the editors
// prepared from it.
EditorWorld::EditorWorld()
{
    config.SetStartupValues();
    symbols.SetDefaults();
    sounds.Load(ResourceFolder("wav"));
    stones.CreateWorkBitmaps(nullptr);
    stones.Load(nullptr, ResourceFolder("bmp"));
    environment.stones = &stones;
    environment.sounds = &sounds;
    environment.helpPath = &helpPath;
    environment.pictureOn = 0;
}

DialogContext EditorWorld::Context(int index)
{
    DialogContext context;
    context.appConfig = &config;
    context.playSettings = &play;
    context.boardSettings = &board;
    context.printSettings = &print;
    context.document = &document;
    // Index 1 is element 0. Index 0 would wrap to a huge size_t, which at() refuses instead of
    // reading before the start.
    context.record = &document.records.records.at(static_cast<size_t>(index - 1));
    context.clipboard = &clipboard;
    context.phrases = &phrases;
    context.symbols = &symbols;
    return context;
}

void EditorWorld::Prepare(RecordEditDialog& editor, int index)
{
    editor.context = Context(index);
    editor.environment = &environment;
}

bool ReadSgf(const std::string& relative, GameRecord& record)
{
    const std::string path = SgfPath(relative);
    if (path.empty()) {
        return false;
    }
    SgfReader reader(path, record);
    // The reader's own failure is passed on as false too.
    return reader.Read();
}

int RunEditor(RecordEditDialog& editor, const std::function<void(RecordEditDialog&)>& script)
{
    // Registered before DoModal, which returns only once the dialog has ended. The lambda's
    // references stay valid for that long, as this call is still on the stack.
    TestHooks::OnDialogOpen(RecordEditDialog::kResourceId, [&](Dialog&) { script(editor); });
    return editor.DoModal();
}

Point CentreOf(const RecordEditDialog& editor, int x, int y)
{
    return testsupport::ShownPointCentre(editor.boardView, editor.model.position.size.x, x, y);
}

void ClickPoint(RecordEditDialog& editor, int x, int y, bool right)
{
    const Point p = CentreOf(editor, x, y);
    TestHooks::MoveMouse(editor.boardView, p.x, p.y);
    TestHooks::ClickAt(editor.boardView, p.x, p.y, right);
    TestHooks::PumpEvents();
}

void ClickPass(RecordEditDialog& editor, bool right)
{
    const Rect r = editor.passBox.ClientRect();
    TestHooks::ClickAt(editor.passBox, (r.left + r.right) / 2, (r.top + r.bottom) / 2, right);
    TestHooks::PumpEvents();
}

void Navigate(RecordEditDialog& editor, int code)
{
    // Posting only queues the code; the pump below is what gets it handled before the return.
    editor.PostMessage(RecordEditDialog::kNavigationId, static_cast<uintptr_t>(code), 0);
    TestHooks::PumpEvents();
}

// Moves (17, 4), a pass and (3, 3) give "17,4 pass 3,3"; the space goes before each move but the
// first, and an empty line gives an empty text.
std::string MainLineText(const GameRecord& record)
{
    std::string text;
    for (int i = 1; i <= record.MainLineCount(); ++i) {
        const Move m = record.mainLine.MoveAt(i);
        text += i > 1 ? " " : "";
        text += m.kind == Move::kPass ? std::string("pass")
                                      : std::to_string(m.x) + "," + std::to_string(m.y);
    }
    return text;
}

}  // namespace editortest
