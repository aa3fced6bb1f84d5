#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "platform/draw/DeviceContext.h"
#include "platform/text/QtText.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/WindowInternal.h"

using namespace WindowInternal;

namespace {

unsigned MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    unsigned keys = 0;
    keys |= buttons.testFlag(Qt::LeftButton) ? MouseKeys::Left : 0;
    keys |= buttons.testFlag(Qt::RightButton) ? MouseKeys::Right : 0;
    keys |= buttons.testFlag(Qt::MiddleButton) ? MouseKeys::Middle : 0;
    keys |= mods.testFlag(Qt::ShiftModifier) ? MouseKeys::Shift : 0;
    keys |= mods.testFlag(Qt::ControlModifier) ? MouseKeys::Control : 0;
    return keys;
}

int VirtualKeyOf(const QKeyEvent* e)
{
    if (e->modifiers().testFlag(Qt::KeypadModifier) && e->key() >= Qt::Key_0 &&
        e->key() <= Qt::Key_9) {
        return Vk::Numpad0 + (e->key() - Qt::Key_0);
    }
    return KeyCodes::VirtualFromNative(e->key());
}

bool IsPrintable(const QString& text)
{
    return !text.isEmpty() && text[0].unicode() >= 0x20;
}

}  // namespace

// ---- the handlers for the events of the native widget ------------------------------------------

void WindowEvents::Run(Window& w, const std::function<void()>& standard,
                       const std::function<void()>& handler)
{
    TypedTextLoss::Action action;
    Window::Impl& d = *w.impl_;
    const std::function<void()>* savedDefault = d.pendingDefault;
    bool savedDone = d.defaultDone;
    d.pendingDefault = &standard;
    d.defaultDone = false;
    handler();
    d.pendingDefault = savedDefault;
    d.defaultDone = savedDone;
}

void WindowEvents::Paint(Window& w, QWidget* widget, QPaintEvent* e,
                         const std::function<void()>& standard)
{
    Window::Impl& d = *w.impl_;
    if (d.erasePending && w.Kind() == ControlKind::Custom) {
        d.erasePending = false;
        QPainter painter(widget);
        auto dc =
            DeviceContext::ForNativePainter(&painter, {widget->width(), widget->height()}, false);
        Run(
            w, [] {}, [&] { w.OnEraseBackground(*dc); });
    }
    QPaintEvent* saved = d.paintEvent;
    d.paintEvent = e;
    if (w.Kind() == ControlKind::Custom) {
        // The standard painting of a window erases what it is asked to paint with the window's
        // background colour, as the system's class brush does. A plain dialog paints nothing
        // else; and since labels, check boxes and radio buttons paint no background of their
        // own, the window is asked to paint under one of them whenever it alone changes: left
        // unpainted, the old text stays under the new one (drawn twice, it turns bold).
        const auto eraseThenStandard = [&] {
            if (d.eraseBackground) {
                QPainter painter(widget);
                painter.fillRect(e->rect(), QColor(RgbRed(d.background), RgbGreen(d.background),
                                                   RgbBlue(d.background)));
            }
            standard();
        };
        Run(w, eraseThenStandard, [&] { w.OnPaint(); });
    } else {
        Run(w, standard, [&] { w.OnPaint(); });
    }
    d.paintEvent = saved;
}

void WindowEvents::Size(Window& w, QSize size)
{
    w.impl_->erasePending = true;
    Run(
        w, [] {}, [&] { w.OnSize(size.width(), size.height()); });
}

void WindowEvents::Mouse(Window& w, QMouseEvent* e, const std::function<void()>& standard)
{
    PixelPoint p{int(e->position().x()), int(e->position().y())};
    unsigned keys = MouseKeysOf(e->buttons(), e->modifiers());
    bool left = e->button() == Qt::LeftButton, right = e->button() == Qt::RightButton;
    Run(w, standard, [&] {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                if (left)
                    w.OnLButtonDown(keys, p);
                else if (right)
                    w.OnRButtonDown(keys, p);
                else
                    w.Default();
                break;
            case QEvent::MouseButtonDblClick:
                if (left)
                    w.OnLButtonDblClk(keys, p);
                else if (right)
                    w.OnRButtonDown(keys, p);
                else
                    w.Default();
                break;
            case QEvent::MouseButtonRelease:
                if (left)
                    w.OnLButtonUp(keys, p);
                else if (right)
                    w.OnRButtonUp(keys, p);
                else
                    w.Default();
                break;
            default:
                w.OnMouseMove(keys, p);
                break;
        }
    });
    e->accept();
}

void WindowEvents::Wheel(Window& w, QWheelEvent* e, const std::function<void()>& standard)
{
    PixelPoint p{int(e->position().x()), int(e->position().y())};
    unsigned keys = MouseKeysOf(e->buttons(), e->modifiers());
    Run(w, standard, [&] { w.OnMouseWheel(keys, e->angleDelta().y(), p); });
}

void WindowEvents::Key(Window& w, QWidget* widget, QKeyEvent* e,
                       const std::function<void()>& standard)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus != widget && widget->isAncestorOf(focus) &&
        Window::FromNative(focus) != nullptr) {
        e->ignore();  // a key that a child window did not take: the dialog handles it
        return;
    }
    int vk = VirtualKeyOf(e);
    if (e->type() == QEvent::KeyRelease) {
        Run(w, standard, [&] { w.OnKeyUp(vk); });
        return;
    }
    bool printable = IsPrintable(e->text()) && !e->modifiers().testFlag(Qt::ControlModifier);
    if (!printable) {
        Run(w, standard, [&] { w.OnKeyDown(vk, e->isAutoRepeat() ? 2 : 1); });
        return;
    }
    Run(
        w, [] {}, [&] { w.OnKeyDown(vk, e->isAutoRepeat() ? 2 : 1); });
    Run(w, standard, [&] { w.OnChar(QtText::ToSjis(e->text())); });
}

void WindowEvents::Committed(Window& w, const QString& text)
{
    Run(
        w, [] {}, [&] { w.OnKeyDown(Vk::ProcessKey, 1); });
    // The focus within the window (also while the window is not the active one).
    auto* widget = static_cast<QWidget*>(w.NativeWidget());
    QWidget* focus = widget != nullptr ? widget->focusWidget() : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        line->insert(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(focus)) {
        WindowInternal::SettleText(edit);
        edit->insertPlainText(text);
    } else {
        Run(
            w, [] {}, [&] { w.OnChar(QtText::ToSjis(text)); });
    }
}

void WindowEvents::Focus(Window& w, bool in, const std::function<void()>& standard)
{
    Run(w, standard, [&] {
        if (in)
            w.OnSetFocus();
        else
            w.OnKillFocus();
    });
}

void WindowEvents::Timer(Window& w, int id)
{
    Run(
        w, [] {}, [&] { w.OnTimer(id); });
}

void WindowEvents::Command(Window* parent, int id, int code)
{
    if (parent != nullptr) {
        Run(
            *parent, [] {}, [&] { parent->OnCommand(id, code); });
    }
}

void WindowEvents::Scroll(Window* parent, Window& bar, bool vertical, int code, int pos)
{
    if (parent == nullptr) {
        return;
    }
    Run(
        *parent, [] {},
        [&] {
            if (vertical)
                parent->OnVScroll(code, pos, &bar);
            else
                parent->OnHScroll(code, pos, &bar);
        });
}

void WindowEvents::Gone(Window& w)
{
    w.impl_->DropTimers();
    Run(
        w, [] {}, [&] { w.OnDestroy(); });
}

// ---- keys offered before delivery --------------------------------------------------------------

namespace {

// The window a key event is for. A dialog's frame has the focus when none of its controls takes
// it: its keys go to the dialog.
Window* KeyTargetOf(QWidget* widget)
{
    Window* target = OwnerOf(widget);
    if (target != nullptr || !widget->isWindow()) {
        return target;
    }
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && Window::FromNative(w) != nullptr) {
            return Window::FromNative(w);
        }
    }
    return nullptr;
}

KeyMessage MakeKeyMessage(const QKeyEvent* e, Window* target)
{
    KeyMessage m;
    m.kind = e->type() == QEvent::KeyPress ? KeyMessage::Kind::Down : KeyMessage::Kind::Up;
    m.virtualKey = VirtualKeyOf(e);
    m.text = IsPrintable(e->text()) ? QtText::ToSjis(e->text()) : std::string();
    m.shift = e->modifiers().testFlag(Qt::ShiftModifier);
    m.ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    m.target = target;
    return m;
}

// Offers the key to the target and its ancestors up to its dialog.
bool OfferKey(const KeyMessage& key)
{
    for (Window* w = key.target; w != nullptr; w = w->Parent()) {
        if (WindowEvents::PreTranslate(*w, key)) {
            return true;
        }
        if (WindowEvents::ImplOf(*w).frame != nullptr) {
            break;  // the walk stops at the dialog
        }
    }
    return false;
}

bool OfferHelp(Window* target)
{
    for (Window* w = target; w != nullptr; w = w->Parent()) {
        if (WindowEvents::Help(*w)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Offers a key event to the windows' `PreTranslateKey` (and F1 to `OnHelp`) before it is
// delivered; true when a window consumed it. Called by the application object once per event.
bool PlatformPreTranslateKey(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    Window* target = widget != nullptr ? KeyTargetOf(widget) : nullptr;
    if (target == nullptr) {
        return false;
    }
    KeyMessage m = MakeKeyMessage(static_cast<QKeyEvent*>(event), target);
    if (OfferKey(m)) {
        return true;
    }
    return m.kind == KeyMessage::Kind::Down && m.virtualKey == Vk::F1 && OfferHelp(target);
}
