// SPDX-License-Identifier: GPL-3.0-or-later
// What the student can ask of the frame: one command for each item of its menus, each button
// of its control bar and each key of its own, with the one table (commands.cpp) that gives each
// its text, key, place in the menus, the panes where it is enabled and works, and its handler.
// The frame holds one action per command (FrameActions).
#pragma once

#include <Qt>

#include <span>
#include <vector>

class MainWindow;

enum class Command {
    Balancing,
    Problems,
    Limiting,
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
    ShowMe,
    Hint,
};
inline constexpr int CommandCount = int(Command::Hint) + 1;

// The pane the frame has on show.
enum class PaneOnShow { Welcome, Balancing, Chart, Problems, Limiting };
// Sets of panes on show, one bit each.
namespace PaneSets {
inline constexpr unsigned OnWelcome = 1u << unsigned(PaneOnShow::Welcome);
inline constexpr unsigned OnBalancing = 1u << unsigned(PaneOnShow::Balancing);
inline constexpr unsigned OnChart = 1u << unsigned(PaneOnShow::Chart);
inline constexpr unsigned OnProblems = 1u << unsigned(PaneOnShow::Problems);
inline constexpr unsigned OnLimiting = 1u << unsigned(PaneOnShow::Limiting);
inline constexpr unsigned OutsideExercises = OnWelcome | OnBalancing;
inline constexpr unsigned InExercise = OnChart | OnProblems | OnLimiting;
inline constexpr unsigned Everywhere = OutsideExercises | InExercise;
}  // namespace PaneSets

// The checkable items of which one at a time carries the mark.
enum class Group { None, Mode, Reactions };

struct CommandRow {
    Command command;
    // Where the item stands: in a pop-up of the main menu, on the exercise menu's bar, or both;
    // in neither for a button or a key of its own.
    const char* popup = nullptr;
    bool onExerciseBar = false;
    bool separatorBefore = false;  // in the pop-up
    // The item's text, or the button's name, and the context it is translated in.
    const char* text = nullptr;
    const char* context = "Menus";
    // The key, in QKeySequence's portable form; keyInText when the text names it already.
    const char* key = nullptr;
    bool keyInText = false;
    // F1 works from every window of the program: the calculator and the help windows too.
    Qt::ShortcutContext keyWorks = Qt::WindowShortcut;
    Group group = Group::None;
    unsigned enabled = 0;  // its item, key or button is enabled while one of these panes is on show
    unsigned works = 0;    // and does its work only while one of these is
    // The frame's handler. The frame's handlers are virtual, so that the table, which the start-up
    // benchmark's bare window links for the menus' texts, links none of the frame's code.
    void (*run)(MainWindow&) = nullptr;
};

// Every command's row, and the row of one.
std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(Command command);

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
