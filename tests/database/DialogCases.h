#pragma once

// Every dialog of both programs, opened as the program opens it, for the tests that look at
// their layouts: the world the database window hands its dialogs and the table of cases.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogLayoutCheck.h"
#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/GameSettingsList.h"
#include "app/shell/InternalClipboard.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/SoundBank.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/DataListModel.h"
#include "formats/collection/SymbolSet.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

namespace dialogcases {

// What the database window hands its dialogs: the default collection (real games and the
// classical problems) opened from a data folder of its own, the shared settings, the sounds,
// the stone pictures and the background picture.
class LayoutWorld {
public:
    testsupport::TempFolder temp;
    std::string dataFolder;
    AppConfig config;
    PlaySettings play;
    BoardDisplaySettings board;
    PrintSettings print;
    CollectionDocument document;
    DataListModel list;
    InternalClipboard clipboard;
    CodeTable phrases;
    SymbolSet symbols;
    GameSettingsList gameSettings;
    SoundBank sounds;
    std::string helpPath;
    AppEnvironment environment;

    LayoutWorld();

    DialogContext Context(GameRecord& record);
    // A real 19 x 19 game with more than 100 moves, with its players and result.
    GameRecord& Game();
    // A classical life-and-death problem.
    GameRecord& Problem();
    int PositionOf(const GameRecord& record) const;

private:
    GameRecord& Find(const std::function<bool(const GameRecord&)>& wanted);
};

// A dialog: its name in the test's name, its resource id and how the program opens it.
struct DialogCase {
    DialogCase(const char* name, int resourceId, std::function<void(LayoutWorld&)> open)
        : name(name), resourceId(resourceId), open(std::move(open))
    {
    }
    // What the user does first in the open dialog (the layout is checked after it).
    DialogCase& Acting(std::function<void(Dialog&)> what)
    {
        act = std::move(what);
        return *this;
    }
    // Kiyoview's dialogs are built from their definition: Kiyoview's ids are Kiyorin's too.
    DialogCase& OfKiyoview(std::function<DialogDefinition()> definition)
    {
        kiyoviewDefinition = std::move(definition);
        return *this;
    }
    DialogCase& Paged(layouttest::Paging pages)
    {
        paging = std::move(pages);
        return *this;
    }
    // What the user does after each change of the dialog's size (the layout is checked after
    // it, with no further resize between).
    DialogCase& AfterResize(std::function<void(Dialog&)> what)
    {
        afterResize = std::move(what);
        return *this;
    }
    // Controls that lie on the frame of a tab control, the page it shows.
    DialogCase& OnTab(int tab, std::vector<int> members)
    {
        tabId = tab;
        tabMembers = std::move(members);
        return *this;
    }
    // A second way of opening a dialog: its picture is <id>-<variant>.png.
    DialogCase& Variant(const char* text)
    {
        variant = text;
        return *this;
    }

    const char* name;
    int resourceId;
    std::function<void(LayoutWorld&)> open;
    std::function<void(Dialog&)> act;
    std::function<void(Dialog&)> afterResize;
    std::function<DialogDefinition()> kiyoviewDefinition;
    layouttest::Paging paging;
    int tabId = 0;
    std::vector<int> tabMembers;
    const char* variant = nullptr;
};

// Every dialog of both programs, each opened as the program opens it.
std::vector<DialogCase> Cases();
void OpenRecordGame(LayoutWorld& w);

// Clicks a button of the open dialog and lets what it posts run.
std::function<void(Dialog&)> Clicking(int id);

void PrintTo(const DialogCase& c, std::ostream* out);

// The file name of the case's picture under build/test-pictures/dialogs/, with the tail
// after the resource id and variant.
std::string PictureName(const DialogCase& c, const std::string& tail = {});
// The case's name in a test's name.
std::string CaseName(const testing::TestParamInfo<DialogCase>& info);
// The case's definition: Kiyorin's registered one, or Kiyoview's.
DialogDefinition DefinitionOf(const DialogCase& c);
// Opens the case's dialog as the program does, lets it act and lay itself out, and runs the
// check in it; then ends it. The dialog must open, and no dialog may be left unscripted.
void CheckOpened(const DialogCase& c,
                 const std::function<void(Dialog&, const DialogDefinition&)>& check);

// Lets the dialog lay itself out as it does after opening or a resize: a skin dialog moves
// its controls to their places on its timer once its size has settled.
void SettleLayout(Dialog& dialog);

// The controls of the case's tab page that do not lie on the tab's frame.
std::vector<std::string> TabFaults(const Dialog& dialog, const DialogCase& c);

// Every visible control has the room of its text (`TextRoom`), and what lies in a group
// box stays below the box's title.
std::vector<std::string> TextRoomFaults(const Dialog& dialog);

// A test of opened dialogs: every dialog left without a script ends, and no program starts.
template <class Case>
class DialogTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        TestHooks::InterceptProcessStarts(true);
    }
    void TearDown() override
    {
        TestHooks::InterceptProcessStarts(false);
        TestHooks::Reset();
    }
};

}  // namespace dialogcases
