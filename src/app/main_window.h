// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, keys and the control bar around one current pane. It decides which
// pane becomes current, keeps the Auto/Manual mode and opens the help books; its actions, its
// placement on the screen and the reactions the panes pose are each a part of their own.
#pragma once

#include "app/frame_actions.h"
#include "app/frame_placement.h"
#include "app/reaction_sets.h"
#include "record/session_record.h"

#include <QMainWindow>
#include <QRect>

class HelpEngine;
class Prompts;
class QAction;
class QStackedWidget;
class QToolBar;
class Random;
class BalancePane;
class WelcomePane;
class TPane;
class WordProblemPane;
class ChartPane;
class LimitingPane;
class WorkWindow;

inline constexpr const char* HelpBook = "help-book";
inline constexpr const char* HelpOnHelp = "using-help";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const QString& title, Random& random, Prompts& prompts, HelpEngine& help);

    // Runs once the frame exists: shows it and makes the welcome pane current.
    void SetupWindow();
    // Puts the control bar at the top.
    void InsertControlBar(QToolBar* bar);

    // The one action of a command: its menu item, control-bar button or key. Triggering it
    // does nothing while it is disabled.
    QAction* Action(Command command) const { return actions_.Action(command); }

    // The commands' handlers, which the frame runs only in the panes where its table of
    // commands lets them work (virtual: commands.h says why).
    virtual void CmBalancing();
    virtual void CmStoichiometry();
    // F5: the limiting-reactant problems, in the mode of the Mode menu.
    virtual void CmLimiting();
    // "Show me": the tutor works the limiting-reactant problem on show.
    virtual void CmShowMe();
    virtual void CmQuitReactions();
    virtual void CmExit();
    virtual void CmAuto();
    virtual void CmManual();
    // The Reactions menu's items.
    virtual void CmReactions(TReactionChoice choice);
    virtual void CmReactionsFromFile();
    virtual void CmHelpIndex();
    virtual void CmUsingHelp();
    // F1: the help book at the page of the pane on show.
    virtual void CmHelpTopic();
    // Opens the Work window, or brings it to the front.
    virtual void CmWork();
    // The exercise on show moves on, or gives a hint.
    virtual void CmNextReaction();
    virtual void CmHint();
    // The chart's commands.
    virtual void CmRandomValue();
    virtual void CmNewMass();
    virtual void CmNewMoles();
    virtual void CmNewVolume();
    // Goes back to the welcome pane once the balancing pane has completed its cycle.
    void EndBalancing();
    // Asked before the frame closes: closes the help books that were opened.
    bool CanClose();

    // The Reactions menu's choice and the files it loads.
    ReactionSets& Sets() { return sets_; }
    const TReactionSource& Reactions() const { return sets_.Source(); }

    static QRect Placement(const QRect& screen, int needed) { return FramePlacement::Placement(screen, needed); }

    // What the student has done this session, as the panes report it.
    SessionRecord& Record() { return record_; }
    // The Work window, once it has been opened.
    WorkWindow* Work() const { return work_; }

    TPane* ClientWindow() const;
    PaneOnShow OnShow() const;
    void SetClientWindow(TPane* pane);
    // Shows the main menu or the exercise menu on the menu bar.
    void AssignMenu(FrameMenu menu);
    FrameMenu AssignedMenu() const { return menu_; }

    ::ChartPane* ChartPane;
    WordProblemPane* ProblemPane;
    LimitingPane* LimitingProblems;
    bool AutoMode = true;
    ::BalancePane* BalancePane;
    WelcomePane* BlankPane;
    bool HelpOpened = false;
    bool HelpOnHelpOpened = false;

signals:
    // Exit was chosen where it works: the application closes the frame.
    void ExitProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The check mark on "&Auto" or "&Manual", whichever AutoMode names.
    void ShowMode();
    // The check mark on the Reactions menu's item of the choice.
    void ShowReactionChoice(TReactionChoice choice);

    HelpEngine& help_;
    // Before the panes, which report to it from their construction on.
    SessionRecord record_;
    WorkWindow* work_ = nullptr;
    ReactionSets sets_;
    // Before the panes and the actions, which send the frame events while they are built.
    FramePlacement placement_;
    FrameActions actions_;
    QStackedWidget* client_;
    FrameMenu menu_ = FrameMenu::Exercise;
};
