#pragma once

class Menu;

// Enables or greys a command of a menu; nothing without a menu.
void EnableMenuItemIf(Menu* menu, int commandId, bool enable);
// Whether the menu has a command with the id and a text; false without a menu.
bool MenuItemExists(const Menu* menu, int commandId);
