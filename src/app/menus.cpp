// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include "command_ids.h"

#include <QtGlobal>

namespace {

constexpr MenuItem MainMenu[] = {
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "&Balancing reactions ... F2"), CM_BALANCING},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "Stoichiometry &Problems ... F3"), CM_PROBLEMS},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menus", "&Stoichiometry"), QT_TRANSLATE_NOOP("Menus", "E&xit ... Alt-X"), CM_EXITPROGRAM},
    {QT_TRANSLATE_NOOP("Menus", "&Mode"), QT_TRANSLATE_NOOP("Menus", "&Auto"), CM_AUTO},
    {QT_TRANSLATE_NOOP("Menus", "&Mode"), QT_TRANSLATE_NOOP("Menus", "&Manual"), CM_MANUAL},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), QT_TRANSLATE_NOOP("Menus", "&Index"), CM_HELPINDEX},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), QT_TRANSLATE_NOOP("Menus", "Using help"), CM_USINGHELP},
};

constexpr MenuItem ExerciseMenu[] = {
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Next Reaction"), CM_NEXTREACTION},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Quit Reactions"), CM_QUITREACTIONS},
    {nullptr, QT_TRANSLATE_NOOP("Menus", "&Random Value"), CM_RANDOMVALUE},
};

}  // namespace

std::span<const MenuItem> MenuTable(int menu)
{
    if (menu == MENU_EXERCISE)
        return ExerciseMenu;
    return MainMenu;
}
