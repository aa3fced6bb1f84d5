#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"

class DeviceContext;
class GdiBitmap;
class GdiFont;
class GdiRegion;

// What a key message carries when it is offered to `Window::PreTranslateKey`.
struct KeyMessage {
    enum class Kind { Down, Up };
    Kind kind = Kind::Down;
    int virtualKey = 0;
    std::string text;  // Shift-JIS: what the key types (empty for keys that type nothing)
    bool shift = false;
    bool ctrl = false;
    class Window* target = nullptr;  // the window the key goes to
};

// Shapes of the mouse cursor.
enum class CursorShape { Arrow, Hand, Wait, IBeam, Cross, SizeAll };

// A window: a control id, a parent, geometry, visibility, enabled state, text (Shift-JIS) and
// the events of the window system delivered to virtual handlers.
//
// Each handler's base implementation runs the standard handling of the event (for a standard
// control: what the control itself does; for a plain window: nothing). An override that wants
// the standard handling as well calls `Default()` where it wants it to happen, for example
// first, then posting its own event; an override that does not call it suppresses it.
//
// Posted messages (`PostMessage`) are queued and delivered later, in the order posted, to
// `OnMessage`; a custom control tells its dialog about an event by posting a message whose
// number is its own control id. Everything runs on the one thread of the program.
//
// Child windows are kept in creation order (`Children`); an earlier sibling lies above a later
// one where they overlap.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window as a child of `parent` (or a top-level window without one) at `rect`
    // in the parent's client coordinates. The kind of window follows the class: a plain
    // window for `Window` and its own subclasses, the standard control for the control classes.
    bool Create(Window* parent, int id, const PixelRect& rect, uint32_t style,
                const std::string& text = {}, uint32_t exStyle = 0);
    // Takes over the child `id` of `parent` (made from a dialog definition): this object gets a
    // window of its own class with the child's place, size, text, styles, font, state and
    // position among its siblings, and the old child goes away. False when there is no such
    // child or this object already has a window.
    bool BindToItem(Window& parent, int id);
    void Destroy();
    bool IsCreated() const;
    // The kind of native window this class makes.
    virtual ControlKind Kind() const { return ControlKind::Custom; }

    int Id() const;
    Window* Parent() const;
    uint32_t GetStyle() const;
    uint32_t GetExStyle() const;
    void ModifyStyle(uint32_t remove, uint32_t add);
    void ModifyExStyle(uint32_t remove, uint32_t add);
    // The direct child with the control id, or null.
    Window* Item(int id) const;
    std::vector<Window*> Children() const;
    // The deepest visible child under a point of the client area (this window when none).
    Window* ChildAt(PixelPoint clientPoint);

    // Client rectangle: (0, 0, width, height). Window rectangle: in screen coordinates.
    PixelRect ClientRect() const;
    PixelRect WindowRect() const;
    // The window rectangle in the parent's client coordinates.
    PixelRect RectInParent() const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const PixelRect& r, bool repaint = true);
    // A new outer size for a top-level window, which keeps its top-left corner; unlike
    // `MoveWindow` it gives the window no place of its own (a dialog that sizes itself while it
    // initialises is still centred as it shows).
    void SetWindowSize(int width, int height);
    // The smallest size the window takes, by a person's resize or by `MoveWindow` (a top-level
    // window's size includes its frame, and is never set above the screen's free area).
    // 0 × 0 lifts the limit.
    void SetMinimumSize(int width, int height);
    PixelPoint ClientToScreen(PixelPoint p) const;
    PixelPoint ScreenToClient(PixelPoint p) const;

    void Show(bool show);
    bool IsVisible() const;
    void Enable(bool enable);
    bool IsEnabled() const;
    void SetText(const std::string& sjis);
    std::string GetText() const;
    // The window uses a copy of the font (and its children made from a definition inherit it).
    void SetFont(const GdiFont& font, bool redraw = true);
    void SetFocus();
    bool HasFocus() const;
    static Window* FocusWindow();
    void SetCapture();
    void ReleaseCapture();
    void SetCursorShape(CursorShape shape);
    // A plain window that takes typed text from the input method: a committed text arrives as
    // `OnKeyDown(Vk::ProcessKey)` followed, when that handler moved the focus to an edit box,
    // by the text typed into that box, else by `OnChar` with the text.
    void SetTextInput(bool on);

    // The window's shape: only the region's pixels belong to the window (drawing and clicks).
    void SetWindowRegion(const GdiRegion& region, bool redraw = true);
    // False, leaving `region` alone, when the window has no region of its own.
    bool GetWindowRegion(GdiRegion& region) const;

    // Asks for a repaint; `erase` first erases the background (`OnEraseBackground`).
    void Invalidate(bool erase = true);
    void InvalidateRect(const PixelRect& r, bool erase = true);
    // Repaints now what waits to be repainted.
    void UpdateWindow();
    // Off: erasing the background answers "erased" without painting anything (for windows that
    // paint every pixel themselves, so that nothing flickers). On at first.
    void SetEraseBackground(bool erase);
    // The text colour of a standard control while it is enabled; disabled, it is greyed like
    // every other disabled control. Standard controls paint no background of their own: over a
    // dialog's picture they look transparent. The mark of a check box or radio button keeps
    // its own dark colour. One given an `edge` colour draws its caption's letters sharp, and
    // while it is enabled with a one-pixel edge of that colour round them (`TextEdge`), so that
    // a light caption stays readable on a light picture.
    void SetControlTextColor(Rgb color, Rgb edge = kInvalidColor);
    // The colour with which the standard erasing fills the client area.
    void SetBackgroundColor(Rgb color);
    Rgb BackgroundColor() const;

    void PostMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
    // Queues a key press and release for this window, as if typed: a window that opens an editor
    // on a key hands the key on to the editor this way, and the editor types it itself.
    void PostKey(int virtualKey, const std::string& sjisText, bool shift = false,
                 bool ctrl = false);
    // Queues a command for `OnCommand(id, notifyCode)` (a menu choice, for example).
    void PostCommand(int id, int notifyCode);
    // Delivers to `OnMessage` now and returns its result.
    intptr_t SendMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
    // Starts (or restarts with a new interval) timer `id`; `OnTimer(id)` runs every
    // `milliseconds` (10 at least) until `KillTimer` or the window's end.
    bool SetTimer(int id, int milliseconds);
    bool KillTimer(int id);

    // Top-level windows.
    void SetIcon(const GdiBitmap& picture);
    // The window's icon in a large and a small picture; the window system picks the one that
    // suits each place.
    void SetIcons(const GdiBitmap& large, const GdiBitmap& small);
    void BringToForeground();
    void ShowMinimized();
    // A top-level window fills the screen's free area (a window not yet shown shows so).
    void ShowMaximized();
    void ShowNormal();
    bool IsMinimized() const;
    bool IsMaximized() const;

    // Paints the window and its children into a bitmap of the client size.
    bool RenderTo(GdiBitmap& target);
    // What the screen shows of the window now, as its top-level window was last painted: old
    // pixels that a repaint failed to cover show here, where `RenderTo` paints afresh.
    bool GrabShown(GdiBitmap& target);

    // Layer-internal: the native widget behind the window (null when not created).
    void* NativeWidget() const;
    static Window* FromNative(void* widget);

protected:
    // Runs the standard handling of the event being handled now (at most once).
    void Default();

    // Messages posted or sent to this window.
    virtual intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
    // A control notification or menu command; true when handled.
    virtual bool OnCommand(int id, int notifyCode);

    // Paint through a `WindowPaint` made in the handler (after `Default()`, when the standard
    // painting is wanted underneath). Erasing: true when the background is
    // taken care of; the base fills the client area with the background colour.
    virtual void OnPaint();
    virtual bool OnEraseBackground(DeviceContext& dc);
    virtual void OnSize(int width, int height);
    virtual void OnTimer(int id);
    virtual void OnDestroy();

    // Points are client coordinates; `keys` holds `MouseKeys` flags.
    virtual void OnLButtonDown(unsigned keys, PixelPoint point);
    virtual void OnLButtonUp(unsigned keys, PixelPoint point);
    virtual void OnLButtonDblClk(unsigned keys, PixelPoint point);
    virtual void OnRButtonDown(unsigned keys, PixelPoint point);
    virtual void OnRButtonUp(unsigned keys, PixelPoint point);
    virtual void OnMouseMove(unsigned keys, PixelPoint point);
    virtual void OnMouseWheel(unsigned keys, int delta, PixelPoint point);

    virtual void OnKeyDown(int virtualKey, int repeat);
    virtual void OnKeyUp(int virtualKey);
    virtual void OnChar(const std::string& sjis);
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    // Scroll bar requests from a child scroll bar (`bar`, null for the window's own).
    virtual void OnVScroll(int code, int position, Window* bar);
    virtual void OnHScroll(int code, int position, Window* bar);

    // Offered every key message aimed at this window or one of its descendants, innermost
    // window first, before it is delivered; true consumes it.
    virtual bool PreTranslateKey(const KeyMessage& key);
    // F1: offered to the focus window and then its ancestors until one answers true.
    virtual bool OnHelp();

private:
    friend class WindowEvents;
    friend class WindowPaint;
    friend class Dialog;
    // A dialog's client window lives in a top-level frame (null: none); a frame that is not
    // sizable keeps the size the program gives it.
    void AttachFrame(void* frame, bool sizable = true);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The device context of a window being painted; make one only inside `OnPaint`.
class WindowPaint {
public:
    explicit WindowPaint(Window& window);
    ~WindowPaint();
    WindowPaint(const WindowPaint&) = delete;
    WindowPaint& operator=(const WindowPaint&) = delete;

    DeviceContext& DC();
    // The part that needs painting, in client coordinates.
    PixelRect PaintRect() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
