#pragma once

#include <string>

#include "platform/PlatformTypes.h"

// The program's one application object and facts about the running program and the screen.
class Platform {
public:
    // Creates the application object when there is none yet; every part of the layer calls it,
    // so a program (or a test program) needs to call it only to be sure it exists early. On a
    // machine without a display, when no window-system platform was chosen, it runs offscreen.
    static void EnsureApplication();
    // True when windows are drawn offscreen (tests, or no display).
    static bool IsHeadless();
    // True when the desktop dialogs Qt draws speak Japanese: Qt's own Japanese translations
    // (Debian's qt6-translations-l10n) were found and installed at start.
    static bool HasJapaneseDesktopTexts();

    // The running program's file (absolute, Shift-JIS) and its folder with a trailing "/".
    static std::string ProgramPath();
    static std::string ProgramFolder();

    // The size that covers every screen of the desktop (the widest width and the tallest
    // height among them; with one screen, its size): a picture stretched to it fills a window
    // that fills any one screen.
    static PixelSize ScreenSize();
    // The part of a screen that windows may take (the screen without its panels and task bars),
    // in screen coordinates: of the screen a window with no other window under it opens on (the
    // one that holds the mouse pointer, else the primary one).
    static PixelRect AvailableScreenArea();
    // Of the screen that holds the rectangle (a window's, frame included, in screen
    // coordinates): the one its centre lies on, else the one it overlaps most, else the one
    // nearest to it. A window is placed, fitted, sized and maximised by that screen alone.
    static PixelRect AvailableScreenArea(const PixelRect& holding);
    // The whole of the screen that holds the rectangle, as above.
    static PixelRect ScreenRect(const PixelRect& holding);
    // The hourglass cursor over every window of the program, while on.
    static void SetWaitCursor(bool wait);
    static void Beep();
};
