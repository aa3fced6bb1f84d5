/*
 * Helpers for menu commands that accept a null menu.
 */
#include "ui/controls/MenuItemState.h"

#include <string>

#include "platform/windows/Menu.h"

void EnableMenuItemIf(Menu* menu, int commandId, bool enable)
{
    if (menu != nullptr) {
        menu->EnableItem(commandId, enable);
    }
}

bool MenuItemExists(const Menu* menu, int commandId)
{
    std::string text;
    // The null test must stay first, since the calls after it go through the pointer.
    return menu != nullptr && menu->GetItemText(commandId, text) && !text.empty();
}
