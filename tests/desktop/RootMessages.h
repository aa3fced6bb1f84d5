#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

// The messages clients send to the desktop's root window, seen over a connection of the test's
// own as a window manager sees them: the frame requests of the program's windows, which it can
// answer as a window manager does.
class RootMessages {
public:
    RootMessages();
    ~RootMessages();
    RootMessages(const RootMessages&) = delete;
    RootMessages& operator=(const RootMessages&) = delete;

    // Frame requests are answered (with a frame of 3, 3, 22 and 3 pixels) while on.
    void AnswerFrameRequests(bool answer) { answer_ = answer; }
    // The windows whose frame was asked for since the last `Forget`, once every message sent to
    // the root before now has come in.
    std::vector<uint32_t> FrameRequests();
    void Forget();

private:
    void Watch();
    void Take(const xcb_client_message_event_t& event);
    xcb_window_t Root();

    xcb_connection_t* c_;
    xcb_atom_t request_ = 0, extents_ = 0, mark_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answer_{false};
    std::atomic<uint32_t> seenMark_{0};
    uint32_t marks_ = 0;
    std::mutex mutex_;
    std::vector<uint32_t> asked_;
};
