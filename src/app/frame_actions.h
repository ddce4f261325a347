// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's actions: one QAction per command, built once from the commands' table, shown in
// the two menus and on the control bar, enabled for the pane on show and run by their rules.
#pragma once

#include "app/commands.h"

#include <QList>

#include <array>

class MainWindow;
class QAction;

// Every action is a child of the frame and is added to it, so that its key works whichever
// menu is on show (the Hint's F4 on the balancing pane, whose menu has no Hint item); the
// key of an item whose text names it ("... F2") shows once, in the text. Assigning a menu to
// the frame swaps which of the actions its menu bar shows; nothing here is deleted before the
// frame goes, because the pop-up or bar that delivered the key or click of the chosen item is
// still on the call stack when the command switches menus. "&Auto" and "&Manual" are an
// exclusive group: checking one unchecks the other; so are the five items of "&Reactions".
class FrameActions {
public:
    explicit FrameActions(MainWindow& frame);

    QAction* Action(Command command) const { return actions_[std::size_t(command)]; }
    // What the menu bar shows for a menu: the main menu's pop-ups or the exercise menu's items.
    const QList<QAction*>& BarActions(FrameMenu menu) const { return menu == FrameMenu::Exercise ? exercise_ : main_; }
    // Enables each action where its rule says, for the pane on show: the one place that does.
    void Enable(PaneOnShow pane) const;

private:
    std::array<QAction*, CommandCount> actions_{};
    QList<QAction*> main_;
    QList<QAction*> exercise_;
};
