// The frame a window manager will give a window is asked of it only while it stands: a manager
// that ended without clearing the desktop's list of what it supports (killed, then replaced by
// one that keeps no list, such as twm) still seems to answer frame requests, and a start that
// asked it would wait for an answer that never comes. The list counts while the window the root
// names as the manager's own stands and names itself back.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include "DesktopFixture.h"
#include "DesktopProcess.h"

namespace {

// Sees the frame requests sent to the desktop, over a connection of its own, as a window manager
// would, and answers them when asked to.
class FrameRequestWatch {
public:
    FrameRequestWatch() : c_(xcb_connect(nullptr, nullptr))
    {
        request_ = desktop::InternAtom(c_, "_NET_REQUEST_FRAME_EXTENTS");
        extents_ = desktop::InternAtom(c_, "_NET_FRAME_EXTENTS");
        mark_ = desktop::InternAtom(c_, "_KIYO_TEST_MARK");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, Root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        thread_ = std::thread([this] { Watch(); });
    }
    ~FrameRequestWatch()
    {
        stop_ = true;
        thread_.join();
        xcb_disconnect(c_);
    }
    void Answer(bool answer) { answer_ = answer; }
    // The windows asked about since the last `Forget`, once every request sent before now has
    // come in.
    std::vector<uint32_t> AskedAbout()
    {
        const int mark = ++marks_;
        xcb_client_message_event_t event = Message(Root(), mark_);
        event.data.data32[0] = uint32_t(mark);
        xcb_send_event(c_, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
        EXPECT_TRUE(DesktopProbe::WaitFor([&] { return seenMark_ >= mark; }));
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }
    void Forget()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        asked_.clear();
    }

private:
    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
    static xcb_client_message_event_t Message(xcb_window_t window, xcb_atom_t type)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        return event;
    }
    void Watch()
    {
        pollfd input{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (!stop_) {
            poll(&input, 1, 20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    Take(*reinterpret_cast<xcb_client_message_event_t*>(event));
                }
                std::free(event);
            }
        }
    }
    void Take(const xcb_client_message_event_t& event)
    {
        if (event.type == mark_) {
            seenMark_ = int(event.data.data32[0]);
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

    xcb_connection_t* c_;
    xcb_atom_t request_ = 0, extents_ = 0, mark_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answer_{false};
    std::atomic<int> seenMark_{0};
    int marks_ = 0;
    std::mutex mutex_;
    std::vector<uint32_t> asked_;
};

// The root's list of what the window manager supports, and the window it names as its own, set
// as a test needs them and put back as they were.
class ManagerLists {
public:
    ManagerLists() : c_(xcb_connect(nullptr, nullptr))
    {
        supported_ = Atom("_NET_SUPPORTED");
        check_ = Atom("_NET_SUPPORTING_WM_CHECK");
        keptList_ = desktop::PropertyValues(c_, Root(), "_NET_SUPPORTED", XCB_ATOM_ATOM);
        keptCheck_ =
            desktop::PropertyValues(c_, Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    }
    ~ManagerLists()
    {
        Set(supported_, XCB_ATOM_ATOM, keptList_);
        Set(check_, XCB_ATOM_WINDOW, keptCheck_);
        xcb_flush(c_);
        xcb_disconnect(c_);
    }
    // The list names the frame request.
    void ListFrameRequests()
    {
        std::vector<uint32_t> list = keptList_;
        for (const char* name : {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"}) {
            if (std::find(list.begin(), list.end(), Atom(name)) == list.end()) {
                list.push_back(Atom(name));
            }
        }
        Set(supported_, XCB_ATOM_ATOM, list);
    }
    // The root names `window` as the manager's; `namesItself`: the window names itself back.
    void NameWindow(uint32_t window, bool namesItself)
    {
        Set(check_, XCB_ATOM_WINDOW, {window});
        if (namesItself) {
            Set(check_, XCB_ATOM_WINDOW, {window}, window);
        }
    }
    void NameNoWindow() { xcb_delete_property(c_, Root(), check_); }
    // A window of the test's own, standing while the test runs.
    uint32_t StandingWindow()
    {
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, Root(), -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(c_);
        return w;
    }
    // The number of a window that was and is gone, as a killed manager's.
    uint32_t GoneWindow()
    {
        const xcb_window_t w = StandingWindow();
        xcb_destroy_window(c_, w);
        xcb_flush(c_);
        return w;
    }
    void Flush() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

private:
    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
    xcb_atom_t Atom(const char* name) { return desktop::InternAtom(c_, name); }
    void Set(xcb_atom_t property, xcb_atom_t type, const std::vector<uint32_t>& values,
             xcb_window_t on = 0)
    {
        if (values.empty()) {
            xcb_delete_property(c_, on != 0 ? on : Root(), property);
            return;
        }
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, on != 0 ? on : Root(), property, type, 32,
                            uint32_t(values.size()), values.data());
    }

    xcb_connection_t* c_;
    xcb_atom_t supported_ = 0, check_ = 0;
    std::vector<uint32_t> keptList_, keptCheck_;
};

using FrameRequests = DesktopFixture;

}  // namespace

TEST_F(FrameRequests, AreSentOnlyToAWindowManagerThatStillStands)
{
    FrameRequestWatch watch;
    ManagerLists lists;
    lists.ListFrameRequests();
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool asks;
    };
    const Case cases[] = {
        {"the list of a manager that is gone, naming its window",
         [&] { lists.NameWindow(lists.GoneWindow(), false); }, false},
        {"the list with no window named", [&] { lists.NameNoWindow(); }, false},
        {"the list naming a window that does not name itself back (its number taken again)",
         [&] { lists.NameWindow(lists.StandingWindow(), false); }, false},
        {"the list of a manager that stands",
         [&] { lists.NameWindow(lists.StandingWindow(), true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        lists.Flush();
        watch.Answer(c.asks);
        watch.Forget();
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            const std::vector<uint32_t> asked = watch.AskedAbout();
            if (c.asks) {
                EXPECT_NE(std::find(asked.begin(), asked.end(), id), asked.end());
            } else {
                EXPECT_TRUE(asked.empty()) << asked.size() << " frame requests sent";
            }
            Close(d, id);
        });
    }
}
