#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/record/GameRecord.h"
#include "platform/PlatformTypes.h"

class Dialog;
class ListSelectDialog;
class Window;

// What the tests of the record information dialogs share.
namespace recordinfo {

// A fixture for dialog tests: the application made, the hooks reset before and after, and a
// dialog the script leaves open ended after a while instead of hanging the test.
class DialogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Every real SGF file: the copies in tests/data and, when present, the shared data's; sorted.
std::vector<std::string> RealSgfFiles();
// The record the program's SGF reader makes of the file.
GameRecord ReadSgf(const std::string& path);
// A real game of the shared data, or a short game made here when the data is missing.
GameRecord SomeRealGame();

// Checks the F1 of the dialog: the help viewer starts (intercepted) with the environment's
// help path and the page.
void ExpectHelpPage(Dialog& dialog, const std::string& helpPath, const std::string& page);
// Whether the window lies wholly inside the dialog's client area (coordinates of the parent).
bool InsideClient(const Window& dialog, const Window& control);
// Runs `inside` in an owner window shown at the given place of the screen (its frame's
// top-left corner and size in pixels), for a dialog that opens over its owner.
void WithOwnerAt(const PixelRect& place, const std::function<void(Dialog& owner)>& inside);
// Whether the dialog's window is centred over the owner's, within a few pixels.
testing::AssertionResult CentredOver(const Window& dialog, const Window& owner);
// Saves a picture of the dialog for a person to look at.
void SavePicture(Window& dialog, const std::string& name);

// What a scripted list picker does when it opens.
enum class PickAction {
    Choose,  // clicks the row with the name, then OK
    Cancel,
    Clear,  // "選択解除"
    Ok,     // OK with whatever row is current
};
// Scripts the next list picker (it must open); `look` runs first, with the picker open.
void ScriptListPicker(PickAction action, const std::string& name = {},
                      std::function<void(ListSelectDialog&)> look = {});
// The names of the table's rows, in order.
std::vector<std::string> RowNames(const ListSelectDialog& picker);

}  // namespace recordinfo
