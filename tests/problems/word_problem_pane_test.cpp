// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem pane: what it paints, which clicks it takes, a cancelled and a repeated
// answer, a chart answered to the end, the cycle through the reactions, and the pane inside
// the real frame.
#include "app/welcome_pane.h"
#include "calc/calculator.h"
#include "app/commands.h"
#include "support/frame_fakes.h"
#include "platform/help.h"
#include "app/tutor_app.h"
#include "chart/numbers.h"
#include "problems/word_problem_pane.h"
#include "app/main_window.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "support/chart_clicks.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const CorrectMessage =
    "You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK";
const char* const ChartDone =
    "You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit "
    "Reactions to quit.";
const char* const CycleDone =
    "You have completed all of the reactions. If you would like to do them again press F3.";
const char* const WrongCard = "This is the incorrect conversion factor. The units will not work out!!";

void ClickAt(TPane& pane, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(&pane, button, {}, point);
}


// All fifteen chart cells.
std::vector<std::optional<float>> ChartOf(const WordProblemPane& pane)
{
    std::vector<std::optional<float>> cells;
    for (const TChartValues::Row* row : {&pane.Exercise().Values().MassValues, &pane.Exercise().Values().MoleValues, &pane.Exercise().Values().VolumeValues})
        cells.insert(cells.end(), row->begin(), row->end());
    return cells;
}

// Scripted prompts that also note whether the calculator is on show at each message.
struct WatchingPrompts : ScriptedPrompts {
    const QWidget* calculator = nullptr;
    std::vector<bool> calculatorShown;
    void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) override
    {
        calculatorShown.push_back(calculator && calculator->isVisible());
        ScriptedPrompts::Message(owner, text, caption, icon);
    }
};

// The other card of the pair that a card belongs to.
const TConvert* PairMate(const WordProblemPane& pane, const TConvert* card)
{
    const TSetup::Cards& a = pane.Setup().CardsA();
    const TSetup::Cards& b = pane.Setup().CardsB();
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k].get() == card)
            return b[k].get();
        if (b[k].get() == card)
            return a[k].get();
    }
    return nullptr;
}

class ProblemPane : public ::testing::Test {
protected:
    ProblemPane()
    {
        prompts.calculator = pane.Calc.get();
        pane.resize(1000, 500);
        pane.show();
    }

    // What the frame's F3 does in Auto mode.
    void Start()
    {
        ASSERT_TRUE(pane.ChooseReaction());
        pane.PoseQuestion();
    }

    // A paint into a recording canvas; it also lays out the chart columns.
    const RecordingCanvas& Painted()
    {
        canvas.Clear();
        pane.Paint(canvas);
        return canvas;
    }

    // Clicks the expected cards in order, the last one opening the answer dialog, whose
    // reply must be queued first.
    void ClickExpectedPath()
    {
        const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();  // the answer replaces it
        for (const TConvert* card : path)
            ChartClicks::Click(ChartClicks::Card(pane, card));
    }

    void AnswerQuestion()
    {
        prompts.QueueText(ThreeDigitText(pane.Setup().Answer()).toStdString());
        ClickExpectedPath();
    }

    int Count(const char* message) const
    {
        int count = 0;
        for (const ShownMessage& shown : prompts.messages)
            count += shown.text == message;
        return count;
    }

    ClassicRandEngine random{2024};
    WatchingPrompts prompts;
    WordProblemPane pane{nullptr, random, prompts};
    CycleWatch cycles{pane};
    RecordingCanvas canvas;
};

}  // namespace

TEST_F(ProblemPane, PaintsNothingBeforeTheFirstReaction)
{
    EXPECT_TRUE(Painted().Calls().empty());
}

TEST_F(ProblemPane, AQuestionIsOnShowWithItsStartingQuantityAndCards)
{
    Start();
    const RecordingCanvas& dc = Painted();
    EXPECT_EQ(dc.TextsAt(5, 10), std::vector<QString>{"Click on the conversion factors you want to use."});
    EXPECT_EQ(dc.TextsAt(5, 175), std::vector<QString>{"Conversion factors are in blue below:"});
    EXPECT_TRUE(dc.TextsAt(5, 5).empty()) << "no assignment prompt";
    EXPECT_TRUE(pane.Setup().Goal().Text.startsWith("How many "));
    EXPECT_TRUE(dc.AllText().contains(pane.Setup().Goal().Text));
    ASSERT_EQ(int(pane.Setup().SetupItems().size()), 1);
    EXPECT_TRUE(dc.AllText().contains(pane.Setup().SetupItems()[std::size_t(0)].NumText));
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_FALSE(pane.Setup().ExpectedPath().empty());
    EXPECT_FALSE(pane.Calc->isVisible());
}

TEST_F(ProblemPane, OnlyTheExpectedCardAnswersAClick)
{
    Start();
    Painted();
    const TConvert* expected = pane.Setup().ExpectedPath()[0];
    const TConvert* inverse = PairMate(pane, expected);
    ASSERT_NE(inverse, nullptr);

    ChartClicks::Click(ChartClicks::Card(pane, inverse));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, WrongCard);
    EXPECT_EQ(prompts.messages[0].caption, "Sorry Charlie");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);

    // The chart cells and formulas mean nothing here, nor does the pane between them, and the
    // right button does nothing.
    ChartClicks::Click(ChartClicks::Cell(pane, 0, 0));
    ChartClicks::Click(ChartClicks::Formula(pane, 0));
    ClickAt(pane, {5, 330});
    ChartClicks::Click(ChartClicks::Card(pane, expected), Qt::RightButton);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.beeps.empty());
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);

    if (pane.Setup().ExpectedPath().size() == 1)
        prompts.QueueCancel();
    ChartClicks::Click(ChartClicks::Card(pane, expected));
    EXPECT_EQ(prompts.beeps, std::vector<Sound>{Sound::Asterisk});
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), pane.Setup().ExpectedPath().size() == 1 ? 1 : 3);
}

TEST_F(ProblemPane, CancelCutsTheSetupBackAndTheSameCardsReachTheAnswerAgain)
{
    Start();
    const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
    const QString question = pane.Setup().Goal().Text;
    const float answer = pane.Setup().Answer();
    const TChemical* goal = pane.Setup().GoalChem();
    const TChartValues::Row& goalCells = *pane.Exercise().Values().ValuesFor(pane.Setup().GoalUnit());

    prompts.QueueCancel();
    ClickExpectedPath();
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].kind, DialogKind::Answer);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_EQ(pane.Setup().ExpectedPath(), path);
    EXPECT_EQ(pane.Setup().Goal().Text, question);
    EXPECT_EQ(pane.Setup().Answer(), answer);
    EXPECT_FALSE(pane.Calc->isVisible());
    EXPECT_TRUE(prompts.messages.empty());

    prompts.QueueText("0");  // not a number: asked again
    AnswerQuestion();
    ASSERT_EQ(prompts.dialogs.size(), 3u);
    ASSERT_EQ(prompts.MessageTexts(), (std::vector<QString>{"You must enter a number !!", CorrectMessage}));
    EXPECT_EQ(prompts.messages[1].caption, "Information");
    EXPECT_EQ(prompts.messages[1].icon, MsgIcon::Exclamation);
    int position = 0;
    while (pane.Current()->Chemicals[position].get() != goal)
        ++position;
    EXPECT_EQ(goalCells[std::size_t(position)], answer);
    EXPECT_FALSE(pane.Calc->isVisible());

    // The next question is on show at once, from its starting quantity, at its first card.
    EXPECT_NE(pane.Setup().Goal().Text, question);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_NE(PairMate(pane, pane.Setup().ExpectedPath()[0]), nullptr) << "the first card of the new path is on show";
}

TEST_F(ProblemPane, AnsweringEveryQuestionCompletesTheChartAndFreezesTheLastSetup)
{
    Start();
    int answers = 0;
    while (!pane.Exercise().ChartComplete() && answers < 20) {
        AnswerQuestion();
        ++answers;
    }
    EXPECT_EQ(answers, 8);
    EXPECT_EQ(Count(CorrectMessage), 8);
    EXPECT_EQ(Count(WrongCard), 0) << "each new question starts at its first card";
    ASSERT_EQ(prompts.messages.back().text, ChartDone);
    EXPECT_EQ(prompts.messages.back().caption, "Information");
    EXPECT_EQ(Count(ChartDone), 1);
    // The calculator stays beside the set-up while it is praised, and goes before the chart
    // is announced complete.
    const std::size_t last = prompts.messages.size() - 1;
    EXPECT_TRUE(prompts.calculatorShown[last - 1]);
    EXPECT_FALSE(prompts.calculatorShown[last]);
    EXPECT_FALSE(pane.Calc->isVisible());

    // The answered set-up stays on show with its result, and cards no longer answer.
    EXPECT_EQ(pane.Setup().Step(), int(pane.Setup().ExpectedPath().size()));
    const int items = int(pane.Setup().SetupItems().size());
    EXPECT_TRUE(pane.Setup().SetupItems().back().MidText.startsWith(" = "));
    EXPECT_TRUE(Painted().AllText().contains(pane.Setup().SetupItems().back().MidText));
    // With all nine values on show the state prompt is still drawn once.
    EXPECT_EQ(Painted().TextsAt(5, 10), std::vector<QString>{"Click on the conversion factors you want to use."});
    const std::size_t shown = prompts.messages.size();
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[0]));
    ChartClicks::Click(ChartClicks::Card(pane, PairMate(pane, pane.Setup().ExpectedPath()[0])));
    EXPECT_EQ(prompts.messages.size(), shown);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), items);
    EXPECT_TRUE(prompts.Drained());
}

TEST_F(ProblemPane, NextReactionMovesOnAndTheSecondOneEndsTheCycle)
{
    Start();
    const TEquation* first = pane.Current();
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[0]));  // a question in progress is dropped
    pane.CmNextReaction();
    ASSERT_NE(pane.Current(), nullptr);
    EXPECT_NE(pane.Current(), first);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);
    EXPECT_EQ(pane.Setup().Step(), 0);
    EXPECT_TRUE(pane.Setup().Goal().Text.startsWith("How many "));
    int known = 0;
    for (const std::optional<float>& cell : ChartOf(pane))
        known += cell.has_value();
    EXPECT_EQ(known, 1);

    pane.CmNextReaction();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, CycleDone);
    EXPECT_EQ(prompts.messages[0].caption, "Information");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(cycles.completed, 1);
    EXPECT_EQ(pane.Current(), nullptr);
    EXPECT_TRUE(Painted().Calls().empty());
}

namespace {

// The whole program around the pane, started without its title picture.
class ProblemPaneInFrame : public ::testing::Test {
protected:
    ProblemPaneInFrame() : app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false})
    {
        app.InitInstance();
        frame = app.MainWindow();
        pane = frame->ProblemPane;
    }

    int UsedReactions() const
    {
        int used = 0;
        for (const auto& e : pane->Exercise().Reactions())
            used += e->Used;
        return used;
    }

    ClassicRandEngine random{77};
    ScriptedPrompts prompts;
    NoHelp help;
    TutorApp app;
    MainWindow* frame = nullptr;
    WordProblemPane* pane = nullptr;
};

}  // namespace

TEST_F(ProblemPaneInFrame, F3PosesAQuestionAndStartsANewCycleAfterTheLastReaction)
{
    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(frame->ClientWindow(), pane);
    EXPECT_TRUE(pane->Setup().Goal().Text.startsWith("How many "));
    for (QAction* action : app.ControlBar->actions()) {
        if (!action->icon().isNull()) {  // a button, not a gap
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }

    // Random Value reaches no one while the word problems are on show.
    const QString question = pane->Setup().Goal().Text;
    const std::vector<std::optional<float>> given = ChartOf(*pane);
    frame->Action(Command::RandomValue)->trigger();
    EXPECT_EQ(pane->Setup().Goal().Text, question);
    EXPECT_EQ(ChartOf(*pane), given);

    // One question answered in the frame, with the cards and the answer dialog.
    prompts.QueueText(ThreeDigitText(pane->Setup().Answer()).toStdString());
    const std::vector<const TConvert*> path = pane->Setup().ExpectedPath();
    for (const TConvert* card : path)
        ChartClicks::Click(ChartClicks::Card(*pane, card));
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectMessage});
    EXPECT_NE(pane->Setup().Goal().Text, question);

    frame->Action(Command::NextReaction)->trigger();
    EXPECT_EQ(frame->ClientWindow(), pane);
    EXPECT_EQ(UsedReactions(), 2);
    frame->Action(Command::NextReaction)->trigger();
    EXPECT_EQ(frame->ClientWindow(), frame->BlankPane);
    EXPECT_EQ(prompts.messages.back().text, CycleDone);
    EXPECT_EQ(UsedReactions(), 0);

    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(frame->ClientWindow(), pane);
    EXPECT_EQ(UsedReactions(), 1);
    EXPECT_EQ(int(pane->Setup().SetupItems().size()), 1);
    EXPECT_TRUE(pane->Setup().Goal().Text.startsWith("How many "));
}
