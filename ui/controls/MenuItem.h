#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/OneBasedList.h"

// One item of a context menu.
struct MenuItem {
    uint8_t enabled = 0;
    int32_t commandId = 0;
    std::string text;

    void Set(bool newEnabled, int newCommandId, const std::string& newText)
    {
        enabled = newEnabled ? 1 : 0;
        commandId = newCommandId;
        text = newText;
    }
};

class MenuItemList : public OneBasedList<MenuItem> {
public:
    // The first item with the command id, else the default item.
    const MenuItem& Find(int commandId) const;
};
