// The window manager's frame round a top-level window, known before the window is first shown.
//
// A window system with a window manager adds a title bar and borders round each top-level
// window once it is mapped. The program places and sizes its windows by their outer rectangle,
// frame included, as a person sees them; before the first show Qt knows nothing of the frame,
// and a rectangle given then would put the inside where the outside was meant: each start a
// window that comes back at its saved rectangle would stand a title bar higher and a frame
// larger. So the window manager is asked for the frame it will give the window (the desktop's
// _NET_REQUEST_FRAME_EXTENTS request), as soon as the native window exists.
//
// A window manager that does not answer that request (twm, for one) tells the frame only by
// drawing it: the first window is placed with the frame guessed, and once it shows, framed, it
// is placed again by the frame it really has; the windows after it are placed by that frame.
// What the screen shows of a window, its place and its frame, is read from the window system
// itself: a window manager may report a place of its own that is not where the window stands.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/windows/WindowInternal.h"

#include "platform/windows/XDesktop.h"

namespace {

constexpr const char* kFrameEdgesProperty = "kiyoFrameEdges";
// The outer rectangle the program gave a window that was not yet on the screen, as a QRect:
// placed by a guessed frame, it is placed again by its real one once it shows.
constexpr const char* kPlacedOuterProperty = "kiyoPlacedOuter";

// The edges last learned of a framed window: a window the window manager does not answer for
// in time takes them.
QMargins lastKnownEdges;
bool edgesKnown = false;

PixelRect ToEdges(const QMargins& m)
{
    return {m.left(), m.top(), m.right(), m.bottom()};
}

void Learn(QWidget* top, const QMargins& edges)
{
    if (!edges.isNull() && !top->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        lastKnownEdges = edges;
        edgesKnown = true;
    }
}

#if KIYO_HAVE_XCB

using XDesktop::Atom;
using XDesktop::Connection;
using XDesktop::RootOf;
using XDesktop::Values;

// Whether a window manager runs that answers the request: it lists the request among what it
// supports, and the window it names as its own still stands and names itself back. A manager
// that ended without clearing its list (killed, or replaced by one that keeps no list) leaves
// the list naming a window that is gone.
bool ManagerAnswersFrameRequests(xcb_connection_t* c, xcb_atom_t request)
{
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = Values(c, RootOf(c), check, XCB_ATOM_WINDOW);
    if (named.empty() || Values(c, named[0], check, XCB_ATOM_WINDOW) != named) {
        return false;
    }
    const std::vector<uint32_t> supported =
        Values(c, RootOf(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

bool ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents, QMargins& edges)
{
    const std::vector<uint32_t> v = Values(c, window, extents, XCB_ATOM_CARDINAL);
    if (v.size() != 4) {
        return false;
    }
    edges = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
    return true;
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
    // Each round trip reads the property again without taking any event from Qt's queue. A
    // window manager answers within milliseconds, a loaded machine's within a second or so; one
    // that let a request go unanswered is not asked again (its frames are then learned as
    // windows show).
    static bool answers = true;
    if (!answers) {
        return false;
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

// The top-left of the window's inside on the screen, wherever it is nested.
bool RootPosition(xcb_connection_t* c, xcb_window_t window, QPoint& at)
{
    xcb_translate_coordinates_reply_t* inside = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, RootOf(c), 0, 0), nullptr);
    if (inside == nullptr) {
        return false;
    }
    at = QPoint(inside->dst_x, inside->dst_y);
    std::free(inside);
    return true;
}

// The same, false while the window is not mapped.
bool MappedAt(xcb_connection_t* c, xcb_window_t window, QPoint& at)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool mapped = attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped && RootPosition(c, window, at);
}

// The frame the window is nested in, the outermost window under the root that holds it (a
// window manager that says nothing of its frames reparents a window into one); none for a
// window on the root itself. `at` and `size`: the window's inside on the screen.
QMargins NestedFrame(xcb_connection_t* c, xcb_window_t window, QPoint at, QSize size)
{
    const xcb_window_t root = RootOf(c);
    xcb_window_t frame = window;
    for (xcb_window_t w = window;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        const xcb_window_t parent = tree != nullptr ? tree->parent : root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            break;
        }
        frame = w = parent;
    }
    xcb_get_geometry_reply_t* box =
        frame != window ? xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr) : nullptr;
    QMargins edges;
    if (box != nullptr) {
        const int border = box->border_width;
        const QRect outer(box->x, box->y, box->width + 2 * border, box->height + 2 * border);
        edges = QMargins(at.x() - outer.left(), at.y() - outer.top(),
                         outer.right() - (at.x() + size.width() - 1),
                         outer.bottom() - (at.y() + size.height() - 1));
    }
    std::free(box);
    return edges;
}

// The window's place on the screen (its inside's top-left) and the frame round it, as the
// window system shows them: the frame the window manager says it drew, else the one it is
// nested in. False while the window is not mapped: its frame is still to come.
bool OnScreen(QWidget* top, QPoint& at, QMargins& edges)
{
    xcb_connection_t* c = Connection();
    if (c == nullptr || !top->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const auto window = static_cast<xcb_window_t>(top->winId());
    if (!MappedAt(c, window, at)) {
        return false;
    }
    static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (!ReadExtents(c, window, extents, edges)) {
        edges = NestedFrame(c, window, at, top->size());
    }
    return true;
}

// Watches the window system's news of the program's top-level windows: once a window placed by
// a guessed frame is mapped, its place is settled; and the place a window manager tells a
// window it has moved to is taken from the window system itself. (A manager may tell a place
// of its own: icewm tells a window that keeps its inside where it was asked to stand that it
// stands a title bar lower, and menus and tooltips would then open that much below the mouse.)
class TopLevelWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                Mapped(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
                break;
            case XCB_CONFIGURE_NOTIFY:
                if ((event->response_type & 0x80) != 0) {  // sent by the window manager
                    TrueToTheScreen(*reinterpret_cast<xcb_configure_notify_event_t*>(event));
                }
                break;
            default:
                break;
        }
        return false;  // Qt handles the event as ever
    }

private:
    static void Mapped(xcb_window_t window)
    {
        QPointer<QWidget> top = QWidget::find(WId(window));
        if (top != nullptr && top->property(kPlacedOuterProperty).isValid()) {
            // After Qt has taken the event in.
            QTimer::singleShot(0, top, [top] { WindowInternal::SettlePlacement(top); });
        }
    }
    static void TrueToTheScreen(xcb_configure_notify_event_t& event)
    {
        xcb_connection_t* c = Connection();
        QPoint at;
        if (c != nullptr && QWidget::find(WId(event.window)) != nullptr &&
            RootPosition(c, event.window, at)) {
            event.x = int16_t(at.x());
            event.y = int16_t(at.y());
        }
    }
};

void WatchTopLevels()
{
    static bool watching = false;
    if (!watching && qApp != nullptr) {
        watching = true;
        qApp->installNativeEventFilter(new TopLevelWatch);
    }
}

#else

void* Connection()
{
    return nullptr;
}

bool AskWindowManager(QWidget*, QMargins&)
{
    return false;
}

bool OnScreen(QWidget*, QPoint&, QMargins&)
{
    return false;
}

void WatchTopLevels() {}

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

// The frame of a window on the screen, as the screen shows it; false when that is not known
// (not shown, or not yet framed).
bool ShownEdges(QWidget* top, QMargins& edges)
{
    if (!top->isVisible()) {
        return false;
    }
    QPoint at;
    if (OnScreen(top, at, edges)) {
        Learn(top, edges);
        return true;
    }
    if (Connection() != nullptr) {
        return false;  // mapped soon: the frame is still to come
    }
    const QRect outer = top->frameGeometry(), inner = top->geometry();
    edges = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    Learn(top, edges);
    return !edges.isNull();
}

QMargins CachedEdges(QWidget* top)
{
    const QVariant cached = top->property(kFrameEdgesProperty);
    if (cached.isValid()) {
        return cached.value<QMargins>();
    }
    const QMargins edges = Estimate(top);
    top->setProperty(kFrameEdgesProperty, QVariant::fromValue(edges));
    return edges;
}

// Where a window placed by a guessed frame goes once its frame is known: the outer rectangle it
// was given; a window of one size keeps its inside, the outside centred where it was meant.
// Kept on the free area of its screen.
QRect PlaceByFrame(QWidget* top, const QRect& meant, const QMargins& edges)
{
    QRect outer = meant;
    if (top->minimumSize() == top->maximumSize()) {
        outer.setSize(top->size().grownBy(edges));
        outer.moveCenter(meant.center());
    }
    const PixelRect area = Platform::AvailableScreenArea(
        {meant.left(), meant.top(), meant.left() + meant.width(), meant.top() + meant.height()});
    outer.moveLeft(std::max(area.left, std::min(outer.left(), area.right - outer.width())));
    outer.moveTop(std::max(area.top, std::min(outer.top(), area.bottom - outer.height())));
    return outer.marginsRemoved(edges);
}

}  // namespace

namespace WindowInternal {

PixelRect FrameEdges(QWidget* top)
{
    if (top == nullptr || !top->isWindow()) {
        return {};
    }
    QMargins shown;
    if (ShownEdges(top, shown)) {
        return ToEdges(shown);
    }
    return ToEdges(CachedEdges(top));
}

void ForgetFrameEdges(QWidget* top)
{
    if (top != nullptr) {
        top->setProperty(kFrameEdgesProperty, QVariant());
    }
}

PixelRect OuterRect(QWidget* top)
{
    QPoint at;
    QMargins e;
    if (top->isVisible() && OnScreen(top, at, e)) {
        return {at.x() - e.left(), at.y() - e.top(), at.x() + top->width() + e.right(),
                at.y() + top->height() + e.bottom()};
    }
    const PixelRect edges = FrameEdges(top);
    const QRect inner = top->geometry();
    return {inner.left() - edges.left, inner.top() - edges.top,
            inner.left() + inner.width() + edges.right,
            inner.top() + inner.height() + edges.bottom};
}

void TakeHoldingScreen(QWidget* top)
{
    const PixelRect holding = Platform::ScreenRect(OuterRect(top));
    const QRect wanted(holding.left, holding.top, holding.Width(), holding.Height());
    QWindow* handle = top->windowHandle();
    if (handle == nullptr || handle->screen() == nullptr ||
        handle->screen()->geometry() == wanted) {
        return;
    }
    for (QScreen* screen : handle->screen()->virtualSiblings()) {
        if (screen->geometry() == wanted) {
            handle->setScreen(screen);
            return;
        }
    }
}

void NotePlacement(QWidget* top, const PixelRect& outer)
{
    QPoint at;
    QMargins shown;
    if (Connection() == nullptr) {
        return;
    }
    WatchTopLevels();
    if (!top->isVisible() || !OnScreen(top, at, shown)) {
        top->setProperty(kPlacedOuterProperty,
                         QRect(outer.left, outer.top, outer.Width(), outer.Height()));
    }
}

void SettlePlacement(QWidget* top)
{
    const QVariant placed = top != nullptr ? top->property(kPlacedOuterProperty) : QVariant();
    QPoint at;
    QMargins shown;
    if (!placed.isValid() || !top->isVisible() || !OnScreen(top, at, shown)) {
        return;
    }
    top->setProperty(kPlacedOuterProperty, QVariant());
    Learn(top, shown);
    const QMargins guessed = CachedEdges(top);
    top->setProperty(kFrameEdgesProperty, QVariant::fromValue(shown));
    if (shown == guessed || (top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return;
    }
    top->setGeometry(PlaceByFrame(top, placed.toRect(), shown));
}

}  // namespace WindowInternal
