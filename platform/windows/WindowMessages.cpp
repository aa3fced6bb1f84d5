/*
 * Carries a window's messages, commands, keys and timer ticks to its handlers, and sets the icon
 * and state of its top-level widget. A posted item becomes a Qt event on the native widget; once
 * the event loop delivers it, `Special` unpacks it and calls the handler inside `Run`. A sent
 * message goes into `Run` at once and gives back the handler's result. Timers are kept by id in
 * the window's state, and a held one gets a due time instead of being started.
 */
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/draw/GdiObjects.h"
#include "platform/text/QtText.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowInternal.h"

using namespace WindowInternal;

namespace {

constexpr QEvent::Type kPostedMessage = QEvent::Type(QEvent::User + 101);
constexpr QEvent::Type kPostedCommand = QEvent::Type(QEvent::User + 102);

// A message or command posted to a window, delivered by the event loop to its widget.
class PostedEvent : public QEvent {
public:
    // A command travels in the same fields: its id in `wParam`, its notify code in `lParam`, with
    // `message` 0.
    PostedEvent(QEvent::Type type, unsigned message, uintptr_t w, intptr_t l)
        : QEvent(type), message(message), wParam(w), lParam(l)
    {
    }
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

}  // namespace

// True means the event was one of the two posted kinds and is used up; false leaves it to the
// widget's own handling. The type must be tested before the cast. `Run` gets an empty standard
// action because Qt has nothing of its own to do for these events.
bool WindowEvents::Special(Window& w, QEvent* e)
{
    if (e->type() == kPostedMessage) {
        auto* p = static_cast<PostedEvent*>(e);
        Run(
            w, [] {}, [&] { w.OnMessage(p->message, p->wParam, p->lParam); });
        return true;
    }
    if (e->type() == kPostedCommand) {
        auto* p = static_cast<PostedEvent*>(e);
        Run(
            w, [] {}, [&] { w.OnCommand(int(p->wParam), int(p->lParam)); });
        return true;
    }
    return false;
}

void Window::Impl::DropTimers()
{
    for (auto& [id, timer] : timers) {
        timer->stop();
        // The timer whose tick is being handled may be among these, so the map gives up ownership
        // and Qt deletes the object later, from the event loop.
        timer.release()->deleteLater();
    }
    timers.clear();
    heldDue.clear();
}

// ---- messages and timers -----------------------------------------------------------------------

void Window::PostMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (impl_->widget != nullptr) {
        // `postEvent` takes ownership of the event, so it must come from `new` and is not deleted
        // here. Without a widget the message is dropped.
        QCoreApplication::postEvent(impl_->widget,
                                    new PostedEvent(kPostedMessage, message, wParam, lParam));
    }
}

intptr_t Window::SendMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    intptr_t result = 0;
    WindowEvents::Run(
        *this, [] {}, [&] { result = OnMessage(message, wParam, lParam); });
    return result;
}

void Window::PostCommand(int id, int notifyCode)
{
    if (impl_->widget != nullptr) {
        QCoreApplication::postEvent(
            impl_->widget, new PostedEvent(kPostedCommand, 0, uintptr_t(id), intptr_t(notifyCode)));
    }
}

void Window::PostKey(int virtualKey, const std::string& sjisText, bool shift, bool ctrl)
{
    if (impl_->widget == nullptr) {
        return;
    }
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ShiftModifier, shift);
    mods.setFlag(Qt::ControlModifier, ctrl);
    int key = KeyCodes::NativeFromVirtual(virtualKey);
    QString text = QtText::FromSjis(sjisText);
    QCoreApplication::postEvent(impl_->widget, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QCoreApplication::postEvent(impl_->widget, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

bool Window::SetTimer(int id, int milliseconds)
{
    if (impl_->widget == nullptr) {
        return false;
    }
    auto& timer = impl_->timers[id];
    // The signal is connected once per timer object: setting an id already in the map changes the
    // interval and starts the same timer anew.
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // A tick never comes before its interval has passed: timings counted in ticks rely on it.
        timer->setTimerType(Qt::PreciseTimer);
        // A timer does not fire again while its own tick is being handled; restarting it first
        // lets the ticks go on while the handler runs a long operation that pumps messages,
        // which the program's timers count on (progress shown during a load, tick counts).
        QTimer* own = timer.get();
        QObject::connect(own, &QTimer::timeout, own, [this, id, own] {
            // Started before the handler, the timer also stays stopped when the handler kills it;
            // the other order would start it again.
            own->start();
            WindowEvents::Timer(*this, id);
        });
    }
    // Shorter intervals are raised to 10 ms: 1 becomes 10, 55 stays 55. With the held clock at
    // 500, the first would be due at 510.
    timer->setInterval(std::max(10, milliseconds));
    if (impl_->timersHeld) {
        impl_->heldDue[id] = impl_->heldClock + timer->interval();
    } else {
        timer->start();
    }
    return true;
}

bool Window::KillTimer(int id)
{
    auto found = impl_->timers.find(id);
    if (found == impl_->timers.end()) {
        return false;
    }
    found->second->stop();
    found->second.release()->deleteLater();
    impl_->timers.erase(found);
    impl_->heldDue.erase(id);
    return true;
}

// ---- top-level windows -------------------------------------------------------------------------

void Window::SetIcon(const GdiBitmap& picture)
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    if (top != nullptr && picture.IsCreated()) {
        const auto* image = static_cast<const QImage*>(picture.NativeImage());
        top->setWindowIcon(QIcon(QPixmap::fromImage(*image)));
    }
}

void Window::SetIcons(const GdiBitmap& large, const GdiBitmap& small)
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    if (top == nullptr) {
        return;
    }
    QIcon icon;
    // An icon can hold several sizes for Qt to choose from. A picture that was not created is
    // skipped; with neither, the window keeps the icon it has.
    for (const GdiBitmap* picture : {&large, &small}) {
        if (picture->IsCreated()) {
            icon.addPixmap(QPixmap::fromImage(*static_cast<const QImage*>(picture->NativeImage())));
        }
    }
    if (!icon.isNull()) {
        top->setWindowIcon(icon);
    }
}

void Window::BringToForeground()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get()) {
        top->raise();
        top->activateWindow();
    }
}

void Window::ShowMinimized()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get()) {
        // The other flags stay, so a maximised window is still maximised when it is restored.
        top->setWindowState(top->windowState() | Qt::WindowMinimized);
    }
}

void Window::ShowMaximized()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get()) {
        TakeHoldingScreen(top);
        // The minimised flag has to go too: with both set the window would stay minimised.
        top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
}

void Window::ShowNormal()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get()) {
        top->setWindowState(top->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}

bool Window::IsMaximized() const
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    return top != nullptr && top->windowState().testFlag(Qt::WindowMaximized);
}

bool Window::IsMinimized() const
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    return top != nullptr && top->windowState().testFlag(Qt::WindowMinimized);
}
