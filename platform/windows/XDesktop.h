#pragma once
// The X window system under the program's windows, for what Qt does not say of the desktop:
// the window manager's frames and lists, and the states a window asks of it. Used only inside
// the platform's windows, and only where the program runs under X (Connection() is null on any
// other platform, such as the tests' offscreen one).
#if KIYO_HAVE_XCB
#include <cstdint>
#include <vector>

#include <xcb/xcb.h>

namespace XDesktop {

// The program's connection to the X server; null when Qt does not run under X.
xcb_connection_t* Connection();
xcb_atom_t Atom(xcb_connection_t* c, const char* name);
xcb_window_t RootOf(xcb_connection_t* c);
// The 32-bit values of a window's property; empty when it has none of the type, or when the
// window is gone (the error is taken here, not left for Qt to report).
std::vector<uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type);

}  // namespace XDesktop
#endif
