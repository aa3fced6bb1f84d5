#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/windows/Dialog.h"
#include "ui/grid/GridWnd.h"

// A dialog with a grid over a placeholder control, for the grid's window tests: it records the
// events the grid posts and runs a script inside its modal loop.
namespace gridtest {

class GridHostDialog : public Dialog {
public:
    static constexpr int kDialogId = 9180;
    static constexpr int kGridId = 1001;
    static constexpr int kEditId = 1002;
    // The grid's place in pixels.
    static constexpr int kGridX = 10;
    static constexpr int kGridY = 10;

    GridWnd grid;
    std::vector<std::pair<int, int>> events;  // (code, value)
    int width = 420;
    int height = 262;
    std::function<void(GridWnd&)> setup;

    GridHostDialog();
    // Runs the dialog with the script; the script ends it.
    int Run(std::function<void(GridHostDialog&)> script);
    // The events since the mark, and a new mark.
    std::vector<std::pair<int, int>> TakeEvents();
    // The centre of a cell in the grid's client pixels.
    PixelPoint CellCentre(int row, int column);

protected:
    bool OnInitDialog() override;
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override;

private:
    size_t mark_ = 0;
};

using Events = std::vector<std::pair<int, int>>;

// The application, fresh test hooks (a forgotten dialog script fails instead of hanging) and
// the in-program clipboard.
void StartGridTest();

}  // namespace gridtest
