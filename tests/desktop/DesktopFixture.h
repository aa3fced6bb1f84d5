#pragma once

#include <functional>

#include "DesktopProbe.h"
#include "DialogCases.h"
#include "ProgramFolderCopy.h"

// A test of the program's database window on the desktop: a copy of the program folder, the
// world the window hands its dialogs, and a probe of the desktop.
class DesktopFixture : public dialogcases::DialogTest<int> {
protected:
    // One start of the program's database window, on the folder copy's settings; `script` runs
    // once the window manager has framed the window, and closes it (or ends it).
    void Start(const std::function<void(Dialog&, DesktopProbe::Xid)>& script);
    // Opens a dialog of the window by clicking its button; `script` runs once the window
    // manager has framed the dialog, and ends it.
    void OpenFrom(Dialog& window, int button, int resourceId,
                  const std::function<void(Dialog&, DesktopProbe::Xid)>& script);
    // Closes the window through the window manager, as its close box does.
    void Close(Dialog& d, DesktopProbe::Xid id);

    ProgramFolderCopy folder{false};
    dialogcases::LayoutWorld world;
    DesktopProbe probe;
};
