// A window that waits for another (a dialog opened over it, modal to the program) takes no
// input of its own. On a desktop a person can still reach it: the dialog minimised with the
// window manager's box, or the program chosen in the task bar, leaves the waiting window in
// front, active, yet deaf to every key and click. A click or a key on it, or its activation,
// brings forward the window it waits for, restored when minimised.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include "platform/windows/WindowInternal.h"

#if KIYO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// Whether the top-level widget must wait for the modal one: it is neither that window nor one
// it owns (its menus and its own dialogs).
bool Waits(QWidget* top, QWidget* modal)
{
    for (QWidget* w = top; w != nullptr; w = w->parentWidget()) {
        if (w == modal) {
            return false;
        }
    }
    return true;
}

#if KIYO_HAVE_XCB

class WaitingWindowFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
            case XCB_BUTTON_PRESS:
                window = reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
                break;
            case XCB_KEY_PRESS:
                window = reinterpret_cast<const xcb_key_press_event_t*>(event)->event;
                break;
            case XCB_FOCUS_IN: {
                const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
                // Only a change the window manager makes; a grab's comings and goings are none.
                if (focus->mode == XCB_NOTIFY_MODE_NORMAL) {
                    window = focus->event;
                }
                break;
            }
            default:
                break;
        }
        if (window != XCB_WINDOW_NONE) {
            WindowInternal::ReachedWaitingWindow(QWidget::find(WId(window)));
        }
        return false;  // Qt handles the event as ever
    }
};

#endif

}  // namespace

namespace WindowInternal {

void BringForward(QWidget* window)
{
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool ReachedWaitingWindow(QWidget* widget)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (widget == nullptr || modal == nullptr || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    QWidget* top = widget->window();
    if (!top->isVisible() || !Waits(top, modal)) {
        return false;
    }
    BringForward(modal);
    return true;
}

void WatchWaitingWindows()
{
#if KIYO_HAVE_XCB
    static WaitingWindowFilter filter;
    static bool installed = false;
    if (!installed && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        installed = true;
    }
#endif
}

}  // namespace WindowInternal
