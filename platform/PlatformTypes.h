#pragma once

#include <cstdint>

// Small value types and constants shared by the whole platform layer.
//
// Coordinates are device pixels. A `PixelRect` follows the system's own convention: right and
// bottom are one past the last pixel (a 100 x 50 bitmap is (0, 0, 100, 50)). The program's own
// inclusive rectangles are converted where they meet the layer.

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(PixelPoint p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

// A colour as the system stores it: 0x00BBGGRR.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b)
{
    return static_cast<Rgb>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RgbRed(Rgb c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int RgbGreen(Rgb c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int RgbBlue(Rgb c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// The colour of dialog faces and buttons.
constexpr Rgb kButtonFaceColor = MakeRgb(240, 240, 240);
// The answer of a pixel read outside the picture.
constexpr Rgb kInvalidColor = 0xFFFFFFFF;

// Results of modal dialogs and message boxes; also the ids of the OK and Cancel buttons.
namespace DialogResult {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace DialogResult

// Window styles, with the values the dialog definitions and templates store.
namespace Style {
constexpr uint32_t Popup = 0x80000000;
constexpr uint32_t Child = 0x40000000;
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t Disabled = 0x08000000;
constexpr uint32_t Caption = 0x00C00000;
constexpr uint32_t Border = 0x00800000;
constexpr uint32_t VScroll = 0x00200000;
constexpr uint32_t HScroll = 0x00100000;
constexpr uint32_t SysMenu = 0x00080000;
constexpr uint32_t ThickFrame = 0x00040000;
constexpr uint32_t Group = 0x00020000;
constexpr uint32_t TabStop = 0x00010000;
// Top-level windows: the boxes of the title bar (the bits of Group and TabStop, which only
// controls carry).
constexpr uint32_t MinimizeBox = 0x00020000;
constexpr uint32_t MaximizeBox = 0x00010000;
// Dialogs.
constexpr uint32_t DlgSetFont = 0x00000040;
constexpr uint32_t DlgModalFrame = 0x00000080;
// Buttons (the low four bits are the kind).
constexpr uint32_t BtnPush = 0x0;
constexpr uint32_t BtnDefPush = 0x1;
constexpr uint32_t BtnCheckBox = 0x2;
constexpr uint32_t BtnAutoCheckBox = 0x3;
constexpr uint32_t BtnRadio = 0x4;
constexpr uint32_t BtnGroupBox = 0x7;
constexpr uint32_t BtnAutoRadio = 0x9;
constexpr uint32_t BtnKindMask = 0xF;
// Static texts.
constexpr uint32_t StLeft = 0x0;
constexpr uint32_t StCenter = 0x1;
constexpr uint32_t StRight = 0x2;
constexpr uint32_t StNotify = 0x100;
// Edit boxes.
constexpr uint32_t EdRight = 0x2;
constexpr uint32_t EdMultiLine = 0x4;
constexpr uint32_t EdAutoVScroll = 0x40;
constexpr uint32_t EdAutoHScroll = 0x80;
constexpr uint32_t EdReadOnly = 0x800;
constexpr uint32_t EdWantReturn = 0x1000;
constexpr uint32_t EdNumber = 0x2000;
// Combo boxes (the low two bits are the kind).
constexpr uint32_t CbSimple = 0x1;
constexpr uint32_t CbDropDown = 0x2;
constexpr uint32_t CbDropDownList = 0x3;
constexpr uint32_t CbSort = 0x100;
// List boxes.
constexpr uint32_t LbNotify = 0x1;
constexpr uint32_t LbSort = 0x2;
// Scroll bars.
constexpr uint32_t SbHorz = 0x0;
constexpr uint32_t SbVert = 0x1;
}  // namespace Style

// Extended window styles.
namespace ExStyle {
constexpr uint32_t Transparent = 0x00000020;
// A top-level window of its own on the desktop: the program's main window, listed in the task
// bar and the window switcher, owned by no other window.
constexpr uint32_t AppWindow = 0x00040000;
constexpr uint32_t ClientEdge = 0x00000200;
}  // namespace ExStyle

// Notification codes that a standard control sends to its parent's `OnCommand`.
namespace Notify {
constexpr int Clicked = 0;          // button clicked; menu command
constexpr int SelChange = 1;        // list or combo box selection changed by the user
constexpr int DblClk = 2;           // list box item double-clicked
constexpr int ComboEditChange = 5;  // combo box edit field changed by the user
constexpr int ComboDropDown = 7;
constexpr int ComboCloseUp = 8;
constexpr int SetFocus = 0x100;      // edit box got the focus
constexpr int KillFocus = 0x200;     // edit box lost the focus
constexpr int Change = 0x300;        // edit box text changed
constexpr int TabSelChange = 0x551;  // the user chose another tab
}  // namespace Notify

// Scroll request codes passed to `OnVScroll` and `OnHScroll`.
namespace ScrollCode {
constexpr int LineUp = 0;
constexpr int LineDown = 1;
constexpr int PageUp = 2;
constexpr int PageDown = 3;
constexpr int ThumbPosition = 4;
constexpr int ThumbTrack = 5;
constexpr int Top = 6;
constexpr int Bottom = 7;
constexpr int EndScroll = 8;
}  // namespace ScrollCode

// Flags of a mouse message: the buttons and keys held down.
namespace MouseKeys {
constexpr unsigned Left = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned Shift = 0x4;
constexpr unsigned Control = 0x8;
constexpr unsigned Middle = 0x10;
}  // namespace MouseKeys

// Virtual-key codes of key messages. Letters and digits are their upper-case ASCII codes.
namespace Vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Numpad0 = 0x60;
constexpr int F1 = 0x70;
constexpr int F2 = 0x71;
constexpr int ProcessKey = 0xE5;
}  // namespace Vk

// The kinds of window the layer makes; a dialog definition names its controls by these.
enum class ControlKind { Custom, Static, Button, Edit, ComboBox, ListBox, ScrollBar, Tab };
