#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>
#include <xcb/xcb.h>

// The desktop's own pieces for its tests: programs started beside the test, and the X names of
// the properties asked after.
namespace desktop {

// Starts the program (searched on PATH when `args[0]` has no "/") in `folder` (the test's own
// when empty), in a process group of its own that ends with the test's process; its output goes
// nowhere. `keepFd` stays open in it. -1 when it could not be started.
pid_t StartProcess(const std::vector<std::string>& args, const std::string& folder = {},
                   int keepFd = -1);
// Whether it has ended; once it has, `pid` becomes -1.
bool HasEnded(pid_t& pid);
// Ends it and its group: asked first, killed when it does not go; `pid` becomes -1.
void EndProcess(pid_t& pid);

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name);
// The 32-bit values of the window's property (empty when it has none of that type).
std::vector<uint32_t> PropertyValues(xcb_connection_t* c, xcb_window_t window, const char* name,
                                     xcb_atom_t type);

}  // namespace desktop
