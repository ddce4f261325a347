// SPDX-License-Identifier: GPL-3.0-or-later
#include "reaction_window.h"

#include "balance_window.h"
#include "blank_window.h"
#include "command_ids.h"
#include "help.h"
#include "menus.h"
#include "problem_window.h"
#include "random.h"
#include "tavik_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>


TReactionWindow::TReactionWindow(const QString& title, Random& random, Prompts& prompts, HelpEngine& help)
    : help_(help)
{
    setWindowTitle(title);
    AssignMenu(MENU_1);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int x = screen.width() / 9;
    move(x, 0);
    resize(7 * x, screen.height());

    HelpOpened = 0;
    HelpOnHelpOpened = 0;

    client_ = new QStackedWidget(this);
    setCentralWidget(client_);
    BlankPane = new TBlankWindow(client_);
    BalancePane = new TBalanceWindow(client_, random, prompts);
    ChartPane = new TTavikWindow(client_, random, prompts);
    ProblemPane = new TProblemWindow(client_, random, prompts);
    for (TPane* pane : {static_cast<TPane*>(BlankPane), static_cast<TPane*>(BalancePane),
                        static_cast<TPane*>(ChartPane), static_cast<TPane*>(ProblemPane)}) {
        pane->hide();
        client_->addWidget(pane);
    }

    AutoMode = 1;
    random.Seed(SeedFromClock());

    Bind(CM_BALANCING, [this] { CmBalancing(); });
    Bind(CM_QUITREACTIONS, [this] { CmQuitReactions(); });
    Bind(CM_PROBLEMS, [this] { CmStoichiometry(); });
    Bind(CM_AUTO, [this] { CmAuto(); });
    Bind(CM_MANUAL, [this] { CmManual(); });
    Bind(CM_HELPINDEX, [this] { CmHelpIndex(); });
    Bind(CM_USINGHELP, [this] { CmUsingHelp(); });
}

void TReactionWindow::SetupWindow()
{
    showMaximized();
    SetClientWindow(BlankPane);
    CheckMenuItem(CM_AUTO, true);
}

void TReactionWindow::InsertControlBar(QToolBar* bar)
{
    controlBar_ = bar;
    addToolBar(Qt::TopToolBarArea, bar);
    UpdateCommandEnabling();
}

void TReactionWindow::LoadAccelerators()
{
    const std::pair<QKeySequence, int> accelerators[] = {
        {QKeySequence(Qt::Key_F2), CM_BALANCING},
        {QKeySequence(Qt::Key_F3), CM_PROBLEMS},
        {QKeySequence(Qt::ALT | Qt::Key_X), CM_EXITPROGRAM},
    };
    for (const auto& [keys, command] : accelerators) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = command] { Dispatch(command); });
    }
}

void TReactionWindow::Dispatch(int command)
{
    RouteCommand({ClientWindow(), this, application_}, command);
    UpdateCommandEnabling();
}

void TReactionWindow::UpdateCommandEnabling()
{
    if (!controlBar_)
        return;
    for (QAction* action : controlBar_->actions())
        if (action->data().isValid())
            action->setEnabled(RouteHandles({ClientWindow(), this, application_}, action->data().toInt()));
}

void TReactionWindow::CmBalancing()
{
    if (ClientWindow() != BlankPane)
        return;
    BlankPane->hide();
    if (BalancePane->NextReaction() == 1)
        SetClientWindow(BalancePane);
}

void TReactionWindow::CmStoichiometry()
{
    TPane* current = ClientWindow();
    if (current == ChartPane || current == ProblemPane)
        return;
    TPane* leaving = current == BalancePane ? static_cast<TPane*>(BalancePane) : static_cast<TPane*>(BlankPane);
    if (AutoMode == 1) {
        if (ProblemPane->ChooseReaction()) {
            leaving->hide();
            SetClientWindow(ProblemPane);
            AssignMenu(MENU_EXERCISE);
            ProblemPane->PoseQuestion();
        }
    } else if (ChartPane->NextReaction() == 1) {
        leaving->hide();
        SetClientWindow(ChartPane);
        AssignMenu(MENU_EXERCISE);
    }
}

void TReactionWindow::CmQuitReactions()
{
    TPane* current = ClientWindow();
    if (current == ChartPane) {
        ChartPane->hide();
        ChartPane->Reactions.ForEach(ClearUsed);
    } else if (current == ProblemPane) {
        ProblemPane->hide();
        ProblemPane->Reactions.ForEach(ClearUsed);
    }
    AssignMenu(MENU_1);
    ReapplyMode();
    SetClientWindow(BlankPane);
}

void TReactionWindow::EndBalancing()
{
    if (ClientWindow() == BalancePane)
        BalancePane->hide();
    SetClientWindow(BlankPane);
    ReapplyMode();
}

void TReactionWindow::ReapplyMode()
{
    if (AutoMode == 1)
        CmAuto();
    else
        CmManual();
}

void TReactionWindow::CmAuto()
{
    AutoMode = 1;
    CheckMenuItem(CM_AUTO, true);
    CheckMenuItem(CM_MANUAL, false);
}

void TReactionWindow::CmManual()
{
    AutoMode = 0;
    CheckMenuItem(CM_AUTO, false);
    CheckMenuItem(CM_MANUAL, true);
}

void TReactionWindow::CmHelpIndex()
{
    help_.WinHelp(HelpBook, HelpCommand::Index);
    HelpOpened = 1;
}

void TReactionWindow::CmUsingHelp()
{
    help_.WinHelp(HelpOnHelp, HelpCommand::Index);
    HelpOnHelpOpened = 1;
}

bool TReactionWindow::CanClose()
{
    if (HelpOpened == 1)
        help_.WinHelp(HelpBook, HelpCommand::Quit);
    if (HelpOnHelpOpened == 1)
        help_.WinHelp(HelpOnHelp, HelpCommand::Quit);
    return true;
}

void TReactionWindow::closeEvent(QCloseEvent* event)
{
    if (CanClose())
        event->accept();
    else
        event->ignore();
}

TPane* TReactionWindow::ClientWindow() const
{
    return static_cast<TPane*>(client_->currentWidget());
}

void TReactionWindow::SetClientWindow(TPane* pane)
{
    client_->setCurrentWidget(pane);
    pane->show();
    pane->setFocus(Qt::OtherFocusReason);
    UpdateCommandEnabling();
}

void TReactionWindow::AssignMenu(int menu)
{
    menu_ = menu;
    QMenuBar* bar = menuBar();
    // The old items go; a pop-up takes its own items with it.
    for (QAction* action : bar->actions()) {
        if (QMenu* popup = action->menu())
            delete popup;
        else
            delete action;
    }
    QMenu* popup = nullptr;
    const char* popupTitle = nullptr;
    for (const MenuItem& item : MenuTable(menu)) {
        QWidget* into = bar;
        if (item.popup) {
            if (!popupTitle || std::string_view(popupTitle) != item.popup) {
                popup = bar->addMenu(QCoreApplication::translate("Menus", item.popup));
                popupTitle = item.popup;
            }
            into = popup;
        }
        if (!item.text) {
            popup->addSeparator();
            continue;
        }
        auto* action = new QAction(QCoreApplication::translate("Menus", item.text), into);
        action->setData(item.command);
        action->setCheckable(item.command == CM_AUTO || item.command == CM_MANUAL);
        connect(action, &QAction::triggered, this, [this, command = item.command] { Dispatch(command); });
        into->addAction(action);
    }
}

namespace {
QAction* FindMenuAction(QMenuBar* bar, int command)
{
    for (QAction* action : bar->actions()) {
        if (action->data().isValid() && action->data().toInt() == command)
            return action;
        if (QMenu* menu = action->menu())
            for (QAction* item : menu->actions())
                if (item->data().isValid() && item->data().toInt() == command)
                    return item;
    }
    return nullptr;
}
}  // namespace

void TReactionWindow::CheckMenuItem(int command, bool checked)
{
    if (QAction* action = FindMenuAction(menuBar(), command))
        action->setChecked(checked);
}

bool TReactionWindow::IsMenuItemChecked(int command) const
{
    const QAction* action = FindMenuAction(menuBar(), command);
    return action && action->isChecked();
}
