#pragma once

#include <string>

// Where the clipboard texts really go. The program installs one that talks to the system
// clipboard (converting Shift-JIS to and from Unicode); without one, the texts stay inside
// the running program, which is enough for copy and paste between its own windows and for tests.
class ClipboardProvider {
public:
    virtual ~ClipboardProvider() = default;
    // False when the clipboard could not take the text.
    virtual bool PutText(const std::string& text) = 0;
    // The empty text when the clipboard holds no text or cannot be read.
    virtual std::string GetText() = 0;
};

// The system clipboard as Shift-JIS text. The owner is the window that asks; the system
// clipboard needs none, so it is only passed on for the caller's record.
class Clipboard {
public:
    static void PutText(const void* owner, const std::string& text);
    static std::string GetText(const void* owner);

    // Installs the provider (not owned; it must outlive its use), or the in-program store for
    // nullptr.
    static void SetProvider(ClipboardProvider* provider);
};
