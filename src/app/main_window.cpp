// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/welcome_pane.h"
#include "app/work_window.h"
#include "balance/balance_pane.h"
#include "chart/chart_pane.h"
#include "limiting/limiting_pane.h"
#include "limiting/limiting_record.h"
#include "platform/help.h"
#include "platform/pane.h"
#include "platform/random.h"
#include "problems/word_problem_pane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>

MainWindow::MainWindow(const QString& title, Random& random, Prompts& prompts, HelpEngine& help)
    : help_(help), sets_(*this, prompts), placement_(*this), actions_(*this)
{
    setWindowTitle(title);
    // menu_ starts as Exercise so that this first call gets past the test for an unchanged menu
    // and really fills the bar.
    AssignMenu(FrameMenu::Main);

    // The panes draw at fixed places; a frame smaller than a pane's picture scrolls it.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    client_ = new QStackedWidget(scroller);
    scroller->setWidget(client_);
    setCentralWidget(scroller);
    BlankPane = new WelcomePane(client_);
    BalancePane = new ::BalancePane(client_, random, prompts);
    ChartPane = new ::ChartPane(client_, random, prompts);
    ProblemPane = new WordProblemPane(client_, random, prompts);
    LimitingProblems = new LimitingPane(client_, random, prompts);
    for (TPane* pane : {static_cast<TPane*>(BlankPane), static_cast<TPane*>(BalancePane),
                        static_cast<TPane*>(ChartPane), static_cast<TPane*>(ProblemPane),
                        static_cast<TPane*>(LimitingProblems)}) {
        pane->hide();
        pane->SetRecord(&record_);
        // The help a pane gives goes into the record, counted under the step at hand.
        connect(pane, &TPane::HintTaken, &record_, [this](int, const QString& text) { record_.HintShown(text); });
        connect(pane, &TPane::ExplanationShown, &record_, &SessionRecord::ExplanationShown);
        // The first widget added to an empty stack becomes its current one, so the welcome pane is
        // current from here on and OnShow() has a pane to look at before SetupWindow runs.
        client_->addWidget(pane);
    }
    // F1 in the answer dialog, which keeps the frame's own F1 from it.
    for (StoichiometryPane* pane : {static_cast<StoichiometryPane*>(ChartPane), static_cast<StoichiometryPane*>(ProblemPane)})
        connect(pane, &StoichiometryPane::HelpPageAsked, this, [this](const QString& page) {
            help_.ShowTopic(HelpBook, page.toStdString());
            HelpOpened = true;
        });

    // Must come before Place(), which takes the frame's width from these panes. The welcome pane
    // is not among them, so its picture has no say in the width.
    placement_.HoldPanes({BalancePane, ChartPane, ProblemPane, LimitingProblems});
    placement_.Place();

    ShowMode();
    random.Seed(SeedFromClock());

    // Marked by hand once, because the connection made next reports only later choices.
    ShowReactionChoice(sets_.Source().Choice);
    connect(&sets_, &ReactionSets::ChoiceShown, this, &MainWindow::ShowReactionChoice);
    connect(&sets_, &ReactionSets::PaneTookNewSet, this, [this](const TPane* pane) { placement_.WidenFor(pane); });
    // Balancing has an ending of its own, since it runs under the main menu; the three exercises
    // end as if Quit Reactions had been chosen.
    connect(BalancePane, &TPane::CycleCompleted, this, &MainWindow::EndBalancing);
    connect(ChartPane, &TPane::CycleCompleted, this, &MainWindow::CmQuitReactions);
    connect(ProblemPane, &TPane::CycleCompleted, this, &MainWindow::CmQuitReactions);
    connect(LimitingProblems, &TPane::CycleCompleted, this, &MainWindow::CmQuitReactions);
    FollowInRecord(LimitingProblems->Exercise(), record_);
    actions_.Enable(OnShow());
}

void MainWindow::SetupWindow()
{
    // Shown once, normal, at the placement: showing it maximized first would race the
    // window manager, which may leave it maximized.
    placement_.KeepPlacingOnShow();
    show();
    SetClientWindow(BlankPane);
}

bool MainWindow::event(QEvent* event)
{
    // A click on the frame while a dialog or message box is modal for it ("Enter Value",
    // "Correct Setup !!!") makes the window manager give the frame the keyboard, where every
    // key is refused: it goes straight back to the dialog. The calculator, a window of its
    // own, keeps the keyboard when it is clicked.
    if (event->type() == QEvent::WindowActivate) {
        // Queued, so that the dialog is activated after the frame has finished with this event.
        // The dialog is also the call's context object: if it is destroyed first, the call is
        // dropped.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
            QMetaObject::invokeMethod(modal, [modal] { modal->activateWindow(); }, Qt::QueuedConnection);
    }
    // The base class goes first, so that Moved() reads the geometry the frame has after the event.
    const bool handled = QMainWindow::event(event);
    placement_.Moved(*event);
    return handled;
}

void MainWindow::InsertControlBar(QToolBar* bar)
{
    addToolBar(Qt::TopToolBarArea, bar);
}

TPane* MainWindow::ClientWindow() const
{
    // The cast holds because only TPanes are ever added to the stack; a widget of another type
    // added there would break it.
    return static_cast<TPane*>(client_->currentWidget());
}

PaneOnShow MainWindow::OnShow() const
{
    const TPane* current = ClientWindow();
    if (current == BalancePane)
        return PaneOnShow::Balancing;
    if (current == ChartPane)
        return PaneOnShow::Chart;
    if (current == ProblemPane)
        return PaneOnShow::Problems;
    if (current == LimitingProblems)
        return PaneOnShow::Limiting;
    return PaneOnShow::Welcome;
}

// The set is refreshed before a reaction is asked for, and the pane becomes current only if
// NextReaction() returns 1. The main menu stays on the bar, unlike in the exercises.
void MainWindow::CmBalancing()
{
    BlankPane->hide();
    sets_.Refresh(*BalancePane);
    if (BalancePane->NextReaction() == 1)
        SetClientWindow(BalancePane);
}

// Auto mode leads to the word problems, Manual to the chart. Either way the pane's set is
// refreshed first, and the pane being left is hidden only once the new one has a reaction, so a
// failed start leaves pane and menu as they were.
void MainWindow::CmStoichiometry()
{
    TPane* leaving = ClientWindow() == BalancePane ? static_cast<TPane*>(BalancePane) : static_cast<TPane*>(BlankPane);
    // A reaction left on the balancing pane is left unfinished, also when the chart then
    // waits for a value.
    record_.Abandon();
    if (AutoMode) {
        sets_.Refresh(*ProblemPane);
        if (ProblemPane->ChooseReaction()) {
            leaving->hide();
            SetClientWindow(ProblemPane);
            AssignMenu(FrameMenu::Exercise);
            // Posed last, when the pane is current, has the focus and the exercise menu is on the
            // bar.
            ProblemPane->PoseQuestion();
        }
    } else if (sets_.Refresh(*ChartPane), ChartPane->NextReaction()) {
        leaving->hide();
        SetClientWindow(ChartPane);
        AssignMenu(FrameMenu::Exercise);
    }
}

void MainWindow::CmLimiting()
{
    TPane* leaving = ClientWindow() == BalancePane ? static_cast<TPane*>(BalancePane) : static_cast<TPane*>(BlankPane);
    record_.Abandon();
    sets_.Refresh(*LimitingProblems);
    // One pane serves both modes here, so it is told the mode before it is asked for a reaction.
    // Changing AutoMode later does not reach it until this command runs again.
    LimitingProblems->Exercise().SetAuto(AutoMode);
    if (LimitingProblems->NextReaction()) {
        leaving->hide();
        SetClientWindow(LimitingProblems);
        AssignMenu(FrameMenu::Exercise);
    }
}

void MainWindow::CmShowMe()
{
    LimitingProblems->CmShowMe();
}

// Runs for the menu item and also when the chart, problem or limiting pane completes its cycle.
// The current pane is read before anything is switched, because it decides whose used marks are
// cleared; with another pane current, only the menu and the pane change.
void MainWindow::CmQuitReactions()
{
    record_.Abandon();
    TPane* current = ClientWindow();
    if (current == LimitingProblems) {
        LimitingProblems->hide();
        ClearUsed(LimitingProblems->Exercise().Reactions());
    } else if (current == ChartPane) {
        ChartPane->hide();
        ChartPane->Exercise().ClearUsedReactions();
    } else if (current == ProblemPane) {
        ProblemPane->hide();
        ProblemPane->Exercise().ClearUsedReactions();
    }
    AssignMenu(FrameMenu::Main);
    SetClientWindow(BlankPane);
}

void MainWindow::CmExit()
{
    emit ExitProgram();
}

void MainWindow::CmReactions(TReactionChoice choice)
{
    // The check mark is not set here: sets_ reports the choice through ChoiceShown, which runs
    // ShowReactionChoice.
    sets_.Choose(choice);
}

void MainWindow::CmReactionsFromFile()
{
    sets_.ChooseFile();
}

void MainWindow::CmNextReaction()
{
    // The last branch takes every pane but the chart and the limiting one, so this relies on the
    // command being enabled only where an exercise is on show.
    if (OnShow() == PaneOnShow::Chart)
        ChartPane->CmNextReaction();
    else if (OnShow() == PaneOnShow::Limiting)
        LimitingProblems->NextReaction();
    else
        ProblemPane->CmNextReaction();
}

void MainWindow::CmHint()
{
    switch (OnShow()) {
    case PaneOnShow::Balancing: BalancePane->CmHint(); break;
    case PaneOnShow::Chart: ChartPane->CmHint(); break;
    case PaneOnShow::Problems: ProblemPane->CmHint(); break;
    case PaneOnShow::Limiting: LimitingProblems->CmHint(); break;
    case PaneOnShow::Welcome: break;
    }
}

void MainWindow::CmRandomValue()
{
    // Goes to the chart without asking which pane is on show, as the three commands after it do;
    // the rules that enable the actions have to keep them to the chart.
    ChartPane->CmRandomValue();
}

void MainWindow::CmNewMass()
{
    ChartPane->CmNewMass();
}

void MainWindow::CmNewMoles()
{
    ChartPane->CmNewMoles();
}

void MainWindow::CmNewVolume()
{
    ChartPane->CmNewVolume();
}

void MainWindow::EndBalancing()
{
    // No menu is assigned on the way back, because CmBalancing never left the main menu.
    if (ClientWindow() == BalancePane)
        BalancePane->hide();
    SetClientWindow(BlankPane);
}

void MainWindow::CmAuto()
{
    // Choosing Auto also puts the frame back at its placement, undoing a move or resize by the
    // student; Manual leaves the frame where it is.
    placement_.Place();

    AutoMode = true;
    ShowMode();
}

void MainWindow::CmManual()
{
    AutoMode = false;
    ShowMode();
}

// setChecked() emits toggled() but not triggered(), so setting the mark from code does not count
// as choosing the item.
void MainWindow::ShowMode()
{
    // The pair is an exclusive group: checking one item takes the mark off the other.
    Action(AutoMode ? Command::Auto : Command::Manual)->setChecked(true);
}

void MainWindow::ShowReactionChoice(TReactionChoice choice)
{
    // BuiltIn leaves the switch and reaches the last return, as would a value outside the
    // enumeration. With no default label, the compiler can warn when a new choice has no case.
    const Command item = [choice] {
        switch (choice) {
        case TReactionChoice::Level1: return Command::ReactionsLevel1;
        case TReactionChoice::Level2: return Command::ReactionsLevel2;
        case TReactionChoice::Level3: return Command::ReactionsLevel3;
        case TReactionChoice::File: return Command::ReactionsFile;
        case TReactionChoice::BuiltIn: break;
        }
        return Command::ReactionsBuiltIn;
    }();
    Action(item)->setChecked(true);
}

void MainWindow::CmHelpIndex()
{
    help_.Command(HelpBook, HelpCommand::Index);
    HelpOpened = true;
}

void MainWindow::CmHelpTopic()
{
    // The page follows the pane, not AutoMode: a chart still on show after a switch to Auto gets
    // manual.html. The welcome pane falls through to the index.
    const char* page = [this] {
        switch (OnShow()) {
        case PaneOnShow::Balancing: return "balancing.html";
        case PaneOnShow::Chart: return "manual.html";
        case PaneOnShow::Problems: return "auto.html";
        case PaneOnShow::Limiting: return "limiting.html";
        case PaneOnShow::Welcome: break;
        }
        return "index.html";
    }();
    help_.ShowTopic(HelpBook, page);
    HelpOpened = true;
}

void MainWindow::CmUsingHelp()
{
    help_.Command(HelpOnHelp, HelpCommand::Index);
    HelpOnHelpOpened = true;
}

void MainWindow::CmWork()
{
    // Made on the first call and used again afterwards. show() alone would not bring forward a
    // window that is already open behind the frame, hence the two calls after it.
    if (!work_)
        work_ = new WorkWindow(record_, this);
    work_->show();
    work_->raise();
    work_->activateWindow();
}

bool MainWindow::CanClose()
{
    // The flags are set wherever a book is opened, the answer dialog's F1 included, so a book that
    // was never asked for is sent no Quit.
    if (HelpOpened)
        help_.Command(HelpBook, HelpCommand::Quit);
    if (HelpOnHelpOpened)
        help_.Command(HelpOnHelp, HelpCommand::Quit);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (CanClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::SetClientWindow(TPane* pane)
{
    // The stack is switched first, because OnShow(), which the last line passes to Enable(), reads
    // its current widget. The pane must already be in the stack. show() is called explicitly since
    // the commands hide panes as they leave them.
    client_->setCurrentWidget(pane);
    pane->show();
    pane->setFocus(Qt::OtherFocusReason);
    actions_.Enable(OnShow());
}

void MainWindow::AssignMenu(FrameMenu menu)
{
    // Commands may therefore ask for a menu without checking which is on: Quit Reactions asks for
    // the main menu every time.
    if (menu == menu_)
        return;
    menu_ = menu;
    QMenuBar* bar = menuBar();
    // Only taken off the bar: the pop-up whose item asked for the switch may still be
    // handling that key or click.
    bar->clear();
    bar->addActions(actions_.BarActions(menu));
}
