/*
 * Makes the Qt widget behind each kind of window and turns what Qt reports into calls on the
 * window's handlers. `MakeNative` picks a maker by kind; the widget it returns is a `NativeHost`
 * round a Qt class, whose overridden events go to `WindowEvents` with Qt's own handling passed
 * along as a callable. Signals of the controls take a second path: they look up the window from
 * the widget and report to its parent as a command or a scroll code. Both paths end when
 * `DisownWidget` clears the link. `ShowText` and `TextRoom` put a text into a widget and measure
 * the room a text needs.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/draw/TextEdge.h"
#include "platform/text/QtText.h"
#include "platform/windows/Controls.h"
#include "platform/windows/TextRoom.h"
#include "platform/windows/WindowInternal.h"

using namespace WindowInternal;

namespace {

// A static text shows "&x" as the mnemonic x and "&&" as "&".
QString StaticDisplayText(const std::string& sjis)
{
    QString text = QtText::FromSjis(sjis), out;
    for (int i = 0; i < text.size(); ++i) {
        // The character after an "&" is copied without being looked at, which is what keeps one
        // "&" of a pair: "A&&B &C" becomes "A&B C". An "&" at the very end has nothing to mark and
        // is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// The link of every native widget to its window, whatever the widget's class.
class HostLink {
public:
    virtual ~HostLink() = default;
    // The window lets go of the widget: no event reaches it any more, and the widget, taken
    // down later, no longer counts as its window.
    virtual void Disown() = 0;
};

// The native widget of a window: forwards its events to the window's handlers.
template <class Base>
class NativeHost : public Base, public HostLink {
public:
    template <class... Args>
    explicit NativeHost(Window* owner, Args&&... args)
        : Base(std::forward<Args>(args)...), owner_(owner)
    {
        // The window is recorded twice, in this property for code that holds a bare `QWidget*` and
        // in `owner_` for the event handlers. `Disown` has to clear both.
        this->setProperty(kOwnerProperty, QVariant::fromValue<void*>(owner));
        // Without tracking, Qt reports mouse moves only while a button is held down.
        this->setMouseTracking(true);
    }
    ~NativeHost() override
    {
        // Reached with an owner still set when Qt takes the widget down by itself, for instance
        // along with its parent widget; the window is then told that its widget is gone. After
        // `Disown` there is nobody to tell.
        if (owner_ != nullptr) {
            WindowEvents::Gone(*owner_);
        }
    }
    void Disown() override
    {
        owner_ = nullptr;
        this->setProperty(kOwnerProperty, QVariant());
    }

protected:
    bool event(QEvent* e) override
    {
        // Posted messages and commands are taken out first, as Qt's `event` does not know their
        // types.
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
        // Qt's painting is handed over rather than run here, so that `Paint` can place it among
        // the window's own steps. The lambda refers to `e` and is valid only during this call.
        WindowEvents::Paint(*owner_, this, e, [&] { Base::paintEvent(e); });
    }
    void resizeEvent(QResizeEvent* e) override
    {
        // The base goes first, so that the control has laid out its own parts for the new size
        // before the window's handler runs.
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
            // `QWidget` answers a double click by calling the virtual `mousePressEvent`, which
            // would come back through this class and report the same click a second time. The
            // empty action prevents that.
            Mouse(e, [] {});
        } else if constexpr (std::is_base_of_v<QAbstractButton, Base>) {
            // The call names the base's press handler outright, so the button goes down without a
            // second trip through the override above. `EdgedCaption` buttons take this branch too,
            // since they derive from `QAbstractButton`.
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
        // Only a plain window has committed text sent to its handler. Edit fields and other
        // controls insert it themselves, and an event that carries just the text still being
        // composed has an empty commit string and goes to Qt as well.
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
    // Common way for the mouse events: with no owner left, Qt's handling runs alone, so a widget
    // that was let go still works until it is deleted. `Key` and `Focus` follow the same rule.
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

    // Not owned; null once the window has let go of the widget.
    Window* owner_;
};

// A check box or radio button whose enabled caption may have a dark edge round its letters
// (`kTextEdgeProperty`): the edge goes first, where the style then draws the caption over it.
template <class Button>
class EdgedCaption : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QVariant edge = this->property(kTextEdgeProperty);
        // A missing property gives an invalid variant, which means no edge. A disabled caption
        // gets none either.
        if (edge.isValid() && this->isEnabled() && !this->text().isEmpty()) {
            DrawEdge(edge.value<QColor>());
        }
        Button::paintEvent(e);
    }

private:
    // The caption's place and alignment are those with which the style draws it.
    void DrawEdge(const QColor& colour)
    {
        // The option is filled just as the button fills it for its own painting, so the rectangle
        // and text taken from it match the caption drawn afterwards.
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QStyle& style = *this->style();
        constexpr bool kRadio = std::is_same_v<Button, QRadioButton>;
        const QRect room = style.subElementRect(
            kRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, this);
        // `visualAlignment` turns left into right in a right-to-left layout, where the caption
        // stands on the other side of the mark.
        int alignment =
            int(QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter)) |
            Qt::TextShowMnemonic;
        // Where the style does not underline shortcuts, the edge must not show an underline
        // either; the flag drops the line and still removes the "&".
        if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
            alignment |= Qt::TextHideMnemonic;
        }
        QPalette palette = option.palette;
        // `drawItemText` takes its colour from a palette role, so the edge colour is put into a
        // copy of the palette and the button's own stays as it was.
        palette.setColor(QPalette::WindowText, colour);
        // The painter ends when this method returns. It has to, because the base's `paintEvent`
        // opens its own and a widget can have only one active painter.
        QPainter painter(this);
        // The whole text is drawn once for each step, shifted by that step; the caption later
        // covers the middle and leaves the shifted rims showing.
        for (const TextEdge::Step& step : TextEdge::kSteps) {
            style.drawItemText(&painter, room.translated(step.dx, step.dy), alignment, palette,
                               true, option.text, QPalette::WindowText);
        }
    }
};

}  // namespace

namespace WindowInternal {

void DisownWidget(QWidget* widget)
{
    // A cast across the class tree: `QWidget` and `HostLink` are unrelated, and just the
    // `NativeHost` classes join them. For any other widget, or null, the result is null and
    // nothing happens.
    if (auto* link = dynamic_cast<HostLink*>(widget)) {
        link->Disown();
    }
}

}  // namespace WindowInternal

// ---- making native widgets ---------------------------------------------------------------------

namespace {

// The window behind a native control, or null once the window let go of it (a signal that
// arrives while the control is being taken down reaches nobody).
Window* Owner(QWidget* widget)
{
    return Window::FromNative(widget);
}

void NotifyParent(QWidget* widget, int code)
{
    if (Window* w = Owner(widget)) {
        // The parent may read the box while the person types: that reading stores nothing yet.
        const bool typing = code == Notify::Change || code == Notify::ComboEditChange;
        // The scope has to live until `Command` returns, since the parent reads the box from
        // inside that call.
        TypedTextLoss::Typing scope(typing ? w : nullptr);
        WindowEvents::Command(w->Parent(), w->Id(), code);
    }
}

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
    std::vector<Window*> siblings = parent->Children();
    auto at = std::find(siblings.begin(), siblings.end(), &button);
    if (at == siblings.end()) {
        return;
    }
    // The group is a run of siblings in child order: it starts at the nearest one at or before the
    // button that has `Style::Group` and ends just before the next that has it. With A(Group), B,
    // C, D(Group) and a click on C, `first` goes from 2 to 0 and `last` stays at 2, so A and B are
    // cleared and D is left alone. Without any such style the run reaches the ends of the list.
    size_t index = size_t(at - siblings.begin()), first = index, last = index;
    while (first > 0 && (siblings[first]->GetStyle() & Style::Group) == 0) {
        --first;
    }
    while (last + 1 < siblings.size() && (siblings[last + 1]->GetStyle() & Style::Group) == 0) {
        ++last;
    }
    for (size_t i = first; i <= last; ++i) {
        // The run may hold labels, fields or push buttons as well; those are passed over.
        auto* other = dynamic_cast<ButtonControl*>(siblings[i]);
        if (other != nullptr && other != &button && IsRadioKind(other->GetStyle())) {
            other->SetCheck(0);
        }
    }
}

// Qt has already toggled the button when it emits `clicked`, so the state is put right here before
// the parent hears of the click and may read it. `setChecked` does not emit `clicked`, so this
// does not call itself again.
void OnButtonClicked(Window& w, QAbstractButton* b)
{
    uint32_t kind = w.GetStyle() & Style::BtnKindMask;
    if (kind == Style::BtnAutoRadio) {
        // With Qt's own exclusion switched off, a click on a radio button that is already checked
        // would uncheck it; this keeps it checked.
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
        // Mouse events pass through the frame to whatever lies beneath it. The early return is
        // needed too: a `QGroupBox` is no `QAbstractButton` and has no click to connect below.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    if (kind == Style::BtnCheckBox || kind == Style::BtnAutoCheckBox || kind == 5 || kind == 6) {
        auto* check = new NativeHost<EdgedCaption<QCheckBox>>(&w, parent);
        // Of the kinds that come here, 5 and 6 are given the third, partly checked state.
        check->setTristate(kind == 5 || kind == 6);
        button = check;
    } else if (IsRadioKind(w.GetStyle())) {
        auto* radio = new NativeHost<EdgedCaption<QRadioButton>>(&w, parent);
        // Qt would otherwise treat all radio buttons under one parent widget as a single group,
        // whatever their `Style::Group` says. `UncheckGroupSiblings` does that work instead.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        auto* push = new NativeHost<QPushButton>(&w, parent);
        // In a Qt dialog an auto-default button answers the Enter key when it has the focus.
        push->setAutoDefault(false);
        button = push;
    }
    // The window is looked up at each click instead of being captured, because the button can
    // outlive its tie to the window.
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
    uint32_t align = w.GetStyle() & 0x3;
    label->setAlignment((align == Style::StCenter  ? Qt::AlignHCenter
                         : align == Style::StRight ? Qt::AlignRight
                                                   : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(true);
    // A label that does not notify lets the mouse through, so a click on it reaches the widget
    // beneath.
    if ((w.GetStyle() & Style::StNotify) == 0) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return label;
}

// Scroll bars in the desktop's classic look: a raised thumb on a paler, dotted track. In the
// default look the thumb is the paler part, and a person reads the darker track as the thumb,
// at the other end of the bar.
void UseClassicLook(QScrollBar* bar)
{
    // One style object serves all the bars, since `setStyle` does not take ownership. The
    // application owns it, and the guarded pointer turns null when it is deleted, so a later call
    // makes a new one. If the style cannot be made, the bar keeps its default look.
    static QPointer<QStyle> classic;
    if (classic == nullptr) {
        classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic != nullptr) {
            classic->setParent(QCoreApplication::instance());
        }
    }
    if (classic != nullptr) {
        bar->setStyle(classic);
    }
}

void UseClassicLook(QAbstractScrollArea* area)
{
    UseClassicLook(area->horizontalScrollBar());
    UseClassicLook(area->verticalScrollBar());
}

QWidget* MakeEdit(Window& w, QWidget* parent)
{
    if (w.GetStyle() & Style::EdMultiLine) {
        auto* edit = new NativeHost<QPlainTextEdit>(&w, parent);
        edit->setReadOnly(w.GetStyle() & Style::EdReadOnly);
        UseClassicLook(edit);
        WatchLongWords(edit);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit] { NotifyParent(edit, Notify::Change); });
        return edit;
    }
    auto* edit = new NativeHost<QLineEdit>(&w, parent);
    edit->setReadOnly(w.GetStyle() & Style::EdReadOnly);
    if (w.GetStyle() & Style::EdRight) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    edit->setFrame((w.GetStyle() & Style::Border) != 0 ||
                   (w.GetExStyle() & ExStyle::ClientEdge) != 0);
    // `textChanged` is emitted for a text set by the program as well as for typing, unlike
    // `textEdited`, which the combo box uses below.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit] { NotifyParent(edit, Notify::Change); });
    return edit;
}

QWidget* MakeCombo(Window& w, QWidget* parent)
{
    auto* combo = new NativeHost<QComboBox>(&w, parent);
    combo->setEditable((w.GetStyle() & 0x3) != Style::CbDropDownList);
    // Otherwise Enter in the edit field would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // `activated` comes only from a choice by the person, also when the same item is chosen again;
    // a change of the index by the program does not emit it.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo](int) { NotifyParent(combo, Notify::SelChange); });
    // A drop-down list has no edit field, and `lineEdit()` is then null.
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
    UseClassicLook(list);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [list] { NotifyParent(list, Notify::SelChange); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list] { NotifyParent(list, Notify::DblClk); });
    return list;
}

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
    // While the thumb is dragged, `value()` stays behind because tracking is off; the thumb's
    // place is in `sliderPosition()`.
    if (action == QAbstractSlider::SliderMove) {
        WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::ThumbTrack,
                             bar->sliderPosition());
        return;
    }
    int code = ScrollCodeOf(action);
    if (code < 0) {
        return;
    }
    // Qt emits the action after moving the slider position but before taking it over as the value,
    // so putting the position back cancels the move. With value 10 and a page step of 5, a click
    // on the page area has the position at 15; it returns to 10, and the parent gets `PageDown`
    // with 10, then `EndScroll`.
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
    // The position must be read before it is put back. A thumb dragged from 10 to 40 jumps back to
    // 10 while the parent is told `ThumbPosition` 40; the bar ends at 40 only if the parent moves
    // it there.
    int pos = bar->sliderPosition();
    bar->setSliderPosition(bar->value());
    WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::ThumbPosition, pos);
    WindowEvents::Scroll(w->Parent(), *w, vertical, ScrollCode::EndScroll, 0);
}

QWidget* MakeScrollBar(Window& w, QWidget* parent)
{
    bool vertical = (w.GetStyle() & Style::SbVert) != 0;
    auto* bar = new NativeHost<QScrollBar>(&w, vertical ? Qt::Vertical : Qt::Horizontal, parent);
    // Keeps the value unchanged during a drag, on which both scroll handlers above rely.
    bar->setTracking(false);
    UseClassicLook(bar);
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
        // The strip's own base line is left out because the frame painted below already has a top
        // edge.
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
        // The frame starts on the last pixel row of the strip, so that the tabs meet it without a
        // gap: with a strip 24 high its top is at 23.
        option.rect = rect().adjusted(0, tabs_->sizeHint().height() - 1, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
    void resizeEvent(QResizeEvent*) override
    {
        tabs_->setGeometry(0, 0, width(), tabs_->sizeHint().height());
    }

private:
    QTabBar* tabs_;
};

QWidget* MakeTab(Window& w, QWidget* parent)
{
    auto* frame = new NativeHost<TabFrame>(&w, parent);
    QTabBar* tabs = frame->Tabs();
    // The signal comes from the strip, but the window belongs to the frame, so the frame is the
    // widget to report for.
    QObject::connect(tabs, &QTabBar::currentChanged, frame,
                     [frame](int) { NotifyParent(frame, Notify::TabSelChange); });
    return frame;
}

}  // namespace

namespace WindowInternal {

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
    // Qt no longer clears the area before a paint event, so the window's painting has to cover it.
    plain->setAttribute(Qt::WA_OpaquePaintEvent);
    return plain;
}

void ShowText(QWidget* widget, ControlKind kind, const std::string& sjis)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The mnemonic marks are taken out beforehand because a label without a buddy widget would
        // show each "&" as it stands. Buttons and group boxes read the marks themselves and get
        // the text unchanged.
        label->setText(StaticDisplayText(sjis));
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(QtText::FromSjis(sjis));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QtText::FromSjis(sjis));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // A text given to a field shows from its start, as a field wider than the text does;
        // the caret stands before its first character.
        line->setText(QtText::FromSjis(sjis));
        line->setCursorPosition(0);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        FillPlainText(text, sjis);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box without an edit field shows its chosen item, so a text given to it is
        // ignored.
        if (combo->isEditable()) {
            combo->setEditText(QtText::FromSjis(sjis));
            combo->lineEdit()->setCursorPosition(0);
        }
    }
    (void)kind;
}

}  // namespace WindowInternal

namespace {

// The width of a control's text on one line, mnemonics left out.
int OneLineWidth(const QWidget& widget, const QString& text)
{
    QString shown = text;
    // Removes each "&" that has no "&" right after it: "&Save" is measured as "Save", and "A&&B"
    // loses the second mark and is measured as "A&B".
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return widget.fontMetrics().horizontalAdvance(shown);
}

}  // namespace

// Gives an empty size when there is no widget, when a caption is empty and for kinds not handled
// here. The measures come from the widget's present font and style, so they hold only until either
// changes.
PixelSize TextRoom(const Window& control)
{
    auto* widget = static_cast<QWidget*>(control.NativeWidget());
    if (widget == nullptr) {
        return {};
    }
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle& style = *widget->style();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        if (box->title().isEmpty()) {
            return {};
        }
        // The title is drawn inside the frame's left edge, set in by about a character.
        return {OneLineWidth(*box, box->title()) + 2 * metrics.averageCharWidth(),
                metrics.height()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) {
            return {};
        }
        const int text = OneLineWidth(*button, button->text());
        if (qobject_cast<QPushButton*>(button) != nullptr) {
            const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            // A text 50 wide and 16 high with a frame of 2 needs 50 + 4 + 2 = 56 by 18.
            return {text + 2 * frame + 2, metrics.height() + 2};
        }
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const int mark = style.pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
            button);
        const int markHeight = style.pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr,
            button);
        const int gap = style.pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
            button);
        // Mark, gap and text stand side by side, so widths add up while the taller one sets the
        // height: 13 + 6 + 40 = 59 wide, and 16 high for a mark of 13 beside a font of 16.
        return {mark + gap + text, std::max(markHeight, metrics.height())};
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        // `ShowText` has already taken the marks out of a label's text, so an "&" still in it is a
        // real character and has to be measured.
        return {metrics.horizontalAdvance(label->text()), metrics.height()};
    }
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        // A field reports its height alone; the width 0 makes no demand for the text it holds.
        return {0, metrics.height() + 2 * frame};
    }
    return {};
}
