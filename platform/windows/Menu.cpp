/*
 * Keeps each menu as a tree of items and builds Qt menus from that tree for showing. Registered
 * definitions are copied into the tree, and later changes touch only the tree; native submenus
 * pick them up when they are refilled just before they show. A choice reaches the owner window
 * through PostCommand, or the caller as TrackPopup's result. The native menus keep plain pointers
 * to the submenus and the owner, so both must outlive them.
 */
#include "platform/windows/Menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <map>

#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/text/QtText.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

// Created on first use, so definitions can be registered even during static initialization. A map
// keeps its elements in place, so pointers from MenuResources::Find survive later registrations.
std::map<int, MenuDefinition>& Registry()
{
    static std::map<int, MenuDefinition> registry;
    return registry;
}

// Fills a native menu from the items, asking again before every showing of a submenu.
void Fill(QMenu* native, const Menu& menu, Window* owner)
{
    // Refilling works on the same native menu, so without this each showing would add the items
    // again.
    native->clear();
    for (const Menu::Item& item : menu.Items()) {
        if (item.submenu) {
            QMenu* sub = native->addMenu(QtText::FromSjis(item.text));
            sub->setEnabled(!item.grayed);
            // Points at the submenu itself, not at its Item: appending to the parent may move the
            // items, while the submenu stays where it is on the heap.
            const Menu* source = item.submenu.get();
            QObject::connect(sub, &QMenu::aboutToShow, sub,
                             [sub, source, owner] { Fill(sub, *source, owner); });
            Fill(sub, *source, owner);
        } else if (item.id == 0 && item.text.empty()) {
            native->addSeparator();
        } else {
            QAction* action = native->addAction(QtText::FromSjis(item.text));
            action->setData(item.id);
            action->setEnabled(!item.grayed);
            // Only a ticked item is checkable. Choosing it flips Qt's tick, but the next fill
            // restores the state held in the tree.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            // TrackPopup passes no owner: it reads the id from the action's data and posts the
            // command itself, so a connection here would send it twice.
            if (owner != nullptr) {
                int id = item.id;
                QObject::connect(action, &QAction::triggered, action,
                                 [owner, id] { owner->PostCommand(id, 0); });
            }
        }
    }
}

}  // namespace

void MenuResources::Register(const MenuDefinition& definition)
{
    // A second definition with the same id replaces the first.
    Registry()[definition.resourceId] = definition;
}

const MenuDefinition* MenuResources::Find(int resourceId)
{
    auto found = Registry().find(resourceId);
    return found == Registry().end() ? nullptr : &found->second;
}

Menu::Menu() = default;
Menu::~Menu() = default;

bool Menu::LoadDefinition(int resourceId)
{
    // Looked up before anything is cleared, so an unknown id leaves the current items as they
    // were.
    const MenuDefinition* definition = MenuResources::Find(resourceId);
    if (definition == nullptr) {
        return false;
    }
    LoadItems(definition->items);
    return true;
}

// Copies the definitions recursively. An entry with children becomes a submenu, and its own id and
// checked flag are dropped.
void Menu::LoadItems(const std::vector<MenuItemDefinition>& items)
{
    items_.clear();
    for (const MenuItemDefinition& d : items) {
        if (!d.items.empty()) {
            Menu& sub = AppendSubmenu(d.text);
            sub.LoadItems(d.items);
            // The recursion filled the submenu's own list, so the last item here is still the one
            // just appended.
            items_.back().grayed = d.grayed;
        } else {
            items_.push_back({d.id, d.text, d.grayed, d.checked, nullptr});
        }
    }
}

void Menu::Clear()
{
    items_.clear();
}

void Menu::AppendItem(int id, const std::string& sjisText, bool grayed)
{
    items_.push_back({id, sjisText, grayed, false, nullptr});
}

void Menu::AppendSeparator()
{
    items_.push_back({});
}

// The reference stays valid while more items are appended, and ends when the submenu's item is
// removed or the menu is cleared or reloaded.
Menu& Menu::AppendSubmenu(const std::string& sjisText)
{
    items_.push_back({0, sjisText, false, false, std::make_unique<Menu>()});
    return *items_.back().submenu;
}

int Menu::ItemCount() const
{
    return int(items_.size());
}

Menu* Menu::SubMenu(int position)
{
    if (position < 0 || position >= ItemCount()) {
        return nullptr;
    }
    return items_[size_t(position)].submenu.get();
}

int Menu::ItemId(int position) const
{
    if (position < 0 || position >= ItemCount()) {
        return -1;
    }
    return items_[size_t(position)].submenu ? 0 : items_[size_t(position)].id;
}

// Searches depth first and returns the first match. Submenu items themselves never match, nor does
// id 0, which separators carry.
Menu::Item* Menu::Find(int id)
{
    for (Item& item : items_) {
        if (item.submenu) {
            if (Item* found = item.submenu->Find(id)) {
                return found;
            }
        } else if (item.id == id && id != 0) {
            return &item;
        }
    }
    return nullptr;
}

const Menu::Item* Menu::Find(int id) const
{
    // The cast lets both overloads share one search, which changes nothing.
    return const_cast<Menu*>(this)->Find(id);
}

bool Menu::EnableItem(int id, bool enable)
{
    Item* item = Find(id);
    if (item != nullptr) {
        item->grayed = !enable;
    }
    return item != nullptr;
}

bool Menu::CheckItem(int id, bool check)
{
    Item* item = Find(id);
    if (item != nullptr) {
        item->checked = check;
    }
    return item != nullptr;
}

// An unknown id also answers false, so the result alone does not tell a grayed item from an absent
// one.
bool Menu::IsItemEnabled(int id) const
{
    const Item* item = Find(id);
    return item != nullptr && !item->grayed;
}

bool Menu::IsItemChecked(int id) const
{
    const Item* item = Find(id);
    return item != nullptr && item->checked;
}

bool Menu::GetItemText(int id, std::string& sjisText) const
{
    const Item* item = Find(id);
    if (item != nullptr) {
        sjisText = item->text;
    }
    return item != nullptr;
}

bool Menu::SetItemText(int id, const std::string& sjisText)
{
    Item* item = Find(id);
    if (item != nullptr) {
        item->text = sjisText;
    }
    return item != nullptr;
}

// Removes only the first match, in the same order as Find; a submenu left empty stays in place.
bool Menu::RemoveItem(int id)
{
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->submenu) {
            if (it->submenu->RemoveItem(id)) {
                return true;
            }
        } else if (it->id == id && id != 0) {
            // Erasing invalidates the iterator, so the loop must end here.
            items_.erase(it);
            return true;
        }
    }
    return false;
}

int Menu::TrackPopup(Window& owner, int screenX, int screenY, bool returnCommand)
{
    Platform::EnsureApplication();
    int chosen = 0;
    // Asked before the headless check, so a test can choose an item without a display.
    if (std::optional<int> answer = TestHooks::TakePopupAnswer(*this)) {
        chosen = *answer;
    } else if (Platform::IsHeadless()) {
        chosen = 0;  // nobody can choose: as if cancelled
    } else {
        QMenu native;
        Fill(&native, *this, nullptr);
        QAction* action = native.exec(QPoint(screenX, screenY));
        // Submenu choices come back here too, since Fill stores the id in each command's action.
        // No action means the menu was cancelled.
        chosen = action != nullptr ? action->data().toInt() : 0;
    }
    if (chosen != 0 && !returnCommand) {
        owner.PostCommand(chosen, 0);
    }
    return chosen;
}

namespace {

// A menu closed with Esc leaves the bar holding the keys, waiting for arrows or a second Esc,
// yet the desktop's style shows no menu title highlighted then: the person sees the window
// ignore its keys (F1 among them). So the keys go back where they were before the menu opened.
void GiveKeysBackWhenClosed(QMenuBar* bar, QMenu* sub)
{
    // On the heap because the handlers use it after this function returns. The QPointer turns null
    // if the remembered widget is deleted meanwhile.
    auto* before = new QPointer<QWidget>();
    QObject::connect(sub, &QObject::destroyed, [before] { delete before; });
    QObject::connect(sub, &QMenu::aboutToShow, sub, [bar, before] {
        QWidget* focus = QApplication::focusWidget();
        // If the bar already holds the focus, the widget remembered earlier is kept; otherwise the
        // keys would go back to the bar itself.
        if (focus != bar) {
            *before = focus;
        }
    });
    QObject::connect(sub, &QMenu::aboutToHide, sub, [bar, before] {
        QPointer<QMenuBar> guard(bar);
        // The menu is still open when aboutToHide fires, so the check waits until the event loop
        // runs again and the focus has settled.
        QTimer::singleShot(0, bar, [guard, before] {
            if (guard == nullptr || !guard->hasFocus() ||
                QApplication::activePopupWidget() != nullptr) {
                return;  // another menu of the bar opened, or the keys went elsewhere
            }
            if (*before != nullptr && (*before)->isVisible()) {
                (*before)->setFocus(Qt::MenuBarFocusReason);
            } else {
                // The remembered widget is gone or hidden, so the bar just lets go of the keys.
                guard->clearFocus();
            }
        });
    });
}

}  // namespace

// The bar has no parent, so the caller must take ownership, and must cast the result back to
// QMenuBar*. The top level is built once; only the contents of its submenus are refilled.
// Top-level items with id 0 and no submenu, such as separators, are left out.
void* Menu::CreateNativeBar(Menu& menu, Window& owner)
{
    auto* bar = new QMenuBar();
    for (const Item& item : menu.Items()) {
        if (item.submenu) {
            QMenu* sub = bar->addMenu(QtText::FromSjis(item.text));
            const Menu* source = item.submenu.get();
            Window* ownerPtr = &owner;
            QObject::connect(sub, &QMenu::aboutToShow, sub,
                             [sub, source, ownerPtr] { Fill(sub, *source, ownerPtr); });
            Fill(sub, *source, ownerPtr);
            GiveKeysBackWhenClosed(bar, sub);
        } else if (item.id != 0) {
            QAction* action = bar->addAction(QtText::FromSjis(item.text));
            int id = item.id;
            Window* ownerPtr = &owner;
            QObject::connect(action, &QAction::triggered, action,
                             [ownerPtr, id] { ownerPtr->PostCommand(id, 0); });
        }
    }
    return bar;
}
