// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include "command_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include <string_view>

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

FrameMenus::FrameMenus(QWidget* owner, std::function<void(int)> dispatch)
{
    auto* mode = new QActionGroup(owner);
    mode->setExclusive(true);
    for (const int menu : {MENU_1, MENU_EXERCISE}) {
        QList<QAction*>& bar = menu == MENU_1 ? main_ : exercise_;
        QMenu* popup = nullptr;
        std::string_view popupTitle;
        for (const MenuItem& item : MenuTable(menu)) {
            if (item.popup && (!popup || popupTitle != item.popup)) {
                popup = new QMenu(QString::fromLatin1(item.popup), owner);
                popupTitle = item.popup;
                bar.append(popup->menuAction());
            }
            if (!item.text) {
                popup->addSeparator();
                continue;
            }
            auto* action = new QAction(QString::fromLatin1(item.text), owner);
            action->setData(item.command);
            if (item.command == CM_AUTO || item.command == CM_MANUAL) {
                action->setCheckable(true);
                mode->addAction(action);
            }
            QObject::connect(action, &QAction::triggered, owner, [dispatch, command = item.command] { dispatch(command); });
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

QAction* FrameMenus::Item(int command) const
{
    for (QAction* action : items_)
        if (action->data().toInt() == command)
            return action;
    return nullptr;
}
