/*
 * Stands in for the person at the screen, so that a test can run the program's windows and dialogs
 * by itself. One shared Hooks object joins two sides: the test queues answers, scripts and
 * simulated conditions in it, and the code that would ask a person takes them out again and leaves
 * a record of what it asked or did. Answers have to be queued before the dialog they are meant
 * for, since an empty queue gives nullopt at once. Other functions send mouse, key and scroll
 * input straight to the Qt widget behind a Window, run the event loop for a while, or move held
 * timers forward by hand.
 */
#include "platform/windows/TestHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/text/QtText.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowInternal.h"

namespace {

// All that a test has set and all that was recorded for it. The default values mean that nothing
// is simulated, and Reset relies on that: it assigns a fresh Hooks, so a new field needs a default
// that leaves the program alone.
struct Hooks {
    std::deque<int> messageBoxAnswers;
    // An empty list of keys is still a request and differs from nullopt, which means that no keys
    // were asked for.
    std::optional<std::vector<int>> messageBoxKeys;
    std::function<void()> messageBoxWhileShown;
    std::vector<TestHooks::MessageBoxRecord> messageBoxLog;
    std::multimap<int, std::function<void(Dialog&)>> scripts;
    std::vector<int> openedDialogs;
    std::deque<int> popupAnswers;
    std::vector<TestHooks::MenuRecord> lastPopup;
    std::deque<std::vector<std::string>> fileAnswers;
    FileDialogOptions lastFileDialog;
    bool lastFileDialogSave = false;
    bool showFileDialogs = false;
    TestHooks::FileDialogView lastFileDialogView;
    std::function<void(unsigned long)> fileDialogScript;
    std::deque<std::string> folderAnswers;
    // The inner optional belongs to the answer: a queued nullopt is an answer without a colour,
    // not an empty queue.
    std::deque<std::optional<Rgb>> colorAnswers;
    std::string pdfFolder;
    bool noPrinter = false;
    bool shift = false;
    bool ctrl = false;
    bool interceptStarts = false;
    int dialogTimeout = 0;
    std::vector<int> timedOut;
    std::vector<TestHooks::ProcessRecord> started;
    std::vector<std::string> opened;
    bool pdfImpossible = false;
    // In bytes; a negative number means that no limit is simulated, and UsePdfDiskRoom then counts
    // nothing.
    long long pdfDiskRoom = -1;
    int pdfFolderError = 0;
    std::function<void(const std::string&)> beforePdfMade;
    std::function<void(const std::string&)> whilePdfWritten;
    bool keepFirstPictures = false;
    // Keyed by the dialog's address alone. No entry means that the dialog was not watched, a null
    // picture that it is watched but has not been painted yet. Entries stay when a dialog goes,
    // until Reset.
    std::map<const Dialog*, std::shared_ptr<GdiBitmap>> firstPictures;
};

// Built at the first call, so it is ready whenever it is asked for. It stays the same object
// through Reset, so a reference handed out by MessageBoxLog or OpenedDialogs shows later entries
// too, and is empty after a Reset.
Hooks& H()
{
    static Hooks hooks;
    return hooks;
}

// Takes the oldest answer out, so that it serves once: a queue of 1, 2 gives 1, then 2, then
// nullopt. Where T is itself an optional, the outer level alone tells whether something was
// queued.
template <class T>
std::optional<T> Take(std::deque<T>& queue)
{
    if (queue.empty()) {
        return std::nullopt;
    }
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

QWidget* WidgetOf(Window& window)
{
    return static_cast<QWidget*>(window.NativeWidget());
}

// Delivers the event at once: the widget's handler has run when this returns. `local` is in the
// target's coordinates, and `held` is the buttons down after the event, so a press includes its
// own button and a release does not. Shift and Ctrl come from the state HoldKeys sets, not from
// the real keyboard.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QPointF global = target->mapToGlobal(QPointF(local));
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ShiftModifier, TestHooks::HeldShift());
    mods.setFlag(Qt::ControlModifier, TestHooks::HeldCtrl());
    QMouseEvent event(type, QPointF(local), global, button, held, mods);
    QApplication::sendEvent(target, &event);
}

// The widget under a point of `top`, and the point in its coordinates; null outside `top`'s
// shape.
QWidget* HitTest(QWidget* top, QPoint& point)
{
    // An empty mask means that the widget has no special shape, so its whole rectangle counts.
    if (!top->mask().isEmpty() && !top->mask().contains(point)) {
        return nullptr;
    }
    QWidget* hit = top->childAt(point);
    // A widget that lets the mouse through hands the event to its parent. Once the climb reaches
    // `top` the result is null, and `top` itself is returned below with the point unchanged.
    while (hit != nullptr && hit->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        hit = hit->parentWidget() == top ? nullptr : hit->parentWidget();
    }
    if (hit == nullptr) {
        return top;
    }
    // The caller's point is changed in place, so that it fits the widget returned and not the one
    // passed in.
    point = hit->mapFrom(top, point);
    return hit;
}

// HitTest on the window's widget; null when the window has none.
QWidget* TargetAt(Window& window, QPoint& point)
{
    QWidget* top = WidgetOf(window);
    return top != nullptr ? HitTest(top, point) : nullptr;
}

// Keys go to the focus widget if it is the window's widget or lies inside it. Without such focus,
// an editable combo box passes them to its line edit, and any other widget takes them itself. The
// window must have a widget: the callers check that first.
QWidget* KeyTarget(Window& window)
{
    QWidget* widget = WidgetOf(window);
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == widget || widget->isAncestorOf(focus))) {
        return focus;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit()) {
        return static_cast<QWidget*>(combo->lineEdit());
    }
    return widget;
}

// Watches a dialog's top-level window until its first paint has reached the screen, and keeps
// what the dialog's client area shows then. The window paints while it handles its expose or
// update request: the watcher lets it handle the event first and looks afterwards.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(Dialog& dialog, QWindow* window) : QObject(window), dialog_(dialog)
    {
        picture_ = std::make_shared<GdiBitmap>();
        // Set to null even if an entry exists: a new dialog can lie at the address of an earlier
        // one, whose picture would otherwise be taken for its own.
        H().firstPictures[&dialog] = nullptr;
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest) {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        // Taken off while the event is handled, so that events the window is sent meanwhile do not
        // come back into this filter.
        window->removeEventFilter(this);
        // The window handles the event here, inside the filter, so that its result can be looked
        // at straight away. The filter then returns true, or Qt would deliver the same event a
        // second time.
        watched->event(e);
        if (!window->isExposed() || !dialog_.GrabShown(*picture_)) {
            window->installEventFilter(this);  // not painted yet: the next one
            return true;
        }
        auto kept = H().firstPictures.find(&dialog_);
        // The entry may be gone after a Reset, and a picture already kept is not replaced.
        if (kept != H().firstPictures.end() && kept->second == nullptr) {
            kept->second = picture_;
        }
        // Deleted later, as this object's own method is still running.
        deleteLater();
        return true;
    }

private:
    Dialog& dialog_;
    std::shared_ptr<GdiBitmap> picture_;
};

}  // namespace

// Goes back to a state without answers, records or simulated conditions. Caret blinking changed by
// SteadyCarets and timers held by HoldTimers are not part of Hooks and stay as they are.
void TestHooks::Reset()
{
    H() = Hooks();
    // The part sizes that TakeTextInParts sets are kept with the text filling, not in Hooks, and
    // need their own way back to the defaults.
    WindowInternal::SetFillPartSizes({});
}

// Adds behind the answers still waiting: with 1 left in the queue, a call with 6 and 7 makes the
// next three answers 1, 6, 7.
void TestHooks::AnswerMessageBoxes(const std::vector<int>& answers)
{
    H().messageBoxAnswers.insert(H().messageBoxAnswers.end(), answers.begin(), answers.end());
}

// Holds one request, not a queue: a second call before the first was taken replaces both the keys
// and the action.
void TestHooks::PressKeysInNextMessageBox(const std::vector<int>& virtualKeys,
                                          std::function<void()> whileShown)
{
    H().messageBoxKeys = virtualKeys;
    H().messageBoxWhileShown = std::move(whileShown);
}

const std::vector<TestHooks::MessageBoxRecord>& TestHooks::MessageBoxLog()
{
    return H().messageBoxLog;
}

// Each line is laid out alone by a label set up as the box's own, at the box's label's width: a
// line that takes more height there than at a width without end is too wide; the box's label
// wraps it, or, not wrapping, cuts it. A line whose widest row, wrapped as the label wraps it, is
// wider than the label's text has a word that no row holds: its end is cut, wrapped or not.
TestHooks::MessageBoxLines TestHooks::LongMessageBoxLines()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QLabel* label =
        box != nullptr ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    if (label == nullptr || !box->isVisible()) {
        return {};
    }
    // Margins, indent and format are copied because they change the room the text gets, and so its
    // height. Wrapping is on even if the box's label has it off: the extra row is what shows that
    // a line is too wide.
    QLabel probe;
    probe.setFont(label->font());
    probe.setContentsMargins(label->contentsMargins());
    probe.setIndent(label->indent());
    probe.setMargin(label->margin());
    probe.setTextFormat(label->textFormat());
    probe.setTextInteractionFlags(label->textInteractionFlags());
    probe.setWordWrap(true);
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    MessageBoxLines lines;
    for (QString line : label->text().split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        line.remove(QChar(0x2028));  // the box's own breaks, which keep last rows full
        probe.setText(line);
        // At a width of 100000 an ordinary line stays in one row, so a greater height at the
        // label's own width means that it was wrapped there.
        const bool taller = probe.heightForWidth(label->width()) > probe.heightForWidth(100000);
        const bool overflows =
            metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, line).width() > room;
        // Overflow is asked first, so a line that both wraps and has a word wider than the room is
        // listed as cut, not as wrapped.
        if (overflows || (taller && !label->wordWrap())) {
            lines.cut.push_back(TextCodec::ToSjis(line.toStdString()));
        } else if (taller) {
            lines.wrapped.push_back(TextCodec::ToSjis(line.toStdString()));
        }
    }
    return lines;
}

TestHooks::MessageBoxWidths TestHooks::ShownMessageBoxWidths()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return {};
    }
    // The window's frame is not a Qt widget whose font could be asked, so the title is measured in
    // the bold form of the font Qt uses for the title bars of its own inner windows.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return {box->width(), metrics.horizontalAdvance(box->windowTitle()), metrics.height(),
            box->screen()->availableGeometry().width()};
}

// A script serves one opening: a dialog that opens twice needs two, and the second opening without
// one falls under the time limit of EndUnscriptedDialogsAfter, if that is set.
void TestHooks::OnDialogOpen(int resourceId, std::function<void(Dialog&)> script)
{
    H().scripts.emplace(resourceId, std::move(script));
}

// One id for each opening, in order. Closing a dialog takes nothing out; ShownDialogs tells what
// is on the screen now.
const std::vector<int>& TestHooks::OpenedDialogs()
{
    return H().openedDialogs;
}

// Reads the widgets themselves and not the record of openings, so closed and hidden dialogs do not
// appear.
std::vector<int> TestHooks::ShownDialogs()
{
    std::vector<int> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) {
            continue;
        }
        // A dialog's own window stands inside the frame the window system shows.
        for (QWidget* inside : top->findChildren<QWidget*>()) {
            if (auto* dialog = dynamic_cast<Dialog*>(Window::FromNative(inside))) {
                shown.push_back(dialog->ResourceId());
            }
        }
    }
    return shown;
}

// Has to be on before a dialog is shown, since DialogShowing looks at it once. Turning it off
// keeps the pictures already taken.
void TestHooks::KeepFirstPictures(bool on)
{
    H().keepFirstPictures = on;
}

void TestHooks::SteadyCarets(bool on)
{
    Platform::EnsureApplication();
    // Read once, at the first call and before the time is changed, so that turning steady carets
    // off brings back the original rate. A flash time of 0 keeps the caret from blinking.
    static const int blinking = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(on ? 0 : blinking);
}

// False both for a dialog that was not watched and for one whose first paint is still to come;
// `target` is then left as it was.
bool TestHooks::FirstPicture(const Dialog& dialog, GdiBitmap& target)
{
    auto kept = H().firstPictures.find(&dialog);
    if (kept == H().firstPictures.end() || kept->second == nullptr) {
        return false;
    }
    target = *kept->second;
    return true;
}

// Belongs before the dialog's window is first painted; a watcher set later would keep some later
// picture.
void TestHooks::DialogShowing(Dialog& dialog)
{
    auto* client = static_cast<QWidget*>(dialog.NativeWidget());
    if (!H().keepFirstPictures || client == nullptr) {
        return;
    }
    QWidget* top = client->window();
    top->winId();  // the window the system shows, made now to be watched from its first event
    // The watcher is a child of the native window, which deletes it if no paint ever comes.
    new FirstPaintWatcher(dialog, top->windowHandle());
}

// Notes the opening, then either sets the dialog's script going or, if it has none, starts the
// time limit. Both run from the event loop after this returns, not inside the call.
void TestHooks::DialogOpened(Dialog& dialog)
{
    H().openedDialogs.push_back(dialog.ResourceId());
    auto found = H().scripts.find(dialog.ResourceId());
    if (found == H().scripts.end()) {
        if (H().dialogTimeout > 0) {
            Dialog* target = &dialog;
            // The dialog's widget is the timer's context: if it is destroyed before the time is
            // up, Qt drops the call.
            QTimer::singleShot(H().dialogTimeout, static_cast<QWidget*>(dialog.NativeWidget()),
                               [target] {
                                   H().timedOut.push_back(target->ResourceId());
                                   target->EndDialog(DialogResult::Cancel);
                               });
        }
        return;
    }
    std::function<void(Dialog&)> script = std::move(found->second);
    // Taken out before it runs, so that a dialog of the same id opened by the script itself does
    // not start this script again.
    H().scripts.erase(found);
    Dialog* target = &dialog;
    QTimer::singleShot(0, static_cast<QWidget*>(dialog.NativeWidget()),
                       [script, target] { script(*target); });
}

// A button is clicked through Qt's own click(), which needs no hit test and does nothing on a
// disabled button. Any other widget gets a left press and release at its middle.
void TestHooks::Click(Window& window)
{
    QWidget* widget = WidgetOf(window);
    if (widget == nullptr) {
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    ClickAt(window, widget->width() / 2, widget->height() / 2);
}

void TestHooks::ClickItem(Dialog& dialog, int id)
{
    if (Window* item = dialog.Item(id)) {
        Click(*item);
    }
}

// Asks the top-level window to close, which sends it a close event that it may refuse; it can
// still be open afterwards.
void TestHooks::PressCloseBox(Window& window)
{
    if (QWidget* widget = WidgetOf(window)) {
        widget->window()->close();
    }
}

void TestHooks::ResizeFromOutside(Window& window, int width, int height)
{
    QWidget* widget = WidgetOf(window);
    QWindow* native = widget != nullptr ? widget->window()->windowHandle() : nullptr;
    if (native == nullptr) {
        return;
    }
    // The native window's own geometry, which the widget's limits do not filter.
    const QMargins frame = native->frameMargins();
    // The size asked for includes the frame, while the native window is sized without it: 400 wide
    // with margins of 4 on each side makes a window 392 wide.
    native->resize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
}

// Coordinates are in the window's widget; TargetAt finds the child under them and turns the point
// into that child's coordinates. A point outside the widget's mask sends nothing.
void TestHooks::ClickAt(Window& window, int x, int y, bool right)
{
    QPoint point(x, y);
    QWidget* target = TargetAt(window, point);
    if (target == nullptr) {
        return;
    }
    Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    SendMouse(target, QEvent::MouseButtonPress, point, button, button);
    SendMouse(target, QEvent::MouseButtonRelease, point, button, Qt::NoButton);
}

// Sends the four events Qt reports for a real double click: the second press comes as
// MouseButtonDblClick, not as another MouseButtonPress.
void TestHooks::DoubleClickAt(Window& window, int x, int y)
{
    QPoint point(x, y);
    QWidget* target = TargetAt(window, point);
    if (target == nullptr) {
        return;
    }
    SendMouse(target, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    SendMouse(target, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// Sends the widget a move with no button held. The real pointer stays where it is; PlacePointer is
// what moves that, in screen coordinates.
void TestHooks::MoveMouse(Window& window, int x, int y)
{
    QPoint point(x, y);
    if (QWidget* target = TargetAt(window, point)) {
        SendMouse(target, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    }
}

void TestHooks::PlacePointer(PixelPoint point)
{
    Platform::EnsureApplication();
    QCursor::setPos(point.x, point.y);
}

void TestHooks::Drag(Window& window, int x1, int y1, int x2, int y2,
                     const std::function<void()>& whileHeld)
{
    QPoint start(x1, y1);
    QWidget* target = TargetAt(window, start);
    if (target == nullptr) {
        return;
    }
    // All events go to the widget that was pressed, as Qt keeps the mouse with it during a real
    // drag. The end is given in its coordinates and may lie outside it: with the target at (50,
    // 10) in the window, an end at (40, 30) becomes (-10, 20).
    const QPoint end = target->mapFrom(WidgetOf(window), QPoint(x2, y2));
    SendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    // Runs after the move and before the release, so a test can look at the state in mid-drag.
    if (whileHeld) {
        whileHeld();
    }
    SendMouse(target, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

void TestHooks::TypeText(Window& window, const std::string& sjis)
{
    if (WidgetOf(window) == nullptr) {
        return;
    }
    // Focus comes first, because KeyTarget looks at where it is. The target is then found once: if
    // a character moves the focus, the rest still goes to the first widget.
    window.SetFocus();
    QWidget* target = KeyTarget(window);
    const QString text = QString::fromStdString(TextCodec::ToNativePath(sjis));
    // One key a character: a character beyond U+FFFF is one key with both its halves.
    for (char32_t c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        // The key code is 0 and only the text is set, so a handler that goes by key codes sees no
        // known key; PressKey is for those.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &release);
    }
}

// The whole text arrives in one event, as an input method hands over finished text, without any
// key press. Unlike TypeText, this does not move the focus first.
void TestHooks::CommitInputMethodText(Window& window, const std::string& sjis)
{
    if (WidgetOf(window) == nullptr) {
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(TextCodec::ToNativePath(sjis)));
    QApplication::sendEvent(KeyTarget(window), &event);
}

namespace {

void SendKey(QWidget* target, int virtualKey, bool shift, bool ctrl)
{
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ShiftModifier, shift);
    mods.setFlag(Qt::ControlModifier, ctrl);
    int key = KeyCodes::NativeFromVirtual(virtualKey);
    // Qt's edit fields insert the text of the event, not its key code, so a key that types
    // something needs it here. Letters follow Shift: virtual key 65 gives "A" with it and 65 + 32
    // = 97, "a", without. Shift does not change digits, and with Ctrl letters and digits carry no
    // text.
    QString text;
    if (virtualKey == Vk::Return)
        text = QStringLiteral("\r");
    else if (virtualKey == Vk::Escape)
        text = QString(QChar(0x1B));
    else if (virtualKey == Vk::Space)
        text = QStringLiteral(" ");
    else if (virtualKey >= '0' && virtualKey <= '9' && !ctrl)
        text = QString(QChar(virtualKey));
    else if (virtualKey >= 'A' && virtualKey <= 'Z' && !ctrl)
        text = QString(QChar(shift ? virtualKey : virtualKey + 32));
    // Code that asks HeldShift or HeldCtrl during the key must see the same keys down as the event
    // tells. Keys held through HoldKeys stay down as well, and the earlier state comes back after
    // the release.
    bool wasShift = H().shift, wasCtrl = H().ctrl;
    H().shift = shift || wasShift;
    H().ctrl = ctrl || wasCtrl;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
    H().shift = wasShift;
    H().ctrl = wasCtrl;
}

}  // namespace

void TestHooks::PressKey(Window& window, int virtualKey, bool shift, bool ctrl)
{
    if (WidgetOf(window) == nullptr) {
        return;
    }
    SendKey(KeyTarget(window), virtualKey, shift, ctrl);
}

// Goes wherever the focus is, in whatever window, as a real key would; with no focus widget the
// active window takes it, and with neither it is dropped.
void TestHooks::PressKeyOnKeyboard(int virtualKey)
{
    Platform::EnsureApplication();
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    if (target != nullptr) {
        SendKey(target, virtualKey, false, false);
    }
}

// Both states last until the next call or Reset. They reach the mouse events sent from here and
// whoever asks HeldShift or HeldCtrl.
void TestHooks::HoldKeys(bool shift, bool ctrl)
{
    H().shift = shift;
    H().ctrl = ctrl;
}

bool TestHooks::HeldShift()
{
    return H().shift;
}
bool TestHooks::HeldCtrl()
{
    return H().ctrl;
}

// False if the dialog has no menu or the item is not enabled. True tells that the command was
// handed to PostCommand, not what came of it.
bool TestHooks::ChooseMenuItem(Dialog& dialog, int id)
{
    Menu* menu = dialog.GetMenu();
    if (menu == nullptr || !menu->IsItemEnabled(id)) {
        return false;
    }
    dialog.PostCommand(id, 0);
    return true;
}

void TestHooks::ChooseItem(Window& comboOrList, int index)
{
    QWidget* widget = WidgetOf(comboOrList);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(index);
        // Qt emits activated for a person's choice and not for setCurrentIndex, so it is emitted
        // by hand, also when the index was current already.
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(index);
    } else if (auto* tabs = widget != nullptr ? widget->findChild<QTabBar*>() : nullptr) {
        tabs->setCurrentIndex(index);
    }
}

void TestHooks::Scroll(Window& scrollBar, int code, int position)
{
    auto* bar = qobject_cast<QScrollBar*>(WidgetOf(scrollBar));
    if (bar == nullptr) {
        return;
    }
    static const std::map<int, QAbstractSlider::SliderAction> actions = {
        {ScrollCode::LineUp, QAbstractSlider::SliderSingleStepSub},
        {ScrollCode::LineDown, QAbstractSlider::SliderSingleStepAdd},
        {ScrollCode::PageUp, QAbstractSlider::SliderPageStepSub},
        {ScrollCode::PageDown, QAbstractSlider::SliderPageStepAdd},
        {ScrollCode::Top, QAbstractSlider::SliderToMinimum},
        {ScrollCode::Bottom, QAbstractSlider::SliderToMaximum}};
    if (code == ScrollCode::ThumbPosition || code == ScrollCode::ThumbTrack) {
        // With the slider down, the new position counts as dragging, and letting go reports the
        // release as well. `position` matters for the two thumb codes alone.
        bar->setSliderDown(true);
        bar->setSliderPosition(position);
        bar->setSliderDown(false);
        return;
    }
    auto found = actions.find(code);
    if (found != actions.end()) {
        bar->triggerAction(found->second);
    }
}

void TestHooks::SyncWithWindowSystem()
{
    Platform::EnsureApplication();
    QGuiApplication::sync();
}

// Runs what is waiting now and returns without sleeping for more.
void TestHooks::PumpEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// Sleeps until the next event comes, and runs it; the waker ends the wait in a few
// milliseconds when none does, so that a wait on something outside the event loop (a file
// another process writes) looks again soon, without spinning on the processor meanwhile.
void RunNextEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The longest sleep when no other event comes. PumpEventsUntil therefore asks its condition again
// about this often, and a wait can run over its time by about as much.
constexpr int kWakeMilliseconds = 5;

}  // namespace

// The waker is connected to nothing: its timeout is itself the event that ends the sleep. A time
// of 0 or less runs no events at all.
void TestHooks::PumpEventsFor(int milliseconds)
{
    QTimer waker;
    waker.start(kWakeMilliseconds);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        RunNextEvents();
    }
}

bool TestHooks::PumpEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    // Events already waiting run before the first question, so even with 0 milliseconds the
    // condition sees their effect.
    PumpEvents();
    QTimer waker;
    waker.start(kWakeMilliseconds);
    QElapsedTimer timer;
    timer.start();
    // The condition is asked before the clock, so one that comes true during the last sleep still
    // counts as met.
    while (!done()) {
        if (timer.elapsed() >= milliseconds) {
            return false;
        }
        RunNextEvents();
    }
    return true;
}

void TestHooks::HoldTimers(Window& window, bool hold)
{
    auto& impl = WindowEvents::ImplOf(window);
    // Holding twice must not start the timers' waits over, so a call that changes nothing ends
    // here.
    if (impl.timersHeld == hold) {
        return;
    }
    impl.timersHeld = hold;
    impl.heldDue.clear();
    for (auto& [id, timer] : impl.timers) {
        if (hold) {
            timer->stop();
            // Due times are on a clock that stands still until AdvanceTimers moves it. A timer
            // gets its full interval, whatever part had already passed: at clock 0, an interval of
            // 100 is due at 100. Letting go also starts each timer's interval afresh.
            impl.heldDue[id] = impl.heldClock + timer->interval();
        } else {
            timer->start();
        }
    }
}

// Runs the ticks of held timers in the order of their due times. With intervals of 100 and 250
// from clock 0, advancing by 300 ticks at 100, 200, 250 and 300, and leaves the clock at 300. Does
// nothing while the timers run by themselves.
void TestHooks::AdvanceTimers(Window& window, int milliseconds)
{
    auto& impl = WindowEvents::ImplOf(window);
    if (!impl.timersHeld) {
        return;
    }
    const int64_t end = impl.heldClock + milliseconds;
    for (;;) {
        // The first tick due; a handler may kill or set timers, so it is looked for afresh.
        auto next =
            std::min_element(impl.heldDue.begin(), impl.heldDue.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        if (next == impl.heldDue.end() || next->second > end) {
            break;
        }
        // The id is copied and the next due time set before the handler runs: the handler may
        // remove the entry that `next` points to, and what it changes in the schedule must not be
        // overwritten afterwards.
        const int id = next->first;
        impl.heldClock = next->second;
        next->second += impl.timers.at(id)->interval();
        WindowEvents::Timer(window, id);
        PumpEvents();
    }
    // The clock moves the whole way even if nothing was due, so short steps add up: two advances
    // of 60 reach an interval of 100 in the second.
    impl.heldClock = end;
}

void TestHooks::ChoosePopupItems(const std::vector<int>& ids)
{
    H().popupAnswers.insert(H().popupAnswers.end(), ids.begin(), ids.end());
}

const std::vector<TestHooks::MenuRecord>& TestHooks::LastPopupMenu()
{
    return H().lastPopup;
}

void TestHooks::AnswerFileDialogs(const std::vector<std::vector<std::string>>& answers)
{
    H().fileAnswers.insert(H().fileAnswers.end(), answers.begin(), answers.end());
}

void TestHooks::AnswerFolderDialogs(const std::vector<std::string>& answers)
{
    H().folderAnswers.insert(H().folderAnswers.end(), answers.begin(), answers.end());
}

void TestHooks::AnswerColorDialogs(const std::vector<std::optional<Rgb>>& answers)
{
    H().colorAnswers.insert(H().colorAnswers.end(), answers.begin(), answers.end());
}

bool TestHooks::RenderToPng(Window& window, const std::string& sjisPath)
{
    GdiBitmap picture;
    return window.RenderTo(picture) && picture.SavePng(sjisPath);
}

// Asking for winId makes Qt create the native window if there is none yet; 0 means that the window
// has no widget.
unsigned long TestHooks::NativeWindowId(const Window& window)
{
    auto* widget = static_cast<QWidget*>(window.NativeWidget());
    return widget != nullptr ? static_cast<unsigned long>(widget->window()->winId()) : 0;
}

bool TestHooks::SaveScreenPng(const std::string& sjisPath)
{
    Platform::EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString native = QtText::FromPath(sjisPath);
    if (screen == nullptr || native.isEmpty()) {
        return false;
    }
    // Saving a picture does not create its folder, so that is made first.
    QDir().mkpath(QFileInfo(native).absolutePath());
    return screen->grabWindow(0).save(native, "PNG");
}

bool TestHooks::ReachWindow(const Window& window)
{
    return WindowInternal::ReachedWaitingWindow(static_cast<QWidget*>(window.NativeWidget()));
}

bool TestHooks::IsMenuOpen()
{
    return QApplication::activePopupWidget() != nullptr;
}

bool TestHooks::KeysGoTo(const Window& window)
{
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focus widget through its parents. A dialog's parent widget is its owner, so
    // focus in a dialog owned by this window counts too.
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        if (w == window.NativeWidget()) {
            return true;
        }
    }
    return false;
}

bool TestHooks::RenderMenuBar(Dialog& dialog, GdiBitmap& target)
{
    auto* client = static_cast<QWidget*>(dialog.NativeWidget());
    QMenuBar* bar = client != nullptr ? client->window()->findChild<QMenuBar*>() : nullptr;
    return WindowInternal::RenderWidget(bar, target);
}

bool TestHooks::GrabShown(Window& window, GdiBitmap& target)
{
    return window.GrabShown(target);
}

PixelSize TestHooks::WrappedTextSize(const Window& label, int width)
{
    auto* widget = qobject_cast<QLabel*>(static_cast<QWidget*>(label.NativeWidget()));
    if (widget == nullptr) {
        return {};
    }
    // The label draws its plain text with these flags (its word wrap is always on).
    const int flags = int(widget->alignment()) | (widget->wordWrap() ? Qt::TextWordWrap : 0);
    // The room is 1 << 20 (1048576) pixels high, so the height does not limit the text, and at
    // least 1 wide. Vertical alignment is left out, as only the size is wanted.
    const QRect room =
        QFontMetrics(widget->font())
            .boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20),
                          flags & ~(Qt::AlignVCenter | Qt::AlignBottom), widget->text());
    return {room.width(), room.height()};
}

bool TestHooks::TextStillComing(const Window& box)
{
    return WindowInternal::TextStillComing(static_cast<QWidget*>(box.NativeWidget()));
}

// One character limit serves the first part and those after it. If either number is 0 or less, the
// default sizes come back.
void TestHooks::TakeTextInParts(int lines, int chars)
{
    WindowInternal::SetFillPartSizes(lines > 0 && chars > 0
                                         ? WindowInternal::FillPartSizes{lines, chars, chars}
                                         : WindowInternal::FillPartSizes{});
}

bool TestHooks::WrapsAnywhere(const Window& box)
{
    return WindowInternal::WrapsAnywhere(static_cast<QWidget*>(box.NativeWidget()));
}

int TestHooks::TextReads(const Window& box)
{
    return WindowEvents::ImplOf(box).textReads;
}

void TestHooks::SetPdfFolder(const std::string& sjisFolder)
{
    H().pdfFolder = sjisFolder;
}

void TestHooks::SimulateNoPrinter(bool noPrinter, bool pdfPossible)
{
    H().noPrinter = noPrinter;
    // Stored the other way round, so that the default false in Hooks leaves making a PDF possible.
    H().pdfImpossible = !pdfPossible;
}

void TestHooks::SimulatePdfDiskRoom(long long bytes)
{
    H().pdfDiskRoom = bytes;
}

void TestHooks::SimulatePdfFolderError(int error)
{
    H().pdfFolderError = error;
}

void TestHooks::BeforePdfFileMade(std::function<void(const std::string&)> action)
{
    H().beforePdfMade = std::move(action);
}

void TestHooks::WhilePdfFileWritten(std::function<void(const std::string&)> action)
{
    H().whilePdfWritten = std::move(action);
}

std::optional<int> TestHooks::TakeMessageBoxAnswer()
{
    return Take(H().messageBoxAnswers);
}

std::optional<std::vector<int>> TestHooks::TakeMessageBoxKeys()
{
    return std::exchange(H().messageBoxKeys, std::nullopt);
}

std::function<void()> TestHooks::TakeMessageBoxWhileShown()
{
    return std::exchange(H().messageBoxWhileShown, nullptr);
}

void TestHooks::RecordMessageBox(const MessageBoxRecord& record)
{
    H().messageBoxLog.push_back(record);
}

// Records the menu first and then takes the answer, so LastPopupMenu shows it even if no answer
// was queued.
std::optional<int> TestHooks::TakePopupAnswer(const Menu& menu)
{
    H().lastPopup.clear();
    // Submenus are laid flat in their place, without an entry for the item that opens them, and
    // items with id 0 are left out: 1, a submenu of 2 and 3, an item 0, then 4 are recorded as 1,
    // 2, 3, 4. It is a std::function because it calls itself by name.
    std::function<void(const Menu&)> collect = [&](const Menu& m) {
        for (const Menu::Item& item : m.Items()) {
            if (item.submenu) {
                collect(*item.submenu);
            } else if (item.id != 0) {
                H().lastPopup.push_back({item.id, item.text, !item.grayed});
            }
        }
    };
    collect(menu);
    return Take(H().popupAnswers);
}

std::optional<std::vector<std::string>> TestHooks::TakeFileAnswer(const FileDialogOptions& options,
                                                                  bool save)
{
    H().lastFileDialog = options;
    // The record can outlive the window that owned the dialog, so it keeps no pointer to it.
    H().lastFileDialog.owner = nullptr;
    H().lastFileDialogSave = save;
    return Take(H().fileAnswers);
}

const FileDialogOptions& TestHooks::LastFileDialog()
{
    return H().lastFileDialog;
}
bool TestHooks::LastFileDialogWasSave()
{
    return H().lastFileDialogSave;
}
void TestHooks::ShowFileDialogs(bool on)
{
    H().showFileDialogs = on;
}
bool TestHooks::FileDialogsShown()
{
    return H().showFileDialogs;
}
void TestHooks::RecordFileDialogView(const FileDialogView& view)
{
    H().lastFileDialogView = view;
}
const TestHooks::FileDialogView& TestHooks::LastFileDialogView()
{
    return H().lastFileDialogView;
}
void TestHooks::WhileFileDialogShown(std::function<void(unsigned long)> script)
{
    H().fileDialogScript = std::move(script);
}
std::function<void(unsigned long)> TestHooks::TakeFileDialogScript()
{
    return std::exchange(H().fileDialogScript, nullptr);
}
std::optional<std::string> TestHooks::TakeFolderAnswer()
{
    return Take(H().folderAnswers);
}
// The outer nullopt means that nothing was queued; an inner one is a queued answer without a
// colour.
std::optional<std::optional<Rgb>> TestHooks::TakeColorAnswer()
{
    return Take(H().colorAnswers);
}
std::string TestHooks::PdfFolder()
{
    return H().pdfFolder;
}
bool TestHooks::NoPrinterSimulated()
{
    return H().noPrinter;
}
bool TestHooks::PdfImpossibleSimulated()
{
    return H().pdfImpossible;
}
long long TestHooks::PdfDiskRoom()
{
    return H().pdfDiskRoom;
}
void TestHooks::UsePdfDiskRoom(long long bytes)
{
    // Stops at 0, because a negative number would mean no limit: of 100 bytes, 60 leave 40, and 60
    // more leave 0, not -20.
    if (H().pdfDiskRoom >= 0) {
        H().pdfDiskRoom = std::max(0LL, H().pdfDiskRoom - bytes);
    }
}
int TestHooks::PdfFolderErrorSimulated()
{
    return H().pdfFolderError;
}
// Leaves an empty function behind, so the action serves one file; the next needs a new call of
// BeforePdfFileMade.
std::function<void(const std::string&)> TestHooks::TakeBeforePdfFileMade()
{
    return std::exchange(H().beforePdfMade, {});
}
std::function<void(const std::string&)> TestHooks::TakeWhilePdfFileWritten()
{
    return std::exchange(H().whilePdfWritten, {});
}

void TestHooks::InterceptProcessStarts(bool on)
{
    H().interceptStarts = on;
}

const std::vector<TestHooks::ProcessRecord>& TestHooks::StartedProcesses()
{
    return H().started;
}

const std::vector<std::string>& TestHooks::OpenedDocuments()
{
    return H().opened;
}

// The start is recorded whether or not starts are intercepted; the result tells the caller which
// of the two holds.
bool TestHooks::RecordProcessStart(const ProcessRecord& record)
{
    H().started.push_back(record);
    return H().interceptStarts;
}

void TestHooks::RecordOpenedDocument(const std::string& sjisTarget)
{
    H().opened.push_back(sjisTarget);
}

// Read when a dialog opens, so it reaches dialogs opened after the call and not those already
// open. 0 or less sets no limit.
void TestHooks::EndUnscriptedDialogsAfter(int milliseconds)
{
    H().dialogTimeout = milliseconds;
}

const std::vector<int>& TestHooks::TimedOutDialogs()
{
    return H().timedOut;
}
