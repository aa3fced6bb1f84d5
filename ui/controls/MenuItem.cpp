/*
 * Looks up a menu item by a linear search in list order.
 */
#include "ui/controls/MenuItem.h"

const MenuItem& MenuItemList::Find(int commandId) const
{
    for (const MenuItem& item : *this) {
        if (item.commandId == commandId) {
            return item;
        }
    }
    return GetDefault();
}
