/*
 * Gives each `Window` a Qt widget and turns the widget's events into calls of the window's virtual
 * handlers. `NativeHost` overrides the Qt event methods and passes each event, together with the
 * base class's own handling as a callable, to `WindowEvents`, whose `Run` parks that callable in
 * the window's `Impl` while the handler runs. `Default` then performs it at most once, so a
 * handler decides whether and when the native behaviour happens. Signals of the controls travel
 * the other way, as commands or scroll codes to the parent window. Widget and window find each
 * other through the `Impl` pointer and a property on the widget, and both links have to be cut
 * when either side goes.
 */
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <map>
#include <optional>

#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/GdiObjects.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/QtText.h"

QFont MakeNativeFont(const GdiFont* font);  // DeviceContext.cpp

namespace {

// `Special` tells the two kinds apart by these values and then casts to `PostedEvent` unchecked,
// so no other event class may be posted to a host under either number.
constexpr QEvent::Type kPostedMessage = QEvent::Type(QEvent::User + 101);
constexpr QEvent::Type kPostedCommand = QEvent::Type(QEvent::User + 102);
// Name of the dynamic property that holds the `Window*` of a widget as a `void*`. `FromNative`
// reads it, and setting an invalid `QVariant` removes it again.
constexpr const char* kOwnerProperty = "kiyoWindow";

// Carries a posted message or a posted command through Qt's queue. A command leaves `message` at 0
// and puts the control id in `wParam` and the notify code in `lParam`.
class PostedEvent : public QEvent {
public:
    PostedEvent(QEvent::Type type, unsigned message, uintptr_t w, intptr_t l)
        : QEvent(type), message(message), wParam(w), lParam(l)
    {
    }
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

// A static text shows "&x" as the mnemonic x and "&&" as "&".
QString StaticDisplayText(const std::string& sjis)
{
    // An ampersand is skipped and the character after it is copied unseen, which is what turns a
    // pair into one. "&File && Edit&" becomes "File & Edit&": the last ampersand has nothing after
    // it and is kept.
    QString text = QtText::FromSjis(sjis), out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// Qt's `buttons` is the state after the event, so a press includes the button just pressed and a
// release no longer includes the one let go. Releasing the left button alone with Shift held
// therefore gives `Shift` without `Left`.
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

// Digits of the number pad get codes of their own: 7 on the pad gives `Numpad0 + 7`, while 7 in
// the top row goes through `KeyCodes`. With the pad in its cursor mode Qt reports keys such as
// Home, which fail the digit test and take the second way too.
int VirtualKeyOf(const QKeyEvent* e)
{
    if (e->modifiers().testFlag(Qt::KeypadModifier) && e->key() >= Qt::Key_0 &&
        e->key() <= Qt::Key_9) {
        return Vk::Numpad0 + (e->key() - Qt::Key_0);
    }
    return KeyCodes::VirtualFromNative(e->key());
}

// Keys such as Enter, Tab and Backspace do carry text in Qt, but a control character below 0x20.
// The test on the first character keeps them from being taken for typed text.
bool IsPrintable(const QString& text)
{
    return !text.isEmpty() && text[0].unicode() >= 0x20;
}

}  // namespace

struct Window::Impl {
    // Becomes null by itself when Qt deletes the widget, for instance together with its parent.
    // `IsCreated` and the null checks before each use rely on that.
    QPointer<QWidget> widget;
    QWidget* frame = nullptr;  // a dialog's top-level frame around its client widget
    Window* parent = nullptr;
    int id = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    // The text last set by the program. What the user types is not copied here, so `GetText` asks
    // the edit widgets themselves.
    std::string text;
    std::map<int, std::unique_ptr<QTimer>> timers;

    // A timer may be killed from its own handler: it is stopped now and freed later.
    void DropTimers()
    {
        for (auto& [id, timer] : timers) {
            timer->stop();
            timer.release()->deleteLater();
        }
        timers.clear();
    }
    // Points at a callable on the stack of the caller of `Run`, so it is valid just while a
    // handler runs. `Run` puts the former value back afterwards.
    const std::function<void()>* pendingDefault = nullptr;
    bool defaultDone = false;
    // Asks `Paint` to erase a custom window before its next `OnPaint`. It starts as true so that
    // the first painting has a background.
    bool erasePending = true;
    Rgb background = kButtonFaceColor;
    bool eraseBackground = true;
    // Set just for the duration of `Paint`. `WindowPaint` takes the update rectangle from it, and
    // `UpdateWindow` reads it to see that painting is under way.
    QPaintEvent* paintEvent = nullptr;
    std::optional<GdiRegion> region;
    bool programmatic = false;  // a change made by the program, not the user
    bool imeOpen = true;
    int limitText = 0;
};

// Calls the handlers of a window for the events its native widget receives.
class WindowEvents {
public:
    // Saving the two fields makes calls nest. If `OnLButtonDown` sends a message to its own
    // window, the inner `Run` installs an empty default, and afterwards `Default` in the outer
    // handler still finds the mouse press. The `Window` object must outlive the handler, because
    // its `Impl` is written to once the handler returns.
    static void Run(Window& w, const std::function<void()>& standard,
                    const std::function<void()>& handler)
    {
        Window::Impl& d = *w.impl_;
        const std::function<void()>* savedDefault = d.pendingDefault;
        bool savedDone = d.defaultDone;
        d.pendingDefault = &standard;
        d.defaultDone = false;
        handler();
        d.pendingDefault = savedDefault;
        d.defaultDone = savedDone;
    }

    // Handles the two posted event types and returns true for them, so that the widget's own
    // `event` does not see them. They have no native behaviour, hence the empty default: calling
    // `Default` in `OnMessage` or `OnCommand` does nothing.
    static bool Special(Window& w, QEvent* e)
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

    static void Paint(Window& w, QWidget* widget, QPaintEvent* e,
                      const std::function<void()>& standard)
    {
        Window::Impl& d = *w.impl_;
        // Native controls draw their own background, so the erase step is for custom windows. The
        // flag is cleared before the handler runs, so an `Invalidate(true)` made while erasing is
        // kept for the next painting.
        if (d.erasePending && w.Kind() == ControlKind::Custom) {
            d.erasePending = false;
            // This painter must be finished when the block ends, because Qt allows one active
            // painter on a widget and `OnPaint` opens another. The device context is declared
            // after it and so is destroyed before it.
            QPainter painter(widget);
            auto dc = DeviceContext::ForNativePainter(&painter, {widget->width(), widget->height()},
                                                      false);
            Run(
                w, [] {}, [&] { w.OnEraseBackground(*dc); });
        }
        QPaintEvent* saved = d.paintEvent;
        d.paintEvent = e;
        Run(w, standard, [&] { w.OnPaint(); });
        d.paintEvent = saved;
    }

    static void Size(Window& w, QSize size)
    {
        // The background was filled for the old size, so a custom window has to be erased again
        // before it is next painted.
        w.impl_->erasePending = true;
        Run(
            w, [] {}, [&] { w.OnSize(size.width(), size.height()); });
    }

    // Positions are relative to the widget, with fractions cut off. A double click with the right
    // button is handled as another right press, and buttons other than left and right go straight
    // to the native handling.
    static void Mouse(Window& w, QMouseEvent* e, const std::function<void()>& standard)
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
        // Comes after the handler on purpose: Qt's standard handling of a plain widget ignores
        // mouse events, which would hand the same click on to the parent widget and so to the
        // parent's `Window`.
        e->accept();
    }

    // Unlike `Mouse`, this leaves the accepted state alone, so when the native handling ignores
    // the event Qt can offer it to the parent widget. The distance is the vertical one, 120 for
    // one notch of a usual wheel; a purely horizontal turn arrives as 0.
    static void Wheel(Window& w, QWheelEvent* e, const std::function<void()>& standard)
    {
        PixelPoint p{int(e->position().x()), int(e->position().y())};
        unsigned keys = MouseKeysOf(e->buttons(), e->modifiers());
        Run(w, standard, [&] { w.OnMouseWheel(keys, e->angleDelta().y(), p); });
    }

    static void Key(Window& w, QWidget* widget, QKeyEvent* e, const std::function<void()>& standard)
    {
        // Qt passes an ignored key from the focused widget up to its parents. If the focus is on a
        // descendant with a `Window` of its own, the key has already been through that window's
        // handlers, so it is not reported a second time here but sent further up.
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
        // Ctrl combinations count as commands even when Qt supplies a text for them, so they end
        // in `OnKeyDown` and never reach `OnChar`.
        bool printable = IsPrintable(e->text()) && !e->modifiers().testFlag(Qt::ControlModifier);
        if (!printable) {
            Run(w, standard, [&] { w.OnKeyDown(vk, e->isAutoRepeat() ? 2 : 1); });
            return;
        }
        // A printable key makes two calls but has one native effect, so the native handling is
        // attached to `OnChar` alone. Pressing "a" calls `OnKeyDown` with an empty default and
        // then `OnChar("a")`, whose `Default` inserts the letter. Attached to both, it could be
        // inserted twice.
        Run(
            w, [] {}, [&] { w.OnKeyDown(vk, e->isAutoRepeat() ? 2 : 1); });
        Run(w, standard, [&] { w.OnChar(QtText::ToSjis(e->text())); });
    }

    // Text finished in an input method has no key press behind it, so the handler first gets
    // `Vk::ProcessKey` in place of one. The text then goes into a focused edit field inside the
    // window, or, when there is none, to `OnChar` as one string that may hold several characters.
    static void Committed(Window& w, const QString& text)
    {
        Run(
            w, [] {}, [&] { w.OnKeyDown(Vk::ProcessKey, 1); });
        // The focus within the window (also while the window is not the active one).
        auto* widget = static_cast<QWidget*>(w.NativeWidget());
        QWidget* focus = widget != nullptr ? widget->focusWidget() : nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(focus)) {
            line->insert(text);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(focus)) {
            edit->insertPlainText(text);
        } else {
            Run(
                w, [] {}, [&] { w.OnChar(QtText::ToSjis(text)); });
        }
    }

    static void Focus(Window& w, bool in, const std::function<void()>& standard)
    {
        Run(w, standard, [&] {
            if (in)
                w.OnSetFocus();
            else
                w.OnKillFocus();
        });
    }

    static void Timer(Window& w, int id)
    {
        Run(
            w, [] {}, [&] { w.OnTimer(id); });
    }

    // Reports an event of a control to its parent window. A control without a parent has nobody to
    // tell, and the notification is dropped.
    static void Command(Window* parent, int id, int code)
    {
        if (parent != nullptr) {
            Run(
                *parent, [] {}, [&] { parent->OnCommand(id, code); });
        }
    }

    // The bar itself is passed along because a parent may have several bars of the same direction
    // and has to tell them apart.
    static void Scroll(Window* parent, Window& bar, bool vertical, int code, int pos)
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

    // Timers go first, so that none of them can tick into a window that has been told of its end.
    // The widget still exists at this point, and `OnDestroy` can still read from it.
    static void Gone(Window& w)
    {
        w.impl_->DropTimers();
        Run(
            w, [] {}, [&] { w.OnDestroy(); });
    }

    // These pass-throughs let the free functions below reach a window's handlers and state.
    static bool PreTranslate(Window& w, const KeyMessage& key) { return w.PreTranslateKey(key); }
    static bool Help(Window& w) { return w.OnHelp(); }
    static Window::Impl& ImplOf(Window& w) { return *w.impl_; }
};

namespace {

// The native widget of a window: forwards its events to the window's handlers.
template <class Base>
class NativeHost : public Base {
public:
    // The owner is recorded on the widget at once, because signals and `FromNative` look it up
    // there. Mouse tracking is switched on so that `OnMouseMove` is also called while no button is
    // held.
    template <class... Args>
    explicit NativeHost(Window* owner, Args&&... args)
        : Base(std::forward<Args>(args)...), owner_(owner)
    {
        this->setProperty(kOwnerProperty, QVariant::fromValue<void*>(owner));
        this->setMouseTracking(true);
    }
    // Covers widgets that Qt deletes on its own, such as the children of a deleted parent: the
    // window still gets its `OnDestroy`. A host that was disowned before stays silent.
    ~NativeHost() override
    {
        if (owner_ != nullptr) {
            WindowEvents::Gone(*owner_);
        }
    }
    // From here on the widget acts as its plain Qt base class. It may live on for a while, since
    // `deleteLater` frees it from the event loop, and must not call into the window in that time.
    void Disown()
    {
        owner_ = nullptr;
        this->setProperty(kOwnerProperty, QVariant());
    }

protected:
    bool event(QEvent* e) override
    {
        if (owner_ != nullptr && WindowEvents::Special(*owner_, e)) {
            return true;
        }
        return Base::event(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        if (owner_ == nullptr) {
            Base::paintEvent(e);
            return;
        }
        // The base painting is handed over, not done here. If `OnPaint` neither calls `Default`
        // nor paints, a native control shows nothing of its own.
        WindowEvents::Paint(*owner_, this, e, [&] { Base::paintEvent(e); });
    }
    // The native handling runs first and unconditionally, so a control has settled its inner parts
    // before `OnSize` is called. Handlers cannot suppress it.
    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        if (owner_ != nullptr) {
            WindowEvents::Size(*owner_, e->size());
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        Mouse(e, [&] { Base::mousePressEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Mouse(e, [&] { Base::mouseReleaseEvent(e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Mouse(e, [&] { Base::mouseMoveEvent(e); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // A plain window does nothing of its own on a double click; a button takes the second
        // press as a press; the other controls have their own double-click handling.
        if constexpr (std::is_same_v<Base, QWidget> || std::is_same_v<Base, QLabel> ||
                      std::is_same_v<Base, QGroupBox>) {
            Mouse(e, [] {});
        } else if constexpr (std::is_base_of_v<QAbstractButton, Base>) {
            // The window is still told of a double click through `OnLButtonDblClk`. Just the
            // native part is replaced by that of a press, so two quick clicks on a button press it
            // twice.
            Mouse(e, [&] { Base::mousePressEvent(e); });
        } else {
            Mouse(e, [&] { Base::mouseDoubleClickEvent(e); });
        }
    }
    void wheelEvent(QWheelEvent* e) override
    {
        if (owner_ == nullptr) {
            Base::wheelEvent(e);
            return;
        }
        WindowEvents::Wheel(*owner_, e, [&] { Base::wheelEvent(e); });
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        Key(e, [&] { Base::keyPressEvent(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        Key(e, [&] { Base::keyReleaseEvent(e); });
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // Applies to plain windows. Edit controls insert committed text themselves, and an event
        // without a commit string, such as a change in the text still being composed, has nothing
        // to report yet.
        if (owner_ == nullptr || !std::is_same_v<Base, QWidget> || e->commitString().isEmpty()) {
            Base::inputMethodEvent(e);
            return;
        }
        WindowEvents::Committed(*owner_, e->commitString());
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Focus(true, [&] { Base::focusInEvent(e); });
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Focus(false, [&] { Base::focusOutEvent(e); });
    }

private:
    void Mouse(QMouseEvent* e, const std::function<void()>& standard)
    {
        if (owner_ == nullptr) {
            standard();
            return;
        }
        WindowEvents::Mouse(*owner_, e, standard);
    }
    void Key(QKeyEvent* e, const std::function<void()>& standard)
    {
        if (owner_ == nullptr) {
            standard();
            return;
        }
        WindowEvents::Key(*owner_, this, e, standard);
    }
    void Focus(bool in, const std::function<void()>& standard)
    {
        if (owner_ == nullptr) {
            standard();
            return;
        }
        WindowEvents::Focus(*owner_, in, standard);
    }

    // Not owned. Null after `Disown`, which is why each event method tests it first.
    Window* owner_;
};

void DisownWidget(QWidget* widget)
{
    // Every host is one of a few instantiations; the property tells that it is one.
    if (auto* host = dynamic_cast<NativeHost<QWidget>*>(widget))
        host->Disown();
    else if (auto* h1 = dynamic_cast<NativeHost<QLabel>*>(widget))
        h1->Disown();
    else if (auto* h2 = dynamic_cast<NativeHost<QPushButton>*>(widget))
        h2->Disown();
    else if (auto* h3 = dynamic_cast<NativeHost<QCheckBox>*>(widget))
        h3->Disown();
    else if (auto* h4 = dynamic_cast<NativeHost<QRadioButton>*>(widget))
        h4->Disown();
    else if (auto* h5 = dynamic_cast<NativeHost<QGroupBox>*>(widget))
        h5->Disown();
    else if (auto* h6 = dynamic_cast<NativeHost<QLineEdit>*>(widget))
        h6->Disown();
    else if (auto* h7 = dynamic_cast<NativeHost<QPlainTextEdit>*>(widget))
        h7->Disown();
    else if (auto* h8 = dynamic_cast<NativeHost<QComboBox>*>(widget))
        h8->Disown();
    else if (auto* h9 = dynamic_cast<NativeHost<QListWidget>*>(widget))
        h9->Disown();
    else if (auto* h10 = dynamic_cast<NativeHost<QScrollBar>*>(widget))
        h10->Disown();
}

}  // namespace

// ---- making native widgets ---------------------------------------------------------------------

namespace {

// Climbs from a widget to the nearest one that belongs to a window. Qt's composite controls have
// inner widgets without a `Window`, such as the viewport of a list or the strip of tabs, and a hit
// on one of these leads to the control around it.
Window* OwnerOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (Window* owner = Window::FromNative(w)) {
            return owner;
        }
    }
    return nullptr;
}

// The window behind a native control, or null once the window let go of it (a signal that
// arrives while the control is being taken down reaches nobody).
Window* Owner(QWidget* widget)
{
    return Window::FromNative(widget);
}

void NotifyParent(QWidget* widget, int code)
{
    if (Window* w = Owner(widget)) {
        WindowEvents::Command(w->Parent(), w->Id(), code);
    }
}

// The kinds are numbers within a masked field, not single bits, so the field has to be compared as
// a whole.
bool IsRadioKind(uint32_t style)
{
    uint32_t kind = style & Style::BtnKindMask;
    return kind == Style::BtnRadio || kind == Style::BtnAutoRadio;
}

// An automatic radio button checks itself and unchecks the rest of its group.
void UncheckGroupSiblings(Window& button)
{
    Window* parent = button.Parent();
    if (parent == nullptr) {
        return;
    }
    // `Children` lists siblings in the order they were created, apart from tab controls, and a
    // group runs from a control with `Style::Group` up to the next one with it. For A (group), B,
    // C, D (group), a click on C moves `first` from 2 down to 0 and leaves `last` at 2 because D
    // starts a new group. A and B are then unchecked.
    std::vector<Window*> siblings = parent->Children();
    auto at = std::find(siblings.begin(), siblings.end(), &button);
    if (at == siblings.end()) {
        return;
    }
    size_t index = size_t(at - siblings.begin()), first = index, last = index;
    while (first > 0 && (siblings[first]->GetStyle() & Style::Group) == 0) {
        --first;
    }
    while (last + 1 < siblings.size() && (siblings[last + 1]->GetStyle() & Style::Group) == 0) {
        ++last;
    }
    for (size_t i = first; i <= last; ++i) {
        // A group can also contain texts, edits or push buttons, so anything but a radio button is
        // passed over.
        auto* other = dynamic_cast<ButtonControl*>(siblings[i]);
        if (other != nullptr && other != &button && IsRadioKind(other->GetStyle())) {
            other->SetCheck(0);
        }
    }
}

// Qt has already toggled the button when this runs. An automatic radio button is set again, as a
// click on a checked one has just cleared it. For the two kinds managed by the program the toggle
// is undone: an unchecked box that Qt checked is unchecked again. The parent is notified last, so
// it reads the final states.
void OnButtonClicked(Window& w, QAbstractButton* b)
{
    uint32_t kind = w.GetStyle() & Style::BtnKindMask;
    if (kind == Style::BtnAutoRadio) {
        b->setChecked(true);
        UncheckGroupSiblings(w);
    } else if (kind == Style::BtnRadio || kind == Style::BtnCheckBox) {
        b->setChecked(!b->isChecked());  // only the program changes these
    }
    WindowEvents::Command(w.Parent(), w.Id(), Notify::Clicked);
}

QWidget* MakeButton(Window& w, QWidget* parent)
{
    uint32_t kind = w.GetStyle() & Style::BtnKindMask;
    QAbstractButton* button = nullptr;
    if (kind == Style::BtnGroupBox) {
        auto* box = new NativeHost<QGroupBox>(&w, parent);
        // The controls inside the box are its siblings, not its children, so the box must let
        // clicks through to what lies at the same place.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    if (kind == Style::BtnCheckBox || kind == Style::BtnAutoCheckBox || kind == 5 || kind == 6) {
        auto* check = new NativeHost<QCheckBox>(&w, parent);
        check->setTristate(kind == 5 || kind == 6);
        button = check;
    } else if (IsRadioKind(w.GetStyle())) {
        auto* radio = new NativeHost<QRadioButton>(&w, parent);
        // Qt would otherwise treat all radio buttons under one parent as a single group. Here a
        // parent can hold several, kept apart by `Style::Group`.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        auto* push = new NativeHost<QPushButton>(&w, parent);
        // Otherwise Qt lets a push button in a dialog become the default button by itself and be
        // pressed by Enter.
        push->setAutoDefault(false);
        button = push;
    }
    // The window is looked up at the time of the click and not captured, so a button whose window
    // has let go of it does nothing.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        if (Window* owner = Owner(button)) {
            OnButtonClicked(*owner, button);
        }
    });
    return button;
}

QWidget* MakeStatic(Window& w, QWidget* parent)
{
    auto* label = new NativeHost<QLabel>(&w, parent);
    // The alignment is a number in the low two bits. Values other than centre and right fall back
    // to left.
    uint32_t align = w.GetStyle() & 0x3;
    label->setAlignment((align == Style::StCenter  ? Qt::AlignHCenter
                         : align == Style::StRight ? Qt::AlignRight
                                                   : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(true);
    // A text that does not ask for notifications lets the mouse through, so a click on it reaches
    // the window behind it.
    if ((w.GetStyle() & Style::StNotify) == 0) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return label;
}

QWidget* MakeEdit(Window& w, QWidget* parent)
{
    // Both edit widgets report `Notify::Change` whenever their text changes, including a change
    // made by `SetText`. Just the first text is silent, because `Create` and `BindToItem` block
    // the signals around it.
    if (w.GetStyle() & Style::EdMultiLine) {
        auto* edit = new NativeHost<QPlainTextEdit>(&w, parent);
        edit->setReadOnly(w.GetStyle() & Style::EdReadOnly);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit] { NotifyParent(edit, Notify::Change); });
        return edit;
    }
    auto* edit = new NativeHost<QLineEdit>(&w, parent);
    edit->setReadOnly(w.GetStyle() & Style::EdReadOnly);
    if (w.GetStyle() & Style::EdRight) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // `ModifyExStyle` repeats this test when the style changes later, so the two must stay the
    // same.
    edit->setFrame((w.GetStyle() & Style::Border) != 0 ||
                   (w.GetExStyle() & ExStyle::ClientEdge) != 0);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit] { NotifyParent(edit, Notify::Change); });
    return edit;
}

QWidget* MakeCombo(Window& w, QWidget* parent)
{
    auto* combo = new NativeHost<QComboBox>(&w, parent);
    // A drop-down list offers just its items and has no text field. This choice also decides
    // whether `lineEdit` below is null.
    combo->setEditable((w.GetStyle() & 0x3) != Style::CbDropDownList);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // `activated` and `textEdited` are raised by the user's actions and not by changes from the
    // program, so a parent that selects an item or sets the text gets no notification back.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo](int) { NotifyParent(combo, Notify::SelChange); });
    if (combo->lineEdit() != nullptr) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo] { NotifyParent(combo, Notify::ComboEditChange); });
    }
    return combo;
}

QWidget* MakeList(Window& w, QWidget* parent)
{
    auto* list = new NativeHost<QListWidget>(&w, parent);
    // Every item is one line of text, as in a list box of the system's: a change of one item
    // then never measures all of them again (a list of 100,000 records stays quick).
    list->setUniformItemSizes(true);
    // Unlike the combo box's signal, this one also reports selections made by the program, so a
    // parent may receive `SelChange` in the middle of its own call.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [list] { NotifyParent(list, Notify::SelChange); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list] { NotifyParent(list, Notify::DblClk); });
    return list;
}

// Horizontal bars use the same codes, so a step to the right is `LineDown`. The result is -1 for
// an action without a code of its own; `SliderMove` is among these, and the caller deals with it
// beforehand.
int ScrollCodeOf(int action)
{
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollCode::LineDown;
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollCode::LineUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollCode::PageDown;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollCode::PageUp;
        case QAbstractSlider::SliderToMinimum:
            return ScrollCode::Top;
        case QAbstractSlider::SliderToMaximum:
            return ScrollCode::Bottom;
        default:
            return -1;
    }
}

// A click on an arrow or the page area: reported to the parent, which moves the bar.
void OnScrollAction(QScrollBar* bar, int action)
{
    Window* w = Owner(bar);
    if (w == nullptr) {
        return;
    }
    bool vertical = bar->orientation() == Qt::Vertical;
    if (action == QAbstractSlider::SliderMove) {
        WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::ThumbTrack,
                             bar->sliderPosition());
        return;
    }
    int code = ScrollCodeOf(action);
    if (code < 0) {
        return;
    }
    // Qt raises the action after moving the slider position but before changing the value, so
    // putting the position back cancels the step. With a value of 10 and a step of 1, the position
    // is 11 here and returns to 10. The parent gets `LineDown` with 10, may set a new value
    // itself, and then gets `EndScroll`.
    int old = bar->value();
    bar->setSliderPosition(old);  // the parent decides where the bar goes
    WindowEvents::Scroll(w->Parent(), *w, vertical, code, old);
    WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::EndScroll, 0);
}

// The thumb let go: its position is reported, and the parent moves the bar there.
void OnScrollRelease(QScrollBar* bar)
{
    Window* w = Owner(bar);
    if (w == nullptr) {
        return;
    }
    bool vertical = bar->orientation() == Qt::Vertical;
    // The position has to be read before the next line resets it. Dragged from 10 to 40, `pos` is
    // 40, the bar goes back to 10, and the parent hears `ThumbPosition` with 40. Without the reset
    // Qt would take over the dragged position by itself when the thumb is released.
    int pos = bar->sliderPosition();
    bar->setSliderPosition(bar->value());
    WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::ThumbPosition, pos);
    WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::EndScroll, 0);
}

QWidget* MakeScrollBar(Window& w, QWidget* parent)
{
    bool vertical = (w.GetStyle() & Style::SbVert) != 0;
    auto* bar = new NativeHost<QScrollBar>(&w, vertical ? Qt::Vertical : Qt::Horizontal, parent);
    // With tracking off, dragging moves the slider position but leaves the value alone, so `value`
    // is still the old place when the thumb is released.
    bar->setTracking(false);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                     [bar](int action) { OnScrollAction(bar, action); });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar] { OnScrollRelease(bar); });
    return bar;
}

// The frame of a tab control, with its strip of tabs along the top.
class TabFrame : public QWidget {
public:
    explicit TabFrame(QWidget* parent) : QWidget(parent), tabs_(new QTabBar(this))
    {
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
    }
    QTabBar* Tabs() const { return tabs_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        // The frame starts one pixel inside the strip, so that the selected tab joins it without a
        // gap. A strip 24 pixels high puts the top of the frame at 23.
        option.rect = rect().adjusted(0, tabs_->sizeHint().height() - 1, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
    void resizeEvent(QResizeEvent*) override
    {
        // No layout manages the strip, so its width has to follow the frame by hand.
        tabs_->setGeometry(0, 0, width(), tabs_->sizeHint().height());
    }

private:
    QTabBar* tabs_;
};

QWidget* MakeTab(Window& w, QWidget* parent)
{
    auto* frame = new NativeHost<TabFrame>(&w, parent);
    QTabBar* tabs = frame->Tabs();
    // The signal comes from the strip, but the owner property sits on the frame, so the frame is
    // what `NotifyParent` must be given. Tab changes made by the program are reported as well.
    QObject::connect(tabs, &QTabBar::currentChanged, frame,
                     [frame](int) { NotifyParent(frame, Notify::TabSelChange); });
    return frame;
}

QWidget* MakeNative(Window& w, QWidget* parent)
{
    switch (w.Kind()) {
        case ControlKind::Static:
            return MakeStatic(w, parent);
        case ControlKind::Button:
            return MakeButton(w, parent);
        case ControlKind::Edit:
            return MakeEdit(w, parent);
        case ControlKind::ComboBox:
            return MakeCombo(w, parent);
        case ControlKind::ListBox:
            return MakeList(w, parent);
        case ControlKind::ScrollBar:
            return MakeScrollBar(w, parent);
        case ControlKind::Tab:
            return MakeTab(w, parent);
        case ControlKind::Custom:
            break;
    }
    auto* plain = new NativeHost<QWidget>(&w, parent);
    // Qt then leaves the old pixels in place before painting. The background of a custom window
    // comes from `OnEraseBackground`, which `Paint` calls when erasing is pending.
    plain->setAttribute(Qt::WA_OpaquePaintEvent);
    return plain;
}

// Ampersands go to buttons unchanged, because Qt reads them as mnemonics itself, while static
// texts are converted first. Multi-line text changes from "\r\n" to "\n", and `GetText` changes it
// back. A combo box without a text field, a list, a tab control and a plain window show nothing,
// and their text is just stored.
void ShowText(QWidget* widget, ControlKind kind, const std::string& sjis)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(StaticDisplayText(sjis));
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(QtText::FromSjis(sjis));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QtText::FromSjis(sjis));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(QtText::FromSjis(sjis));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        text->setPlainText(
            QtText::FromSjis(sjis).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            combo->setEditText(QtText::FromSjis(sjis));
        }
    }
    (void)kind;
}

}  // namespace

namespace {

// The window a key event is for. A dialog's frame has the focus when none of its controls takes
// it: its keys go to the dialog.
Window* KeyTargetOf(QWidget* widget)
{
    // The usual case is a widget in or below some window. The search among the children is for a
    // top-level frame, which has no owner property itself but contains the dialog's client widget.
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

// The text is kept for printable keys alone: Ctrl+C arrives from Qt as the character 0x03 and
// leaves `text` empty, so it has to be recognised by `virtualKey` and `ctrl`.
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
        // Tested after the offer, so the dialog itself is still asked but the window that owns it
        // is not.
        if (WindowEvents::ImplOf(*w).frame != nullptr) {
            break;  // the walk stops at the dialog
        }
    }
    return false;
}

// Unlike `OfferKey`, this does not stop at a dialog: help that a dialog does not provide can come
// from the windows above it.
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

// Tab controls lie below all their siblings, which are laid over their frames.
void KeepTabControlsBelow(QWidget* parent)
{
    const QObjectList children = parent->children();  // lowering reorders the list
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        Window* owner = w != nullptr ? Window::FromNative(w) : nullptr;
        if (owner != nullptr && owner->Kind() == ControlKind::Tab) {
            w->lower();
        }
    }
}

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
    // Help is asked for when nobody took F1 as an ordinary key, and on the press alone, as the
    // release would ask a second time.
    return m.kind == KeyMessage::Kind::Down && m.virtualKey == Vk::F1 && OfferHelp(target);
}

// ---- Window ------------------------------------------------------------------------------------

Window::Window() : impl_(std::make_unique<Impl>()) {}

// The timers hold a pointer to this object and must stop first. The widget is freed later because
// one of its events may still be in progress. For a dialog it is left alone after disowning, since
// it lies inside the frame. `OnDestroy` is not called: the derived object is already gone and its
// override could not be reached.
Window::~Window()
{
    impl_->DropTimers();
    if (QWidget* widget = impl_->widget) {
        DisownWidget(widget);
        if (impl_->frame == nullptr) {
            widget->hide();
            widget->deleteLater();
        }
    }
}

// Without a parent this makes a top-level window. It fails if the window already has a widget or
// the given parent has none. The fields are stored before `MakeNative`, because the functions that
// build the controls read the style from the window.
bool Window::Create(Window* parent, int id, const PixelRect& rect, uint32_t style,
                    const std::string& text, uint32_t exStyle)
{
    if (IsCreated()) {
        return false;
    }
    Platform::EnsureApplication();
    QWidget* parentWidget =
        parent != nullptr ? static_cast<QWidget*>(parent->NativeWidget()) : nullptr;
    if (parent != nullptr && parentWidget == nullptr) {
        return false;
    }
    impl_->parent = parent;
    impl_->id = id;
    impl_->style = style;
    impl_->exStyle = exStyle;
    impl_->text = text;
    QWidget* widget = MakeNative(*this, parentWidget);
    impl_->widget = widget;
    int height = std::max(0, rect.Height());
    if (Kind() == ControlKind::ComboBox) {
        // A combo box's height includes its dropped list; the box itself is one line high.
        height = std::min(height, widget->sizeHint().height());
    }
    widget->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), height);
    widget->blockSignals(true);  // a control's first text is no change
    ShowText(widget, Kind(), text);
    widget->blockSignals(false);
    widget->setEnabled((style & Style::Disabled) == 0);
    if (parentWidget != nullptr) {
        // Lowering each new widget makes Qt's child list run from newest to oldest. `Children`
        // reads it backwards, so ids and radio groups are searched in creation order.
        widget->lower();  // a later sibling lies below the earlier ones
        // Has to be repeated for each new control, as the line above has just put it below the tab
        // controls.
        KeepTabControlsBelow(parentWidget);
    }
    // Shown last, so that the control first appears with its place, text and stacking complete.
    widget->setVisible((style & Style::Visible) != 0);
    return true;
}

// Puts this object in the place of an existing child, building a new widget of its own kind that
// takes over the look and state of the old one. It fails when there is no such child, when the
// child is this window itself, or when this window already has a widget. The other `Window` object
// is not deleted but ends up without a widget.
bool Window::BindToItem(Window& parent, int id)
{
    Window* old = parent.Item(id);
    if (old == nullptr || old == this || IsCreated()) {
        return false;
    }
    QWidget* oldWidget = old->impl_->widget;
    impl_->parent = &parent;
    impl_->id = id;
    impl_->style = old->impl_->style;
    impl_->exStyle = old->impl_->exStyle;
    impl_->text = old->impl_->text;
    QWidget* widget = MakeNative(*this, static_cast<QWidget*>(parent.NativeWidget()));
    impl_->widget = widget;
    widget->setGeometry(oldWidget->geometry());
    if (oldWidget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(oldWidget->font());
    }
    widget->blockSignals(true);
    ShowText(widget, Kind(), impl_->text);
    widget->blockSignals(false);
    widget->setEnabled(oldWidget->isEnabled());
    // Needs the old widget still in place. Once that one goes, the new widget holds its position
    // among the siblings, and with it its place in a radio group.
    widget->stackUnder(oldWidget);
    // `isHidden` is the widget's own flag. `isVisible` would also be false while the parent has
    // not been shown yet, and the new control would then stay hidden for good.
    widget->setVisible(!oldWidget->isHidden());
    if (old->impl_->region) {
        SetWindowRegion(*old->impl_->region, false);
    }
    old->Destroy();
    return true;
}

// `OnDestroy` runs while the widget and its children still exist, and the pointer is cleared after
// that. A second call finds it null and does nothing. Hiding takes effect at once, while freeing
// waits for the event loop, so a control may destroy itself from its own handler.
void Window::Destroy()
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr) {
        return;
    }
    WindowEvents::Gone(*this);
    DisownWidget(widget);
    impl_->widget = nullptr;
    widget->hide();
    widget->deleteLater();
}

bool Window::IsCreated() const
{
    return impl_->widget != nullptr;
}
int Window::Id() const
{
    return impl_->id;
}
Window* Window::Parent() const
{
    return impl_->parent;
}
uint32_t Window::GetStyle() const
{
    return impl_->style;
}
uint32_t Window::GetExStyle() const
{
    return impl_->exStyle;
}

// A bit given in both masks ends up set: 0x5 with 0x4 removed and 0x2 added gives 0x3. The stored
// word alone changes, so radio groups, which read it at each click, follow at once, while a widget
// already built keeps its type and alignment.
void Window::ModifyStyle(uint32_t remove, uint32_t add)
{
    impl_->style = (impl_->style & ~remove) | add;
}

void Window::ModifyExStyle(uint32_t remove, uint32_t add)
{
    impl_->exStyle = (impl_->exStyle & ~remove) | add;
    if (auto* line = qobject_cast<QLineEdit*>(impl_->widget.data())) {
        line->setFrame((impl_->style & Style::Border) != 0 ||
                       (impl_->exStyle & ExStyle::ClientEdge) != 0);
    }
}

// Looks at direct children. If several share an id, the topmost one is found, which is normally
// the one created first.
Window* Window::Item(int id) const
{
    for (Window* child : Children()) {
        if (child->Id() == id) {
            return child;
        }
    }
    return nullptr;
}

// The result is a copy of the pointers, so a caller may restack or destroy children while going
// through it. Child objects without a `Window`, such as the inner parts of a control, are left
// out.
std::vector<Window*> Window::Children() const
{
    std::vector<Window*> children;
    if (impl_->widget == nullptr) {
        return children;
    }
    const QObjectList& list = impl_->widget->children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {  // top of the stack first
        auto* widget = qobject_cast<QWidget*>(*it);
        Window* child = widget != nullptr ? FromNative(widget) : nullptr;
        if (child != nullptr) {
            children.push_back(child);
        }
    }
    return children;
}

// The hit may be several levels down, so this can return a window nested inside a child. A point
// that meets no child belongs to this window.
Window* Window::ChildAt(PixelPoint p)
{
    if (impl_->widget == nullptr) {
        return this;
    }
    QWidget* hit = impl_->widget->childAt(p.x, p.y);
    Window* owner = hit != nullptr ? OwnerOf(hit) : nullptr;
    return owner != nullptr ? owner : this;
}

PixelRect Window::ClientRect() const
{
    if (impl_->widget == nullptr) {
        return {};
    }
    return {0, 0, impl_->widget->width(), impl_->widget->height()};
}

PixelRect Window::WindowRect() const
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr) {
        return {};
    }
    if (impl_->frame != nullptr) {
        QRect f = impl_->frame->frameGeometry();
        // Right and bottom lie one past the last pixel, unlike `QRect::right`, so they are
        // computed from the width. Left 10 and width 100 give 110, where Qt would say 109.
        return {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()};
    }
    QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
            topLeft.y() + widget->height()};
}

PixelRect Window::RectInParent() const
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr) {
        return {};
    }
    // A dialog or a window without a parent has no enclosing client area, so its rectangle is in
    // screen coordinates.
    if (impl_->frame != nullptr || impl_->parent == nullptr) {
        return WindowRect();
    }
    QRect g = widget->geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void Window::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    QWidget* target = impl_->frame != nullptr ? impl_->frame : impl_->widget.data();
    if (target == nullptr) {
        return;
    }
    if (target->isWindow()) {
        // A top-level window's rectangle includes its frame; the window system places the
        // inside.
        QRect outer = target->frameGeometry(), inner = target->geometry();
        // With borders of 8 at the sides and bottom and a title of 31 at the top, a request for
        // (100, 100) and 400 by 300 sets the inside to (108, 131) and 384 by 261. The inside never
        // shrinks below one pixel.
        int left = inner.left() - outer.left(), top = inner.top() - outer.top();
        int right = outer.right() - inner.right(), bottom = outer.bottom() - inner.bottom();
        target->setGeometry(x + left, y + top, std::max(1, width - left - right),
                            std::max(1, height - top - bottom));
    } else {
        target->setGeometry(x, y, std::max(0, width), std::max(0, height));
    }
    if (repaint) {
        target->update();
    }
}

void Window::MoveWindow(const PixelRect& r, bool repaint)
{
    MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
}

PixelPoint Window::ClientToScreen(PixelPoint p) const
{
    if (impl_->widget == nullptr) {
        return p;
    }
    QPoint g = impl_->widget->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

PixelPoint Window::ScreenToClient(PixelPoint p) const
{
    if (impl_->widget == nullptr) {
        return p;
    }
    QPoint c = impl_->widget->mapFromGlobal(QPoint(p.x, p.y));
    return {c.x(), c.y()};
}

void Window::Show(bool show)
{
    impl_->style = show ? (impl_->style | Style::Visible) : (impl_->style & ~Style::Visible);
    QWidget* target = impl_->frame != nullptr ? impl_->frame : impl_->widget.data();
    if (target != nullptr) {
        target->setVisible(show);
    }
}

// Tests the flags of this widget and its frame, not of its ancestors: a shown control in a hidden
// parent still counts as visible.
bool Window::IsVisible() const
{
    return impl_->widget != nullptr && !impl_->widget->isHidden() &&
           (impl_->frame == nullptr || !impl_->frame->isHidden());
}

void Window::Enable(bool enable)
{
    impl_->style = enable ? (impl_->style & ~Style::Disabled) : (impl_->style | Style::Disabled);
    if (impl_->widget != nullptr) {
        impl_->widget->setEnabled(enable);
    }
}

bool Window::IsEnabled() const
{
    return impl_->widget != nullptr && impl_->widget->isEnabled();
}

void Window::SetText(const std::string& sjis)
{
    impl_->text = sjis;
    if (impl_->frame != nullptr) {
        impl_->frame->setWindowTitle(QtText::FromSjis(sjis));
    }
    if (impl_->widget != nullptr) {
        impl_->programmatic = true;
        ShowText(impl_->widget, Kind(), sjis);
        impl_->programmatic = false;
    }
}

std::string Window::GetText() const
{
    QWidget* widget = impl_->widget;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return QtText::ToSjis(line->text());
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return QtText::ToSjis(
            text->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return QtText::ToSjis(combo->currentText());
    }
    // Covers the other kinds, whose text the user cannot edit, and also a window without a widget,
    // since the casts above give null for it.
    return impl_->text;
}

void Window::SetFont(const GdiFont& font, bool redraw)
{
    if (impl_->widget != nullptr) {
        impl_->widget->setFont(MakeNativeFont(&font));
        if (redraw) {
            impl_->widget->update();
        }
    }
}

void Window::SetFocus()
{
    if (impl_->widget != nullptr) {
        impl_->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Window::HasFocus() const
{
    return impl_->widget != nullptr && impl_->widget->hasFocus();
}

// The focus is often on an inner part of a control, so the nearest owning window is returned. Null
// when no widget of the program has the focus.
Window* Window::FocusWindow()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? OwnerOf(focus) : nullptr;
}

void Window::SetCapture()
{
    if (impl_->widget != nullptr) {
        impl_->widget->grabMouse();
    }
}

void Window::ReleaseCapture()
{
    if (impl_->widget != nullptr) {
        impl_->widget->releaseMouse();
    }
}

void Window::SetCursorShape(CursorShape shape)
{
    if (impl_->widget == nullptr) {
        return;
    }
    // `at` throws for a shape missing from this table, so a new `CursorShape` needs an entry here.
    static const std::map<CursorShape, Qt::CursorShape> shapes = {
        {CursorShape::Arrow, Qt::ArrowCursor}, {CursorShape::Hand, Qt::PointingHandCursor},
        {CursorShape::Wait, Qt::WaitCursor},   {CursorShape::IBeam, Qt::IBeamCursor},
        {CursorShape::Cross, Qt::CrossCursor}, {CursorShape::SizeAll, Qt::SizeAllCursor}};
    impl_->widget->setCursor(shapes.at(shape));
}

void Window::SetWindowRegion(const GdiRegion& region, bool redraw)
{
    impl_->region = region;
    if (impl_->widget == nullptr) {
        return;
    }
    QRegion mask;
    for (const PixelRect& r : region.Rects()) {
        mask += QRect(r.left, r.top, r.Width(), r.Height());
    }
    if (mask.isEmpty()) {
        // Qt takes an empty mask as no mask and would show the whole window, so a single pixel
        // outside the widget serves as the empty shape.
        mask = QRegion(-1, -1, 1, 1);  // a window with an empty shape shows nothing
    }
    impl_->widget->setMask(mask);
    if (redraw) {
        impl_->widget->update();
    }
}

bool Window::GetWindowRegion(GdiRegion& region) const
{
    if (!impl_->region) {
        return false;
    }
    region = *impl_->region;
    return true;
}

void Window::Invalidate(bool erase)
{
    // An erase already asked for is kept: `Invalidate(true)` followed by `Invalidate(false)`
    // before the next painting still erases.
    impl_->erasePending = impl_->erasePending || erase;
    if (impl_->widget != nullptr) {
        impl_->widget->update();
    }
}

void Window::InvalidateRect(const PixelRect& r, bool erase)
{
    impl_->erasePending = impl_->erasePending || erase;
    if (impl_->widget != nullptr) {
        impl_->widget->update(QRect(r.left, r.top, r.Width(), r.Height()));
    }
}

void Window::UpdateWindow()
{
    // `repaint` paints before it returns. While this window is being painted that would enter the
    // painting again, so the call is ignored then.
    if (impl_->widget != nullptr && impl_->paintEvent == nullptr) {
        impl_->widget->repaint();
    }
}

void Window::SetBackgroundColor(Rgb color)
{
    impl_->background = color;
}
Rgb Window::BackgroundColor() const
{
    return impl_->background;
}

void Window::PostMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (impl_->widget != nullptr) {
        // The queue owns the event from here on. Without a widget there is no receiver, and the
        // message is dropped silently.
        QCoreApplication::postEvent(impl_->widget,
                                    new PostedEvent(kPostedMessage, message, wParam, lParam));
    }
}

// Calls the handler directly and returns its result, so it also works for a window that has no
// widget, unlike `PostMessage`.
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
    // Both events are queued, so this returns before either is handled. With a printable text and
    // without Ctrl, the press leads to `OnKeyDown` and then `OnChar`; with an empty text just to
    // `OnKeyDown`.
    QCoreApplication::postEvent(impl_->widget, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QCoreApplication::postEvent(impl_->widget, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

bool Window::SetTimer(int id, int milliseconds)
{
    if (impl_->widget == nullptr) {
        return false;
    }
    // An unknown id creates an empty entry that is filled below. For a known one the existing
    // timer is restarted with the new interval, so an id never has two timers.
    auto& timer = impl_->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // A tick never comes before its interval has passed: timings counted in ticks rely on it.
        timer->setTimerType(Qt::PreciseTimer);
        // A timer does not fire again while its own tick is being handled; restarting it first
        // lets the ticks go on while the handler runs a long operation that pumps messages,
        // which the program's timers count on (progress shown during a load, tick counts).
        QTimer* own = timer.get();
        QObject::connect(own, &QTimer::timeout, own, [this, id, own] {
            own->start();
            WindowEvents::Timer(*this, id);
        });
    }
    // Intervals below 10 milliseconds are raised to 10, so `SetTimer(1, 0)` ticks about a hundred
    // times a second rather than without pause.
    timer->start(std::max(10, milliseconds));
    return true;
}

bool Window::KillTimer(int id)
{
    auto found = impl_->timers.find(id);
    if (found == impl_->timers.end()) {
        return false;
    }
    found->second->stop();
    // The pointer is released before the entry is erased, since erasing would otherwise delete the
    // timer at once, possibly during its own tick.
    found->second.release()->deleteLater();
    impl_->timers.erase(found);
    return true;
}

void Window::SetIcon(const GdiBitmap& picture)
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data();
    if (top != nullptr && picture.IsCreated()) {
        const auto* image = static_cast<const QImage*>(picture.NativeImage());
        top->setWindowIcon(QIcon(QPixmap::fromImage(*image)));
    }
}

void Window::SetIcons(const GdiBitmap& large, const GdiBitmap& small)
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data();
    if (top == nullptr) {
        return;
    }
    QIcon icon;
    for (const GdiBitmap* picture : {&large, &small}) {
        if (picture->IsCreated()) {
            icon.addPixmap(QPixmap::fromImage(*static_cast<const QImage*>(picture->NativeImage())));
        }
    }
    // If neither picture exists, the icon already shown stays.
    if (!icon.isNull()) {
        top->setWindowIcon(icon);
    }
}

void Window::BringToForeground()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data()) {
        top->raise();
        top->activateWindow();
    }
}

void Window::ShowMinimized()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data()) {
        // The flag is added to the present state, so a maximized window remembers that it was
        // maximized.
        top->setWindowState(top->windowState() | Qt::WindowMinimized);
    }
}

void Window::ShowNormal()
{
    if (QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data()) {
        top->setWindowState(top->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}

bool Window::IsMinimized() const
{
    QWidget* top = impl_->frame != nullptr ? impl_->frame : impl_->widget.data();
    return top != nullptr && top->windowState().testFlag(Qt::WindowMinimized);
}

// Draws the widget and its children into an image and copies it row by row from the top left. For
// a size of 3 by 2 there are 6 entries, and the pixel at x 1, y 1 is entry 4. An empty widget is
// refused, as there is no image of size zero.
bool Window::RenderTo(GdiBitmap& target)
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr || widget->width() < 1 || widget->height() < 1) {
        return false;
    }
    QImage image(widget->size(), QImage::Format_RGB32);
    // Places that no widget paints stay white instead of holding whatever was in memory.
    image.fill(Qt::white);
    widget->render(&image);
    std::vector<Rgb> pixels;
    pixels.reserve(size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = image.pixel(x, y);
            pixels.push_back(MakeRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    }
    return target.CreateFromPixels(image.width(), image.height(), pixels);
}

void* Window::NativeWidget() const
{
    return impl_->widget.data();
}

// The pointer is kept but not owned, so the frame has to stay valid while it is set. Moving,
// showing, title, icon and minimizing then act on the frame, while drawing, focus and text stay
// with the client widget.
void Window::AttachFrame(void* frame)
{
    impl_->frame = static_cast<QWidget*>(frame);
}

// The argument must be a `QWidget*` turned into `void*`, because it is cast back without a check.
// The result is null for a widget that belongs to no window or was disowned.
Window* Window::FromNative(void* widget)
{
    if (widget == nullptr) {
        return nullptr;
    }
    QVariant owner = static_cast<QWidget*>(widget)->property(kOwnerProperty);
    return owner.isValid() ? static_cast<Window*>(owner.value<void*>()) : nullptr;
}

// Performs the native handling of the current event from within a handler. The flag is set before
// the call, so neither a second call nor one made during the native handling repeats it. Outside
// an event there is nothing pending and nothing happens.
void Window::Default()
{
    if (impl_->pendingDefault != nullptr && !impl_->defaultDone) {
        impl_->defaultDone = true;
        (*impl_->pendingDefault)();
    }
}

intptr_t Window::OnMessage(unsigned, uintptr_t, intptr_t)
{
    return 0;
}
bool Window::OnCommand(int, int)
{
    return false;
}
// Like most handlers below, the base version just asks for the native behaviour. An override that
// calls neither it nor `Default` suppresses that behaviour for the event.
void Window::OnPaint()
{
    Default();
}

bool Window::OnEraseBackground(DeviceContext& dc)
{
    // With erasing switched off the old pixels remain, as Qt does not clear a custom window
    // either, so `OnPaint` then has to cover the whole area. `Paint` does not look at the return
    // value.
    if (impl_->eraseBackground) {
        dc.FillSolidRect(ClientRect(), impl_->background);
    }
    return true;
}

void Window::SetTextInput(bool on)
{
    if (QWidget* widget = impl_->widget) {
        widget->setAttribute(Qt::WA_InputMethodEnabled, on);
    }
}

void Window::SetControlTextColor(Rgb color)
{
    if (QWidget* widget = impl_->widget) {
        QPalette palette = widget->palette();
        QColor c(RgbRed(color), RgbGreen(color), RgbBlue(color));
        // Controls take their text colour from different roles, labels from `WindowText`, buttons
        // from `ButtonText`, and edits and lists from `Text`, so the three are set together.
        palette.setColor(QPalette::WindowText, c);
        palette.setColor(QPalette::ButtonText, c);
        palette.setColor(QPalette::Text, c);
        widget->setPalette(palette);
    }
}

void Window::SetEraseBackground(bool erase)
{
    impl_->eraseBackground = erase;
}

// `Default` has no effect here, as the native resizing is already done when this is called.
void Window::OnSize(int, int)
{
    Default();
}
void Window::OnTimer(int)
{
    Default();
}
void Window::OnDestroy() {}
void Window::OnLButtonDown(unsigned, PixelPoint)
{
    Default();
}
void Window::OnLButtonUp(unsigned, PixelPoint)
{
    Default();
}
void Window::OnLButtonDblClk(unsigned, PixelPoint)
{
    Default();
}
void Window::OnRButtonDown(unsigned, PixelPoint)
{
    Default();
}
void Window::OnRButtonUp(unsigned, PixelPoint)
{
    Default();
}
void Window::OnMouseMove(unsigned, PixelPoint)
{
    Default();
}
void Window::OnMouseWheel(unsigned, int, PixelPoint)
{
    Default();
}
void Window::OnKeyDown(int, int)
{
    Default();
}
void Window::OnKeyUp(int)
{
    Default();
}
// For typed characters the insertion into a control hangs on this call, so an override filters
// input by returning without calling it.
void Window::OnChar(const std::string&)
{
    Default();
}
void Window::OnSetFocus()
{
    Default();
}
void Window::OnKillFocus()
{
    Default();
}
void Window::OnVScroll(int, int, Window*) {}
void Window::OnHScroll(int, int, Window*) {}
bool Window::PreTranslateKey(const KeyMessage&)
{
    return false;
}
bool Window::OnHelp()
{
    return false;
}

// ---- WindowPaint -------------------------------------------------------------------------------

struct WindowPaint::Impl {
    std::unique_ptr<QPainter> painter;
    // Draws through `painter` and must therefore be gone before it.
    std::unique_ptr<DeviceContext> dc;
    PixelRect rect;
};

// Works inside `OnPaint`. At other times the device context has no widget to draw on and the
// rectangle stays at its default. One painter can be active on a widget at a time, so a handler
// has to let this object go before it calls `Default`, whose native painting opens its own.
WindowPaint::WindowPaint(Window& window) : impl_(std::make_unique<Impl>())
{
    QWidget* widget = static_cast<QWidget*>(window.NativeWidget());
    QPaintEvent* event = WindowEvents::ImplOf(window).paintEvent;
    if (widget == nullptr || event == nullptr) {
        impl_->dc = std::make_unique<DeviceContext>();
        return;
    }
    impl_->painter = std::make_unique<QPainter>(widget);
    impl_->dc = DeviceContext::ForNativePainter(impl_->painter.get(),
                                                {widget->width(), widget->height()}, false);
    QRect r = event->rect();
    impl_->rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

WindowPaint::~WindowPaint()
{
    // The order matters: the device context may still use the painter while it is being destroyed,
    // so the painter ends after it.
    impl_->dc.reset();
    if (impl_->painter) {
        impl_->painter->end();
    }
}

DeviceContext& WindowPaint::DC()
{
    return *impl_->dc;
}
PixelRect WindowPaint::PaintRect() const
{
    return impl_->rect;
}
