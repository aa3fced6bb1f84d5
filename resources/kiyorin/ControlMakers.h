#pragma once

#include <string>

#include "resources/ResourceTable.h"

// Short forms for the controls of the dialog tables that have many of them. Positions and sizes
// are dialog units.
namespace controls {

constexpr uint32_t kVisible = Style::Child | Style::Visible;
constexpr uint32_t kTabbed = kVisible | Style::TabStop;

inline ControlDefinition Make(ControlKind kind, int id, const std::string& text, int x, int y,
                              int cx, int cy, uint32_t style, uint32_t exStyle = 0)
{
    return ControlDefinition{kind, id, text, x, y, cx, cy, style, exStyle};
}

// A static text; id -1 for a label nobody addresses.
inline ControlDefinition Label(const std::string& text, int x, int y, int cx, int cy = 9,
                               int id = -1, uint32_t align = Style::StLeft)
{
    return Make(ControlKind::Static, id, text, x, y, cx, cy, kVisible | align);
}

inline ControlDefinition Edit(int id, int x, int y, int cx, int cy = 12, uint32_t extra = 0)
{
    return Make(ControlKind::Edit, id, "", x, y, cx, cy,
                kTabbed | Style::Border | Style::EdAutoHScroll | extra);
}

inline ControlDefinition MultiLineEdit(int id, int x, int y, int cx, int cy)
{
    return Make(ControlKind::Edit, id, "", x, y, cx, cy,
                kTabbed | Style::Border | Style::VScroll | Style::EdMultiLine |
                    Style::EdAutoVScroll | Style::EdWantReturn);
}

inline ControlDefinition Button(int id, const std::string& text, int x, int y, int cx, int cy = 12,
                                bool isDefault = false)
{
    return Make(ControlKind::Button, id, text, x, y, cx, cy,
                kTabbed | (isDefault ? Style::BtnDefPush : Style::BtnPush));
}

inline ControlDefinition Check(int id, const std::string& text, int x, int y, int cx, int cy = 10)
{
    return Make(ControlKind::Button, id, text, x, y, cx, cy, kTabbed | Style::BtnAutoCheckBox);
}

// The first radio button of a group carries the group style.
inline ControlDefinition Radio(int id, const std::string& text, int x, int y, int cx,
                               bool first = false, int cy = 10)
{
    return Make(ControlKind::Button, id, text, x, y, cx, cy,
                kTabbed | Style::BtnAutoRadio | (first ? Style::Group : 0));
}

inline ControlDefinition Group(const std::string& text, int x, int y, int cx, int cy, int id = -1)
{
    return Make(ControlKind::Button, id, text, x, y, cx, cy, kVisible | Style::BtnGroupBox);
}

// A drop-down combo box with an edit field (or, with `listOnly`, a drop-down list); cy is the
// height with the list dropped down.
inline ControlDefinition Combo(int id, int x, int y, int cx, int cy, bool listOnly = false,
                               bool sorted = false)
{
    return Make(ControlKind::ComboBox, id, "", x, y, cx, cy,
                kTabbed | Style::VScroll | (listOnly ? Style::CbDropDownList : Style::CbDropDown) |
                    (sorted ? Style::CbSort : 0));
}

// A place that a control made by the dialog takes over (a grid, a board).
inline ControlDefinition Placeholder(int id, const std::string& text, int x, int y, int cx, int cy)
{
    return Make(ControlKind::Static, id, text, x, y, cx, cy, kVisible | Style::StNotify);
}

inline DialogDefinition Definition(int resourceId, const std::string& caption, int cx, int cy,
                               int pointSize)
{
    DialogDefinition d;
    d.resourceId = resourceId;
    d.caption = caption;
    d.cx = cx;
    d.cy = cy;
    d.fontFace = "ＭＳ Ｐゴシック";
    d.pointSize = pointSize;
    d.style = Style::Popup | Style::Caption | Style::SysMenu | Style::DlgModalFrame;
    return d;
}

}  // namespace controls
