// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus.h"

#include "app/command_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <string_view>

namespace {

// Rows stand in the order shown, and rows of one pop-up must be adjacent, because a change of
// title starts a new pop-up. A row with no text is a separator. QT_TRANSLATE_NOOP only marks the
// strings; they are translated when the menus are built.
constexpr MenuItem MainMenu[] = {
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "&Balancing reactions ... F2"), CM_BALANCING},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "Stoichiometry &Problems ... F3"), CM_PROBLEMS},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "L&imiting Reactant Problems ... F5"), CM_LIMITING},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "&Work..."), CM_WORK, WorkKey},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "E&xit ... Alt-X"), CM_EXITPROGRAM},
    {QT_TRANSLATE_NOOP("Menus", "&Mode"), QT_TRANSLATE_NOOP("Menus", "&Auto"), CM_AUTO},
    {QT_TRANSLATE_NOOP("Menus", "&Mode"), QT_TRANSLATE_NOOP("Menus", "&Manual"), CM_MANUAL},
    {QT_TRANSLATE_NOOP("Menus", "&Reactions"), QT_TRANSLATE_NOOP("Menus", "&Built-in"), CM_REACTIONS_BUILTIN},
    {QT_TRANSLATE_NOOP("Menus", "&Reactions"), QT_TRANSLATE_NOOP("Menus", "Level &1"), CM_REACTIONS_LEVEL1},
    {QT_TRANSLATE_NOOP("Menus", "&Reactions"), QT_TRANSLATE_NOOP("Menus", "Level &2"), CM_REACTIONS_LEVEL2},
    {QT_TRANSLATE_NOOP("Menus", "&Reactions"), QT_TRANSLATE_NOOP("Menus", "Level &3"), CM_REACTIONS_LEVEL3},
    {QT_TRANSLATE_NOOP("Menus", "&Reactions"), QT_TRANSLATE_NOOP("Menus", "&From file..."), CM_REACTIONS_FILE},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), QT_TRANSLATE_NOOP("Menus", "&Index"), CM_HELPINDEX},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), QT_TRANSLATE_NOOP("Menus", "Using help"), CM_USINGHELP},
};

// With no pop-up named, these items stand directly on the menu bar.
constexpr MenuItem ExerciseMenu[] = {
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Next Reaction"), CM_NEXTREACTION},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Quit Reactions"), CM_QUITREACTIONS},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Random Value"), CM_RANDOMVALUE},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Work..."), CM_WORK},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Hint"), CM_HINT},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "Show &me"), CM_SHOWME},
};

}  // namespace

// Any number but MENU_EXERCISE gets the main table. The span points into a constant array, so it
// stays valid for the whole run.
std::span<const MenuItem> MenuTable(int menu)
{
    if (menu == MENU_EXERCISE)
        return ExerciseMenu;
    return MainMenu;
}

FrameMenus::FrameMenus(QWidget* owner)
{
    auto* mode = new QActionGroup(owner);
    mode->setExclusive(true);
    auto* reactions = new QActionGroup(owner);
    reactions->setExclusive(true);
    // The main menu comes first, which also puts its items first in items_; Item() depends on that
    // order.
    for (const int menu : {MENU_1, MENU_EXERCISE}) {
        QList<QAction*>& bar = menu == MENU_1 ? main_ : exercise_;
        QMenu* popup = nullptr;
        std::string_view popupTitle;
        for (const MenuItem& item : MenuTable(menu)) {
            // Titles are compared untranslated and by content. The six "&Stoichiometry" rows share
            // one pop-up, "&Mode" then opens the second, and the main bar ends up with four.
            if (item.popup && (!popup || popupTitle != item.popup)) {
                popup = new QMenu(QCoreApplication::translate("Menus", item.popup), owner);
                popupTitle = item.popup;
                bar.append(popup->menuAction());
            }
            if (!item.text) {
                // A separator row must name a pop-up: without one, popup would still be null here.
                popup->addSeparator();
                continue;
            }
            QString text = QCoreApplication::translate("Menus", item.text);
            // After a tab the menu shows the key at the item's right edge; the frame's own
            // shortcut sends the command.
            if (item.keys)
                text += QLatin1Char('\t') + QLatin1String(item.keys);
            auto* action = new QAction(text, owner);
            // The command number travels with the action, so Item() can find it whatever its
            // translated text.
            action->setData(item.command);
            if (item.command == CM_AUTO || item.command == CM_MANUAL) {
                action->setCheckable(true);
                mode->addAction(action);
            } else if (item.command >= CM_REACTIONS_BUILTIN && item.command <= CM_REACTIONS_FILE) {
                // The range test needs the five reaction commands to be numbered without a gap or
                // a stranger between them, built-in lowest and file highest; a new choice outside
                // the range would get no check mark.
                action->setCheckable(true);
                reactions->addAction(action);
            }
            if (item.popup)
                popup->addAction(action);
            else
                bar.append(action);
            items_.append(action);
        }
    }
}

const QList<QAction*>& FrameMenus::BarActions(int menu) const
{
    return menu == MENU_EXERCISE ? exercise_ : main_;
}

// Returns the first match. CM_WORK is in both tables, so asking for it gives the main menu's item
// and never the exercise menu's. A command in neither table gives null, which the caller has to
// expect.
QAction* FrameMenus::Item(int command) const
{
    for (QAction* action : items_)
        if (action->data().toInt() == command)
            return action;
    return nullptr;
}
