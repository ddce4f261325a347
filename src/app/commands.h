// SPDX-License-Identifier: GPL-3.0-or-later
// What the student can ask of the frame: one command for each item of its menus, each button
// of its control bar and each key of its own. The frame holds one action per command
// (FrameActions); the commands' table in frame_actions.cpp gives each its text, key, place in
// the menus and the panes where it is enabled and works.
#pragma once

#include <vector>

enum class Command {
    Balancing,
    Problems,
    Work,
    Exit,
    Auto,
    Manual,
    ReactionsBuiltIn,
    ReactionsLevel1,
    ReactionsLevel2,
    ReactionsLevel3,
    ReactionsFile,
    HelpIndex,
    UsingHelp,
    HelpTopic,
    NewMass,
    NewMoles,
    NewVolume,
    NextReaction,
    QuitReactions,
    RandomValue,
    Hint,
};
inline constexpr int CommandCount = int(Command::Hint) + 1;

// The frame's two menus: the main menu with its pop-ups outside the exercises, and the
// exercise menu, whose items stand on the menu bar itself, in the chart and the word problems.
enum class FrameMenu { Main, Exercise };

// An item of a menu as it is shown. The texts are marked for translation in the context
// "Menus" and translated where the menu is built.
struct MenuItem {
    const char* popup;  // the pop-up the item belongs to; null for an item on the bar itself
    const char* text;   // null for a separator
    Command command;
};

// The items of a menu in order, separators included.
std::vector<MenuItem> MenuItems(FrameMenu menu);
