// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real frame with long random runs of what a student can do, while the prompts
// answer at random, and checks after every event that the program is still in one piece.
#include "balance/balance_pane.h"
#include "app/welcome_pane.h"
#include "app/commands.h"
#include "support/frame_fakes.h"
#include "platform/help.h"
#include "app/commands.h"
#include "app/tutor_app.h"
#include "chart/numbers.h"
#include "limiting/limiting_pane.h"
#include "problems/word_problem_pane.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "app/main_window.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

// Texts a student might type: numbers, near misses and nonsense.
const char* const Typed[] = {
    "12.5", "3", "0.5", "46", "100", "9990", "0.01", "abc", "0", "-5", "9999", "1e999", "nan", "0x10", "",
    ".", "1234567890123456789", "  7 grams", "1,5", "inf",
};

// Prompts that answer at random: OK or Cancel, right answers, good and bad texts. While an
// answer is asked for, the asking pane's calculator must be on show.
class MonkeyPrompts : public Prompts {
public:
    explicit MonkeyPrompts(std::uint32_t seed) : random_(seed) {}

    void Message(QWidget*, const QString&, const QString&, MsgIcon) override { ++messages; }
    void Beep(Sound) override {}
    bool CorrectDialog(QWidget*) override { return random_.Below(4) != 0; }
    bool ValueDialog(QWidget*, std::string& buffer) override
    {
        if (random_.Below(5) == 0)
            return false;
        buffer = Typed[random_.Below(int(std::size(Typed)))];
        return true;
    }
    bool AnswerDialog(QWidget* owner, std::string& buffer) override
    {
        auto* pane = dynamic_cast<StoichiometryPane*>(owner);
        EXPECT_TRUE(pane && pane->Calc->isVisible()) << "the calculator is hidden while an answer is asked for";
        answering = true;
        const int pick = random_.Below(10);
        if (pick < 2)
            return false;
        buffer = pick < 6 && pane ? ThreeDigitText(pane->Setup().Answer()).toStdString() : Typed[random_.Below(int(std::size(Typed)))];
        return true;
    }

    int messages = 0;
    bool answering = false;

private:
    ClassicRandEngine random_;
};

class Monkey : public ::testing::TestWithParam<std::uint32_t> {
protected:
    Monkey()
        : random(GetParam()),
          prompts(GetParam() * 7919u + 1u),
          app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false}),
          dice(GetParam() ^ 0x5eedu)
    {
        app.InitInstance();
        frame = app.MainWindow();
    }

    std::vector<StoichiometryPane*> StoichPanes() const { return {frame->ChartPane, frame->ProblemPane}; }

    // A point for a click: anywhere, on a formula, on a chart cell, or on a card (most often
    // the card expected next, so that set-ups get finished).
    QPoint Target()
    {
        auto* pane = dynamic_cast<StoichiometryPane*>(frame->ClientWindow());
        const int kind = dice.Below(4);
        if (pane && pane->Current() && kind > 0) {
            const int n = int(pane->Current()->Chemicals.size());
            const int column = dice.Below(n);
            const int x = pane->ColLeft[column] + dice.Below(std::max(1, pane->ColRight[column] - pane->ColLeft[column] + 1));
            if (kind == 1)
                return {x, 35 + dice.Below(31)};
            if (kind == 2)
                return {x, 65 + dice.Below(100)};
            const std::vector<const TConvert*>& path = pane->Setup().ExpectedPath();
            const TSetup& setup = pane->Setup();
            const TConvert* card = nullptr;
            if (!path.empty() && setup.Step() >= 0 && setup.Step() < int(path.size()) && dice.Below(3) > 0)
                card = path[std::size_t(setup.Step())];
            else if (!setup.CardsA().empty())
                card = (dice.Below(2) ? setup.CardsA() : setup.CardsB())[std::size_t(dice.Below(int(setup.CardsA().size())))].get();
            if (card) {
                const Card& placed = pane->Placed(*card);
                if (placed.Right - placed.Left > 2)
                    return {placed.Left + 1 + dice.Below(placed.Right - placed.Left - 1), placed.Top + 1 + dice.Below(44)};
            }
        }
        return {dice.Below(1000), dice.Below(500)};
    }

    // An item of the menu on show, picked as a student does with the keyboard: Alt and the
    // mnemonic of its pop-up (or of the item itself, on the exercise bar), then the arrow
    // keys down to it and Enter. The command runs inside the menu's own key handling.
    std::string PickFromMenu()
    {
        const std::vector<MenuItem> table = MenuItems(frame->AssignedMenu());
        const MenuItem& item = table[std::size_t(dice.Below(int(table.size())))];
        if (!item.text)
            return "a separator: nothing";
        QApplication::setActiveWindow(frame);
        const auto mnemonic = [](const char* text) { return Qt::Key(QChar(text[std::string_view(text).find('&') + 1]).toUpper().unicode()); };
        if (!item.popup) {
            QTest::keyClick(frame, mnemonic(item.text), Qt::AltModifier);
            return std::string("Alt+menu ") + item.text;
        }
        QTest::keyClick(frame, mnemonic(item.popup), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_NE(popup, nullptr) << item.popup << " did not open";
        if (!popup)
            return std::string("menu ") + item.popup;
        for (const MenuItem& before : table) {
            if (&before == &item)
                break;
            if (before.popup == item.popup && before.text)
                QTest::keyClick(popup, Qt::Key_Down);
        }
        QTest::keyClick(popup, Qt::Key_Return);
        return std::string("menu ") + item.popup + " " + item.text;
    }

    // One random event; its description for the failure messages.
    std::string Event()
    {
        TPane* pane = frame->ClientWindow();
        switch (dice.Below(13)) {
        case 12: {
            const std::string picked = PickFromMenu();
            if (!frame->isVisible())
                frame->show();  // Exit was picked: the student starts the tutor again
            return picked;
        }
        case 0: frame->Action(Command::Balancing)->trigger(); return "F2";
        case 1: frame->Action(Command::Problems)->trigger(); return "F3";
        case 2:
            frame->Action(Command::Exit)->trigger();
            if (!frame->isVisible())
                frame->show();  // the student starts the tutor again
            return "Alt+X";
        case 3: {
            static const Command commands[] = {Command::NewMass, Command::NewMoles, Command::NewVolume, Command::Auto, Command::Manual,
                                           Command::NextReaction, Command::QuitReactions, Command::RandomValue, Command::HelpIndex, Command::UsingHelp};
            const Command command = commands[dice.Below(int(std::size(commands)))];
            frame->Action(command)->trigger();
            return "command " + std::to_string(int(command));
        }
        case 4: QTest::keyClick(pane, Qt::Key_Tab); return "Tab";
        case 5: QTest::keyClick(pane, Qt::Key_Return); return "Enter";
        case 6:
        case 7: {
            const char digit = char('0' + dice.Below(10));
            QTest::keyClick(pane, digit);
            return std::string("digit ") + digit;
        }
        case 8: {
            const char letter = char('a' + dice.Below(26));
            QTest::keyClick(pane, letter);
            return std::string("letter ") + letter;
        }
        case 9: {
            const QPoint at = Target();
            QTest::mouseClick(pane, Qt::RightButton, {}, at);
            return "right click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
        default: {
            const QPoint at = Target();
            QTest::mouseClick(pane, Qt::LeftButton, {}, at);
            return "left click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
        }
    }

    void ExpectInvariants(const std::string& event)
    {
        SCOPED_TRACE(event);
        const TPane* client = frame->ClientWindow();
        int visible = 0;
        for (const TPane* p : {static_cast<TPane*>(frame->BlankPane), static_cast<TPane*>(frame->BalancePane),
                               static_cast<TPane*>(frame->ChartPane), static_cast<TPane*>(frame->ProblemPane),
                               static_cast<TPane*>(frame->LimitingProblems)})
            visible += p->isVisible();
        ASSERT_EQ(visible, 1);
        ASSERT_TRUE(client->isVisible());
        const bool exercise = client == frame->ChartPane || client == frame->ProblemPane || client == frame->LimitingProblems;
        ASSERT_EQ(frame->AssignedMenu(), exercise ? FrameMenu::Exercise : FrameMenu::Main);
        for (QAction* action : app.ControlBar->actions()) {
            if (!action->icon().isNull()) {  // a button, not a gap
                ASSERT_EQ(action->isEnabled(), client == frame->ChartPane);
            }
        }

        for (int i = 0; i < MaxSubstances; ++i)
            ASSERT_TRUE(frame->BalancePane->Exercise().Typed(i) >= 1 && frame->BalancePane->Exercise().Typed(i) <= 9)
                << frame->BalancePane->Exercise().Typed(i);

        for (StoichiometryPane* pane : StoichPanes()) {
            ASSERT_NE(pane->Exercise().CurrentStage(), StoichiometryExercise::Stage::Answering)
                << "the exercise waits for an answer outside the answer dialog";
            ASSERT_FALSE(pane->Calc->isVisible()) << "the calculator is on show outside the answer dialog";
            ASSERT_GE(pane->Setup().Step(), 0);
            ASSERT_LE(pane->Setup().Step(), int(pane->Setup().ExpectedPath().size()));
            const auto holds = [](const TSetup::Cards& cards, const TConvert* card) {
                return std::any_of(cards.begin(), cards.end(), [card](const auto& c) { return c.get() == card; });
            };
            for (const TConvert* card : pane->Setup().ExpectedPath())
                ASSERT_TRUE(holds(pane->Setup().CardsA(), card) || holds(pane->Setup().CardsB(), card));
            for (const TChartValues::Row* row : {&pane->Exercise().Values().MassValues, &pane->Exercise().Values().MoleValues, &pane->Exercise().Values().VolumeValues})
                for (const std::optional<float>& cell : *row)
                    ASSERT_TRUE(!cell || (*cell > 0.0f && std::isfinite(*cell))) << *cell;
        }
    }

    FixedRandom random;
    MonkeyPrompts prompts;
    NoHelp help;
    TutorApp app;
    ClassicRandEngine dice;
    MainWindow* frame = nullptr;
};

constexpr int EventsPerSeed = 12'500;

TEST_P(Monkey, KeepsEveryInvariantThroughLongRandomRuns)
{
    int answered = 0;
    for (int i = 0; i < EventsPerSeed; ++i) {
        prompts.answering = false;
        QElapsedTimer clock;
        clock.start();
        const std::string event = "event " + std::to_string(i) + ": " + Event();
        QCoreApplication::processEvents();  // the paints the event asked for
        // A handler that does not come back is a loop that cannot end.
        ASSERT_LT(clock.elapsed(), 1000) << event << " took over a second";
        answered += prompts.answering;
        ExpectInvariants(event);
        if (HasFatalFailure())
            return;
    }
    // The run reached the interesting places: answers were asked for, messages shown.
    EXPECT_GT(answered, 0);
    EXPECT_GT(prompts.messages, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

}  // namespace
