// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include "app/main_window.h"

#include <QtGlobal>

#include <algorithm>
#include <string_view>

namespace {

using namespace PaneSets;

constexpr const char* Stoichiometry = QT_TRANSLATE_NOOP("Menus", "&Stoichiometry");
constexpr const char* Mode = QT_TRANSLATE_NOOP("Menus", "&Mode");
constexpr const char* Reactions = QT_TRANSLATE_NOOP("Menus", "&Reactions");
constexpr const char* Help = QT_TRANSLATE_NOOP("Menus", "&Help");

// What each command is and where it works, in the order of both menus. During an exercise the
// main menu is off the bar and F2, F3 and Alt+X do nothing: the student leaves with Quit
// Reactions or by completing the reactions, and the mode cannot change. The exercise menu's
// items stand on the bar itself and are enabled in both exercises, though Random Value does
// nothing in the word problems; the value buttons work on the chart only. F2 on the balancing
// pane leaves its reaction on show. Work opens the record from every pane. A hint is asked of
// the exercise on show. A new command is one more row here, with its name in commands.h and
// its handler in the frame.
constexpr CommandRow Rows[] = {
    {.command = Command::Balancing, .popup = Stoichiometry,
     .text = QT_TRANSLATE_NOOP("Menus", "&Balancing reactions ... F2"), .key = "F2", .keyInText = true,
     .enabled = OutsideExercises, .works = OnWelcome, .run = [](MainWindow& f) { f.CmBalancing(); }},
    {.command = Command::Problems, .popup = Stoichiometry,
     .text = QT_TRANSLATE_NOOP("Menus", "Stoichiometry &Problems ... F3"), .key = "F3", .keyInText = true,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmStoichiometry(); }},
    {.command = Command::Limiting, .popup = Stoichiometry,
     .text = QT_TRANSLATE_NOOP("Menus", "L&imiting Reactant Problems ... F5"), .key = "F5", .keyInText = true,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmLimiting(); }},
    {.command = Command::NextReaction, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Next Reaction"),
     .enabled = InExercise, .works = InExercise, .run = [](MainWindow& f) { f.CmNextReaction(); }},
    {.command = Command::QuitReactions, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Quit Reactions"),
     .enabled = InExercise, .works = InExercise, .run = [](MainWindow& f) { f.CmQuitReactions(); }},
    {.command = Command::RandomValue, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Random Value"),
     .enabled = InExercise, .works = OnChart, .run = [](MainWindow& f) { f.CmRandomValue(); }},
    // A function key, like F2 and F3, that no desktop takes for itself (Ctrl+W closes windows
    // and tabs); the main menu shows it at the item's right edge.
    {.command = Command::Work, .popup = Stoichiometry, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Work..."),
     .key = "F8", .enabled = Everywhere, .works = Everywhere, .run = [](MainWindow& f) { f.CmWork(); }},
    {.command = Command::Hint, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Hint"), .key = "F4",
     .enabled = InExercise | OnBalancing, .works = InExercise | OnBalancing, .run = [](MainWindow& f) { f.CmHint(); }},
    // The tutor works the limiting-reactant problem on show.
    {.command = Command::ShowMe, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "Show &me"),
     .enabled = OnLimiting, .works = OnLimiting, .run = [](MainWindow& f) { f.CmShowMe(); }},
    {.command = Command::Exit, .popup = Stoichiometry, .separatorBefore = true,
     .text = QT_TRANSLATE_NOOP("Menus", "E&xit ... Alt-X"), .key = "Alt+X", .keyInText = true,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmExit(); }},
    {.command = Command::Auto, .popup = Mode, .text = QT_TRANSLATE_NOOP("Menus", "&Auto"), .group = Group::Mode,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmAuto(); }},
    {.command = Command::Manual, .popup = Mode, .text = QT_TRANSLATE_NOOP("Menus", "&Manual"), .group = Group::Mode,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmManual(); }},
    {.command = Command::ReactionsBuiltIn, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "&Built-in"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.CmReactions(TReactionChoice::BuiltIn); }},
    {.command = Command::ReactionsLevel1, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &1"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.CmReactions(TReactionChoice::Level1); }},
    {.command = Command::ReactionsLevel2, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &2"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.CmReactions(TReactionChoice::Level2); }},
    {.command = Command::ReactionsLevel3, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &3"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.CmReactions(TReactionChoice::Level3); }},
    {.command = Command::ReactionsFile, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "&From file..."),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.CmReactionsFromFile(); }},
    {.command = Command::HelpIndex, .popup = Help, .text = QT_TRANSLATE_NOOP("Menus", "&Index"),
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmHelpIndex(); }},
    {.command = Command::UsingHelp, .popup = Help, .text = QT_TRANSLATE_NOOP("Menus", "Using help"),
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmUsingHelp(); }},
    // The help book at the page of the pane on show, in any state of any pane; the exercise
    // menu has no Help pop-up.
    {.command = Command::HelpTopic, .key = "F1", .keyWorks = Qt::ApplicationShortcut, .enabled = Everywhere,
     .works = Everywhere, .run = [](MainWindow& f) { f.CmHelpTopic(); }},
    // The control bar's buttons, which show their keys in their tool tips.
    {.command = Command::NewMass, .text = QT_TRANSLATE_NOOP("ControlBar", "New Mass"), .context = "ControlBar",
     .key = "Ctrl+1", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.CmNewMass(); }},
    {.command = Command::NewMoles, .text = QT_TRANSLATE_NOOP("ControlBar", "New Moles"), .context = "ControlBar",
     .key = "Ctrl+2", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.CmNewMoles(); }},
    {.command = Command::NewVolume, .text = QT_TRANSLATE_NOOP("ControlBar", "New Vol."), .context = "ControlBar",
     .key = "Ctrl+3", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.CmNewVolume(); }},
};

consteval bool EveryCommandHasOneRow()
{
    for (int c = 0; c < CommandCount; ++c) {
        int rows = 0;
        for (const CommandRow& row : Rows)
            rows += int(row.command) == c;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EveryCommandHasOneRow());

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return Rows;
}

const CommandRow& RowOf(Command command)
{
    return *std::ranges::find(Rows, command, &CommandRow::command);
}

std::vector<MenuItem> MenuItems(FrameMenu menu)
{
    std::vector<MenuItem> items;
    if (menu == FrameMenu::Exercise) {
        for (const CommandRow& row : Rows)
            if (row.onExerciseBar)
                items.push_back({nullptr, row.text, row.command});
        return items;
    }
    // Each pop-up's items together, the pop-ups in the order they first come.
    std::vector<std::string_view> popups;
    for (const CommandRow& row : Rows)
        if (row.popup && std::ranges::find(popups, row.popup) == popups.end())
            popups.push_back(row.popup);
    for (const std::string_view popup : popups) {
        for (const CommandRow& row : Rows) {
            if (!row.popup || row.popup != popup)
                continue;
            if (row.separatorBefore)
                items.push_back({row.popup, nullptr, row.command});
            items.push_back({row.popup, row.text, row.command});
        }
    }
    return items;
}
