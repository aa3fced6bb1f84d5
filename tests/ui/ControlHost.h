#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/windows/Window.h"

// A host window for the tests of controls that notify their dialog.
namespace uitest {

// A dialog stand-in that records the message and first parameter of every message its
// controls post.
class RecordingHost : public Window {
public:
    std::vector<std::pair<unsigned, int>> events;

protected:
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override;
};

// Starts the application and the test hooks afresh and opens the host as a visible popup of
// the size.
void OpenHost(Window& host, int width, int height);

}  // namespace uitest
