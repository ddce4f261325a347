// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include "command_ids.h"

namespace {

constexpr MenuItem MainMenu[] = {
    {"&Stoichiometry", "&Balancing reactions ... F2", CM_BALANCING},
    {"&Stoichiometry", "Stoichiometry &Problems ... F3", CM_PROBLEMS},
    {"&Stoichiometry", nullptr, 0},
    {"&Stoichiometry", "E&xit ... Alt-X", CM_EXITPROGRAM},
    {"&Mode", "&Auto", CM_AUTO},
    {"&Mode", "&Manual", CM_MANUAL},
    {"&Help", "&Index", CM_HELPINDEX},
    {"&Help", "Using help", CM_USINGHELP},
};

constexpr MenuItem ExerciseMenu[] = {
    {nullptr, "&Next Reaction", CM_NEXTREACTION},
    {nullptr, "&Quit Reactions", CM_QUITREACTIONS},
    {nullptr, "&Random Value", CM_RANDOMVALUE},
};

}  // namespace

std::span<const MenuItem> MenuTable(int menu)
{
    if (menu == MENU_EXERCISE)
        return ExerciseMenu;
    return MainMenu;
}
