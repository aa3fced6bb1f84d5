#pragma once

#include <string>

// Flags of `MessageBox::Show`: one button set and, optionally, one icon and a default button.
namespace MessageBoxFlags {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned AbortRetryIgnore = 0x2;
constexpr unsigned YesNoCancel = 0x3;
constexpr unsigned YesNo = 0x4;
constexpr unsigned RetryCancel = 0x5;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned DefaultButton2 = 0x100;
constexpr unsigned DefaultButton3 = 0x200;
// The text names characters that Shift-JIS lacks in TextCodec's escape ("〓00e9"): they are
// shown as themselves.
constexpr unsigned TextHasEscapes = 0x10000000;
}  // namespace MessageBoxFlags

class Window;

// The system's message box: a text, a caption and buttons; modal; returns the `DialogResult`
// of the button pressed. Esc and the close box give Cancel in a box with a Cancel button and OK
// in a box with only OK; a Yes/No or Abort/Retry/Ignore box takes neither, and waits for a
// button. The box is at least as wide as its caption needs in the title bar, beside the window
// manager's buttons, but never wider than the screen's free area. Texts are Shift-JIS.
class MessageBox {
public:
    // A line of the text of at most this many bytes is shown whole, on one row: the box is made
    // wide enough for the widest such line (up to a share of the screen). Longer lines are
    // wrapped to the box's width.
    static constexpr int kWholeLineColumns = 72;

    static int Show(const std::string& text, const std::string& caption = {},
                    unsigned flags = MessageBoxFlags::Ok, Window* owner = nullptr);
};
