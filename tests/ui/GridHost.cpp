/*
 * Runs a grid control inside a real modal dialog so that a test script can drive it. Run registers
 * the script and opens the dialog, OnInitDialog binds and sets up the grid, and OnMessage records
 * what the grid reports for TakeEvents to hand out. StartGridTest resets the hooks, so it must
 * come before Run.
 */
#include "GridHost.h"

#include "foundation/system/Clipboard.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"

namespace gridtest {

GridHostDialog::GridHostDialog() : Dialog(kDialogId)
{
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "一覧";
    d.cx = 300;
    d.cy = 200;
    const uint32_t visible = Style::Child | Style::Visible;
    d.controls = {
        {ControlKind::Static, kGridId, "", 5, 5, 200, 120, visible | Style::StNotify},
        {ControlKind::Edit, kEditId, "", 5, 170, 60, 12, visible | Style::Border},
        {ControlKind::Button, DialogResult::Ok, "OK", 240, 170, 50, 14, visible},
    };
    SetDefinition(d);
}

bool GridHostDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    grid.BindToItem(*this, kGridId);
    grid.MoveWindow(kGridX, kGridY, width, height);
    if (setup) {
        setup(grid);
    }
    grid.Refresh();
    grid.SetFocus();
    return false;
}

intptr_t GridHostDialog::OnMessage(unsigned message, uintptr_t w, intptr_t l)
{
    // The grid's notifications arrive with its control id as the message number; everything else
    // goes to the base class.
    if (message == static_cast<unsigned>(kGridId)) {
        events.push_back({static_cast<int>(w), static_cast<int>(l)});
        return 0;
    }
    return Dialog::OnMessage(message, w, l);
}

int GridHostDialog::Run(std::function<void(GridHostDialog&)> script)
{
    // The script must be registered first, since DoModal does not return until the dialog has
    // closed.
    TestHooks::OnDialogOpen(kDialogId, [this, script](Dialog&) {
        TestHooks::PumpEvents();
        script(*this);
        if (IsRunning()) {
            EndDialog(DialogResult::Cancel);
        }
    });
    return DoModal();
}

std::vector<std::pair<int, int>> GridHostDialog::TakeEvents()
{
    TestHooks::PumpEvents();
    // Only events after the mark are copied, so each call returns what is new while `events` keeps
    // the full history.
    std::vector<std::pair<int, int>> taken(events.begin() + static_cast<long>(mark_), events.end());
    mark_ = events.size();
    return taken;
}

PixelPoint GridHostDialog::CellCentre(int row, int column)
{
    const Rect r = grid.view.CellRect(row, column);
    return PixelPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void StartGridTest()
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
    Clipboard::SetProvider(nullptr);
}

}  // namespace gridtest
