/*
 * Wraps Qt widgets as windows and controls addressed by number, with Shift-JIS texts, style bits
 * and pixel rectangles. Create or BindToItem records the window's data, has MakeNative build the
 * widget and then sets its place, text and state; Destroy undoes this and leaves the object ready
 * for another Create. The widget carries a pointer back to its window in a property, and
 * FromNative, OwnerOf, Children and Item find windows through it rather than through a list of
 * their own. A window may also have a frame around its widget: position, title and showing then go
 * to the frame, while client coordinates, focus and painting stay with the widget. The handlers at
 * the end are the base behaviour, and many of them pass the message on to Default.
 */
#include "platform/windows/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/draw/TextEdge.h"
#include "platform/text/QtText.h"
#include "platform/windows/WindowInternal.h"

QFont MakeNativeFont(const GdiFont* font);  // DeviceContext.cpp

using namespace WindowInternal;

// The QPointer becomes null by itself when Qt deletes the widget, as it does to the children of a
// deleted parent. The handle then reads as null instead of pointing at freed memory, and IsCreated
// turns false without a call to Destroy.
struct WidgetHandle::Guard {
    QPointer<QWidget> widget;
};

WidgetHandle::WidgetHandle() : guard_(std::make_unique<Guard>()) {}

// Defaulted here, where Guard is a complete type: the unique_ptr could not delete it otherwise.
WidgetHandle::~WidgetHandle() = default;

WidgetHandle& WidgetHandle::operator=(QWidget* widget)
{
    guard_->widget = widget;
    return *this;
}

QWidget* WidgetHandle::get() const
{
    return guard_->widget.data();
}

namespace WindowInternal {

// The search starts at the widget itself and climbs, so a part inside a composite control, such as
// the line edit of an editable combo box, leads to the control's window. Null when nothing up to
// the top-level widget belongs to a window.
Window* OwnerOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (Window* owner = Window::FromNative(w)) {
            return owner;
        }
    }
    return nullptr;
}

// An owner with a widget gives the top-level window around it, not the control itself. Without one
// the modal window comes before the active one, since a window opened over anything else would be
// blocked by the modal one.
QWidget* WindowToOpenOver(Window* owner)
{
    if (owner != nullptr && owner->NativeWidget() != nullptr) {
        return static_cast<QWidget*>(owner->NativeWidget())->window();
    }
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

// Reads what the user can edit straight from the widget. False, with the text left as it was, for
// other kinds of widget and for null, which qobject_cast lets through as null.
bool TypedText(QWidget* widget, QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        text = line->text();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        SettleText(edit);
        // Qt separates lines with a single \n, while the program's texts use \r\n: "a\nb" is read
        // as "a\r\nb". The replacement works on the copy toPlainText returns, not on the edit's
        // document.
        text = edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        text = combo->currentText();
    } else {
        return false;
    }
    return true;
}

}  // namespace WindowInternal

// Tab controls lie below all their siblings, which are laid over their frames.
void KeepTabControlsBelow(QWidget* parent)
{
    const QObjectList children = parent->children();  // lowering reorders the list
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        Window* owner = w != nullptr ? Window::FromNative(w) : nullptr;
        // Only tab controls move; the other siblings keep their order among themselves.
        if (owner != nullptr && owner->Kind() == ControlKind::Tab) {
            w->lower();
        }
    }
}

// ---- Window ------------------------------------------------------------------------------------

Window::Window() : impl_(std::make_unique<Impl>()) {}

// deleteLater frees the widget only once control is back in the event loop, so the widget outlives
// this object and has to be disowned first. A widget inside a frame is neither hidden nor deleted
// here.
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

// Fails, changing nothing, when the window already exists or when the parent given has no widget
// yet: parents are created before their children. A null parent makes a window without a parent
// widget. The application object must exist before the first QWidget is built, and the data is
// stored before MakeNative, which is handed this window.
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
    // With a rectangle 120 high and a size hint of 22 the box becomes 22 high; a rectangle only 10
    // high stays at 10.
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
        widget->lower();  // a later sibling lies below the earlier ones
        // Must follow the lowering above, which has just put the new control below the tab
        // controls too.
        KeepTabControlsBelow(parentWidget);
    }
    // Comes last, so that the widget first appears with its place, text and stacking settled. The
    // call is needed even for a visible parent, because Qt keeps a child hidden when it is added
    // to a parent already shown.
    widget->setVisible((style & Style::Visible) != 0);
    return true;
}

// Puts this object in the place of the parent's child with that id, taking over its data,
// geometry, font, text, state and region before the old one is destroyed. Fails when there is no
// such child, when it is this object, or when this object already has a widget. The old Window
// object lives on, but without a widget.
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
    // A font is copied only when it was set on the old widget itself; otherwise the new one goes
    // on inheriting its parent's font.
    if (oldWidget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(oldWidget->font());
    }
    widget->blockSignals(true);
    ShowText(widget, Kind(), impl_->text);
    widget->blockSignals(false);
    widget->setEnabled(oldWidget->isEnabled());
    // Directly below the old widget, so that it holds the same place in the stack once the old one
    // goes. Children and Item depend on that order.
    widget->stackUnder(oldWidget);
    // isHidden tells whether the control itself was hidden. isVisible would also be false while
    // the dialog is not on screen yet, and would hide the new control for good.
    widget->setVisible(!oldWidget->isHidden());
    if (old->impl_->region) {
        SetWindowRegion(*old->impl_->region, false);
    }
    old->Destroy();
    return true;
}

// The notice of the end goes out while the widget is still attached. The handle is then cleared at
// once, although Qt deletes the widget later, so IsCreated is false on return and a second call
// does nothing.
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

// Changes the stored bits only; the widget is not touched. A bit in both masks ends up set, since
// removal comes first: style 6, remove 2, add 8 gives 12.
void Window::ModifyStyle(uint32_t remove, uint32_t add)
{
    impl_->style = (impl_->style & ~remove) | add;
}

void Window::ModifyExStyle(uint32_t remove, uint32_t add)
{
    impl_->exStyle = (impl_->exStyle & ~remove) | add;
    // A line edit has its frame while either the border style or the client edge is set, so
    // removing one of them is not enough to take the frame away.
    if (auto* line = qobject_cast<QLineEdit*>(impl_->widget.get())) {
        line->setFrame((impl_->style & Style::Border) != 0 ||
                       (impl_->exStyle & ExStyle::ClientEdge) != 0);
    }
}

// Looks at direct children only. If an id occurs twice, the one higher in the stack is found.
Window* Window::Item(int id) const
{
    for (Window* child : Children()) {
        if (child->Id() == id) {
            return child;
        }
    }
    return nullptr;
}

// Qt lists children from the bottom of the stack up. As Create lowers each new control, A, B and C
// created in turn are listed as C, B, A, and reading backwards returns them in creation order, tab
// controls aside. Widgets that belong to no window are left out.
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

// Qt returns the innermost visible widget at the point, so the result may be a grandchild, and a
// control's inner part is traced up to its window. Never null: a point on no child gives this
// window.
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

// In screen coordinates: the outer rectangle of the frame or of a top-level widget, and for a
// child control its own area. Right and bottom lie just past the last pixel.
PixelRect Window::WindowRect() const
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr) {
        return {};
    }
    if (impl_->frame != nullptr) {
        return OuterRect(impl_->frame);
    }
    if (widget->isWindow()) {
        return OuterRect(widget);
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
    if (impl_->frame != nullptr || impl_->parent == nullptr) {
        return WindowRect();
    }
    QRect g = widget->geometry();
    // Built from width and height because QRect::right() is one less: left 10 and width 30 give 40
    // here, where right() says 39.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Takes the outer rectangle for a top-level window and parent coordinates for a child. With frame
// edges of 4 left, 4 right, 30 top and 4 bottom, a window asked to be 400 × 300 at (100, 100) gets
// an inside of 392 × 266 at (104, 130). The inside is never smaller than 1 × 1, while a child may
// shrink to nothing.
void Window::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    QWidget* target = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    if (target == nullptr) {
        return;
    }
    if (target->isWindow()) {
        // A top-level window's rectangle includes its frame (known before the window shows);
        // the window system places the inside.
        const PixelRect e = FrameEdges(target);
        const QSize size(std::max(1, width - e.left - e.right),
                         std::max(1, height - e.top - e.bottom));
        if (impl_->frame != nullptr && !impl_->sizableFrame) {
            target->setFixedSize(size);  // the program's size becomes the only one
        }
        target->setGeometry(QRect(QPoint(x + e.left, y + e.top), size));
        NotePlacement(target, {x, y, x + width, y + height});
        QLayout* layout = target->layout();
        if (layout != nullptr && !target->isVisible()) {
            // A window not yet shown lays out its client only as it shows: the client takes
            // its new size now, so that what the program reads meanwhile is right.
            layout->setGeometry(QRect(QPoint(0, 0), target->size()));
        }
        impl_->placed = true;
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

// MoveWindow marks a top-level window as placed. A change of size alone chooses no position, so
// the earlier mark is put back.
void Window::SetWindowSize(int width, int height)
{
    const bool placed = impl_->placed;
    const PixelRect r = WindowRect();
    MoveWindow(r.left, r.top, width, height, true);
    impl_->placed = placed;
}

void Window::SetMinimumSize(int width, int height)
{
    QWidget* target = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    if (target == nullptr || (impl_->frame != nullptr && !impl_->sizableFrame)) {
        return;  // a frame without a sizing border keeps the one size it has
    }
    if (target->isWindow() && width > 0 && height > 0) {
        // Never more than the free area of the screen that holds the window can hold, frame
        // and all: a window that needs more lays itself out smaller rather than stand off it.
        const PixelRect e = FrameEdges(target);
        const PixelRect area = Platform::AvailableScreenArea(OuterRect(target));
        // The size asked for includes the frame, but Qt's minimum is for the inside. On an area
        // 1024 wide with edges of 4 and 4, a request for 1200 becomes 1016.
        width = std::min(width, area.Width()) - e.left - e.right;
        height = std::min(height, area.Height()) - e.top - e.bottom;
    }
    target->setMinimumSize(std::max(0, width), std::max(0, height));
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

// The style bit changes even when there is no widget, so it keeps the last request.
void Window::Show(bool show)
{
    impl_->style = show ? (impl_->style | Style::Visible) : (impl_->style & ~Style::Visible);
    QWidget* target = impl_->frame != nullptr ? impl_->frame : impl_->widget.get();
    if (target != nullptr) {
        target->setVisible(show);
    }
}

// Tells whether the window itself was hidden, not whether it is on screen: a control in a dialog
// not yet shown counts as visible.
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

// Qt also reports a control as disabled while its parent is, so this can be false although the
// window's own Disabled bit is clear.
bool Window::IsEnabled() const
{
    return impl_->widget != nullptr && impl_->widget->isEnabled();
}

void Window::SetText(const std::string& sjis)
{
    // Compared with the text last set, not with what the user has typed since. For that reason the
    // widget is given the text below even when nothing changed here.
    const bool changed = impl_->text != sjis;
    impl_->text = sjis;
    if (impl_->frame != nullptr) {
        impl_->frame->setWindowTitle(QtText::FromSjis(sjis));
    }
    if (impl_->widget != nullptr) {
        impl_->programmatic = true;
        ShowText(impl_->widget, Kind(), sjis);
        impl_->programmatic = false;
    }
    // A static text paints no background of its own: the parent erases the place first, or
    // the new text would be drawn over the old one.
    if (changed && Kind() == ControlKind::Static && impl_->parent != nullptr && IsVisible()) {
        impl_->parent->InvalidateRect(RectInParent(), true);
    }
}

// Edit and combo boxes are read live; other windows return the text last set. Characters missing
// from Shift-JIS come back as a replacement mark, and outside a handled event a new loss opens a
// message box before this returns, so a plain read can run a modal loop. toldLost keeps the same
// loss from being told twice in a row.
std::string Window::GetText() const
{
    QString typed;
    if (TypedText(impl_->widget, typed)) {
        ++impl_->textReads;
        return TypedTextLoss::Take(this, impl_->toldLost, typed);
    }
    return impl_->text;
}

// The font is kept by the widget alone, so a call before Create has no effect.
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

Window* Window::FocusWindow()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? OwnerOf(focus) : nullptr;
}

// The widget receives all the program's mouse input until ReleaseCapture, so the two calls belong
// in pairs.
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
    static const std::map<CursorShape, Qt::CursorShape> shapes = {
        {CursorShape::Arrow, Qt::ArrowCursor}, {CursorShape::Hand, Qt::PointingHandCursor},
        {CursorShape::Wait, Qt::WaitCursor},   {CursorShape::IBeam, Qt::IBeamCursor},
        {CursorShape::Cross, Qt::CrossCursor}, {CursorShape::SizeAll, Qt::SizeAllCursor}};
    // at() throws for a shape missing from the table, so a new CursorShape needs an entry there.
    impl_->widget->setCursor(shapes.at(shape));
}

// The region is remembered even without a widget, and GetWindowRegion returns that copy rather
// than the widget's mask.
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
    // Qt takes an empty mask as no mask and would show the whole widget, hence the single pixel
    // outside its area.
    if (mask.isEmpty()) {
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

void* Window::NativeWidget() const
{
    return impl_->widget.get();
}

// The frame decides how later calls act: MoveWindow, Show, SetText and WindowRect turn to it, and
// without a sizing border each move fixes its size.
void Window::AttachFrame(void* frame, bool sizable)
{
    impl_->frame = static_cast<QWidget*>(frame);
    impl_->sizableFrame = sizable;
}

// The pointer must really be a QWidget, as the cast from void* checks nothing. Only this widget's
// own property is read; OwnerOf is the one that climbs to the parents.
Window* Window::FromNative(void* widget)
{
    if (widget == nullptr) {
        return nullptr;
    }
    QVariant owner = static_cast<QWidget*>(widget)->property(kOwnerProperty);
    return owner.isValid() ? static_cast<Window*>(owner.value<void*>()) : nullptr;
}

// Runs the pending default action at most once. The flag is set before the call, so a handler
// entered again from within the action cannot start it a second time.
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
void Window::OnPaint()
{
    Default();
}

// Returns true whether or not it fills; SetEraseBackground(false) only leaves out the fill.
bool Window::OnEraseBackground(DeviceContext& dc)
{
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

// An edge colour also sharpens the font and is left on the widget as a property. Passing
// kInvalidColor as the edge stores an invalid QVariant, which removes the property and with it an
// edge set earlier.
void Window::SetControlTextColor(Rgb color, Rgb edge)
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    QColor c(RgbRed(color), RgbGreen(color), RgbBlue(color));
    // The mark of a check box or radio button keeps its standard dark colour on its white
    // field: only the caption takes the colour.
    const bool marked = qobject_cast<QCheckBox*>(widget) != nullptr ||
                        qobject_cast<QRadioButton*>(widget) != nullptr;
    // The disabled colours stay the application's grey: a disabled check box draws its
    // caption and its mark in them, as the system greys a disabled control whatever text
    // colour its dialog chose.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Different widgets take their text colour from different roles: labels from WindowText,
        // push buttons from ButtonText, edit fields from Text.
        palette.setColor(group, QPalette::WindowText, c);
        palette.setColor(group, QPalette::ButtonText, c);
        if (!marked) {
            palette.setColor(group, QPalette::Text, c);
        }
    }
    widget->setPalette(palette);
    if (edge != kInvalidColor) {
        widget->setFont(TextEdge::Sharp(widget->font()));
        widget->setProperty(kTextEdgeProperty, QColor(RgbRed(edge), RgbGreen(edge), RgbBlue(edge)));
    } else {
        widget->setProperty(kTextEdgeProperty, QVariant());
    }
    widget->update();
}

void Window::SetEraseBackground(bool erase)
{
    impl_->eraseBackground = erase;
}

// This and the handlers below that call Default let an override choose when the default action
// happens, by calling the base before or after its own work.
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
// Scroll messages have no default action here, so calling the base from an override does nothing.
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
