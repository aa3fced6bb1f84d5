/*
 * Passes texts to and from the system clipboard; a failed read comes back as an empty text.
 */
#include "app/shell/SystemClipboardProvider.h"

#include "platform/system/SystemClipboard.h"

bool SystemClipboardProvider::PutText(const std::string& text)
{
    return SystemClipboard::SetText(text);
}

std::string SystemClipboardProvider::GetText()
{
    std::string text;
    if (!SystemClipboard::GetText(text)) {
        return {};
    }
    return text;
}
