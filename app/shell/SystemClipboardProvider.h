#pragma once

#include <string>

#include "foundation/system/Clipboard.h"

// Sends the program's clipboard texts to the system clipboard (installed at start-up).
class SystemClipboardProvider : public ClipboardProvider {
public:
    bool PutText(const std::string& text) override;
    std::string GetText() override;
};
