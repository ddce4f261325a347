// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_actions.h"

#include "app/main_window.h"
#include "balance/balance_window.h"
#include "chart/tavik_window.h"
#include "problems/problem_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <set>
#include <string_view>

namespace {

// Sets of panes.
enum : unsigned { OnWelcome = 1, OnBalancing = 2, OnChart = 4, OnProblems = 8 };
constexpr unsigned OutsideExercises = OnWelcome | OnBalancing;
constexpr unsigned InExercise = OnChart | OnProblems;
constexpr unsigned Everywhere = OutsideExercises | InExercise;

unsigned SetOf(PaneOnShow pane)
{
    return 1u << unsigned(pane);
}

// The checkable items of which one at a time carries the mark.
enum class Group { None, Mode, Reactions };

constexpr const char* Stoichiometry = QT_TRANSLATE_NOOP("Menus", "&Stoichiometry");
constexpr const char* Mode = QT_TRANSLATE_NOOP("Menus", "&Mode");
constexpr const char* Reactions = QT_TRANSLATE_NOOP("Menus", "&Reactions");
constexpr const char* Help = QT_TRANSLATE_NOOP("Menus", "&Help");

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
    void (*run)(MainWindow&) = nullptr;
};

// What each command is and where it works, in the order of both menus. During an exercise the
// main menu is off the bar and F2, F3 and Alt+X do nothing: the student leaves with Quit
// Reactions or by completing the reactions, and the mode cannot change. The exercise menu's
// items stand on the bar itself and are enabled in both exercises, though Random Value does
// nothing in the word problems; the value buttons work on the chart only. F2 on the balancing
// pane leaves its reaction on show. Work opens the record from every pane. A hint is asked of
// the exercise on show. A new command is one more row (and its name in commands.h).
constexpr CommandRow CommandRows[] = {
    {.command = Command::Balancing, .popup = Stoichiometry,
     .text = QT_TRANSLATE_NOOP("Menus", "&Balancing reactions ... F2"), .key = "F2", .keyInText = true,
     .enabled = OutsideExercises, .works = OnWelcome, .run = [](MainWindow& f) { f.CmBalancing(); }},
    {.command = Command::Problems, .popup = Stoichiometry,
     .text = QT_TRANSLATE_NOOP("Menus", "Stoichiometry &Problems ... F3"), .key = "F3", .keyInText = true,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmStoichiometry(); }},
    {.command = Command::NextReaction, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Next Reaction"),
     .enabled = InExercise, .works = InExercise, .run = [](MainWindow& f) {
         if (f.OnShow() == PaneOnShow::Chart)
             f.ChartPane->CmNextReaction();
         else
             f.ProblemPane->CmNextReaction();
     }},
    {.command = Command::QuitReactions, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Quit Reactions"),
     .enabled = InExercise, .works = InExercise, .run = [](MainWindow& f) { f.CmQuitReactions(); }},
    {.command = Command::RandomValue, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Random Value"),
     .enabled = InExercise, .works = OnChart, .run = [](MainWindow& f) { f.ChartPane->CmRandomValue(); }},
    // A function key, like F2 and F3, that no desktop takes for itself (Ctrl+W closes windows
    // and tabs); the main menu shows it at the item's right edge.
    {.command = Command::Work, .popup = Stoichiometry, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Work..."),
     .key = "F8", .enabled = Everywhere, .works = Everywhere, .run = [](MainWindow& f) { f.CmWork(); }},
    {.command = Command::Hint, .onExerciseBar = true, .text = QT_TRANSLATE_NOOP("Menus", "&Hint"), .key = "F4",
     .enabled = InExercise | OnBalancing, .works = InExercise | OnBalancing, .run = [](MainWindow& f) {
         switch (f.OnShow()) {
         case PaneOnShow::Balancing: f.BalancePane->CmHint(); break;
         case PaneOnShow::Chart: f.ChartPane->CmHint(); break;
         case PaneOnShow::Problems: f.ProblemPane->CmHint(); break;
         case PaneOnShow::Welcome: break;
         }
     }},
    {.command = Command::Exit, .popup = Stoichiometry, .separatorBefore = true,
     .text = QT_TRANSLATE_NOOP("Menus", "E&xit ... Alt-X"), .key = "Alt+X", .keyInText = true,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { emit f.ExitProgram(); }},
    {.command = Command::Auto, .popup = Mode, .text = QT_TRANSLATE_NOOP("Menus", "&Auto"), .group = Group::Mode,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmAuto(); }},
    {.command = Command::Manual, .popup = Mode, .text = QT_TRANSLATE_NOOP("Menus", "&Manual"), .group = Group::Mode,
     .enabled = OutsideExercises, .works = OutsideExercises, .run = [](MainWindow& f) { f.CmManual(); }},
    {.command = Command::ReactionsBuiltIn, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "&Built-in"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.Sets().Choose(TReactionChoice::BuiltIn); }},
    {.command = Command::ReactionsLevel1, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &1"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.Sets().Choose(TReactionChoice::Level1); }},
    {.command = Command::ReactionsLevel2, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &2"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.Sets().Choose(TReactionChoice::Level2); }},
    {.command = Command::ReactionsLevel3, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "Level &3"),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.Sets().Choose(TReactionChoice::Level3); }},
    {.command = Command::ReactionsFile, .popup = Reactions, .text = QT_TRANSLATE_NOOP("Menus", "&From file..."),
     .group = Group::Reactions, .enabled = OutsideExercises, .works = OutsideExercises,
     .run = [](MainWindow& f) { f.Sets().ChooseFile(); }},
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
     .key = "Ctrl+1", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.ChartPane->CmNewMass(); }},
    {.command = Command::NewMoles, .text = QT_TRANSLATE_NOOP("ControlBar", "New Moles"), .context = "ControlBar",
     .key = "Ctrl+2", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.ChartPane->CmNewMoles(); }},
    {.command = Command::NewVolume, .text = QT_TRANSLATE_NOOP("ControlBar", "New Vol."), .context = "ControlBar",
     .key = "Ctrl+3", .enabled = OnChart, .works = OnChart, .run = [](MainWindow& f) { f.ChartPane->CmNewVolume(); }},
};

consteval bool EveryCommandHasOneRow()
{
    for (int c = 0; c < CommandCount; ++c) {
        int rows = 0;
        for (const CommandRow& row : CommandRows)
            rows += int(row.command) == c;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EveryCommandHasOneRow());

const CommandRow& RowOf(Command command)
{
    return *std::ranges::find(CommandRows, command, &CommandRow::command);
}

// A pop-up whose items may name their key in their own text ("... F2"): those show the key
// once, in the text, where a menu would add it again at the item's right edge.
class FramePopup : public QMenu {
public:
    using QMenu::QMenu;

    void AddItem(QAction* action, bool keyInText)
    {
        addAction(action);
        if (keyInText)
            keyInText_.insert(action);
    }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        if (keyInText_.contains(action))
            option->text = action->text();
    }

private:
    std::set<const QAction*> keyInText_;
};

}  // namespace

std::vector<MenuItem> MenuItems(FrameMenu menu)
{
    std::vector<MenuItem> items;
    if (menu == FrameMenu::Exercise) {
        for (const CommandRow& row : CommandRows)
            if (row.onExerciseBar)
                items.push_back({nullptr, row.text, row.command});
        return items;
    }
    // Each pop-up's items together, the pop-ups in the order they first come.
    std::vector<std::string_view> popups;
    for (const CommandRow& row : CommandRows)
        if (row.popup && std::ranges::find(popups, row.popup) == popups.end())
            popups.push_back(row.popup);
    for (const std::string_view popup : popups) {
        for (const CommandRow& row : CommandRows) {
            if (!row.popup || row.popup != popup)
                continue;
            if (row.separatorBefore)
                items.push_back({row.popup, nullptr, row.command});
            items.push_back({row.popup, row.text, row.command});
        }
    }
    return items;
}

FrameActions::FrameActions(MainWindow& frame)
{
    auto* mode = new QActionGroup(&frame);
    mode->setExclusive(true);
    auto* reactions = new QActionGroup(&frame);
    reactions->setExclusive(true);
    for (const CommandRow& row : CommandRows) {
        auto* action = new QAction(row.text ? QCoreApplication::translate(row.context, row.text) : QString(), &frame);
        if (row.key) {
            action->setShortcut(QKeySequence(QString::fromLatin1(row.key), QKeySequence::PortableText));
            action->setShortcutContext(row.keyWorks);
        }
        if (row.group != Group::None) {
            action->setCheckable(true);
            (row.group == Group::Mode ? mode : reactions)->addAction(action);
        }
        const CommandRow* rule = &row;
        QObject::connect(action, &QAction::triggered, &frame, [&frame, rule] {
            if (rule->works & SetOf(frame.OnShow()))
                rule->run(frame);
        });
        frame.addAction(action);
        actions_[std::size_t(row.command)] = action;
    }
    FramePopup* popup = nullptr;
    std::string_view popupTitle;
    for (const MenuItem& item : MenuItems(FrameMenu::Main)) {
        if (!popup || popupTitle != item.popup) {
            popup = new FramePopup(QCoreApplication::translate("Menus", item.popup), &frame);
            popupTitle = item.popup;
            main_.append(popup->menuAction());
        }
        if (item.text)
            popup->AddItem(Action(item.command), RowOf(item.command).keyInText);
        else
            popup->addSeparator();
    }
    for (const MenuItem& item : MenuItems(FrameMenu::Exercise))
        exercise_.append(Action(item.command));
}

void FrameActions::Enable(PaneOnShow pane) const
{
    for (const CommandRow& row : CommandRows)
        Action(row.command)->setEnabled(row.enabled & SetOf(pane));
}
