#pragma once

// Shared by the files that make up `Window` and included only by platform/*.cpp: the window's
// state, the class that calls its handlers, and the helpers more than one of those files needs.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/draw/GdiObjects.h"
#include "platform/windows/Window.h"

// Qt's headers are included by the .cpp files only; here its types are named.
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPlainTextEdit;
class QSize;
class QString;
class QTimer;
class QWheelEvent;
class QWidget;

// A window's native widget, which becomes null when Qt destroys the widget (a guarded pointer
// kept where Qt's headers are, in Window.cpp).
class WidgetHandle {
public:
    WidgetHandle();
    ~WidgetHandle();
    WidgetHandle(const WidgetHandle&) = delete;
    WidgetHandle& operator=(const WidgetHandle&) = delete;
    WidgetHandle& operator=(QWidget* widget);
    QWidget* get() const;
    operator QWidget*() const { return get(); }
    QWidget* operator->() const { return get(); }

private:
    struct Guard;
    std::unique_ptr<Guard> guard_;
};

struct Window::Impl {
    WidgetHandle widget;
    QWidget* frame = nullptr;  // a dialog's top-level frame around its client widget
    // A frame without a sizing border has one size, the one the program gives it.
    bool sizableFrame = true;
    Window* parent = nullptr;
    int id = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    std::string text;
    std::map<int, std::unique_ptr<QTimer>> timers;
    // Timers held by a test (TestHooks::HoldTimers) do not run by themselves: each is due at a
    // time of the window's own clock, which only the test advances.
    bool timersHeld = false;
    int64_t heldClock = 0;
    std::map<int, int64_t> heldDue;

    // A timer may be killed from its own handler: it is stopped now and freed later.
    void DropTimers();
    const std::function<void()>* pendingDefault = nullptr;
    bool defaultDone = false;
    bool erasePending = true;
    Rgb background = kButtonFaceColor;
    bool eraseBackground = true;
    QPaintEvent* paintEvent = nullptr;
    std::optional<GdiRegion> region;
    bool programmatic = false;  // a change made by the program, not the user
    // The program gave the top-level window a place of its own (`MoveWindow`).
    bool placed = false;
    bool imeOpen = true;
    int limitText = 0;
    // The characters this edit box could not keep that the person was last told of
    // (TypedTextLoss).
    std::string toldLost;
    // How many times the program has read the box's whole text (TestHooks::TextReads).
    int textReads = 0;
};

// Calls the handlers of a window for the events its native widget receives.
class WindowEvents {
public:
    static void Run(Window& w, const std::function<void()>& standard,
                    const std::function<void()>& handler);
    static bool Special(Window& w, QEvent* e);
    static void Paint(Window& w, QWidget* widget, QPaintEvent* e,
                      const std::function<void()>& standard);
    static void Size(Window& w, QSize size);
    static void Mouse(Window& w, QMouseEvent* e, const std::function<void()>& standard);
    static void Wheel(Window& w, QWheelEvent* e, const std::function<void()>& standard);
    static void Key(Window& w, QWidget* widget, QKeyEvent* e,
                    const std::function<void()>& standard);
    static void Committed(Window& w, const QString& text);
    static void Focus(Window& w, bool in, const std::function<void()>& standard);
    static void Timer(Window& w, int id);
    static void Command(Window* parent, int id, int code);
    static void Scroll(Window* parent, Window& bar, bool vertical, int code, int pos);
    static void Gone(Window& w);

    static bool PreTranslate(Window& w, const KeyMessage& key) { return w.PreTranslateKey(key); }
    static bool Help(Window& w) { return w.OnHelp(); }
    static Window::Impl& ImplOf(Window& w) { return *w.impl_; }
    static const Window::Impl& ImplOf(const Window& w) { return *w.impl_; }
};

// What a person typed into an edit box or a combo box's edit field, as the program takes it:
// Shift-JIS, every character that Shift-JIS lacks made "〓". The person is told which
// characters those were: for one box, once for the same characters; within the handling of
// one event (a click on OK that reads every field), in one message after the handler, for all
// the boxes it read. A reading during a box's own change notification (while the person is
// typing) tells nothing.
class TypedTextLoss {
public:
    // The box's text; `told` is the box's memory of what it told (Window::Impl::toldLost).
    static std::string Take(const Window* box, std::string& told, const QString& text);
    // The same text without telling anything (to count positions in it).
    static std::string Peek(const QString& text);
    // Around the handling of one event: what the handler's readings lost is told at its end.
    class Action {
    public:
        Action();
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        std::string outerLost_;
        bool outerAction_;
    };
    // Around a box's change notification.
    class Typing {
    public:
        explicit Typing(const Window* box);
        ~Typing();
        Typing(const Typing&) = delete;
        Typing& operator=(const Typing&) = delete;

    private:
        const Window* outer_;
    };
    // The message for the lost characters (in TextCodec's escape, each once), Shift-JIS.
    static std::string Message(const std::string& lost);
};

namespace WindowInternal {

constexpr const char* kOwnerProperty = "kiyoWindow";
// The colour (a QColor) of the edge round the caption of a check box or radio button; absent
// for none.
constexpr const char* kTextEdgeProperty = "kiyoTextEdge";

// The window of the widget or of its nearest ancestor that belongs to one; null when none does.
Window* OwnerOf(QWidget* widget);
// The window a window of the desktop's own (a file dialog, a message box) opened for `owner`
// belongs to: the owner's, or, opened without one, the window it opens over (the modal window
// in front, which waits for it; else the active window). Owned, it stays above that window,
// shows its icon and has no entry of its own in the task bar or the window switcher; without an
// owner the window system would make it belong to a hidden window of the program's, and offer
// it as a window of its own.
QWidget* WindowToOpenOver(Window* owner);

// The text of an edit box, or of a combo box's edit field, as the person sees it (line breaks
// as CR LF); false for any other widget.
bool TypedText(QWidget* widget, QString& text);

// Makes the native widget of the window's kind under `parent`, owned by `w`.
QWidget* MakeNative(Window& w, QWidget* parent);
void ShowText(QWidget* widget, ControlKind kind, const std::string& sjis);
// Gives a multi-line box its text: a text of many lines goes in by parts while the program
// waits for events (see PlainTextFill.cpp), a short one at once. The box tells no change for
// the parts.
void FillPlainText(QPlainTextEdit* edit, const std::string& sjis);
// Makes a multi-line box whole at once where parts of its text are still to come; nothing for
// any other widget. Whatever reads or edits a box's text settles it first.
void SettleText(QWidget* widget);
// Whether parts of a multi-line box's text are still to come.
bool TextStillComing(QWidget* widget);
// Whether a multi-line box's text, the parts still to come with it, holds nothing but spaces
// (or nothing); read no further than the first other character, and without settling the box.
bool PlainTextHoldsOnlySpaces(QPlainTextEdit* edit);
// The most lines and characters (UTF-16 units) a multi-line box takes at once and in each part
// after them (see PlainTextFill.cpp).
struct FillPartSizes {
    int lines = 2000;
    int firstChars = 16000;
    int chars = 200000;
};
// Sets the sizes of the parts (a test meets the parts' edges in a short text).
void SetFillPartSizes(const FillPartSizes& sizes);
// A multi-line box wraps every line anywhere while it holds a word longer than any row, which
// Qt would measure again for each row it fills (see PlainTextWrap.cpp). `WatchLongWords` looks
// at each change the person makes to the box's text; `WrapFor` readies the box for a text it is
// about to be given, which then goes in within `GivingText`; `WrapsAnywhere` tells how the box
// wraps now.
void WatchLongWords(QPlainTextEdit* edit);
void WrapFor(QPlainTextEdit* edit, const QString& text);
class GivingText {
public:
    GivingText();
    ~GivingText();
    GivingText(const GivingText&) = delete;
    GivingText& operator=(const GivingText&) = delete;
};
bool WrapsAnywhere(QWidget* widget);
// The thickness of the window manager's frame round a top-level widget, each edge in the
// rectangle's field of that side; known before the widget is first shown (the window manager is
// asked for it), 0 for a window without a frame or without a window manager.
PixelRect FrameEdges(QWidget* top);
// Asks task bars, pagers and window switchers to leave the top-level window out; called before
// each time the window is shown (the desktop forgets the request when the window goes).
void KeepOutOfTaskLists(QWidget* top);
// A window outside the window manager's care that has the keyboard gives it to the window it
// belongs to; called just before it is hidden. Nothing for any other window.
void GiveKeyboardBack(QWidget* top);
// The widget's frame changes (its kind of window does): the next `FrameEdges` asks again.
void ForgetFrameEdges(QWidget* top);
// The rectangle of a top-level widget with its frame, in screen coordinates: for a window on
// the screen, where the screen shows it.
PixelRect OuterRect(QWidget* top);
// The program gave the top-level widget the outer rectangle: when the widget is not yet on the
// screen, framed, its frame was a guess, and once it shows it is placed again by the frame it
// has (`SettlePlacement`, which runs by itself).
void NotePlacement(QWidget* top, const PixelRect& outer);
// The top-level widget's window takes the screen that holds it, where the window system did not
// follow a move onto another (what it does on its screen, such as maximising, is done there).
void TakeHoldingScreen(QWidget* top);
void SettlePlacement(QWidget* top);
// Restores a top-level window when minimised, raises it and makes it the active window.
void BringForward(QWidget* window);
// A person reached a window (a click, a key, its activation): when it waits for a modal window,
// that one comes forward instead (see WaitingWindows.cpp). True when it did.
bool ReachedWaitingWindow(QWidget* widget);
// Watches the window system's input for windows that wait (once, as the application starts).
void WatchWaitingWindows();
// The widget stops reporting to its window (the window is going away).
void DisownWidget(QWidget* widget);
// Paints the widget (with its children) into the bitmap; false for a widget without room.
bool RenderWidget(QWidget* widget, GdiBitmap& target);

}  // namespace WindowInternal
