/*
 * Opens a host window on freshly reset test hooks and logs the messages it receives, answering
 * each with 0 and passing none on.
 */
#include "ControlHost.h"

#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"

namespace uitest {

intptr_t RecordingHost::OnMessage(unsigned message, uintptr_t w, intptr_t /*l*/)
{
    events.push_back({message, static_cast<int>(w)});
    return 0;
}

void OpenHost(Window& host, int width, int height)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    host.Create(nullptr, 0, PixelRect{0, 0, width, height}, Style::Popup | Style::Visible);
}

}  // namespace uitest
