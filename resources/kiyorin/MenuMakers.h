#pragma once

#include <string>
#include <utility>
#include <vector>

#include "resources/ResourceTable.h"

// Short forms for the items of the menu tables. Each gives every field of the item, so that a
// table names only ids and texts and no item is left half written.
namespace menus {

inline MenuItemDefinition Command(int id, const std::string& text)
{
    return {.id = id, .text = text, .grayed = false, .checked = false, .items = {}};
}

// A separator: id 0 and no text.
inline MenuItemDefinition Separator()
{
    return Command(0, "");
}

// A submenu (id 0) with its items.
inline MenuItemDefinition Popup(const std::string& text, std::vector<MenuItemDefinition> items)
{
    return {.id = 0, .text = text, .grayed = false, .checked = false, .items = std::move(items)};
}

}  // namespace menus
