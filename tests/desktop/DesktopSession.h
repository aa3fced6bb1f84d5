#pragma once

#include <string>

#include <sys/types.h>

// A desktop of its own for the tests of this program: an X server in memory (Xvfb) with a real
// window manager, and a panel that keeps the top of the screen, as on a person's desktop. The
// offscreen platform of the other tests has no frames and no window manager, and cannot show
// what a window manager does with the program's windows.
//
// Chosen from the environment: KIYO_DESKTOP_WM ("openbox", the default, "xfwm4", or "twm", which
// says nothing of its frames or of the desktop), KIYO_DESKTOP_SCREEN ("1366x768", the default)
// and KIYO_DESKTOP_PANEL (the panel's height in pixels, 27 by default, none under twm; 0 for
// none).
class DesktopSession {
public:
    ~DesktopSession();

    // Starts the server, the window manager and the panel, and points this process at them
    // (DISPLAY, and a runtime folder of its own); false with the reason when something is
    // missing or does not start.
    bool Start(std::string& why);
    void Stop();
    // Whether the desktop did not start for want of a program this machine has not installed
    // (the tests are then skipped), not because an installed one failed (they then fail).
    bool Lacks() const { return lacks_; }

    const std::string& WindowManager() const { return wm_; }
    int PanelHeight() const { return panel_; }

private:
    bool StartServer(std::string& why);
    bool StartWindowManager(std::string& why);
    bool StartPanel(std::string& why);

    std::string wm_;
    int width_ = 1366;
    int height_ = 768;
    int panel_ = 27;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    void* panelConnection_ = nullptr;
    std::string runtimeFolder_;
    bool lacks_ = false;
};
