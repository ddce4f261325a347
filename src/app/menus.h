// SPDX-License-Identifier: GPL-3.0-or-later
// The two menus of the frame, as tables: the main menu with its three pop-ups and the
// exercise menu whose items stand directly on the menu bar.
#pragma once

#include <span>

struct MenuItem {
    // Marked for translation in the context "Menus", translated where the menu is built.
    const char* popup;  // the pop-up the item belongs to; null for an item on the bar itself
    const char* text;   // null for a separator
    int command;
};

inline constexpr int MENU_1 = 1;
inline constexpr int MENU_EXERCISE = 310;

// The items of menu MENU_1 or MENU_EXERCISE, in order.
std::span<const MenuItem> MenuTable(int menu);
