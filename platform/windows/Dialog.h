#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/windows/Window.h"

class Menu;

// One control of a dialog definition. Position and size are in dialog units (a quarter of the
// dialog font's average character width, an eighth of its height).
struct ControlDefinition {
    ControlKind kind = ControlKind::Static;
    int id = 0;
    std::string text;  // Shift-JIS
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    uint32_t style = Style::Child | Style::Visible;
    uint32_t exStyle = 0;
};

// A dialog as a table: resource id, caption, client size in dialog units, font and controls.
struct DialogDefinition {
    int resourceId = 0;
    std::string caption;  // Shift-JIS
    int x = 0;
    int y = 0;
    int cx = 200;
    int cy = 150;
    std::string fontFace;  // Shift-JIS; empty: the proportional gothic face of dialogs
    int pointSize = 9;
    uint32_t style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame;
    uint32_t exStyle = 0;
    int menuId = 0;  // a registered menu shown as the dialog's menu bar (0: none)
    std::vector<ControlDefinition> controls;
};

// The registry of dialog definitions by resource id (filled by the resources at start-up).
class DialogResources {
public:
    static void Register(const DialogDefinition& definition);
    // Null when no definition has the id.
    static const DialogDefinition* Find(int resourceId);
};

// A dialog: built from a registered definition (by resource id), from a definition given
// directly, or from a template block in memory, and run modally in a nested event loop.
//
// OK (the button with id 1), Enter (the default button, or id 1) go to `OnCommand(1)`, which
// calls `OnOK`; Cancel (id 2), Esc and the close box go to `OnCommand(2)`, which calls
// `OnCancel`. The base `OnOK` and `OnCancel` end the dialog with 1 and 2.
class Dialog : public Window {
public:
    explicit Dialog(int resourceId = 0, Window* parent = nullptr);
    ~Dialog() override;

    // Builds from this definition instead of the registered one.
    void SetDefinition(const DialogDefinition& definition);
    // Builds from a template block: the header (style, extended style, item count, x, y, cx,
    // cy), menu, class, caption (UTF-16), with the set-font style the point size and face
    // (UTF-16), then the items (each aligned to 4 bytes: style, extended style, x, y, cx, cy,
    // id, class, text, extra data). False when the block is malformed.
    bool SetTemplate(const std::vector<uint8_t>& block);

    // Creates the dialog, calls `OnInitDialog`, shows it and runs until `EndDialog`; returns
    // the result given to `EndDialog`, or -1 when the dialog could not be built.
    int DoModal();
    void EndDialog(int result);
    bool IsRunning() const;
    int ResourceId() const;
    void SetParentWindow(Window* parent);
    // The window the dialog was opened over (null for none).
    Window* ParentWindow() const;

    // Dialog units to pixels of this dialog's font.
    PixelRect MapDialogRect(const PixelRect& units) const;
    // A menu bar above the client area; the dialog keeps a pointer (the menu must outlive it).
    void SetMenu(Menu* menu);
    Menu* GetMenu() const;
    void SetCaption(const std::string& sjis);

    void SetItemText(int id, const std::string& sjis);
    std::string GetItemText(int id) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    // Checks `checkId` and unchecks the other buttons first..last.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The first checked button of first..last, 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    void SetDefaultId(int id);
    int DefaultId() const;
    void GotoItem(int id);

protected:
    // True: the layer puts the focus on the first control that takes it.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCommand(int id, int notifyCode) override;

private:
    friend class DialogFrame;
    bool Build();
    void MakeFrame(const DialogDefinition& d);
    void AttachDefinedMenu(const DialogDefinition& d);
    void BuildControls(const std::vector<ControlDefinition>& controls);
    PixelRect Centre();
    void FitIntoScreenArea(const PixelRect& area);
    void ShowFrame(bool focusFirst);
    void TearDown();
    void HandleFrameKey(int virtualKey);
    void HandleClose();

    struct State;
    std::unique_ptr<State> state_;
};
