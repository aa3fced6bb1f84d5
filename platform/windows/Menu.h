#pragma once

#include <memory>
#include <string>
#include <vector>

class Window;

// A menu item of a menu definition: a command (id and text), a separator (id 0, empty text),
// or a submenu (its items).
struct MenuItemDefinition {
    int id = 0;
    std::string text;  // Shift-JIS; "&" marks the access key
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItemDefinition> items;
};

struct MenuDefinition {
    int resourceId = 0;
    std::vector<MenuItemDefinition> items;
};

class MenuResources {
public:
    static void Register(const MenuDefinition& definition);
    static const MenuDefinition* Find(int resourceId);
};

// A menu: a menu bar (its items are submenus) or a popup menu. Operations that name a command
// id search the submenus too. A chosen command goes to the owner window's
// `OnCommand(id, Notify::Clicked)`, queued.
class Menu {
public:
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Replaces the items by a registered definition; false when there is none.
    bool LoadDefinition(int resourceId);
    void LoadItems(const std::vector<MenuItemDefinition>& items);
    void Clear();

    void AppendItem(int id, const std::string& sjisText, bool grayed = false);
    void AppendSeparator();
    // Appends a submenu and returns it for filling.
    Menu& AppendSubmenu(const std::string& sjisText);
    int ItemCount() const;
    // The submenu at a 0-based position, or null.
    Menu* SubMenu(int position);
    // The id at a 0-based position (0 for a separator or submenu, -1 outside).
    int ItemId(int position) const;

    bool EnableItem(int id, bool enable);
    bool CheckItem(int id, bool check);
    bool IsItemEnabled(int id) const;
    bool IsItemChecked(int id) const;
    // False, leaving `sjisText`, when no item has the id.
    bool GetItemText(int id, std::string& sjisText) const;
    bool SetItemText(int id, const std::string& sjisText);
    bool RemoveItem(int id);

    // Shows the menu at a screen point until the user chooses or cancels. With
    // `returnCommand` the chosen id is returned (0 when none) and nothing is sent; otherwise the
    // choice is queued to the owner's `OnCommand` and the id is returned as well.
    int TrackPopup(Window& owner, int screenX, int screenY, bool returnCommand = false);

    struct Item {
        int id = 0;
        std::string text;
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<Menu> submenu;
    };
    const std::vector<Item>& Items() const { return items_; }

    // Layer-internal: a menu bar for a dialog's frame, kept up to date with this menu.
    static void* CreateNativeBar(Menu& menu, Window& owner);

private:
    Item* Find(int id);
    const Item* Find(int id) const;

    std::vector<Item> items_;
};
