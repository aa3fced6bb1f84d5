/*
 * Collects, on a background thread, the windows named in frame requests sent to the root, and
 * answers those requests if told to. A caller that wants the list sends a numbered mark to the
 * root and waits for the thread to meet it, then copies the list. The list is shared under the
 * mutex; the flags and the last mark seen are atomic.
 */
#include "RootMessages.h"

#include <cstdlib>
#include <cstring>

#include <poll.h>

#include "DesktopProbe.h"
#include "DesktopProcess.h"

RootMessages::RootMessages() : c_(xcb_connect(nullptr, nullptr))
{
    request_ = desktop::InternAtom(c_, "_NET_REQUEST_FRAME_EXTENTS");
    extents_ = desktop::InternAtom(c_, "_NET_FRAME_EXTENTS");
    mark_ = desktop::InternAtom(c_, "_KIYO_TEST_MARK");
    // Several clients may select this mask on the root at once, unlike the redirect mask, which a
    // window manager holds alone.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, Root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
    // Started last, since the thread reads the atoms and relies on the event mask set above.
    thread_ = std::thread([this] { Watch(); });
}

RootMessages::~RootMessages()
{
    // The thread has to be over before the disconnect, because it uses the connection until then.
    stop_ = true;
    thread_.join();
    xcb_disconnect(c_);
}

xcb_window_t RootMessages::Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
}

std::vector<uint32_t> RootMessages::FrameRequests()
{
    const uint32_t mark = ++marks_;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = Root();
    event.type = mark_;
    event.data.data32[0] = mark;
    xcb_send_event(c_, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c_);
    DesktopProbe::WaitFor([&] { return seenMark_ >= mark; });
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
}

void RootMessages::Forget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.clear();
}

void RootMessages::Watch()
{
    pollfd input{xcb_get_file_descriptor(c_), POLLIN, 0};
    while (!stop_) {
        // The timeout bounds how long a stop goes unnoticed, and lets events xcb queued during
        // another call be found while the socket is quiet.
        poll(&input, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            // Events sent by a client carry the top bit: 161 & 0x7f gives 33, the client message.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                Take(*reinterpret_cast<xcb_client_message_event_t*>(event));
            }
            std::free(event);
        }
    }
}

void RootMessages::Take(const xcb_client_message_event_t& event)
{
    if (event.type == mark_) {
        seenMark_ = event.data.data32[0];
    } else if (event.type == request_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            asked_.push_back(event.window);
        }
        if (answer_) {
            const uint32_t edges[4] = {3, 3, 22, 3};  // left, right, top, bottom
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, event.window, extents_,
                                XCB_ATOM_CARDINAL, 32, 4, edges);
            xcb_flush(c_);
        }
    }
}
