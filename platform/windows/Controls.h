#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows/Window.h"

// The standard controls. Texts are Shift-JIS; positions in edit boxes count bytes; item
// indices are 0-based with -1 for none, as the system's controls count them. Notifications go
// to the parent's `OnCommand(id, code)` (`Notify` codes); scroll bars report to the parent's
// `OnVScroll` or `OnHScroll`.

// Static text, or a placeholder for a custom-drawn control (with `Style::StNotify` it gets the
// mouse; without, clicks fall through to the parent, as do clicks on group boxes).
class StaticControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::Static; }
};

// Push button, check box, radio button or group box, by the kind in the style's low bits.
// Clicking sends `Notify::Clicked`. Automatic radio buttons check themselves and uncheck the
// other radio buttons of their group (the siblings from the last one with `Style::Group` up to
// the next one with it).
class ButtonControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::Button; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int state);
    int GetCheck() const;
    // Clicks the button as the user would.
    void Click();
};

// One-line edit box, or a multi-line one with `Style::EdMultiLine`. Changes of its text, by
// the user or by `SetText`, send `Notify::Change`.
class EditControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::Edit; }
    // Selects bytes start..end-1 and puts the caret at `end`; (-1, ...) removes the selection;
    // an end of -1 or past the text means the text's end. Positions inside a double-byte
    // character move to its start.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& sjis);
    // Whether the box holds nothing but half-width spaces, or nothing. Reads the text no further
    // than its first other character, so that a key typed into a long text does not read it all.
    bool HoldsOnlySpaces() const;
    void SetReadOnly(bool readOnly);
    // The most bytes the user may type (0 = no limit).
    void SetLimitText(int bytes);
    void ScrollCaret();
    // The input method: opened (kana input) or closed (direct input) for this box.
    void SetImeOpen(bool open);
    bool IsImeOpen() const;
};

// Drop-down list (`Style::CbDropDownList`), drop-down with an edit field (`CbDropDown`) or a
// simple combo box. The user's choice sends `Notify::SelChange`, typing `ComboEditChange`.
class ComboBoxControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::ComboBox; }
    // Appends the item, or with `Style::CbSort` puts it in order; returns its index.
    int AddString(const std::string& sjis);
    int InsertString(int index, const std::string& sjis);  // -1 appends
    int DeleteString(int index);  // returns the count left, -1 for a bad index
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Selects the item (its text goes to the edit field); -1 clears. No notification.
    int SetCurSel(int index);
    std::string GetItemText(int index) const;  // empty for a bad index
    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    // The first item at or after `start + 1` (wrapping) whose text starts with (`FindString`) or
    // equals (`FindStringExact`) the text, comparing bytes; -1 when none.
    int FindString(int start, const std::string& sjis) const;
    int FindStringExact(int start, const std::string& sjis) const;
    void ShowDropDown(bool show);
};

// List of texts with one selection. The user's choice sends `Notify::SelChange`, a double
// click `Notify::DblClk`.
class ListBoxControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::ListBox; }
    // Appends the item, or with `Style::LbSort` puts it in order; returns its index.
    int AddString(const std::string& sjis);
    int InsertString(int index, const std::string& sjis);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // no notification
    std::string GetItemText(int index) const;
    // Replaces an item's text in place (its selection and data stay); false for a bad index.
    bool SetItemText(int index, const std::string& sjis);
    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    int FindStringExact(int start, const std::string& sjis) const;
    int GetTopIndex() const;
    void SetTopIndex(int index);
};

struct ScrollInfo {
    int min = 0;
    int max = 100;
    int page = 0;
    int pos = 0;
    bool operator==(const ScrollInfo&) const = default;
};

// Scroll bar, vertical with `Style::SbVert`. As the system's scroll bars do, it does not move
// by itself on a line or page request: it reports the request (`ScrollCode`) to its parent,
// which sets the new position. Positions run from min to max - page + 1.
class ScrollBarControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::ScrollBar; }
    void SetScrollInfo(const ScrollInfo& info, bool redraw = true);
    ScrollInfo GetScrollInfo() const;
    int SetScrollPos(int pos, bool redraw = true);  // returns the previous position
    int GetScrollPos() const;
};

// A strip of tabs over a frame. The pages are the dialog's own controls, laid over the frame;
// the tab control always lies below its siblings, whatever its place in the definition, so
// that they show and take their clicks. The user's choice sends `Notify::TabSelChange`.
class TabControl : public Window {
public:
    ControlKind Kind() const override { return ControlKind::Tab; }
    int InsertItem(int index, const std::string& sjis);  // returns the new tab's index
    void DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // no notification; returns the previous selection
    std::string GetItemText(int index) const;
};
