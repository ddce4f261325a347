// SPDX-License-Identifier: GPL-3.0-or-later
// The chart pane with a scripted generator and scripted prompts: whole exercises from a
// typed value to the accepted answer, value entry and random values, the mouse's hit areas,
// the card picks, the answer check with its calculator, and the paint.
#include "platform/canvas.h"
#include "chart/chart_parts.h"
#include "support/chart_clicks.h"
#include "chart/chart_layout.h"
#include "platform/fonts.h"
#include "chart/formula_drawing.h"
#include "support/frame_fakes.h"
#include "chart/numbers.h"
#include "platform/qt_canvas.h"
#include "support/reactions.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"
#include "support/text_print.h"
#include "chem/reaction_choice.h"
#include "chem/reaction_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using StoichiometryReactions::Nitrogen;
using StoichiometryReactions::Sodium;

enum Row { Mass, Moles, Volume };
// A point inside each row of the chart, for either button.
constexpr int RowY[] = {85, 112, 145};

const QString CorrectText =
    "You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK";
const QString ChartDoneText =
    "You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit "
    "Reactions to quit.";
const QString ReactionsDoneText =
    "You have completed all of the reactions. If you would like to do them again press F3.";
const QString NoNumberText = "You must enter a number !!";
const QString FirstPromptText = "Click New Mass, New Moles or New Vol. and type a value.";
const QString RangeText = "The value must be between 0.01 and 9999 !!";
const QString IncorrectText = "You are incorrect!!!!!  Try again";
const QString WrongCardText = "This is the incorrect conversion factor. The units will not work out!!";

bool Contains(const QString& text, const QString& part)
{
    return text.contains(part);
}

// The calculator beside the answer dialog, inside the screen: from half the pane's width and
// y = 50 of the screen, moved as far as it takes to leave the goal's cell, the set-up line, the
// feedback line, the reaction line and the cards in view.
void ExpectCalculatorBeside(const StoichiometryPane& pane, const QWidget& calculator)
{
    const QRect window(calculator.pos(), calculator.frameGeometry().size());
    EXPECT_TRUE(calculator.screen()->availableGeometry().contains(window)) << "off the screen";
    const auto onScreen = [&pane](const QRect& part) { return QRect(pane.mapToGlobal(part.topLeft()), part.size()); };
    ASSERT_FALSE(pane.GoalCellRect().isEmpty());
    ASSERT_FALSE(pane.CardsRect().isEmpty());
    const struct {
        const char* name;
        QRect part;
    } parts[] = {
        {"the goal's cell", pane.GoalCellRect()}, {"the set-up line", pane.SetupLineRect()},
        {"the feedback line", pane.FeedbackRect()}, {"the reaction line", pane.ReactionLineRect()},
        {"the cards", pane.CardsRect()},
    };
    for (const auto& [name, part] : parts)
        EXPECT_FALSE(window.intersects(onScreen(part))) << "it covers " << name;
}

class ChartPaneTest : public ::testing::Test {
protected:
    ChartPaneTest()
    {
        // The frame starts a new cycle when the pane hands it back, as the real one does.
        cycles.then = [this] { pane.Exercise().ClearUsedReactions(); };
    }
    void TearDown() override { ExpectScriptsUsedUp(random, prompts); }

    // Fills one cell of the chart on show, which then stands in the idle stage without a set-up.
    void SetCell(UnitKind unit, int column, float value)
    {
        TChartValues chart = pane.Exercise().Values();
        (*chart.ValuesFor(unit))[std::size_t(column)] = value;
        pane.Exercise().ShowChart(chart);
    }

    // Puts the reaction of the catalogue at index on show.
    void Pose(int index)
    {
        random.PushIndex(index, int(pane.Exercise().Reactions().size()));
        ASSERT_TRUE(pane.NextReaction());
        ASSERT_EQ(pane.Current(), pane.Exercise().Reactions()[index].get());
    }

    std::unique_ptr<RecordingCanvas> Paint()
    {
        auto dc = std::make_unique<RecordingCanvas>();
        pane.Paint(*dc);
        return dc;
    }

    TChemical& Substance(int i) const { return *pane.Current()->Chemicals[i]; }
    int ColumnMiddle(int i) const { return (pane.ColLeft[i] + pane.ColRight[i]) / 2; }
    QPoint Cell(int i, Row row) const { return {ColumnMiddle(i), RowY[row]}; }

    // Types a value of the kind into "Enter Value" and gives it to substance i.
    void Give(void (ChartPane::*command)(), const std::string& text, int i)
    {
        prompts.QueueText(text);
        (pane.*command)();
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
        ChartClicks::Click(ChartClicks::Formula(pane, i));
        ASSERT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    }

    // A left click on a filled cell; the card pair of a start in grams or liters draws its row.
    void Start(int i, Row row)
    {
        if (row != Moles)
            random.Push({0});
        ChartClicks::Click(ChartClicks::Cell(pane, i, row));
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    }

    // A right click on a blank cell; each card pair of the goal draws its row: the 22.4-liter
    // pair when a gas takes part, the mole ratio between two substances, the goal's molar mass.
    void Goal(int i, Row row)
    {
        const TChemical& start = *pane.Setup().StartChem();
        const TChemical& goal = Substance(i);
        const int pairs = (start.IsGas || goal.IsGas ? 1 : 0) + (&start != &goal ? 1 : 0) + 1;
        for (int k = 0; k < pairs; ++k)
            random.Push({32767});
        ChartClicks::Click(ChartClicks::Cell(pane, i, row), Qt::RightButton);
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    }

    // Clicks the expected cards in order; the answers must already be queued.
    void PickPath()
    {
        const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
        for (const TConvert* card : path)
            ChartClicks::Click(ChartClicks::Card(pane, card));
    }

    // One exercise on a filled start: the goal, the cards and the answer typed.
    void Exercise(int start, Row startRow, int goal, Row goalRow, const std::string& answer)
    {
        Start(start, startRow);
        Goal(goal, goalRow);
        prompts.QueueText(answer);
        PickPath();
    }

    ScriptedRandom random;
    WatchedPrompts prompts;
    ChartPane pane{nullptr, random, prompts};
    CycleWatch cycles{pane};
};

}  // namespace

TEST_F(ChartPaneTest, ACalculatorClosedByTheWindowManagerIsBackAsItWasForEachRefusedAnswer)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    pane.resize(800, 600);
    // In each try the student works a key and closes the calculator (Alt+F4).
    std::vector<bool> shown;
    std::vector<std::string> displays;
    prompts.onAnswer = [&] {
        shown.push_back(pane.Calc->isVisible());
        displays.push_back(pane.Calc->DisplayText());
        QTest::mouseClick(pane.Calc->Button(CalcKey::Digit7), Qt::LeftButton);
        pane.Calc->close();
    };
    prompts.QueueText("0.2174");  // a wrong answer
    prompts.QueueText("abc");     // no number
    prompts.QueueText("0.217");
    PickPath();

    EXPECT_EQ(shown, std::vector<bool>(3, true));
    EXPECT_EQ(displays, (std::vector<std::string>{"", "7", "77"}));
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], 0.217f);
    EXPECT_FALSE(pane.Calc->isVisible());
    EXPECT_FALSE(pane.Calc->Presented());
}

TEST_F(ChartPaneTest, FiveGramsOfSodiumToGramsOfHydrogenWithRetriedAnswers)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    EXPECT_EQ(pane.Exercise().Values().MassValues[0], 5.0f);

    Start(0, Mass);
    Goal(3, Mass);
    EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is mass of H2(g)");
    ASSERT_EQ(pane.Setup().ExpectedPath().size(), 3u);
    EXPECT_EQ(pane.Setup().Answer(), 0.217f);

    // While the answer is asked for, the calculator stands emptied beside the set-up, clear of
    // what the student reads there.
    pane.resize(800, 600);
    pane.Calc->move(3, 7);
    QTest::mouseClick(pane.Calc->Button(CalcKey::Digit7), Qt::LeftButton);
    ASSERT_EQ(pane.Calc->DisplayText(), "7") << "left from an earlier use";
    std::vector<bool> calculatorShown;
    prompts.onAnswer = [&] {
        calculatorShown.push_back(pane.Calc->isVisible());
        ExpectCalculatorBeside(pane, *pane.Calc.get());
        EXPECT_EQ(pane.Calc->DisplayText(), "");
    };
    // While "You are correct" is open the set-up stands complete with its result.
    bool setupWithResult = false;
    prompts.onMessage = [&](const QString& text) {
        if (text == CorrectText) {
            const QString shown = Paint()->AllText();
            setupWithResult = Contains(shown, " = 0.217 grams H2") && Contains(shown, "Conversion factors are in blue below:");
        }
    };
    prompts.QueueText("0.2174");
    prompts.QueueText(".22");
    prompts.QueueText("0.217");
    PickPath();

    EXPECT_EQ(prompts.beeps, std::vector<Sound>(3, Sound::Asterisk));
    ASSERT_EQ(prompts.dialogs.size(), 4u);  // the value, then three answers
    EXPECT_EQ(prompts.dialogs[1].buffer, "");
    EXPECT_EQ(prompts.dialogs[2].buffer, "0.2174") << "the typed answer stays in the box";
    EXPECT_EQ(prompts.dialogs[3].buffer, ".22");
    EXPECT_EQ(calculatorShown, std::vector<bool>(3, true));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, IncorrectText);
    EXPECT_EQ(prompts.messages[0].caption, "Sorry");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(prompts.messages[1].text, IncorrectText);
    EXPECT_EQ(prompts.messages[2].text, CorrectText);
    EXPECT_EQ(prompts.messages[2].caption, "Information");
    EXPECT_EQ(prompts.messages[2].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(setupWithResult);

    EXPECT_FALSE(pane.Calc->isVisible());
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], 0.217f);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    EXPECT_EQ(pane.Setup().Step(), 3);
    const auto dc = Paint();
    EXPECT_EQ(dc->TextsAt(pane.ColLeft[3], 80), std::vector<QString>{"0.217"});
    EXPECT_FALSE(Contains(dc->AllText(), "Conversion factors"));
    EXPECT_FALSE(Contains(dc->AllText(), "grams H2"));
    EXPECT_EQ(dc->TextsAt(5, 10), std::vector<QString>{"Click the left mouse button on your starting quantity."});
}

TEST_F(ChartPaneTest, AnAnswerWithMoreThanItsNumberIsRefusedAndShownAgainAsTyped)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    ASSERT_EQ(pane.Setup().Answer(), 0.217f);
    struct Attempt {
        const char* text;
        QString message;
    };
    const Attempt attempts[] = {
        {"0,217", "Use a decimal point, as in 2.5"},
        {"0.217\u20ac", "You must enter a number !!"},
        {"0.217 grams", "Type the number only, without its unit, as in 4.05"},
        {"0.217\n5", "You must enter a number !!"},
        {"\u00bd", "You must enter a number !!"},
        {" 0.217 ", CorrectText},
    };
    for (const Attempt& attempt : attempts)
        prompts.QueueText(attempt.text);
    PickPath();
    ASSERT_EQ(prompts.messages.size(), std::size(attempts));
    for (std::size_t k = 0; k < std::size(attempts); ++k) {
        SCOPED_TRACE(attempts[k].text);
        EXPECT_EQ(prompts.messages[k].text, attempts[k].message);
        EXPECT_EQ(prompts.messages[k].caption, k + 1 < std::size(attempts) ? "Warning" : "Information");
        // The next attempt opens with this text, exactly as typed.
        if (k + 1 < std::size(attempts)) {
            EXPECT_EQ(prompts.dialogs[k + 2].buffer, attempts[k].text);
        }
    }
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], 0.217f);
}

TEST_F(ChartPaneTest, TenGramsOfNitrogenToLitersOfAmmoniaTakesEveryTextOfSixteen)
{
    Pose(Nitrogen);
    for (const std::string answer : {"16", "16.0", "1.6e1"}) {
        SCOPED_TRACE(answer);
        prompts.messages.clear();
        Give(&ChartPane::CmNewMass, "10", 0);
        Start(0, Mass);
        Goal(2, Volume);
        EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is volume of NH3(g)");
        EXPECT_EQ(pane.Setup().Answer(), 16.0f);
        prompts.QueueText(answer);
        PickPath();
        EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectText});
        EXPECT_EQ(pane.Exercise().Values().VolumeValues[2], 16.0f);
        EXPECT_EQ(Paint()->TextsAt(pane.ColLeft[2], 140), std::vector<QString>{"16.0"});
    }
}

// The calculator window is built when the pane first comes on show, not with the pane, hidden;
// every answer gets that same window, emptied, in the same place.
TEST_F(ChartPaneTest, TheCalculatorWindowComesWithThePaneOnShowAndStays)
{
    const auto calculatorWindows = [] {
        std::vector<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<TCalculator*>(window))
                found.push_back(window);
        return found;
    };
    Pose(Nitrogen);
    EXPECT_TRUE(calculatorWindows().empty());
    pane.resize(600, 400);
    pane.show();
    const std::vector<QWidget*> built = calculatorWindows();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_FALSE(built[0]->isVisible());

    std::vector<QWidget*> seen;
    prompts.onAnswer = [&] {
        const std::vector<QWidget*> windows = calculatorWindows();
        ASSERT_EQ(windows.size(), 1u);
        seen.push_back(windows[0]);
        EXPECT_TRUE(windows[0]->isVisible());
        ExpectCalculatorBeside(pane, *windows[0]);
        EXPECT_EQ(pane.Calc->DisplayText(), "");
        QTest::mouseClick(pane.Calc->Button(CalcKey::Digit7), Qt::LeftButton);
    };
    for (int i = 0; i < 2; ++i) {
        Give(&ChartPane::CmNewMass, "10", 0);
        Exercise(0, Mass, 2, Volume, "16");
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], built[0]);
    EXPECT_EQ(seen[1], built[0]);
    EXPECT_FALSE(built[0]->isVisible());
}

// A chart is filled by exercises that each start from the given 46 g of sodium (or 28 g of
// nitrogen); the completion message comes with the answer that fills the last cell that can
// hold a value, and never before.
TEST_F(ChartPaneTest, AnnouncesTheCompleteChartWithTheLastCellOfEachReaction)
{
    struct Fill {
        int substance;
        Row row;
        const char* answer;
    };
    struct Chart {
        const char* name;
        int reaction;
        const char* given;
        std::vector<Fill> fills;
    };
    const Chart charts[] = {
        {"sodium and water: all but the three XXXX cells", Sodium, "46",
         {{0, Moles, "2"}, {1, Mass, "36"}, {1, Moles, "2"}, {2, Mass, "80"}, {2, Moles, "2"}, {3, Mass, "2"},
          {3, Moles, "1"}, {3, Volume, "22.4"}}},
        {"nitrogen and hydrogen: all nine cells", Nitrogen, "28",
         {{0, Moles, "1"}, {0, Volume, "22.4"}, {1, Mass, "6"}, {1, Moles, "3"}, {1, Volume, "67.2"},
          {2, Mass, "34"}, {2, Moles, "2"}, {2, Volume, "44.8"}}},
    };
    for (const Chart& chart : charts) {
        SCOPED_TRACE(chart.name);
        Pose(chart.reaction);
        Give(&ChartPane::CmNewMass, chart.given, 0);
        for (std::size_t k = 0; k < chart.fills.size(); ++k) {
            const Fill& fill = chart.fills[k];
            SCOPED_TRACE(fill.answer);
            prompts.messages.clear();
            Exercise(0, Mass, fill.substance, fill.row, fill.answer);
            std::vector<QString> expected{CorrectText};
            if (k + 1 == chart.fills.size())
                expected.push_back(ChartDoneText);
            ASSERT_EQ(prompts.MessageTexts(), expected);
            EXPECT_EQ(pane.Exercise().ChartComplete(), k + 1 == chart.fills.size());
        }
        EXPECT_EQ(prompts.messages.back().caption, "Information");
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
        // The completion does not end the reaction: a new start can still be chosen.
        random.Push({0});
        ChartClicks::Click(ChartClicks::Cell(pane, 2, Mass));
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    }
}

TEST_F(ChartPaneTest, CancelInTheAnswerDialogAbandonsTheSetup)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    prompts.QueueText("abc");
    prompts.QueueCancel();
    PickPath();

    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{NoNumberText});
    EXPECT_EQ(prompts.messages[0].caption, "Warning");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(pane.Calc->isVisible());
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], std::nullopt) << "nothing is entered";
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    EXPECT_EQ(pane.Setup().Step(), 2) << "the step stays on the last card";
    EXPECT_FALSE(Contains(Paint()->AllText(), "Conversion factors"));

    // The student starts again from the start cell, which clears the abandoned set-up.
    prompts.messages.clear();
    Exercise(0, Mass, 3, Mass, "0.217");
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectText});
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], 0.217f);
}

TEST_F(ChartPaneTest, ValueEntryRefusesWhatIsNoValueInRangeAndAsksAgain)
{
    struct Entry {
        const char* name;
        const char* text;
        const char* message;  // the refusal, or null when taken
        float value;          // the value taken
        bool kept = false;    // a refused text comes back in the box to be mended
    };
    const char* const comma = "Use a decimal point, as in 2.5";
    const Entry entries[] = {
        {"letters only", "abc", "You must enter a number !!", 0},
        {"zero", "0", "You must enter a number !!", 0},
        {"nan is no number", "nan", "You must enter a number !!", 0},
        {"hex: letters after its leading zero", "0x10", "You must enter a number !!", 0, true},
        {"a minus sign", "-5", "The value must be between 0.01 and 9999 !!", 0},
        {"9999 rounds to 10000", "9999", "The value must be between 0.01 and 9999 !!", 0},
        {"too large for a float", "1e999", "The value must be between 0.01 and 9999 !!", 0},
        {"below 0.01", "0.005", "The value must be between 0.01 and 9999 !!", 0},
        {"nineteen digits", "1234567890123456789", "The value must be between 0.01 and 9999 !!", 0},
        {"9990 stays", "9990", nullptr, 9990.0f},
        {"9994 rounds down to 9990", "9994", nullptr, 9990.0f},
        {"12.345 rounds to 12.3", "12.345", nullptr, 12.3f},
        {"the smallest value, although its float lies below the decimal 0.01", "0.01", nullptr, 0.01f},
        {"just below the smallest", "0.00999", "The value must be between 0.01 and 9999 !!", 0},
        {"blanks around the number", "  12.5  ", nullptr, 12.5f},
        {"a unit after the number", "  12.5 grams", "Type the number only, without its unit, as in 4.05", 0, true},
        {"a unit symbol stuck to the number", "4.05g", "Type the number only, without its unit, as in 4.05", 0, true},
        {"a decimal comma", "2,5", comma, 0, true},
        {"a decimal comma after a whole number", "5,0", comma, 0, true},
        {"a comma after a blank", "1 ,5", comma, 0, true},
        {"a comma before any digit", ",5", comma, 0, true},
        {"a second number after a line break", "8\n9", "You must enter a number !!", 0, true},
        {"a second number after a blank", "8 9", "You must enter a number !!", 0, true},
        {"a sign outside Latin-1", "0.217\u20ac", "You must enter a number !!", 0, true},
        {"exponent form", "2.5e2", nullptr, 250.0f},
        {"an exponent without digits", "2.5e", "You must enter a number !!", 0, true},
        {"at the length limit", "0000000000000012.34", nullptr, 12.3f},
    };
    Pose(Sodium);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        prompts.messages.clear();
        prompts.dialogs.clear();
        // A chart under way and a set-up in progress, which a taken value wipes.
        TChartValues chart;
        chart.MoleValues[1] = 4.0f;
        chart.MassValues[0] = 5.0f;
        pane.Exercise().ShowChart(chart);
        Start(0, Mass);

        prompts.QueueText(entry.text);
        if (entry.message)
            prompts.QueueCancel();
        pane.CmNewMoles();
        if (entry.message) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text, entry.message);
            EXPECT_EQ(prompts.messages[0].caption, "Warning");
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
            ASSERT_EQ(prompts.dialogs.size(), 2u);
            EXPECT_EQ(prompts.dialogs[1].buffer, entry.kept ? entry.text : "") << "asked again";
            // Cancel leaves the chart and the stage as they were.
            EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
            EXPECT_EQ(pane.Exercise().Values().MoleValues[1], 4.0f);
            EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);
        } else {
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(pane.Exercise().Values().TypedValue, entry.value);
            EXPECT_EQ(pane.Exercise().ValueKind(), UnitKind::Moles);
            EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
            EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
            EXPECT_EQ(pane.Exercise().Values().MoleValues[1], std::nullopt);
            EXPECT_EQ(pane.Exercise().Values().MassValues[0], std::nullopt);
            EXPECT_EQ(int(pane.Setup().SetupItems().size()), 0);
            EXPECT_EQ(int(pane.Setup().CardsA().size()), 0);
        }
    }
}

TEST_F(ChartPaneTest, CancelAfterARefusedValueKeepsTheValueThatWaits)
{
    // Found by the monkey: a refused "1e999" or "-5" followed by Cancel used to leave the
    // refused number as the waiting value, and the next click on a formula put it in the chart.
    Pose(Sodium);
    prompts.QueueText("7");
    pane.CmNewMass();
    for (const char* refused : {"1e999", "-5", "0"}) {
        SCOPED_TRACE(refused);
        prompts.QueueText(refused);
        prompts.QueueCancel();
        pane.CmNewMoles();
        EXPECT_EQ(pane.Exercise().Values().TypedValue, 7.0f);
        EXPECT_EQ(pane.Exercise().ValueKind(), UnitKind::Grams);
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    }
    ChartClicks::Click(ChartClicks::Formula(pane, 1));
    EXPECT_EQ(pane.Exercise().Values().MassValues[1], 7.0f);
}

TEST_F(ChartPaneTest, ValueEntryReadsTheSameUnderADecimalCommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    Pose(Sodium);
    prompts.QueueText("12.345");
    pane.CmNewVolume();
    const float typed = pane.Exercise().Values().TypedValue;
    prompts.QueueText("1,5");
    prompts.QueueCancel();
    pane.CmNewMass();
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(typed, 12.3f);
    EXPECT_EQ(pane.Exercise().Values().TypedValue, 12.3f) << "the locale's comma is no decimal sign here";
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"Use a decimal point, as in 2.5"});
}

TEST_F(ChartPaneTest, AValueGoesToTheSubstanceWhoseFormulaIsClicked)
{
    Pose(Sodium);
    prompts.QueueText("7");
    pane.CmNewVolume();
    // Clicks beside the formulas (above, below, on a cell, right of the line) do nothing.
    for (const QPoint point : {QPoint(ColumnMiddle(3), 34), QPoint(ColumnMiddle(3), 66), Cell(3, Volume),
                               QPoint(pane.ColRight[3] + 1, 50)}) {
        pane.LeftClick(point);
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    }
    // A right click while assigning only repaints.
    ChartClicks::Click(ChartClicks::Formula(pane, 3), Qt::RightButton);
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    const auto assigning = Paint();
    EXPECT_EQ(assigning->TextsAt(5, 5), std::vector<QString>{"Click the left mouse button on the symbol of the substance"});
    EXPECT_EQ(assigning->TextsAt(5, 20), std::vector<QString>{"you want to assign the volume to."});
    EXPECT_TRUE(assigning->TextsAt(5, 10).empty());

    // A volume for a substance that is no gas is dropped.
    ChartClicks::Click(ChartClicks::Formula(pane, 0));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "This substance is not a gas!!!!");
    EXPECT_EQ(prompts.messages[0].caption, "Warning");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Stop);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    EXPECT_EQ(pane.Exercise().Values().VolumeValues[0], std::nullopt);
    // The chart is empty again: the first prompt says where a value comes from.
    EXPECT_EQ(Paint()->TextsAt(5, 5), std::vector<QString>{FirstPromptText});

    // The first and last pixel of a column count.
    prompts.QueueText("7");
    pane.CmNewVolume();
    pane.LeftClick({pane.ColLeft[3], 35});
    EXPECT_EQ(pane.Exercise().Values().VolumeValues[3], 7.0f);
    prompts.QueueText("8");
    pane.CmNewMoles();
    pane.LeftClick({pane.ColRight[1], 65});
    EXPECT_EQ(pane.Exercise().Values().MoleValues[1], 8.0f);
    EXPECT_EQ(pane.Exercise().Values().VolumeValues[3], std::nullopt) << "a new value wipes the chart";
}

TEST_F(ChartPaneTest, RandomValueDrawsTheSubstanceThenTheKindThenTheNumber)
{
    struct Draw {
        const char* name;
        int reaction;
        int substance;  // drawn first; decides whether a volume may come
        int kindDraw;   // the generator's value for the kind: below 3 for a gas, else below 2
        std::vector<int> numbers;  // drawn below 100 until one is not 0
        UnitKind valueKind;
        float value;
    };
    const Draw draws[] = {
        {"a mass for sodium", Sodium, 0, 0, {42}, UnitKind::Grams, 42.0f},
        {"a solid never gets a volume; moles are tenths", Sodium, 2, 32767, {99}, UnitKind::Moles, 9.9f},
        {"a volume for hydrogen", Sodium, 3, 32767, {1}, UnitKind::Liters, 1.0f},
        {"0 is drawn again", Nitrogen, 1, 16384, {0, 0, 7}, UnitKind::Moles, 0.7f},
    };
    for (const Draw& draw : draws) {
        SCOPED_TRACE(draw.name);
        pane.Exercise().ClearUsedReactions();
        Pose(draw.reaction);
        random.PushIndex(draw.substance, int(pane.Current()->Chemicals.size()));
        random.Push({draw.kindDraw});
        for (const int v : draw.numbers)
            random.PushIndex(v, 100);
        pane.CmRandomValue();
        EXPECT_EQ(random.Left(), 0u);
        EXPECT_EQ(pane.Exercise().ValueKind(), draw.valueKind);
        EXPECT_EQ(pane.Exercise().Values().TypedValue, draw.value);
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
    }
}

TEST_F(ChartPaneTest, TheStartIsAFilledCellByLeftClick)
{
    Pose(Sodium);
    // An empty cell, also the "  XXXX" volume of a solid.
    ChartClicks::Click(ChartClicks::Cell(pane, 0, Mass));
    ChartClicks::Click(ChartClicks::Cell(pane, 0, Volume));
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>(2, "A value must exist to start with!!"));
    EXPECT_EQ(prompts.messages[0].caption, "Warning");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Stop);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);

    Give(&ChartPane::CmNewMass, "46", 0);
    // The lowest pixels of the mass cell select the mass.
    random.Push({0});
    pane.LeftClick({ColumnMiddle(0), 99});
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    EXPECT_EQ(pane.Setup().StartUnit(), UnitKind::Grams);
    EXPECT_EQ(pane.Setup().StartChem(), &Substance(0));
    EXPECT_EQ(pane.Setup().StartValue(), 46.0f);
    ASSERT_EQ(int(pane.Setup().SetupItems().size()), 1);
    EXPECT_EQ(pane.Setup().SetupItems()[0].NumText, "46.0 grams Na");
    EXPECT_EQ(int(pane.Setup().CardsA().size()), 1);
    // While the goal is awaited a left click does nothing.
    ChartClicks::Click(ChartClicks::Cell(pane, 1, Mass));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(pane.Setup().StartChem(), &Substance(0));
}

TEST_F(ChartPaneTest, TheLineBetweenMassAndMolesIsTakenByBothRows)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "46", 0);
    // The moles cell is blank: the mass row takes the start, then the moles row refuses.
    random.Push({0});
    pane.LeftClick({ColumnMiddle(0), 100});
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"A value must exist to start with!!"});
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    EXPECT_EQ(pane.Setup().StartUnit(), UnitKind::Grams);

    // With both filled the moles row, tested second, has the last word.
    TChartValues chart = pane.Exercise().Values();
    chart.MoleValues[0] = 2.0f;
    pane.Exercise().ShowChart(chart);
    random.Push({0});
    pane.LeftClick({ColumnMiddle(0), 100});
    EXPECT_EQ(pane.Setup().StartUnit(), UnitKind::Moles);
    EXPECT_EQ(pane.Setup().StartValue(), 2.0f);
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1) << "the mass start was cleared";
    EXPECT_EQ(int(pane.Setup().CardsA().size()), 0) << "a start in moles has no card pair";
}

TEST_F(ChartPaneTest, EveryPaintedCellIsFoundByTheMouseDownToItsLastRow)
{
    // All three substances are gases and every cell is filled, so a left click anywhere in a
    // start row takes a start; the painted outlines and the rows the mouse finds come from
    // the same table and end on the same row.
    Pose(Nitrogen);
    TChartValues chart;
    for (int i = 0; i < 3; ++i) {
        chart.MassValues[i] = 1.0f;
        chart.MoleValues[i] = 2.0f;
        chart.VolumeValues[i] = 3.0f;
    }
    pane.Exercise().ShowChart(chart);
    int lowestOutline = 0;
    const auto dc = Paint();
    for (const DrawCall& call : dc->Calls())
        if (call.kind == DrawCall::Kind::Rectangle)
            lowestOutline = std::max(lowestOutline, call.y2);
    EXPECT_EQ(lowestOutline, 160);
    EXPECT_EQ(lowestOutline, ChartLayout::Rows[Volume].start.bottom);
    EXPECT_EQ(lowestOutline, ChartLayout::Rows[Volume].goal.bottom);

    for (int y = 60; y <= 180; ++y) {
        SCOPED_TRACE(y);
        // On a shared line each row takes the start in turn, the lower one last; a start in
        // grams or liters draws its card pair.
        const ChartLayout::Row* last = nullptr;
        for (const ChartLayout::Row& row : ChartLayout::Rows) {
            if (!row.start.Holds(y))
                continue;
            last = &row;
            if (row.unit != UnitKind::Moles)
                random.Push({0});
        }
        pane.Exercise().ShowChart(chart);
        pane.LeftClick({ColumnMiddle(1), y});
        ASSERT_EQ(pane.Exercise().CurrentStage() == StoichiometryExercise::Stage::StartPicked, last != nullptr);
        if (last) {
            EXPECT_EQ(pane.Setup().StartUnit(), last->unit);
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ChartPaneTest, TheGoalIsABlankCellByRightClick)
{
    Pose(Sodium);
    // Without a start a right click only repaints.
    ChartClicks::Click(ChartClicks::Cell(pane, 1, Mass), Qt::RightButton);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);

    Give(&ChartPane::CmNewMass, "46", 0);
    Start(0, Mass);
    struct Refusal {
        const char* name;
        ChartPart* cell;
    };
    const Refusal refused[] = {
        {"the filled start cell", ChartClicks::Cell(pane, 0, Mass)},
        {"the XXXX volume of a liquid", ChartClicks::Cell(pane, 1, Volume)},
    };
    for (const Refusal& r : refused) {
        SCOPED_TRACE(r.name);
        prompts.messages.clear();
        ChartClicks::Click(r.cell, Qt::RightButton);
        EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"A goal value must be blank!!"});
        EXPECT_EQ(prompts.messages[0].caption, "Warning");
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Stop);
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    }
    // The four lowest pixels of the mass cell and the gaps between rows take no goal.
    prompts.messages.clear();
    for (const int y : {96, 97, 98, 99, 69, 126, 129, 161}) {
        pane.RightClick({ColumnMiddle(2), y});
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked) << y;
    }
    EXPECT_TRUE(prompts.messages.empty());

    Goal(2, Mass);  // y 85
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    EXPECT_EQ(pane.Setup().GoalChem(), &Substance(2));
    EXPECT_EQ(pane.Setup().GoalUnit(), UnitKind::Grams);
    EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is mass of NaOH(aq)");
    EXPECT_EQ(pane.Setup().Answer(), 80.0f);
    EXPECT_EQ(pane.Setup().ExpectedPath().size(), 3u);
    // While the cards are picked a right click is ignored.
    ChartClicks::Click(ChartClicks::Cell(pane, 1, Moles), Qt::RightButton);
    EXPECT_EQ(pane.Setup().GoalChem(), &Substance(2));
    EXPECT_TRUE(prompts.messages.empty());

    // The top row of the goal's mass band still counts.
    Start(0, Mass);
    random.Push({0, 0});
    pane.RightClick({ColumnMiddle(1), 95});
    EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is mass of H2O(l)");
}

TEST_F(ChartPaneTest, OnlyTheExpectedCardOrOneThatReadsTheSameIsTaken)
{
    // Start in grams of hydrogen and goal in moles of it: the goal's molar-mass pair repeats
    // the start pair's faces, so one card of it looks exactly like the expected one, and the
    // student cannot tell them apart.
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "4", 3);
    Start(3, Mass);
    Goal(3, Moles);
    ASSERT_EQ(pane.Setup().ExpectedPath().size(), 1u);
    const TConvert* expected = pane.Setup().ExpectedPath()[0];
    const TConvert* inverse = pane.Setup().CardsA()[0].get();
    const TConvert* lookalike = pane.Setup().CardsB().back().get();
    ASSERT_EQ(expected, pane.Setup().CardsB()[0].get());
    ASSERT_EQ(lookalike->NumText, expected->NumText);
    ASSERT_EQ(lookalike->DenText, expected->DenText);

    struct Wrong {
        const char* name;
        const TConvert* card;
    };
    for (const Wrong& wrong : {Wrong{"the inverse card", inverse}}) {
        SCOPED_TRACE(wrong.name);
        prompts.messages.clear();
        ChartClicks::Click(ChartClicks::Card(pane, wrong.card));
        ASSERT_EQ(prompts.MessageTexts(), std::vector<QString>{WrongCardText});
        EXPECT_EQ(prompts.messages[0].caption, "Sorry Charlie");
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(pane.Setup().Step(), 0);
        EXPECT_EQ(int(pane.Setup().SetupItems().size()), 1);
        EXPECT_TRUE(prompts.beeps.empty());
    }
    // The hit area lies strictly inside the card: its edges are no hit.
    prompts.messages.clear();
    const Card& box = pane.Placed(*expected);
    for (const QPoint edge : {QPoint(box.Left, box.Top + 20), QPoint(box.Right, box.Top + 20), QPoint(box.Left + 5, box.Top),
                              QPoint(box.Left + 5, box.Top + 45)})
        pane.LeftClick(edge);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.dialogs.size(), 1u) << "no answer was asked for";

    prompts.QueueText("2");
    pane.LeftClick({box.Left + 1, box.Top + 1});
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectText});
    EXPECT_EQ(pane.Exercise().Values().MoleValues[3], 2.0f);

    // The same set-up again, now with the look-alike of the other pair.
    Give(&ChartPane::CmNewMass, "4", 3);
    Start(3, Mass);
    Goal(3, Moles);
    lookalike = pane.Setup().CardsB().back().get();
    ASSERT_NE(lookalike, pane.Setup().ExpectedPath()[0]);
    ASSERT_EQ(lookalike->NumText, pane.Setup().ExpectedPath()[0]->NumText);
    prompts.messages.clear();
    prompts.QueueText("2");
    ChartClicks::Click(ChartClicks::Card(pane, lookalike));
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectText});
    EXPECT_EQ(pane.Setup().SetupItems()[2].NumText, lookalike->NumText);
}

TEST_F(ChartPaneTest, TheAnswerIsAskedForOnTheLastCardOnly)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        ChartClicks::Click(ChartClicks::Card(pane, path[k]));
        EXPECT_EQ(pane.Setup().Step(), int(k + 1));
    }
    EXPECT_EQ(prompts.dialogs.size(), 1u) << "only the value so far";
    EXPECT_EQ(int(pane.Setup().SetupItems().size()), 5);  // the start, then " X " and a card twice
    // The set-up line (y 350 to 375) shows the start and both cards.
    QString setupLine;
    for (const DrawCall& call : Paint()->Texts())
        if (call.y >= 350)
            setupLine += call.text;
    EXPECT_TRUE(Contains(setupLine, "5.00 grams Na"));
    EXPECT_TRUE(Contains(setupLine, " X "));
    EXPECT_TRUE(Contains(setupLine, " 1 mole Na"));
    EXPECT_TRUE(Contains(setupLine, " 1 mole H2"));
    prompts.QueueText("0.2170");
    ChartClicks::Click(ChartClicks::Card(pane, path.back()));
    EXPECT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(pane.Exercise().Values().MassValues[3], 0.217f);
}

TEST_F(ChartPaneTest, NextReactionGoesThroughTheCycleThenHandsTheFrameBack)
{
    Pose(Nitrogen);
    Give(&ChartPane::CmNewMass, "5", 1);
    Start(1, Mass);
    // The other reaction comes after redraws of the one already posed; the chart is empty.
    random.PushIndex(Nitrogen, 2);
    random.PushIndex(Sodium, 2);
    pane.CmNextReaction();
    EXPECT_EQ(pane.Current(), pane.Exercise().Reactions()[Sodium].get());
    EXPECT_TRUE(pane.Exercise().Values().Empty());
    EXPECT_TRUE(pane.Setup().SetupItems().empty()) << "the set-up of the other reaction went with its chart";
    EXPECT_TRUE(pane.Setup().CardsA().empty());
    EXPECT_EQ(pane.Setup().StartChem(), nullptr);
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    const auto fresh = Paint();
    EXPECT_TRUE(fresh->TextsAt(5, 10).empty()) << "no state prompt without a value";
    EXPECT_EQ(fresh->TextsAt(5, 5), std::vector<QString>{FirstPromptText}) << "the first prompt instead";

    EXPECT_FALSE(pane.NextReaction());
    ASSERT_EQ(prompts.MessageTexts(), std::vector<QString>{ReactionsDoneText});
    EXPECT_EQ(prompts.messages[0].caption, "Information");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(pane.Current(), nullptr);
    EXPECT_EQ(cycles.completed, 1);
    EXPECT_TRUE(Paint()->Calls().empty()) << "the pane is blank without a reaction";
    // After the frame's fresh cycle the next one poses again.
    Pose(Sodium);
}

// The pane does what each value button and the exercise menu's items promise.
TEST_F(ChartPaneTest, TheValueCommandsRandomValueAndNextReactionDoWhatTheyPromise)
{
    Pose(Sodium);
    const std::pair<void (ChartPane::*)(), UnitKind> entries[] = {
        {&ChartPane::CmNewMass, UnitKind::Grams}, {&ChartPane::CmNewMoles, UnitKind::Moles},
        {&ChartPane::CmNewVolume, UnitKind::Liters}};
    for (const auto& [command, kind] : entries) {
        SCOPED_TRACE(int(kind));
        prompts.QueueText("2");
        (pane.*command)();
        EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
        EXPECT_EQ(pane.Exercise().ValueKind(), kind);
        EXPECT_EQ(pane.Exercise().Values().TypedValue, 2.0f);
    }
    EXPECT_EQ(prompts.dialogs.size(), 3u);

    // The first substance, a mass, of 5 grams.
    random.Push({0, 0, ScriptedRandom::For(5, 100)});
    pane.CmRandomValue();
    EXPECT_EQ(pane.Exercise().ValueKind(), UnitKind::Grams);
    EXPECT_EQ(pane.Exercise().Values().TypedValue, 5.0f);

    random.PushIndex(Nitrogen, int(pane.Exercise().Reactions().size()));
    pane.CmNextReaction();
    EXPECT_EQ(pane.Current(), pane.Exercise().Reactions()[Nitrogen].get());
    EXPECT_NE(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::AssigningValue);
}

TEST_F(ChartPaneTest, PaintsTheReactionLineOfSodiumAndWaterCharacterByCharacter)
{
    Pose(Sodium);
    const QFont& font = pane.FormulaFont;
    const auto width = [&font](const QString& text) { return Fonts::TextWidth(font, text); };
    // What the line is made of: '+' advances by a text's width without drawing it, '=' draws
    // a text on the line, '_' draws it lowered by 5, '[' and ']' open and close a column.
    struct Piece {
        char what;
        const char* text;
    };
    const Piece line[] = {
        {'[', ""}, {'+', "  "}, {'=', "2"}, {'+', " "}, {'=', "N"}, {'=', "a"}, {'=', "("}, {'=', "s"}, {'=', ")"},
        {'+', " "}, {']', ""}, {'=', "  +  "},
        {'[', ""}, {'+', "  "}, {'=', "2"}, {'+', " "}, {'=', "H"}, {'_', "2"}, {'=', "O"}, {'=', "("}, {'=', "l"},
        {'=', ")"}, {'+', " "}, {']', ""}, {'=', "  ->  "},
        {'[', ""}, {'+', "  "}, {'=', "2"}, {'+', " "}, {'=', "N"}, {'=', "a"}, {'=', "O"}, {'=', "H"}, {'=', "("},
        {'=', "a"}, {'=', "q"}, {'=', ")"}, {'+', " "}, {']', ""}, {'=', "  +  "},
        {'[', ""}, {'+', "  "}, {'+', " "}, {'=', "H"}, {'_', "2"}, {'=', "("}, {'=', "g"}, {'=', ")"}, {'+', " "},
        {']', ""},
    };
    std::vector<DrawCall> expected;
    std::vector<int> left, right;
    int x = 100;
    for (const Piece& piece : line) {
        switch (piece.what) {
        case '[': left.push_back(x); break;
        case ']': right.push_back(x); break;
        case '+': x += width(piece.text); break;
        default:
            expected.push_back({DrawCall::Kind::Text, x, piece.what == '_' ? 45 : 40, 0, 0, piece.text, {}, {}, {}});
            x += width(piece.text);
        }
    }
    const auto dc = Paint();
    std::vector<DrawCall> drawn;
    for (const DrawCall& call : dc->Texts())
        if (call.font == font)
            drawn.push_back(call);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(drawn[k].text, expected[k].text);
        EXPECT_EQ(drawn[k].x, expected[k].x);
        EXPECT_EQ(drawn[k].y, expected[k].y);
        EXPECT_EQ(drawn[k].color, Colors::Blue);
        EXPECT_EQ(drawn[k].mode, BackgroundMode::Transparent);
    }
    EXPECT_EQ(std::vector<int>(pane.ColLeft, pane.ColLeft + 4), left);
    EXPECT_EQ(std::vector<int>(pane.ColRight, pane.ColRight + 4), right);

    // Three overlapping cells per column in the default black pen, the last one ending where
    // the mouse stops finding it; "  XXXX" in red where the substance is no gas.
    struct Outline {
        int top, bottom;
    };
    const Outline outlines[] = {{70, 110}, {100, 140}, {130, 160}};
    std::vector<DrawCall> cells;
    for (const DrawCall& call : dc->Calls())
        if (call.kind == DrawCall::Kind::Rectangle)
            cells.push_back(call);
    ASSERT_EQ(cells.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        for (int band = 0; band < 3; ++band) {
            const DrawCall& cell = cells[std::size_t(3 * i + band)];
            EXPECT_EQ(cell.x, left[std::size_t(i)] - 2);
            EXPECT_EQ(cell.x2, right[std::size_t(i)]);
            EXPECT_EQ(cell.y, outlines[band].top);
            EXPECT_EQ(cell.y2, outlines[band].bottom);
            EXPECT_EQ(cell.y, ChartLayout::Rows[band].outline.top);
            EXPECT_EQ(cell.y2, ChartLayout::Rows[band].outline.bottom);
            EXPECT_EQ(cell.color, Colors::Black);
        }
        const std::vector<QString> volume = dc->TextsAt(left[std::size_t(i)], 140);
        EXPECT_EQ(volume, i == 3 ? std::vector<QString>{} : std::vector<QString>{"  XXXX"}) << i;
    }
    for (const DrawCall& call : dc->Texts()) {
        if (call.text == "  XXXX" || call.text == "Volume(liters):") {
            EXPECT_EQ(call.color, Colors::Red);
        }
        if (call.text == "Mass(grams):") {
            EXPECT_EQ(call.color, Colors::Magenta);
        }
        if (call.text == "Moles:") {
            EXPECT_EQ(call.color, Colors::Green);
        }
    }
    EXPECT_EQ(dc->TextsAt(5, 80), std::vector<QString>{"Mass(grams):"});
    EXPECT_EQ(dc->TextsAt(5, 110), std::vector<QString>{"Moles:"});
    EXPECT_EQ(dc->TextsAt(5, 140), std::vector<QString>{"Volume(liters):"});
}

TEST_F(ChartPaneTest, PaintsNoXXXXWhenEverySubstanceIsAGas)
{
    Pose(Nitrogen);
    EXPECT_FALSE(Contains(Paint()->AllText(), "XXXX"));
}

// The water of a flame is written as a gas but condenses at 0 °C: its volume cell says why it
// has no volume, inside the cell's outline and its column, drawn and told; a liquid keeps XXXX.
TEST_F(ChartPaneTest, TheVolumeCellOfAGasThatCondensesAtZeroSaysSo)
{
    TReactionSource source;
    source.Choice = TReactionChoice::File;
    source.FileName = "class.txt";
    source.FileReactions = {ParseReactionLine(u"CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)")};
    pane.Exercise().UseReactions(source);
    ASSERT_EQ(pane.Exercise().Reactions().size(), 1u);
    Pose(0);
    ASSERT_TRUE(Substance(3).CondensesAtZero);

    const auto dc = Paint();
    EXPECT_FALSE(Contains(dc->AllText(), "XXXX"));
    const ChartLayout::Band cell = ChartLayout::RowOf(UnitKind::Liters).outline;
    QString note;
    for (const DrawCall& call : dc->Texts()) {
        if (call.x != pane.ColLeft[3] || !cell.Holds(call.y) || call.text == "Volume(liters):")
            continue;
        EXPECT_EQ(call.color, Colors::Red);
        // Both lines stand inside the outline.
        EXPECT_LE(call.y + Fonts::CellHeight(call.font), cell.bottom) << call.text.toStdString();
        note += (note.isEmpty() ? "" : " ") + call.text;
    }
    EXPECT_EQ(note, "not a gas at 0 °C and 1 atm");
    EXPECT_EQ(dc->TextsAt(pane.ColLeft[3], cell.top + 3), std::vector<QString>{"not a gas at"}) << "a number keeps its unit";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dc->TextsAt(pane.ColLeft[i], 140).empty()) << "a gas's volume cell is blank";
    EXPECT_EQ(pane.CellWords(2, 3), "H 2 O not a gas at 0 °C and 1 atm");
    EXPECT_EQ(pane.CellWords(2, 2), "C O 2 gas blank");
}

TEST_F(ChartPaneTest, PaintsValuesWithThreeFiguresInTheirRowColours)
{
    Pose(Nitrogen);
    SetCell(UnitKind::Grams, 0, 1230.0f);
    SetCell(UnitKind::Moles, 1, 0.5f);
    SetCell(UnitKind::Liters, 2, 16.0f);
    const auto dc = Paint();
    EXPECT_EQ(dc->TextsAt(pane.ColLeft[0], 80), std::vector<QString>{"1.23e+03"});
    EXPECT_EQ(dc->TextsAt(pane.ColLeft[1], 110), std::vector<QString>{"0.500"});
    EXPECT_EQ(dc->TextsAt(pane.ColLeft[2], 140), std::vector<QString>{"16.0"});
    for (const DrawCall& call : dc->Texts()) {
        if (call.text == "1.23e+03") {
            EXPECT_EQ(call.color, Colors::Magenta);
        }
        if (call.text == "0.500") {
            EXPECT_EQ(call.color, Colors::Green);
        }
        if (call.text == "16.0") {
            EXPECT_EQ(call.color, Colors::Red);
        }
        if (call.y == 10) {
            EXPECT_EQ(call.color, Colors::Black);
        }
    }
    // The state prompt comes with the values, once however many are on show.
    EXPECT_EQ(dc->TextsAt(5, 10), std::vector<QString>{"Click the left mouse button on your starting quantity."});
}

// The top of the pane as the student sees it, prompts and all, above the reaction line.
QImage PromptPicture(StoichiometryPane& pane)
{
    QImage image(600, 35, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    pane.Paint(canvas);
    return image;
}

TEST_F(ChartPaneTest, ThePromptLooksTheSameWithOneValueAndWithNine)
{
    Pose(Nitrogen);
    SetCell(UnitKind::Grams, 0, 10.0f);
    const QImage one = PromptPicture(pane);
    for (int i = 0; i < 3; ++i) {
        SetCell(UnitKind::Grams, i, 10.0f);
        SetCell(UnitKind::Moles, i, 1.0f);
        SetCell(UnitKind::Liters, i, 22.4f);
    }
    const QImage nine = PromptPicture(pane);
    int ink = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            ink += one.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 100) << "the prompt is on the picture";
    EXPECT_TRUE(one == nine) << "the prompt darkens as values are added";
}

TEST_F(ChartPaneTest, EachTextIsDrawnOnceAtItsPlaceInEveryStage)
{
    // Smoothed text drawn again over itself darkens: no paint may draw the same text twice
    // at the same place in the same font.
    const auto expectEachOnce = [this](const char* stage) {
        SCOPED_TRACE(stage);
        std::vector<std::tuple<int, int, QString, QString>> seen;
        const auto dc = Paint();
        for (const DrawCall& call : dc->Texts()) {
            const auto key = std::make_tuple(call.x, call.y, call.text, call.font.key());
            EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << call.text << " at " << call.x << ", " << call.y;
            seen.push_back(key);
        }
    };
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "46", 0);
    SetCell(UnitKind::Moles, 1, 2.0f);
    SetCell(UnitKind::Grams, 2, 80.0f);
    expectEachOnce("idle, three values");
    Start(0, Mass);
    expectEachOnce("start chosen");
    Goal(3, Volume);
    expectEachOnce("picking");
    prompts.QueueText("3");
    pane.CmNewMass();
    expectEachOnce("assigning");
}

TEST_F(ChartPaneTest, PaintsThePromptOfEachStageAndTheSetupOnlyWhilePicking)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "46", 0);
    const auto idle = Paint();
    EXPECT_EQ(idle->TextsAt(5, 10), std::vector<QString>{"Click the left mouse button on your starting quantity."});

    Start(0, Mass);
    const auto started = Paint();
    EXPECT_EQ(started->TextsAt(5, 10), std::vector<QString>{"Click the right mouse button on your goal."});
    EXPECT_EQ(int(pane.Setup().CardsA().size()), 1);
    EXPECT_FALSE(Contains(started->AllText(), "Conversion factors")) << "the start's cards wait for the goal";
    EXPECT_FALSE(Contains(started->AllText(), "46.0 grams Na"));

    Goal(3, Moles);
    const auto picking = Paint();
    EXPECT_EQ(picking->TextsAt(5, 10), std::vector<QString>{"Click on the conversion factors you want to use."});
    EXPECT_EQ(picking->TextsAt(5, 175), std::vector<QString>{"Conversion factors are in blue below:"});
    int cardBoxes = 0;
    for (const DrawCall& call : picking->Calls()) {
        if (call.kind == DrawCall::Kind::Rectangle && call.y >= 200) {
            ++cardBoxes;
            EXPECT_EQ(call.color, Colors::Blue);
        }
        if (call.kind == DrawCall::Kind::Text && call.y >= 350) {
            EXPECT_EQ(call.color, Colors::Magenta) << "the set-up line";
        }
        if (call.kind == DrawCall::Kind::Text && (call.y == 315 || call.y == 320)) {
            EXPECT_EQ(call.color, Colors::Black) << "the goal sentence";
        }
        if (call.kind == DrawCall::Kind::Line && call.y == 370) {
            EXPECT_EQ(call.color, Colors::Black) << "the set-up line's fraction line";
        }
    }
    EXPECT_EQ(cardBoxes, 2 * (int(pane.Setup().CardsA().size())));
    EXPECT_TRUE(Contains(picking->AllText(), "46.0 grams Na"));
    EXPECT_TRUE(Contains(picking->AllText(), "Your goal is moles of H2(g)"));

    // A new value ends the set-up: the objects go, and nothing of them is painted.
    prompts.QueueText("3");
    pane.CmNewMass();
    const auto assigning = Paint();
    EXPECT_FALSE(Contains(assigning->AllText(), "Conversion factors"));
    EXPECT_TRUE(assigning->TextsAt(5, 10).empty());
}

// Both buttons reach the click rule from the pane itself and from the parts over it, each in
// its own pixels.
TEST_F(ChartPaneTest, MouseButtonsReachTheHandlers)
{
    Pose(Sodium);
    prompts.QueueText("46");
    pane.CmNewMass();
    const QPointF formula(ChartClicks::Formula(pane, 0)->ClickPoint());
    QMouseEvent left(QEvent::MouseButtonPress, formula, formula, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pane, &left);
    EXPECT_EQ(pane.Exercise().Values().MassValues[0], 46.0f);
    random.Push({0});
    ChartPart* const start = ChartClicks::Cell(pane, 0, Mass);
    const QPointF inStart(start->rect().center());
    QMouseEvent startPress(QEvent::MouseButtonPress, inStart, start->mapToGlobal(inStart), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(start, &startPress);
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    random.Push({0, 0, 0});
    ChartPart* const goal = ChartClicks::Cell(pane, 3, Moles);
    const QPointF inGoal(goal->rect().center());
    QMouseEvent right(QEvent::MouseButtonPress, inGoal, goal->mapToGlobal(inGoal), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(goal, &right);
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
}

namespace {

// The feedback line: a wrong card and a wrong answer are explained below the set-up line while
// their message is open, in words and to listeners; the next right step empties it again.
TEST_F(ChartPaneTest, TheFeedbackLineExplainsAWrongCardAndAWrongAnswerBesideTheirMessages)
{
    QSignalSpy explained(&pane, &TPane::ExplanationShown);
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    EXPECT_TRUE(pane.Exercise().Feedback().Shown.isEmpty());

    const QString why = "The set-up has grams of Na on top already: this card would not cancel them.";
    std::vector<QString> onScreen;
    // The line as drawn, its subscripts included.
    prompts.onMessage = [&](const QString&) {
        QString line;
        for (const DrawCall& call : Paint()->Texts())
            if (call.y == 400 || call.y == 400 + SubscriptDrop)
                line += call.text;
        onScreen.push_back(line);
    };
    const TConvert* inverse = pane.Setup().ExpectedPath()[0] == pane.Setup().CardsA()[0].get() ? pane.Setup().CardsB()[0].get() : pane.Setup().CardsA()[0].get();
    ChartClicks::Click(ChartClicks::Card(pane, inverse));
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{WrongCardText}) << "the message stays as it was";
    EXPECT_EQ(onScreen, std::vector<QString>{why});
    ASSERT_EQ(explained.count(), 1);
    EXPECT_EQ(explained[0][0].toString(), why);
    EXPECT_TRUE(Contains(pane.Announcement(), why));
    EXPECT_TRUE(Contains(pane.AccessibleText(), why));

    // A right card takes the explanation away; a wrong answer brings its diagnosis.
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[0]));
    EXPECT_TRUE(pane.Exercise().Feedback().Shown.isEmpty());
    prompts.messages.clear();
    onScreen.clear();
    prompts.QueueText("0.2174");
    prompts.QueueText("0.217");
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[1]));
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[2]));
    EXPECT_EQ(prompts.MessageTexts(), (std::vector<QString>{"You are incorrect!!!!!  Try again", CorrectText}));
    EXPECT_EQ(onScreen.front(), "Round to three significant figures.");
    EXPECT_EQ(explained.count(), 2);
    EXPECT_TRUE(pane.Exercise().Feedback().Shown.isEmpty()) << "the right answer empties the line";
}

// F4: what the next card does, then the focus frame on it, then on to the next step; before
// the cards, the stage's prompt. Each hint is counted for the exercise and told to listeners.
TEST_F(ChartPaneTest, HintsSayWhatTheNextCardDoesThenPointAtIt)
{
    QSignalSpy hints(&pane, &TPane::HintTaken);
    QSignalSpy explained(&pane, &TPane::ExplanationShown);
    Pose(Sodium);
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, FirstPromptText);

    Give(&ChartPane::CmNewMass, "5", 0);
    Start(0, Mass);
    Goal(3, Mass);
    EXPECT_EQ(pane.Exercise().HintsTaken(), 0) << "a new exercise counts afresh";
    pane.setFocus();
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, "Start from grams of Na: the molar mass of Na turns them into moles.");
    EXPECT_EQ(pane.FocusedTarget(), nullptr) << "the first hint only says it";
    pane.CmHint();
    const ChartPart* focus = pane.FocusedTarget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->Factor(), pane.Setup().ExpectedPath()[0]);
    EXPECT_EQ(pane.Exercise().HintsTaken(), 2);

    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().ExpectedPath()[0]));
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, "The set-up gives moles of Na: the coefficients of the equation turn them into moles of H2.");
    ASSERT_EQ(hints.count(), 4);
    EXPECT_EQ(hints[3][0].toInt(), 3);
    EXPECT_EQ(hints[3][1].toString(), pane.Exercise().Feedback().Shown);
    EXPECT_EQ(explained.count(), 0) << "a hint is told as a hint, not as an explanation";
    EXPECT_TRUE(prompts.beeps.size() == 1 && prompts.beeps[0] == Sound::Asterisk) << "only the right card's beep";
}

}  // namespace

// The feedback line breaks within what the window shows of the pane, and is whole again in a
// window wide enough; narrowed while hidden, it breaks again when it comes back.
TEST_F(ChartPaneTest, AFeedbackTooWideForTheViewWrapsWithinIt)
{
    Pose(Sodium);
    Give(&ChartPane::CmNewMass, "4", 3);
    Start(3, Mass);
    Goal(3, Moles);
    ChartClicks::Click(ChartClicks::Card(pane, pane.Setup().CardsA()[0].get()));
    const QString feedback = pane.Exercise().Feedback().Shown;
    ASSERT_FALSE(feedback.isEmpty()) << "a wrong card is explained on the feedback line";

    QScrollArea view;
    view.setWidgetResizable(true);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setWidget(&pane);
    // The fixture's pane is handed back to it however the test ends.
    const auto handBack = qScopeGuard([&view] { view.takeWidget(); });
    view.resize(420, 600);
    view.show();
    QCoreApplication::sendPostedEvents();

    // The characters drawn from the feedback line down, line by line.
    const int pitch = Fonts::CellHeight(pane.TextFont) + 2;
    const auto lines = [&] {
        std::vector<QString> drawn;
        for (const DrawCall& call : Paint()->Texts()) {
            if (call.y < ChartLayout::FeedbackY)
                continue;
            const std::size_t line = std::size_t((call.y - ChartLayout::FeedbackY) / pitch);
            drawn.resize(std::max(drawn.size(), line + 1));
            drawn[line] += call.text;
            EXPECT_LE(call.x + Fonts::TextWidth(call.font, call.text), view.viewport()->width()) << call.text.toStdString();
        }
        return drawn;
    };
    const std::vector<QString> narrow = lines();
    ASSERT_GE(narrow.size(), 2u);
    QString joined;
    for (const QString& line : narrow)
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    EXPECT_EQ(joined, feedback);
    EXPECT_GE(pane.FeedbackRect().bottom(), ChartLayout::FeedbackY + pitch) << "the windows keep every line clear";

    view.resize(1600, 600);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(lines(), std::vector<QString>{feedback});

    pane.hide();
    view.resize(420, 600);
    QCoreApplication::sendPostedEvents();
    pane.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(lines(), narrow);
    prompts.messages.clear();
}
