// SPDX-License-Identifier: GPL-3.0-or-later
// The two menus of the frame: their items as tables (the main menu with its three pop-ups and
// the exercise menu whose items stand directly on the menu bar), and the actions built from
// them once for the whole run.
#pragma once

#include <QList>

#include <span>

class QAction;
class QMenu;
class QWidget;

struct MenuItem {
    // Marked for translation in the context "Menus", translated where the menu is built.
    const char* popup;  // the pop-up the item belongs to; null for an item on the bar itself
    const char* text;   // null for a separator
    int command;
    // The key shown beside an item of a pop-up, where it is not in the text itself.
    const char* keys = nullptr;
};

// The key that opens the Work window from every pane: a function key, like F2 and F3, that
// no desktop takes for itself (Ctrl+W closes windows and tabs).
inline constexpr const char* WorkKey = "F8";

inline constexpr int MENU_1 = 1;
inline constexpr int MENU_EXERCISE = 310;

// The items of menu MENU_1 or MENU_EXERCISE, in order.
std::span<const MenuItem> MenuTable(int menu);

// Both menus, built once. Assigning a menu to the frame swaps which of these actions its menu
// bar shows; nothing here is deleted before the owner goes, because the pop-up or bar that
// delivered the key or click of the chosen item is still on the call stack when the command
// switches menus. "&Auto" and "&Manual" are an exclusive group: checking one unchecks the other;
// so are the five items of "&Reactions".
class FrameMenus {
public:
    // The actions and pop-ups are children of owner; each item carries its command as its data.
    explicit FrameMenus(QWidget* owner);

    // What the menu bar shows for menu MENU_1 or MENU_EXERCISE: the pop-ups' actions or the
    // items themselves.
    const QList<QAction*>& BarActions(int menu) const;
    // The item that sends this command; nullptr when no menu has one.
    QAction* Item(int command) const;
    // Every item of both menus, separators left out.
    const QList<QAction*>& Items() const { return items_; }

private:
    QList<QAction*> main_;
    QList<QAction*> exercise_;
    QList<QAction*> items_;
};
