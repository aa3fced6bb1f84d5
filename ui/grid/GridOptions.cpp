/*
 * Sets up a grid's context menu: Clear switches everything off, and AddItem appends caller items
 * in call order.
 */
#include "ui/grid/GridOptions.h"

void GridMenuOptions::Clear()
{
    copy = paste = insertRows = deleteRows = format = reedit = clear = 0;
    callerItems.Clear();
}

void GridMenuOptions::AddItem(bool enabled, int commandId, const std::string& text)
{
    MenuItem item;
    item.Set(enabled, commandId, text);
    callerItems.Add(item);
}
