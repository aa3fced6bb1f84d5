// The window manager's frame round a top-level window, known before the window is first shown.
//
// A window system with a window manager adds a title bar and borders round each top-level
// window once it is mapped. The program places and sizes its windows by their outer rectangle,
// frame included, as a person sees them; before the first show Qt knows nothing of the frame,
// and a rectangle given then would put the inside where the outside was meant: each start a
// window that comes back at its saved rectangle would stand a title bar higher and a frame
// larger. So the window manager is asked for the frame it will give the window (the desktop's
// _NET_REQUEST_FRAME_EXTENTS request), as soon as the native window exists.

#include <QGuiApplication>
#include <QMargins>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/windows/WindowInternal.h"

#if KIYO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

constexpr const char* kFrameEdgesProperty = "kiyoFrameEdges";

// The edges last learned of a framed window: a window the window manager does not answer for
// in time takes them.
QMargins lastKnownEdges;
bool edgesKnown = false;

PixelRect ToEdges(const QMargins& m)
{
    return {m.left(), m.top(), m.right(), m.bottom()};
}

#if KIYO_HAVE_XCB

xcb_connection_t* Connection()
{
    auto* app = qGuiApp;
    if (app == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Whether a window manager runs that answers the request (it lists it among what it supports).
bool ManagerAnswersFrameRequests(xcb_connection_t* c, xcb_atom_t request)
{
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, RootOf(c), supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply != nullptr && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < n && !found; ++i) {
            found = atoms[i] == request;
        }
    }
    std::free(reply);
    return found;
}

bool ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents, QMargins& edges)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    bool read = false;
    if (reply != nullptr && reply->format == 32 && reply->value_len == 4) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        edges = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        read = true;
    }
    std::free(reply);
    return read;
}

// Asks the window manager for the frame it will give the (not yet mapped) window and waits a
// little for the answer, which a window manager gives at once. False when there is no window
// manager that answers, or no answer came.
bool AskWindowManager(QWidget* top, QMargins& edges)
{
    xcb_connection_t* c = Connection();
    if (c == nullptr) {
        return false;
    }
    static const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (!ManagerAnswersFrameRequests(c, request)) {
        return false;
    }
    const auto window = static_cast<xcb_window_t>(top->winId());
    if (ReadExtents(c, window, extents, edges)) {
        return true;
    }
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = request;
    xcb_send_event(c, 0, RootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // Each round trip reads the property again without taking any event from Qt's queue. A
    // window manager answers within milliseconds, a loaded machine's within a second or so; one
    // that let a request go unanswered is not asked again (its frames are then learned as
    // windows show).
    static bool answers = true;
    if (!answers) {
        return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (ReadExtents(c, window, extents, edges)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    answers = false;
    return false;
}

#else

bool AskWindowManager(QWidget*, QMargins&)
{
    return false;
}

#endif

// The frame the window will have: what the window manager answers, else what the platform
// window reports (a window system without a manager knows its own frame at once), else the last
// frame learned.
QMargins Estimate(QWidget* top)
{
    QMargins edges;
    if (top->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return edges;
    }
    if (AskWindowManager(top, edges)) {
        return edges;
    }
    top->winId();
    if (QWindow* handle = top->windowHandle()) {
        edges = handle->frameMargins();
    }
    if (edges.isNull() && edgesKnown && QGuiApplication::platformName() == QLatin1String("xcb")) {
        edges = lastKnownEdges;
    }
    return edges;
}

}  // namespace

namespace WindowInternal {

PixelRect FrameEdges(QWidget* top)
{
    if (top == nullptr || !top->isWindow()) {
        return {};
    }
    if (top->isVisible()) {
        const QRect outer = top->frameGeometry(), inner = top->geometry();
        const QMargins shown(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (!shown.isNull()) {
            if (!top->windowFlags().testFlag(Qt::FramelessWindowHint)) {
                lastKnownEdges = shown;
                edgesKnown = true;
            }
            return ToEdges(shown);
        }
    }
    const QVariant cached = top->property(kFrameEdgesProperty);
    if (cached.isValid()) {
        return ToEdges(cached.value<QMargins>());
    }
    const QMargins edges = Estimate(top);
    top->setProperty(kFrameEdgesProperty, QVariant::fromValue(edges));
    return ToEdges(edges);
}

void ForgetFrameEdges(QWidget* top)
{
    if (top != nullptr) {
        top->setProperty(kFrameEdgesProperty, QVariant());
    }
}

PixelRect OuterRect(QWidget* top)
{
    const PixelRect e = FrameEdges(top);
    const QRect inner = top->geometry();
    return {inner.left() - e.left, inner.top() - e.top, inner.left() + inner.width() + e.right,
            inner.top() + inner.height() + e.bottom};
}

}  // namespace WindowInternal
