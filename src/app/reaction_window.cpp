// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reaction_window.h"

#include "balance/balance_window.h"
#include "app/blank_window.h"
#include "app/command_ids.h"
#include "platform/help.h"
#include "app/menus.h"
#include "platform/pane.h"
#include "problems/word_problem_pane.h"
#include "platform/random.h"
#include "chem/reaction_file.h"
#include "platform/translation.h"
#include "platform/prompts.h"
#include "chart/chart_pane.h"
#include "app/work_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

namespace {

using Frame = TReactionWindow;

// Sets of panes.
enum : unsigned { OnWelcome = 1, OnBalancing = 2, OnChart = 4, OnProblems = 8 };
constexpr unsigned OutsideExercises = OnWelcome | OnBalancing;
constexpr unsigned InExercise = OnChart | OnProblems;
constexpr unsigned Everywhere = OutsideExercises | InExercise;

struct CommandRule {
    int command;
    unsigned enabled;  // its item, key or button is enabled while one of these panes is current
    unsigned works;    // and does its work only while one of these is
    void (*run)(Frame&);
};

// What works in which pane. During an exercise the main menu is off the bar and F2, F3 and
// Alt+X do nothing: the student leaves with Quit Reactions or by completing the reactions,
// and the mode cannot change. The exercise menu's items stand on the bar itself and are
// enabled in both exercises, though Random Value does nothing in the word problems; the
// value buttons work on the chart only. F2 on the balancing pane leaves its reaction on show.
// Work opens the record from every pane. A hint is asked of the exercise on show.
// A command whose work falls to a different pane in each exercise has a row for each. The
// frame consults this table alone to enable its items and buttons and to run their commands.
constexpr CommandRule CommandRules[] = {
    {CM_BALANCING, OutsideExercises, OnWelcome, [](Frame& f) { f.CmBalancing(); }},
    {CM_PROBLEMS, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmStoichiometry(); }},
    {CM_EXITPROGRAM, OutsideExercises, OutsideExercises, [](Frame& f) { emit f.ExitProgram(); }},
    {CM_AUTO, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmAuto(); }},
    {CM_MANUAL, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmManual(); }},
    {CM_REACTIONS_BUILTIN, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmReactions(TReactionChoice::BuiltIn); }},
    {CM_REACTIONS_LEVEL1, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmReactions(TReactionChoice::Level1); }},
    {CM_REACTIONS_LEVEL2, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmReactions(TReactionChoice::Level2); }},
    {CM_REACTIONS_LEVEL3, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmReactions(TReactionChoice::Level3); }},
    {CM_REACTIONS_FILE, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmReactionsFromFile(); }},
    {CM_HELPINDEX, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmHelpIndex(); }},
    {CM_USINGHELP, OutsideExercises, OutsideExercises, [](Frame& f) { f.CmUsingHelp(); }},
    {CM_NEWMASS, OnChart, OnChart, [](Frame& f) { f.ChartPane->CmNewMass(); }},
    {CM_NEWMOLES, OnChart, OnChart, [](Frame& f) { f.ChartPane->CmNewMoles(); }},
    {CM_NEWVOLUME, OnChart, OnChart, [](Frame& f) { f.ChartPane->CmNewVolume(); }},
    {CM_NEXTREACTION, InExercise, OnChart, [](Frame& f) { f.ChartPane->CmNextReaction(); }},
    {CM_NEXTREACTION, InExercise, OnProblems, [](Frame& f) { f.ProblemPane->CmNextReaction(); }},
    {CM_QUITREACTIONS, InExercise, InExercise, [](Frame& f) { f.CmQuitReactions(); }},
    {CM_RANDOMVALUE, InExercise, OnChart, [](Frame& f) { f.ChartPane->CmRandomValue(); }},
    {CM_WORK, Everywhere, Everywhere, [](Frame& f) { f.CmWork(); }},
    // F4 and Hint: the exercise on show, each pane its own hints.
    {CM_HINT, InExercise | OnBalancing, OnBalancing, [](Frame& f) { f.BalancePane->CmHint(); }},
    {CM_HINT, InExercise | OnBalancing, OnChart, [](Frame& f) { f.ChartPane->CmHint(); }},
    {CM_HINT, InExercise | OnBalancing, OnProblems, [](Frame& f) { f.ProblemPane->CmHint(); }},
};

}  // namespace


TReactionWindow::TReactionWindow(const QString& title, Random& random, Prompts& prompts, HelpEngine& help)
    : help_(help), prompts_(prompts), menus_(this)
{
    setWindowTitle(title);
    AssignMenu(MENU_1);

    HelpOpened = 0;
    HelpOnHelpOpened = 0;

    // The panes draw at fixed places; a frame smaller than a pane's picture scrolls it.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    client_ = new QStackedWidget(scroller);
    scroller->setWidget(client_);
    setCentralWidget(scroller);
    BlankPane = new TBlankWindow(client_);
    BalancePane = new TBalanceWindow(client_, random, prompts);
    ChartPane = new ::ChartPane(client_, random, prompts);
    ProblemPane = new WordProblemPane(client_, random, prompts);
    for (TPane* pane : {static_cast<TPane*>(BlankPane), static_cast<TPane*>(BalancePane),
                        static_cast<TPane*>(ChartPane), static_cast<TPane*>(ProblemPane)}) {
        pane->hide();
        pane->SetRecord(&record_);
        // The help a pane gives goes into the record, counted under the step at hand.
        connect(pane, &TPane::HintTaken, &record_, [this](int, const QString& text) { record_.HintShown(text); });
        connect(pane, &TPane::ExplanationShown, &record_, &SessionRecord::ExplanationShown);
        client_->addWidget(pane);
    }

    Place();

    AutoMode = 1;
    ShowMode();
    random.Seed(SeedFromClock());

    ShowReactionChoice();
    connect(BalancePane, &TPane::CycleCompleted, this, &TReactionWindow::EndBalancing);
    connect(ChartPane, &TPane::CycleCompleted, this, &TReactionWindow::CmQuitReactions);
    connect(ProblemPane, &TPane::CycleCompleted, this, &TReactionWindow::CmQuitReactions);
    for (QAction* action : menus_.Items())
        Connect(action);
    EnableCommands();
}

void TReactionWindow::SetupWindow()
{
    // Shown once, normal, at the placement: showing it maximized first would race the
    // window manager, which may leave it maximized.
    placing_ = true;
    show();
    SetClientWindow(BlankPane);
}

QRect TReactionWindow::Placement(const QRect& screen, int needed)
{
    int x = screen.width() / 9;
    int width = 7 * x;
    if (width < needed) {
        width = std::min(needed, screen.width());
        x = std::min(x, screen.width() - width);
    }
    return {screen.x() + x, screen.y(), width, screen.height()};
}

bool TReactionWindow::Place()
{
    const QSize decorations = frameGeometry().size() - size();
    const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
    const QRect target = Placement(screen, WidthForPanes(Placement(screen, 0).width(), decorations));
    placedDecorations_ = decorations;
    if (frameGeometry() == target)
        return true;
    move(target.topLeft());
    resize(target.size() - decorations);
    return false;
}

int TReactionWindow::WidthForPanes(int enough, QSize decorations) const
{
    // The widest picture of every pane has to fit: the longest balancing line and the widest
    // chart. Most screens hold them with room to spare, which their bounds show without
    // loading the panes' fonts; only where a bound might not fit is it measured as painted.
    const int margins = TPane::NeededMargin + decorations.width();
    const TPane* panes[] = {BalancePane, ChartPane, ProblemPane};
    int bound = 0;
    for (const TPane* pane : panes)
        bound = std::max(bound, pane->WidestAtMost());
    if (bound + margins <= enough)
        return bound + margins;
    int widest = 0;
    for (const TPane* pane : panes)
        widest = std::max(widest, pane->Widest());
    return widest + margins;
}

void TReactionWindow::WidenForReactions()
{
    // A maximized frame has all the width there is.
    if (isMaximized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    const QSize decorations = frame.size() - size();
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int width = std::min(WidthForPanes(frame.width(), decorations), available.width());
    if (width <= frame.width())
        return;
    // Kept on the screen: moved left as far as the wider frame needs.
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - width);
    move(x, frame.y());
    resize(width - decorations.width(), height());
}

bool TReactionWindow::event(QEvent* event)
{
    // A click on the frame while a dialog or message box is modal for it ("Enter Value",
    // "Correct Setup !!!") makes the window manager give the frame the keyboard, where every
    // key is refused: it goes straight back to the dialog. The calculator, a window of its
    // own, keeps the keyboard when it is clicked.
    if (event->type() == QEvent::WindowActivate) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
            QMetaObject::invokeMethod(modal, [modal] { modal->activateWindow(); }, Qt::QueuedConnection);
    }
    const bool handled = QMainWindow::event(event);
    // The window manager frames the window after it is shown, which moves the client area:
    // then the decorations are known and the frame is sized to hold them.
    // Once it has been placed knowing them, the frame is the student's to move and resize,
    // even where the window manager keeps it a few pixels off its place.
    if (placing_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && frameGeometry() != geometry()) {
        constexpr int MaxTries = 5;
        const bool known = frameGeometry().size() - size() == placedDecorations_;
        placing_ = false;
        if (!known && !Place() && ++placingTries_ < MaxTries)
            placing_ = true;
    }
    return handled;
}

void TReactionWindow::InsertControlBar(QToolBar* bar)
{
    controlBar_ = bar;
    addToolBar(Qt::TopToolBarArea, bar);
    for (QAction* action : bar->actions())
        if (action->data().isValid())
            Connect(action);
    EnableCommands();
}

void TReactionWindow::LoadAccelerators()
{
    const std::pair<QKeySequence, int> accelerators[] = {
        {QKeySequence(Qt::Key_F2), CM_BALANCING},
        {QKeySequence(Qt::Key_F3), CM_PROBLEMS},
        {QKeySequence(Qt::Key_F4), CM_HINT},
        {QKeySequence(Qt::ALT | Qt::Key_X), CM_EXITPROGRAM},
        {QKeySequence(QString::fromLatin1(WorkKey)), CM_WORK},
    };
    for (const auto& [keys, command] : accelerators) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = command] { Dispatch(command); });
    }
    // F1 in any state of any pane, and from the calculator or a help window too; the exercise
    // menu has no Help pop-up.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] { CmHelpTopic(); });
}

QAction* TReactionWindow::Action(int command) const
{
    if (QAction* item = menus_.Item(command))
        return item;
    if (controlBar_)
        for (QAction* action : controlBar_->actions())
            if (action->data().isValid() && action->data().toInt() == command)
                return action;
    return nullptr;
}

void TReactionWindow::Dispatch(int command)
{
    if (QAction* action = Action(command); action && action->isEnabled())
        action->trigger();
}

void TReactionWindow::Connect(QAction* action)
{
    connect(action, &QAction::triggered, this, [this, command = action->data().toInt()] {
        const unsigned current = CurrentPane();
        for (const CommandRule& rule : CommandRules) {
            if (rule.command == command && (rule.works & current)) {
                rule.run(*this);
                return;
            }
        }
    });
}

unsigned TReactionWindow::CurrentPane() const
{
    const TPane* current = ClientWindow();
    if (current == BalancePane)
        return OnBalancing;
    if (current == ChartPane)
        return OnChart;
    if (current == ProblemPane)
        return OnProblems;
    return OnWelcome;
}

void TReactionWindow::EnableCommands()
{
    const unsigned current = CurrentPane();
    QList<QAction*> actions = menus_.Items();
    if (controlBar_)
        actions += controlBar_->actions();
    for (QAction* action : actions) {
        if (!action->data().isValid())
            continue;
        const int command = action->data().toInt();
        action->setEnabled(std::ranges::any_of(CommandRules, [command, current](const CommandRule& rule) {
            return rule.command == command && (rule.enabled & current);
        }));
    }
}

void TReactionWindow::CmBalancing()
{
    BlankPane->hide();
    Refresh(*BalancePane);
    if (BalancePane->NextReaction() == 1)
        SetClientWindow(BalancePane);
}

void TReactionWindow::CmStoichiometry()
{
    TPane* leaving = ClientWindow() == BalancePane ? static_cast<TPane*>(BalancePane) : static_cast<TPane*>(BlankPane);
    // A reaction left on the balancing pane is left unfinished, also when the chart then
    // waits for a value.
    record_.Abandon();
    if (AutoMode == 1) {
        Refresh(*ProblemPane, problemGeneration_);
        if (ProblemPane->ChooseReaction()) {
            leaving->hide();
            SetClientWindow(ProblemPane);
            AssignMenu(MENU_EXERCISE);
            ProblemPane->PoseQuestion();
        }
    } else if (Refresh(*ChartPane, chartGeneration_), ChartPane->NextReaction()) {
        leaving->hide();
        SetClientWindow(ChartPane);
        AssignMenu(MENU_EXERCISE);
    }
}

void TReactionWindow::CmQuitReactions()
{
    record_.Abandon();
    TPane* current = ClientWindow();
    if (current == ChartPane) {
        ChartPane->hide();
        ChartPane->Exercise().ClearUsedReactions();
    } else if (current == ProblemPane) {
        ProblemPane->hide();
        ProblemPane->Exercise().ClearUsedReactions();
    }
    AssignMenu(MENU_1);
    SetClientWindow(BlankPane);
}

void TReactionWindow::EndBalancing()
{
    if (ClientWindow() == BalancePane)
        BalancePane->hide();
    SetClientWindow(BlankPane);
}

void TReactionWindow::CmAuto()
{
    Place();

    AutoMode = 1;
    ShowMode();
}

void TReactionWindow::CmManual()
{
    AutoMode = 0;
    ShowMode();
}

void TReactionWindow::ShowMode()
{
    // The pair is an exclusive group: checking one item takes the mark off the other.
    menus_.Item(AutoMode == 1 ? CM_AUTO : CM_MANUAL)->setChecked(true);
}

void TReactionWindow::CmHelpIndex()
{
    help_.WinHelp(HelpBook, HelpCommand::Index);
    HelpOpened = 1;
}

void TReactionWindow::CmHelpTopic()
{
    const TPane* pane = ClientWindow();
    const char* page = pane == BalancePane ? "balancing.html"
                       : pane == ChartPane ? "manual.html"
                       : pane == ProblemPane ? "auto.html"
                                             : "index.html";
    help_.ShowTopic(HelpBook, page);
    HelpOpened = 1;
}

void TReactionWindow::CmUsingHelp()
{
    help_.WinHelp(HelpOnHelp, HelpCommand::Index);
    HelpOnHelpOpened = 1;
}

void TReactionWindow::CmWork()
{
    if (!work_)
        work_ = new WorkWindow(record_, this);
    work_->show();
    work_->raise();
    work_->activateWindow();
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
    EnableCommands();
}

void TReactionWindow::AssignMenu(int menu)
{
    if (menu == menu_)
        return;
    menu_ = menu;
    QMenuBar* bar = menuBar();
    // Only taken off the bar: the pop-up whose item asked for the switch may still be
    // handling that key or click.
    bar->clear();
    bar->addActions(menus_.BarActions(menu));
}

bool TReactionWindow::IsMenuItemChecked(int command) const
{
    const QAction* action = menus_.Item(command);
    return action && action->isChecked();
}

namespace {

int CommandOf(TReactionChoice choice)
{
    switch (choice) {
    case TReactionChoice::Level1: return CM_REACTIONS_LEVEL1;
    case TReactionChoice::Level2: return CM_REACTIONS_LEVEL2;
    case TReactionChoice::Level3: return CM_REACTIONS_LEVEL3;
    case TReactionChoice::File: return CM_REACTIONS_FILE;
    case TReactionChoice::BuiltIn: break;
    }
    return CM_REACTIONS_BUILTIN;
}

// A message box shows this many of a file's bad lines; standard error gets them all.
constexpr int ProblemsShown = 15;

}  // namespace

void TReactionWindow::ShowReactionChoice()
{
    menus_.Item(CommandOf(source_.Choice))->setChecked(true);
}

void TReactionWindow::SetReactions(TReactionSource source, bool remember)
{
    source_ = std::move(source);
    ++generation_;
    ShowReactionChoice();
    if (remember && setting_)
        setting_->Save(ChoiceSetting(source_.Choice, source_.FileName));
}

void TReactionWindow::CmReactions(TReactionChoice choice)
{
    TReactionSource source;
    source.Choice = choice;
    SetReactions(std::move(source), true);
}

void TReactionWindow::CmReactionsFromFile()
{
    const QString folder = source_.FileName.isEmpty() ? QString() : QFileInfo(source_.FileName).path();
    const QString path = prompts_.ChooseReactionFile(this, folder);
    if (path.isEmpty() || !UseReactionFile(path, true))
        ShowReactionChoice();  // the mark goes back to the choice that stays
}

bool TReactionWindow::UseReactionFile(const QString& path, bool remember, const QString& ifUnusable)
{
    const TReactionFile file = LoadReactionFile(path);
    const QString afterwards = ifUnusable.isEmpty() ? QString() : u'\n' + ifUnusable;
    if (!file.Error.isEmpty()) {
        std::fprintf(stderr, "tavik: %s\n", file.Error.toLocal8Bit().constData());
        prompts_.Message(this,
                         QCoreApplication::translate("Reactions", "The reactions cannot be read from %1\n"
                                                                         "The reactions stay as they were.")
                                     .arg(file.Error)
                             + afterwards,
                         Translated("Messages", "Warning"), MsgIcon::Exclamation);
        return false;
    }
    for (const QString& problem : file.Problems)
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    for (const QString& notice : file.Notices)
        std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    QString text;
    if (file.Reactions.empty())
        text = QCoreApplication::translate("Reactions", "%1 holds no reaction that can be used. The reactions stay as they were.")
                   .arg(path);
    else if (!file.Problems.isEmpty())
        text = QCoreApplication::translate("Reactions", "These lines of %1 cannot be used; its other lines are posed:")
                   .arg(path);
    if (!text.isEmpty()) {
        for (int i = 0; i < file.Problems.size() && i < ProblemsShown; ++i)
            text += u'\n' + file.Problems[i];
        if (file.Problems.size() > ProblemsShown)
            text += u'\n' + QCoreApplication::translate("Reactions", "... and %1 more lines (all of them on standard error)")
                                 .arg(file.Problems.size() - ProblemsShown);
        if (file.Reactions.empty())
            text += afterwards;
        prompts_.Message(this, text, Translated("Messages", "Warning"), MsgIcon::Exclamation);
    }
    if (file.Reactions.empty())
        return false;
    TReactionSource source;
    source.Choice = TReactionChoice::File;
    source.FileName = path;
    source.FileReactions = file.Reactions;
    SetReactions(std::move(source), remember);
    return true;
}

void TReactionWindow::StartWithReactions(const QString& commandLineFile, ReactionSetting* setting)
{
    setting_ = setting;
    if (!commandLineFile.isEmpty()) {
        UseReactionFile(commandLineFile, false);
        return;
    }
    QString file;
    const TReactionChoice remembered = setting ? ChoiceFromSetting(setting->Load(), file) : TReactionChoice::BuiltIn;
    if (remembered == TReactionChoice::File) {
        if (!UseReactionFile(file, false,
                             Translated("Reactions", "The Reactions menu is set back to Built-in: choose the file again "
                                                     "with From file... once it can be read.")))
            CmReactions(TReactionChoice::BuiltIn);
    } else if (remembered != TReactionChoice::BuiltIn || (setting && !setting->Load().isEmpty()))
        CmReactions(remembered);
    else if (const QString school = FindSchoolReactionFile(QProcessEnvironment::systemEnvironment()); !school.isEmpty())
        UseReactionFile(school, false);
}

void TReactionWindow::ReportCatalogue(const TCatalogue& built)
{
    if (built.BuiltInInstead)
        prompts_.Message(this,
                         Translated("Reactions", "None of the chosen reactions fits this exercise, so it uses the built-in reactions."),
                         Translated("Messages", "Information"), MsgIcon::Information);
    else if (built.LeftOut > 0)
        prompts_.Message(this,
                         QCoreApplication::translate("Reactions", "Left out of this exercise as too wide for it (more than "
                                                                         "%2 substances, or for balancing a coefficient over %3): "
                                                                         "%1 of the chosen reactions.")
                                    .arg(built.LeftOut)
                                    .arg(MaxSubstances)
                                    .arg(MaxBalancingCoefficient),
                         Translated("Messages", "Information"), MsgIcon::Information);
}

void TReactionWindow::Refresh(TBalanceWindow& pane)
{
    if (balanceGeneration_ == generation_)
        return;
    balanceGeneration_ = generation_;
    const TCatalogue built = pane.UseReactions(source_);
    WidenForReactions();
    ReportCatalogue(built);
}

void TReactionWindow::Refresh(StoichiometryPane& pane, int& generation)
{
    if (generation == generation_)
        return;
    // The two stoichiometry panes build the same catalogue: what is left out is said once.
    const bool said = chartGeneration_ == generation_ || problemGeneration_ == generation_;
    generation = generation_;
    const TCatalogue built = pane.Exercise().UseReactions(source_);
    WidenForReactions();
    if (!said)
        ReportCatalogue(built);
}
