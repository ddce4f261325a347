// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: menus, accelerators and the control bar around one current pane. It
// decides which pane becomes current, keeps the Auto/Manual mode and opens the help books.
#pragma once

#include "app/menus.h"
#include "chem/reaction_choice.h"
#include "app/reaction_setting.h"
#include "record/session_record.h"

#include <QMainWindow>
#include <QRect>

#include <cstdint>

class HelpEngine;
class Prompts;
class QAction;
class QStackedWidget;
class QToolBar;
class Random;
class TBalanceWindow;
class TBlankWindow;
class TPane;
class WordProblemPane;
class StoichiometryPane;
class ChartPane;
class WorkWindow;

inline constexpr const char* HelpBook = "tavik.hlp";
inline constexpr const char* HelpOnHelp = "WINHELP.HLP";

class TReactionWindow : public QMainWindow {
    Q_OBJECT
public:
    TReactionWindow(const QString& title, Random& random, Prompts& prompts, HelpEngine& help);

    // Runs once the frame exists: shows it and makes the welcome pane current.
    void SetupWindow();
    // Puts the control bar at the top and connects its buttons, which carry their commands.
    void InsertControlBar(QToolBar* bar);
    // Installs F2, F3, F4 (a hint), Alt+X, and F1.
    void LoadAccelerators();

    // The menu item or control-bar button that sends the command; nullptr when none does.
    QAction* Action(int command) const;
    // What the command's key, item or button does: triggers its action, nothing while that
    // is disabled.
    void Dispatch(int command);

    // The commands' handlers, which the frame runs only in the panes where its table of
    // commands lets them work; EndBalancing goes back to the welcome pane once the balancing
    // pane has completed its cycle.
    void EndBalancing();
    void CmQuitReactions();
    void CmBalancing();
    void CmStoichiometry();
    void CmAuto();
    void CmManual();
    // The Reactions menu. The choice is the pane's from its next reaction on (F2, F3), and is
    // kept as the program's one setting when one was handed in.
    void CmReactions(TReactionChoice choice);
    void CmReactionsFromFile();
    // Takes the good lines of a teacher's file as the choice; bad lines are reported in one
    // message (and on standard error), a file with no good line leaves the choice as it was.
    // True when the file's reactions are the choice now. `ifUnusable`, when given, ends the message
    // about a file that cannot be used.
    bool UseReactionFile(const QString& path, bool remember, const QString& ifUnusable = {});
    // At the start: the file of --reactions for this run, otherwise the remembered choice,
    // otherwise a school's file under the XDG configuration folders. A remembered file that
    // cannot be used (gone, unreadable, no good line) is reported once: the choice goes back
    // to the built-in reactions and is remembered so. The file of --reactions is reported at
    // every run that names it.
    void StartWithReactions(const QString& commandLineFile, ReactionSetting* setting);
    const TReactionSource& Reactions() const { return source_; }
    void CmHelpIndex();
    void CmUsingHelp();
    // F1: the help book at the page of the pane on show.
    void CmHelpTopic();
    // Opens the Work window, or brings it to the front.
    void CmWork();
    // Asked before the frame closes: closes the help books that were opened.
    bool CanClose();

    // Where the frame goes on a screen, decorations included: one ninth of the screen's width
    // from its left edge, at the top, seven ninths wide and as tall as the screen; where that
    // is narrower than needed, as wide as needed (the whole screen at most) and moved left
    // as far as that takes.
    static QRect Placement(const QRect& screen, int needed);

    // What the student has done this session, as the panes report it.
    SessionRecord& Record() { return record_; }
    // The Work window, once it has been opened.
    WorkWindow* Work() const { return work_; }

    TPane* ClientWindow() const;
    void SetClientWindow(TPane* pane);
    // Shows menu MENU_1 or MENU_EXERCISE on the menu bar.
    void AssignMenu(int menu);
    int AssignedMenu() const { return menu_; }
    // Whether the item that sends this command carries a check mark (shown or not).
    bool IsMenuItemChecked(int command) const;

    ::ChartPane* ChartPane;
    WordProblemPane* ProblemPane;
    std::int16_t AutoMode;
    TBalanceWindow* BalancePane;
    TBlankWindow* BlankPane;
    std::int16_t HelpOpened;
    std::int16_t HelpOnHelpOpened;

signals:
    // Exit was chosen where it works: the application closes the frame.
    void ExitProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Runs the action's command by its rule whenever the action is triggered.
    void Connect(QAction* action);
    // The current pane as one bit of a set of panes (OnWelcome and the others in the source).
    unsigned CurrentPane() const;
    // Enables every item and button by its rule for the current pane.
    void EnableCommands();
    // The check mark on "&Auto" or "&Manual", whichever AutoMode names.
    void ShowMode();
    // Puts the frame at its Placement, sized so that its decorations, once the window
    // manager has added them, lie inside that rectangle too; true when it stands there.
    bool Place();
    // The frame's width, decorations included, that the widest picture of every pane needs
    // with the reactions it holds now. Where a bound from the faces' design stays within
    // `enough`, that bound: the panes are measured as painted only where it may not fit.
    int WidthForPanes(int enough, QSize decorations) const;
    // After a pane took a new set of reactions: a frame too narrow for its widest picture
    // widens to it, at most to the screen's available width (beyond, the pane scrolls); it
    // never narrows, so a set no wider than the last keeps the width the student sees.
    void WidenForReactions();

    // The check mark on the Reactions menu's item of the choice.
    void ShowReactionChoice();
    void SetReactions(TReactionSource source, bool remember);
    // Before a pane poses its next reaction: its catalogue from the choice, when that changed
    // since; a set with reactions too wide for the exercise says so, once.
    void Refresh(TBalanceWindow& pane);
    void Refresh(StoichiometryPane& pane, int& generation);
    void ReportCatalogue(const TCatalogue& built);

    HelpEngine& help_;
    Prompts& prompts_;
    TReactionSource source_;
    ReactionSetting* setting_ = nullptr;
    int generation_ = 0;  // counts the choices made
    int balanceGeneration_ = 0, chartGeneration_ = 0, problemGeneration_ = 0;
    // Before the panes, which report to it from their construction on.
    SessionRecord record_;
    WorkWindow* work_ = nullptr;
    // Kept at the placement until the window manager has framed the window and the frame
    // stands where it belongs, then the student's to move. Before the menus, which send the
    // frame events while they are built.
    bool placing_ = false;
    int placingTries_ = 0;
    QSize placedDecorations_;  // the decorations the last placement allowed for
    FrameMenus menus_;
    QStackedWidget* client_;
    QToolBar* controlBar_ = nullptr;
    int menu_ = 0;
};
