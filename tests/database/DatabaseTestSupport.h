#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFolderCopy.h"
#include "database/DatabaseDialog.h"

namespace dbtest {

// Record i of a test collection: title "R<i>", players "B<i>" and "W<i>", i % 30 moves, a game
// record (kind 9) dated 2000/01/<i % 28 + 1>.
GameRecord MakeRecord(int i);
// Writes a collection of records 1..n (made by MakeRecord, then changed by `edit` when given)
// and returns its path.
std::string WriteCollection(const std::string& path, int n,
                            const std::function<void(GameRecord&, int)>& edit = {});
// The lines of a file, without their line ends.
std::vector<std::string> FileLines(const std::string& path);
bool FileExists(const std::string& path);
// Makes a file or folder read-only (or writable again).
void SetReadOnly(const std::string& path, bool readOnly);
// The text of a message box of the log containing the given text; empty when none did.
bool BoxShown(const std::string& part);
int BoxCount();

// A database window run on a copy of the program folder. `Run` opens it on a collection and
// runs the body inside its loop, as the user's actions would; the window then ends (by
// `EndDialog`, without the exit's saving, unless the body ended it).
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Data(const std::string& name) const { return folder.Path() + "Data/" + name; }
    void Run(DatabaseDialog& window, const std::string& collection,
             const std::function<void(DatabaseDialog&)>& body);
    // Runs a window of this class's kind on a collection of n records.
    void RunOn(int n, const std::function<void(DatabaseDialog&)>& body);
    // Runs the program's start: the start dialog opens the database window by itself, on the
    // program folder's settings; `body` runs in the window's loop and ends the window.
    static void Start(const std::function<void(DatabaseDialog&)>& body);

    // Waits until the window's controls have taken their places after a change of its size
    // (they follow it a moment later).
    static void SettleLayout(DatabaseDialog& window);
    // Clicks the list's row (1..25 of the page), optionally with Shift.
    static void ClickRow(DatabaseDialog& window, int gridRow, bool shift = false);
    static void ClickHeader(DatabaseDialog& window, int column);
    // Chooses a menu command and lets it run.
    static void Choose(DatabaseDialog& window, int id);
    static void Click(DatabaseDialog& window, int id);
    // The first grid row's texts of a column, as shown.
    static std::string Cell(DatabaseDialog& window, int row, int column);
    static std::string Titles(DatabaseDialog& window);

    ProgramFolderCopy folder{false};
};

}  // namespace dbtest
