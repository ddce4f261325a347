// SPDX-License-Identifier: GPL-3.0-or-later
#include "balance/balance_pane.h"
#include "app/welcome_pane.h"
#include "chart/chart_parts.h"
#include "app/commands.h"
#include "app/frame_placement.h"
#include "platform/help.h"
#include "app/tutor_app.h"
#include "problems/word_problem_pane.h"
#include "app/main_window.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

struct RecordingHelp : HelpEngine {
    std::vector<std::pair<std::string, HelpCommand>> calls;
    std::vector<std::string> topics;  // "book page"
    void Command(std::string_view file, HelpCommand command) override { calls.emplace_back(file, command); }
    void ShowTopic(std::string_view file, std::string_view page) override
    {
        topics.push_back(std::string(file) + ' ' + std::string(page));
    }
};

const char* const BalancingDone =
    "You have completed all of the reactions. If you would like to do them again press F2.";
const char* const StoichiometryDone =
    "You have completed all of the reactions. If you would like to do them again press F3.";

// Lets the tables name a pane by value; Frame::Current translates the frame's pane pointer into
// it.
enum class Pane { Welcome, Balancing, Chart, Problems };

class Frame : public ::testing::Test {
protected:
    Frame() : app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false})
    {
        app.InitInstance();
        frame = app.MainWindow();
    }

    // Compares addresses, so it reports the pane the frame holds and not what is drawn. A pointer
    // that matches none of the four fails the test and still returns Welcome; ASSERT_EQ could not
    // stand here, as it needs a function that returns nothing.
    Pane Current() const
    {
        const TPane* p = frame->ClientWindow();
        if (p == frame->BalancePane)
            return Pane::Balancing;
        if (p == frame->ChartPane)
            return Pane::Chart;
        if (p == frame->ProblemPane)
            return Pane::Problems;
        EXPECT_EQ(p, frame->BlankPane);
        return Pane::Welcome;
    }

    // The three buttons are enabled exactly when the expectation says.
    void ExpectButtons(bool enabled) const
    {
        int buttons = 0;
        for (QAction* action : app.ControlBar->actions()) {
            if (action->icon().isNull())
                continue;  // a gap
            ++buttons;
            EXPECT_EQ(action->isEnabled(), enabled) << action->text().toStdString();
        }
        EXPECT_EQ(buttons, 3);
    }

    // The invariants of every state: one visible pane, the menu that goes with it, the check
    // marks of the mode.
    void ExpectConsistent() const
    {
        const Pane pane = Current();
        int visible = 0;
        for (const TPane* p : {static_cast<TPane*>(frame->BlankPane), static_cast<TPane*>(frame->BalancePane),
                               static_cast<TPane*>(frame->ChartPane), static_cast<TPane*>(frame->ProblemPane)})
            visible += p->isVisible();
        EXPECT_EQ(visible, 1);
        const bool exercise = pane == Pane::Chart || pane == Pane::Problems;
        EXPECT_EQ(frame->AssignedMenu(), exercise ? FrameMenu::Exercise : FrameMenu::Main);
        if (!exercise) {
            EXPECT_EQ(frame->Action(Command::Auto)->isChecked(), frame->AutoMode);
            EXPECT_EQ(frame->Action(Command::Manual)->isChecked(), !frame->AutoMode);
        }
        ExpectButtons(pane == Pane::Chart);
    }

    FixedRandom random{4242};
    ScriptedPrompts prompts;
    RecordingHelp help;
    TutorApp app;
    MainWindow* frame = nullptr;
};

struct StateRow {
    const char* event;
    Command command;
    Pane next;
    const char* message;  // the message the event shows, if any
};

}  // namespace

TEST_F(Frame, StartsOnTheWelcomePaneInAutoMode)
{
    EXPECT_EQ(frame->windowTitle(), "Stoichiometry");
    EXPECT_EQ(Current(), Pane::Welcome);
    EXPECT_TRUE(frame->AutoMode);
    ExpectConsistent();
    // The whole window, decorations included, stands at its place: on this screen, 800 wide,
    // seven ninths are too narrow for the longest balancing line, so it is as wide as that.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.width(), 800);
    const int balancing = frame->BalancePane->Widest() + TPane::NeededMargin;
    EXPECT_GT(balancing, 7 * (screen.width() / 9));
    EXPECT_GE(balancing, frame->ChartPane->Widest() + TPane::NeededMargin);
    const int decorations = frame->frameGeometry().width() - frame->width();
    EXPECT_EQ(frame->frameGeometry(), MainWindow::Placement(screen, balancing + decorations));
    EXPECT_FALSE(frame->isMaximized());
}

TEST_F(Frame, LongestBalancingLineHoldsEveryEquationAndInstruction)
{
    // Each posed reaction, painted, ends inside the longest line, one of them at it; its bound
    // lies beyond. The frame holds it (StartsOnTheWelcomePaneInAutoMode).
    const int widest = frame->BalancePane->Widest();
    EXPECT_GE(frame->BalancePane->WidestAtMost(), widest);
    EXPECT_GE(frame->BalancePane->WidestDesignBound(), frame->BalancePane->WidestAtMost());
    frame->Action(Command::Balancing)->trigger();
    int reached = 0;
    for (int i = 0; i < int(frame->BalancePane->Exercise().Reactions().size()); ++i) {
        ASSERT_EQ(Current(), Pane::Balancing);
        RecordingCanvas dc;
        frame->BalancePane->Paint(dc);
        EXPECT_LE(dc.Drawn().right(), widest);
        reached = std::max(reached, dc.Drawn().right());
        frame->BalancePane->NextReaction();
    }
    // The longest line ends with the blank after its last formula, which draws nothing.
    EXPECT_EQ(widest - (reached + 1), QFontMetrics(frame->BalancePane->BigFont).horizontalAdvance(' '));
}

TEST_F(Frame, APaneLargerThanTheFrameScrolls)
{
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();
    frame->resize(300, 200);
    TPane* pane = frame->ChartPane;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    pane->repaint();
    RecordingCanvas dc;
    pane->Paint(dc);
    const QSize needed(dc.Drawn().right() + 1 + TPane::NeededMargin, dc.Drawn().bottom() + 1 + TPane::NeededMargin);
    EXPECT_EQ(pane->minimumSizeHint(), needed);
    // The layout requests travel up to the scroll area through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->width() >= needed.width(); }, 2000))
        << "the pane keeps its drawing's size inside the scroll area";
    EXPECT_GE(pane->height(), needed.height());
    auto* scroller = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    // Back on the welcome pane the chart no longer holds the area open.
    frame->Action(Command::QuitReactions)->trigger();
    frame->resize(900, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scroller->horizontalScrollBar()->isVisible(); }, 2000));
    EXPECT_TRUE(pane->minimumSizeHint().isEmpty());
}

TEST_F(Frame, TheScrolledSizeFollowsEveryNewReaction)
{
    // A frame made small by the student, then Next Reaction through every reaction: the
    // needed size is the new chart's as soon as it is posed, before any paint, and the
    // scroll area reaches its right edge.
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();
    frame->resize(501, 449);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    auto* scroller = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_NE(scroller, nullptr);
    ChartPane* pane = frame->ChartPane;
    for (int i = 0; i < int(pane->Exercise().Reactions().size()); ++i) {
        ASSERT_NE(pane->Current(), nullptr);
        SCOPED_TRACE(int(pane->Current()->Chemicals.size()));
        RecordingCanvas dc;
        pane->Paint(dc);
        const QSize needed(dc.Drawn().right() + 1 + TPane::NeededMargin, dc.Drawn().bottom() + 1 + TPane::NeededMargin);
        EXPECT_EQ(pane->minimumSizeHint(), needed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pane->width() >= needed.width(); }, 2000)) << pane->width() << " < " << needed.width();
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), pane->width() - scroller->viewport()->width());
        frame->Action(Command::NextReaction)->trigger();
    }
}

TEST_F(Frame, WhatTheKeyboardMarksIsScrolledIntoView)
{
    // A frame far smaller than the panes: each Tab brings the balancing marker's blank, and
    // each target of the chart's keyboard focus, into the frame's view.
    frame->resize(300, 260);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    auto* scroller = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_NE(scroller, nullptr);
    const auto inView = [&](TPane* pane, const QRect& part) {
        return scroller->viewport()->rect().contains(QRect(pane->mapTo(scroller->viewport(), part.topLeft()), part.size()));
    };

    frame->Action(Command::Balancing)->trigger();
    BalancePane* balance = frame->BalancePane;
    QTest::qWait(50);
    const int blanks = int(balance->Exercise().Current()->Chemicals.size());
    for (int i = 0; i < blanks + 1; ++i) {
        QTest::keyClick(balance, Qt::Key_Tab);
        EXPECT_TRUE(inView(balance, balance->BlankRect(balance->Exercise().MarkedBlank()))) << "blank " << balance->Exercise().MarkedBlank();
    }
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0) << "the line is wider than the frame";

    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(Current(), Pane::Problems);
    TPane* chart = frame->ProblemPane;
    QTest::qWait(50);
    const std::vector<ChartPart*> targets = frame->ProblemPane->Targets();
    int farRight = 0, farDown = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        QTest::keyClick(chart, Qt::Key_Tab);
        const ChartPart* focus = frame->ProblemPane->FocusedTarget();
        ASSERT_NE(focus, nullptr);
        const QRect part = focus->geometry();
        EXPECT_TRUE(inView(chart, part)) << "target " << i;
        farRight = std::max(farRight, part.right());
        farDown = std::max(farDown, part.bottom());
    }
    EXPECT_GT(farRight, scroller->viewport()->width());
    EXPECT_GT(farDown, scroller->viewport()->height());
}

TEST(FramePlacement, SevenNinthsOfTheScreenOrWhatTheWidestChartNeeds)
{
    const struct {
        const char* screen;
        QRect geometry;
        int needed;
        QRect placed;
    } rows[] = {
        {"1280 x 1024, the chart fits", {0, 0, 1280, 1024}, 700, {142, 0, 994, 1024}},
        {"1920 x 1080", {0, 0, 1920, 1080}, 700, {213, 0, 1491, 1080}},
        {"a screen right of another", {1280, 0, 1280, 1024}, 700, {1422, 0, 994, 1024}},
        {"640 x 480, widened and moved left to fit", {0, 0, 640, 480}, 620, {20, 0, 620, 480}},
        {"640 x 480, widened in place", {0, 0, 640, 480}, 540, {71, 0, 540, 480}},
        {"wider than the screen: the whole screen", {0, 0, 640, 480}, 900, {0, 0, 640, 480}},
        {"exactly seven ninths", {0, 0, 900, 600}, 700, {100, 0, 700, 600}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        EXPECT_EQ(MainWindow::Placement(row.geometry, row.needed), row.placed);
    }
}

namespace {

// A pane whose widest line is as wide as it is told, as bounded and as painted, counting how
// often its lines are laid out.
class LinePane : public TPane {
public:
    explicit LinePane(int widest) : TPane(nullptr), widest_(widest) {}
    void SetWidest(int widest) { widest_ = widest; }
    mutable int layouts = 0;

protected:
    int WidestOn(MeasuringCanvas&) const override
    {
        ++layouts;
        return widest_;
    }

private:
    int widest_;
};

}  // namespace

// Each pane's lines are bounded once per set and measured once at most, and only where the
// widest can still change the frame's width: not below a width already measured, nor beyond
// the screen's width once a measured pane needs all of it.
TEST(FramePlacement, MeasuresEachSetOnceAndOnlyWhereTheWidthCanChange)
{
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    ASSERT_EQ(screen, 800);
    QWidget frame;
    LinePane narrow(300), middle(700), wide(600);
    FramePlacement placement(frame);
    placement.HoldPanes({&narrow, &middle, &wide});
    // A bound each from the face's table, then the widest bounded again, and measured (with the
    // least of each text, which ends where the bound does), and the narrower ones not.
    placement.Place();
    EXPECT_EQ(frame.width(), 700 + TPane::NeededMargin);
    EXPECT_EQ(std::vector<int>({narrow.layouts, middle.layouts, wide.layouts}), std::vector<int>({1, 3, 1}));
    placement.Place();
    EXPECT_EQ(std::vector<int>({narrow.layouts, middle.layouts, wide.layouts}), std::vector<int>({1, 3, 1}))
        << "the same sets are not laid out again";

    // A wider set on one pane: that pane alone is laid out again, and measured.
    wide.SetWidest(760);
    placement.WidenFor(&wide);
    EXPECT_EQ(frame.width(), 760 + TPane::NeededMargin);
    EXPECT_EQ(std::vector<int>({narrow.layouts, middle.layouts, wide.layouts}), std::vector<int>({1, 3, 3}));

    // Wider than the screen: the frame takes the screen's width, and a pane that takes a new
    // set later is bounded but not measured, as nothing it measures could widen the frame.
    wide.SetWidest(2000);
    placement.WidenFor(&wide);
    EXPECT_EQ(frame.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    middle.SetWidest(1500);
    placement.WidenFor(&middle);
    EXPECT_EQ(std::vector<int>({narrow.layouts, middle.layouts, wide.layouts}), std::vector<int>({1, 4, 5}));
}

TEST_F(Frame, WidestChartHoldsEveryReactionLine)
{
    // Each reaction's line, painted, ends inside the widest chart; one of them at it. Its
    // bounds lie beyond, the looser one from the face's table too, yet close enough that a
    // screen of 1024 x 768 holds it.
    const int widest = frame->ChartPane->Widest();
    const int bound = frame->ChartPane->WidestAtMost();
    EXPECT_GE(bound, widest);
    const int designBound = frame->ChartPane->WidestDesignBound();
    EXPECT_GE(designBound, bound);
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(MainWindow::Placement(screen, designBound + TPane::NeededMargin), MainWindow::Placement(screen, 0));
    bool reached = false;
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();
    for (int i = 0; i < int(frame->ChartPane->Exercise().Reactions().size()); ++i) {
        RecordingCanvas dc;
        frame->ChartPane->Paint(dc);
        const int n = int(frame->ChartPane->Current()->Chemicals.size());
        EXPECT_LE(frame->ChartPane->ColRight[n - 1], widest);
        reached = reached || frame->ChartPane->ColRight[n - 1] == widest;
        EXPECT_LE(dc.Drawn().right(), widest) << "the chart's cells end at the last column's edge";
        frame->Action(Command::NextReaction)->trigger();
    }
    EXPECT_TRUE(reached);
}

TEST_F(Frame, FollowsItsStateTable)
{
    const StateRow rows[] = {
        {"F2 on the welcome pane poses a reaction", Command::Balancing, Pane::Balancing, nullptr},
        {"F2 on the balancing pane does nothing", Command::Balancing, Pane::Balancing, nullptr},
        {"F3 from balancing in Auto mode opens a word problem", Command::Problems, Pane::Problems, nullptr},
        {"F2 in a word problem does nothing", Command::Balancing, Pane::Problems, nullptr},
        {"F3 in a word problem does nothing", Command::Problems, Pane::Problems, nullptr},
        {"Alt+X in a word problem does nothing", Command::Exit, Pane::Problems, nullptr},
        {"Random Value in a word problem does nothing", Command::RandomValue, Pane::Problems, nullptr},
        {"New Mass does not reach a word problem", Command::NewMass, Pane::Problems, nullptr},
        {"Next Reaction moves to the other reaction", Command::NextReaction, Pane::Problems, nullptr},
        {"Next Reaction with none left completes the cycle", Command::NextReaction, Pane::Welcome, StoichiometryDone},
        {"Manual on the welcome pane", Command::Manual, Pane::Welcome, nullptr},
        {"F3 in Manual mode opens the chart", Command::Problems, Pane::Chart, nullptr},
        {"Alt+X on the chart does nothing", Command::Exit, Pane::Chart, nullptr},
        {"F2 on the chart does nothing", Command::Balancing, Pane::Chart, nullptr},
        {"Quit Reactions leaves the chart", Command::QuitReactions, Pane::Welcome, nullptr},
        {"F3 again starts a fresh chart cycle", Command::Problems, Pane::Chart, nullptr},
        {"Next Reaction on the chart", Command::NextReaction, Pane::Chart, nullptr},
        {"Next Reaction with none left on the chart", Command::NextReaction, Pane::Welcome, StoichiometryDone},
        {"Auto on the welcome pane", Command::Auto, Pane::Welcome, nullptr},
        {"F2 poses the other balancing reaction", Command::Balancing, Pane::Balancing, nullptr},
        {"Manual on the balancing pane", Command::Manual, Pane::Balancing, nullptr},
        {"F3 from balancing in Manual mode opens the chart", Command::Problems, Pane::Chart, nullptr},
        {"Quit Reactions", Command::QuitReactions, Pane::Welcome, nullptr},
        {"F2 with the balancing cycle used up", Command::Balancing, Pane::Welcome, BalancingDone},
        {"F2 after a new cycle began", Command::Balancing, Pane::Balancing, nullptr},
    };
    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.event);
        const std::size_t shown = prompts.messages.size();
        frame->Action(row.command)->trigger();
        EXPECT_EQ(Current(), row.next);
        ExpectConsistent();
        if (row.message) {
            ASSERT_EQ(prompts.messages.size(), shown + 1);
            EXPECT_EQ(prompts.messages.back().text, row.message);
            EXPECT_EQ(prompts.messages.back().caption, "Information");
        } else {
            EXPECT_EQ(prompts.messages.size(), shown);
        }
    }
}

// Every item and button is enabled exactly where the student may use it: the main menu's
// outside the exercises, the Reactions pop-up among them (F2's item on the balancing pane too, though it leaves the reaction
// on show), the exercise menu's in every exercise (Random Value in the word problems and the
// limiting-reactant problems too, though it does nothing there), the value buttons on the chart
// alone, Work everywhere.
TEST_F(Frame, EnablesEachItemAndButtonWhereItMayBeUsed)
{
    constexpr unsigned W = 1, B = 2, C = 4, P = 8, L = 16;
    const std::map<Command, unsigned> enabledIn = {
        {Command::Balancing, W | B}, {Command::Problems, W | B}, {Command::Limiting, W | B}, {Command::Exit, W | B}, {Command::Auto, W | B},
        {Command::Manual, W | B}, {Command::HelpIndex, W | B}, {Command::UsingHelp, W | B},
        {Command::ReactionsBuiltIn, W | B}, {Command::ReactionsLevel1, W | B}, {Command::ReactionsLevel2, W | B},
        {Command::ReactionsLevel3, W | B}, {Command::ReactionsFile, W | B},
        {Command::NewMass, C}, {Command::NewMoles, C}, {Command::NewVolume, C},
        {Command::NextReaction, C | P | L}, {Command::QuitReactions, C | P | L}, {Command::RandomValue, C | P | L},
        {Command::Work, W | B | C | P | L}, {Command::Hint, B | C | P | L}, {Command::HelpTopic, W | B | C | P | L},
        {Command::ShowMe, L},
    };
    std::set<Command> commands;
    for (const FrameMenu menu : {FrameMenu::Main, FrameMenu::Exercise})
        for (const MenuItem& item : MenuItems(menu))
            if (item.text)
                commands.insert(item.command);
    for (const Command command : {Command::NewMass, Command::NewMoles, Command::NewVolume}) {
        EXPECT_TRUE(app.ControlBar->actions().contains(frame->Action(command))) << "a button of the control bar";
        commands.insert(command);
    }
    commands.insert(Command::HelpTopic);  // F1, a key alone
    ASSERT_EQ(commands.size(), enabledIn.size());
    ASSERT_EQ(int(commands.size()), CommandCount);

    const std::pair<std::optional<Command>, unsigned> walk[] = {
        {{}, W}, {Command::Balancing, B}, {Command::Problems, P}, {Command::QuitReactions, W}, {Command::Limiting, L},
        {Command::QuitReactions, W}, {Command::Manual, W}, {Command::Problems, C},
    };
    for (const auto& [command, pane] : walk) {
        if (command)
            frame->Action(*command)->trigger();
        for (const Command item : commands) {
            SCOPED_TRACE("pane " + std::to_string(pane) + ", command " + std::to_string(int(item)));
            ASSERT_TRUE(enabledIn.contains(item));
            const QAction* action = frame->Action(item);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isEnabled(), (enabledIn.at(item) & pane) != 0);
        }
    }
}

TEST_F(Frame, AbandonedBalancingReactionsCountAsPosed)
{
    const Command sequence[] = {Command::Balancing, Command::Problems, Command::QuitReactions, Command::Balancing, Command::Problems, Command::QuitReactions};
    for (const Command command : sequence)
        frame->Action(command)->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(Current(), Pane::Welcome);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, BalancingDone);
    ExpectConsistent();
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(Current(), Pane::Balancing);
}

TEST_F(Frame, QuitReactionsClearsOnlyThePaneItLeaves)
{
    frame->Action(Command::Problems)->trigger();  // a word problem, Auto mode
    frame->Action(Command::QuitReactions)->trigger();
    EXPECT_FALSE(std::ranges::any_of(frame->ProblemPane->Exercise().Reactions(), [](const auto& e) { return e->Used; }));
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();
    frame->ProblemPane->Exercise().Reactions()[0]->Used = true;  // marks of the other pane stay as they are
    frame->Action(Command::QuitReactions)->trigger();
    EXPECT_FALSE(std::ranges::any_of(frame->ChartPane->Exercise().Reactions(), [](const auto& e) { return e->Used; }));
    EXPECT_TRUE(frame->ProblemPane->Exercise().Reactions()[0]->Used);
}

TEST_F(Frame, AcceleratorsWorkWhicheverMenuIsOnShow)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F2);
    EXPECT_EQ(Current(), Pane::Balancing);
    QTest::keyClick(frame, Qt::Key_F3);
    EXPECT_EQ(Current(), Pane::Problems);
    EXPECT_EQ(frame->AssignedMenu(), FrameMenu::Exercise);
    QTest::keyClick(frame, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(frame->isVisible());
    frame->Action(Command::QuitReactions)->trigger();
    QTest::keyClick(frame, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(frame->isVisible());
}

// F1 opens the help book at the page of the pane on show, in every stage of the exercise; F4
// asks the exercise on show for a hint.
TEST_F(Frame, F1OpensThePageOfThePaneOnShowAndF4AsksForAHint)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F1);
    QTest::keyClick(frame, Qt::Key_F2);
    QTest::keyClick(frame, Qt::Key_F4);
    EXPECT_EQ(frame->BalancePane->HintsTaken, 1);
    QTest::keyClick(frame, Qt::Key_F1);
    QTest::keyClick(frame, Qt::Key_F3);
    QTest::keyClick(frame, Qt::Key_F4);
    EXPECT_EQ(frame->ProblemPane->Exercise().HintsTaken(), 1);
    QTest::keyClick(frame, Qt::Key_F1);
    frame->Action(Command::QuitReactions)->trigger();
    frame->Action(Command::Manual)->trigger();
    QTest::keyClick(frame, Qt::Key_F3);
    QTest::keyClick(frame, Qt::Key_F1);
    // While a value waits for its substance.
    prompts.QueueText("5");
    frame->ChartPane->CmNewMass();
    ASSERT_EQ(frame->ChartPane->Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    QTest::keyClick(frame, Qt::Key_F1);
    EXPECT_EQ(help.topics, (std::vector<std::string>{"help-book index.html", "help-book balancing.html", "help-book auto.html",
                                                      "help-book manual.html", "help-book manual.html"}));
    EXPECT_TRUE(frame->HelpOpened) << "closed with the frame";
}

// An item's text as its pop-up draws it: after a tab, the key it shows at its right edge.
std::string ShownText(const QMenu& menu, const QAction& item)
{
    struct Peek : QMenu {
        static auto StyleOption() { return &Peek::initStyleOption; }
    };
    QStyleOptionMenuItem option;
    (menu.*Peek::StyleOption())(&option, &item);
    return option.text.toStdString();
}

// F1 in the answer dialog of either stoichiometry pane opens the help on answering.
TEST_F(Frame, HelpAskedInTheAnswerDialogOpensThePageOnAnswering)
{
    frame->ChartPane->AnswerHelpAsked();
    frame->ProblemPane->AnswerHelpAsked();
    EXPECT_EQ(help.topics, (std::vector<std::string>{"help-book answers.html", "help-book answers.html"}));
    EXPECT_TRUE(frame->HelpOpened);
}

TEST_F(Frame, MenusCarryTheirItemsAndMnemonics)
{
    std::vector<std::string> bar;
    for (QAction* action : frame->menuBar()->actions()) {
        std::string entry = action->text().toStdString() + ":";
        if (QMenu* menu = action->menu())
            for (QAction* item : menu->actions())
                entry += item->isSeparator() ? std::string(" |") : " " + ShownText(*menu, *item);
        bar.push_back(entry);
    }
    EXPECT_EQ(bar, (std::vector<std::string>{
                       "&Stoichiometry: &Balancing reactions ... F2 Stoichiometry &Problems ... F3 L&imiting Reactant Problems ... F5 "
                       "&Work...\tF8 | E&xit ... Alt-X",
                       "&Mode: &Auto &Manual",
                       "&Reactions: &Built-in Level &1 Level &2 Level &3 &From file...",
                       "&Help: &Index Using help",
                   }));
    frame->Action(Command::Problems)->trigger();
    bar.clear();
    for (QAction* action : frame->menuBar()->actions())
        bar.push_back(action->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"&Next Reaction", "&Quit Reactions", "&Random Value", "&Work...", "&Hint", "Show &me"}));
}

TEST_F(Frame, SwitchingMenusKeepsEveryMenuAndItem)
{
    // The pop-up that delivered the key of "Stoichiometry &Problems" is still handling it
    // when the command switches menus: switching must leave it, and every item, alive.
    std::vector<QPointer<QAction>> bar;
    std::vector<QPointer<QMenu>> popups;
    for (QAction* action : frame->menuBar()->actions()) {
        bar.emplace_back(action);
        popups.emplace_back(action->menu());
    }
    QAction* problems = popups[0]->actions()[1];
    ASSERT_EQ(ShownText(*popups[0], *problems), "Stoichiometry &Problems ... F3");
    problems->trigger();
    ASSERT_EQ(Current(), Pane::Problems);
    for (const QPointer<QMenu>& popup : popups)
        EXPECT_FALSE(popup.isNull());
    const QList<QAction*> exercise = frame->menuBar()->actions();
    const QPointer<QAction> quit = exercise[1];
    quit->trigger();  // "&Quit Reactions", from the bar itself
    ASSERT_EQ(Current(), Pane::Welcome);
    EXPECT_FALSE(quit.isNull());
    const QList<QAction*> shown = frame->menuBar()->actions();
    const std::vector<QPointer<QAction>> again(shown.begin(), shown.end());
    EXPECT_EQ(again, bar) << "the same menus come back";
    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(frame->menuBar()->actions(), exercise);
}

TEST_F(Frame, AutoAndManualCarryOneCheckMarkBetweenThem)
{
    QMenu* mode = frame->menuBar()->actions()[1]->menu();
    QAction* autoItem = mode->actions()[0];
    QAction* manualItem = mode->actions()[1];
    const struct {
        const char* pick;
        QAction* item;
        bool autoMode;
    } rows[] = {
        {"Manual", manualItem, false}, {"Manual again", manualItem, false}, {"Auto", autoItem, true}, {"Auto again", autoItem, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pick);
        row.item->trigger();
        EXPECT_EQ(frame->AutoMode, row.autoMode);
        EXPECT_EQ(autoItem->isChecked(), row.autoMode);
        EXPECT_EQ(manualItem->isChecked(), !row.autoMode);
    }
    // The marks stay through a stoichiometry pane and back.
    manualItem->trigger();
    frame->Action(Command::Problems)->trigger();
    frame->Action(Command::QuitReactions)->trigger();
    EXPECT_TRUE(manualItem->isChecked());
    EXPECT_FALSE(autoItem->isChecked());
}

TEST_F(Frame, EveryWindowCarriesTheProgramsIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32).toImage(), QIcon(QStringLiteral(":/res/rxn.png")).pixmap(32).toImage());
    HelpWindows books({{"help-book", QStringLiteral("qrc:/res/help/index.html")}});
    books.Command("help-book", HelpCommand::Index);
    QMessageBox box;
    const std::pair<const char*, QWidget*> windows[] = {
        {"the frame", frame},
        {"the chart's calculator", frame->ChartPane->Calc.get()},
        {"the word problems' calculator", frame->ProblemPane->Calc.get()},
        {"a help window", books.Window("help-book")},
        {"a message box", &box},
    };
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
    }
}

TEST_F(Frame, ClosingQuitsOnlyTheHelpBooksThatWereOpened)
{
    frame->Action(Command::HelpIndex)->trigger();
    frame->close();
    using Call = std::pair<std::string, HelpCommand>;
    EXPECT_EQ(help.calls, (std::vector<Call>{{"help-book", HelpCommand::Index}, {"help-book", HelpCommand::Quit}}));
}

TEST_F(Frame, ClosingWithBothBooksOpenQuitsBoth)
{
    frame->Action(Command::UsingHelp)->trigger();
    frame->Action(Command::HelpIndex)->trigger();
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();  // the close button works on the chart pane too
    frame->close();
    using Call = std::pair<std::string, HelpCommand>;
    EXPECT_EQ(help.calls, (std::vector<Call>{{"using-help", HelpCommand::Index},
                                             {"help-book", HelpCommand::Index},
                                             {"help-book", HelpCommand::Quit},
                                             {"using-help", HelpCommand::Quit}}));
}

TEST_F(Frame, ClosingWithoutHelpCallsNoHelp)
{
    frame->Action(Command::Exit)->trigger();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(help.calls.empty());
}

TEST(WelcomePane, ShowsItsLinesInTheDefaultFont)
{
    WelcomePane pane(nullptr);
    RecordingCanvas dc;
    const QFont font = dc.Font();
    pane.Paint(dc);
    const struct {
        const char* text;
        int y;
    } lines[] = {{"Press F2 to balance chemical equations.", 55},
                 {"Press F3 to do stoichiometry problems.", 75},
                 {"Press F5 to do limiting reactant problems.", 95}};
    ASSERT_EQ(dc.Calls().size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(dc.Calls()[i].text, lines[i].text);
        EXPECT_EQ(dc.Calls()[i].x, 10);
        EXPECT_EQ(dc.Calls()[i].y, lines[i].y);
        EXPECT_EQ(dc.Calls()[i].font, font);
        EXPECT_EQ(dc.Calls()[i].color, Colors::Black);
    }
}

TEST(HelpWindows, OpenAtTheIndexAndCloseOnQuit)
{
    HelpWindows help({{"help-book", QStringLiteral("qrc:/res/help/index.html")},
                      {"using-help", QStringLiteral("qrc:/res/help/using-help.html")}});
    help.Command("help-book", HelpCommand::Index);
    ASSERT_NE(help.Window("help-book"), nullptr);
    EXPECT_TRUE(help.Window("help-book")->isVisible());
    EXPECT_TRUE(help.Window("help-book")->Browser()->toPlainText().contains("Balancing reactions"));
    const QString indexTitle = help.Window("help-book")->windowTitle();
    EXPECT_FALSE(indexTitle.isEmpty());
    help.Window("help-book")->Browser()->setSource(QUrl(QStringLiteral("qrc:/res/help/calculator.html")));
    EXPECT_NE(help.Window("help-book")->windowTitle(), indexTitle) << "the title follows the page";
    EXPECT_EQ(help.Window("using-help"), nullptr);
    help.Command("using-help", HelpCommand::Index);
    EXPECT_TRUE(help.Window("using-help")->Browser()->toPlainText().contains("help window"));
    help.Command("help-book", HelpCommand::Quit);
    EXPECT_EQ(help.Window("help-book"), nullptr);
    EXPECT_NE(help.Window("using-help"), nullptr);
}

TEST_F(Frame, ValueButtonsRunOnCtrlKeysNamedInTheirToolTips)
{
    std::vector<std::string> tips;
    for (QAction* action : app.ControlBar->actions())
        if (!action->icon().isNull())  // a button, not a gap
            tips.push_back(action->toolTip().toStdString());
    EXPECT_EQ(tips, (std::vector<std::string>{"New Mass (Ctrl+1)", "New Moles (Ctrl+2)", "New Vol. (Ctrl+3)"}));

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Word problems: the buttons are greyed out and so are their keys.
    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(Current(), Pane::Problems);
    QTest::keyClick(frame, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(prompts.dialogs.empty());
    frame->Action(Command::QuitReactions)->trigger();

    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(Current(), Pane::Chart);
    const std::pair<Qt::Key, UnitKind> keys[] = {
        {Qt::Key_1, UnitKind::Grams}, {Qt::Key_2, UnitKind::Moles}, {Qt::Key_3, UnitKind::Liters}};
    for (const auto& [key, kind] : keys) {
        prompts.QueueText("5");
        QTest::keyClick(frame->ChartPane, key, Qt::ControlModifier);
        EXPECT_EQ(frame->ChartPane->Exercise().ValueKind(), kind);
        EXPECT_EQ(frame->ChartPane->Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    }
    EXPECT_EQ(prompts.dialogs.size(), 3u);
    EXPECT_TRUE(prompts.Drained());
}

TEST_F(Frame, ControlBarButtonsStandAtItsEdgeSixPixelsApartWhateverTheStyle)
{
    QToolBar* bar = app.ControlBar;
    for (const bool styleChanged : {false, true}) {
        SCOPED_TRACE(styleChanged ? "after a change of style" : "as built");
        if (styleChanged) {
            // What the desktop sends when its theme changes: the tool bar takes its margins and
            // spacing from the style again.
            QEvent change(QEvent::StyleChange);
            QApplication::sendEvent(bar, &change);
        }
        bar->layout()->activate();
        std::vector<QRect> buttons;
        for (QAction* action : bar->actions())
            if (!action->icon().isNull())  // a button, not a gap
                buttons.push_back(bar->widgetForAction(action)->geometry());
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[0].topLeft(), QPoint(0, 0));
        for (std::size_t i = 1; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i].left(), buttons[i - 1].right() + 1 + 6) << "button " << i;
    }
}
