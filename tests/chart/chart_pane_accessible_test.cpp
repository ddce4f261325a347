// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart pane tells assistive technology through a whole exercise: the prompts, the
// reaction, the chart row by row, the goal, the cards pair by pair and the set-up line; and
// the names of the entry dialogs' boxes.
#include "chart/entry_dialogs.h"
#include "support/chart_clicks.h"
#include "support/frame_fakes.h"
#include "support/reactions.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StoichiometryReactions::Nitrogen;
using StoichiometryReactions::Sodium;


QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    // Without an accessible interface the text is empty, which a comparison with a real name or
    // description then reports. Qt keeps the ownership of the interface, so it is not deleted
    // here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// The tests replace single lines by index: 0 is the reaction, 1 the masses, 2 the moles, 3 the
// volumes. Once a prompt of one line is put in front, each index is one higher.
const std::vector<std::string> EmptySodiumChart = {
    "Reaction: 2 Na solid + 2 H 2 O liquid yields 2 Na O H aqueous + H 2 gas",
    "Mass(grams): Na solid blank, H 2 O liquid blank, Na O H aqueous blank, H 2 gas blank",
    "Moles: Na solid blank, H 2 O liquid blank, Na O H aqueous blank, H 2 gas blank",
    "Volume(liters): Na solid not a gas, H 2 O liquid not a gas, Na O H aqueous not a gas, H 2 gas blank",
};

class ChartPaneAccessibleTest : public ::testing::Test {
protected:

    // An ASSERT needs a function that returns void, and a failure ends only this helper, not the
    // test that called it.
    void Pose(int index)
    {
        random.PushIndex(index, int(pane.Exercise().Reactions().size()));
        ASSERT_TRUE(pane.NextReaction());
    }
    // The description is asked for afresh on each call, so it can also be read from a callback
    // while a dialog is open.
    std::vector<std::string> Described() { return Lines(AccessibleText(&pane, QAccessible::Description)); }

    // Both scripts are declared before the pane that is built from them, so they also outlive it.
    ScriptedRandom random;
    WatchedPrompts prompts;
    ChartPane pane{nullptr, random, prompts};
};

}  // namespace

TEST_F(ChartPaneAccessibleTest, DescribesTheReactionAndItsEmptyChartOnceOneIsOnShow)
{
    // The name is checked first: it shows that the interface exists, so the empty description that
    // follows is the pane's own answer and not that of a missing interface.
    EXPECT_EQ(AccessibleText(&pane, QAccessible::Name), "Stoichiometry chart");
    EXPECT_TRUE(Described().empty());

    Pose(Sodium);
    // An empty chart opens with the first prompt, which names the value buttons.
    std::vector<std::string> fresh{"Click New Mass, New Moles or New Vol. and type a value."};
    fresh.insert(fresh.end(), EmptySodiumChart.begin(), EmptySodiumChart.end());
    EXPECT_EQ(Described(), fresh);

    // The second reaction replaces the first completely. Its three substances are all gases, so no
    // volume is told as "not a gas".
    Pose(Nitrogen);
    EXPECT_EQ(Described(), (std::vector<std::string>{
                               "Click New Mass, New Moles or New Vol. and type a value.",
                               "Reaction: N 2 gas + 3 H 2 gas yields 2 N H 3 gas",
                               "Mass(grams): N 2 gas blank, H 2 gas blank, N H 3 gas blank",
                               "Moles: N 2 gas blank, H 2 gas blank, N H 3 gas blank",
                               "Volume(liters): N 2 gas blank, H 2 gas blank, N H 3 gas blank",
                           }));
}

TEST_F(ChartPaneAccessibleTest, FollowsFiveGramsOfSodiumToGramsOfHydrogenStageByStage)
{
    Pose(Sodium);

    prompts.QueueText("5");
    pane.CmNewMass();
    // This prompt takes two lines, so the chart starts at index 2 here and the list is built anew
    // for the next stage.
    std::vector<std::string> expected = {"Click the left mouse button on the symbol of the substance",
                                         "you want to assign the mass to."};
    expected.insert(expected.end(), EmptySodiumChart.begin(), EmptySodiumChart.end());
    EXPECT_EQ(Described(), expected);

    ChartClicks::Click(ChartClicks::Formula(pane, 0));
    const std::string startPrompt = "Click the left mouse button on your starting quantity.";
    const std::string massWithFive = "Mass(grams): Na solid 5.00, H 2 O liquid blank, Na O H aqueous blank, H 2 gas blank";
    expected = EmptySodiumChart;
    // The masses are still at index 1 here, because the prompt is put in front only afterwards.
    expected[1] = massWithFive;
    expected.insert(expected.begin(), startPrompt);
    EXPECT_EQ(Described(), expected);

    random.Push({0});  // the molar-mass pair of the start: its first card in the lower row
    ChartClicks::Click(ChartClicks::Cell(pane, 0, 0));
    // From here on the prompt is at index 0 and is the only line that changes; the card pair made
    // for the start is not told until there is a goal.
    expected[0] = "Click the right mouse button on your goal.";
    EXPECT_EQ(Described(), expected);

    random.Push({32767, 32767, 32767});  // the other pairs: their first cards in the upper row
    ChartClicks::Click(ChartClicks::Cell(pane, 3, 0), Qt::RightButton);
    expected[0] = "Click on the conversion factors you want to use.";
    const std::vector<std::string> setup = {
        "Your goal is mass of H 2 gas",
        "Conversion factors are in blue below:",
        "Card pair 1: upper 1 mole Na over 23 grams Na, lower 23 grams Na over 1 mole Na",
        "Card pair 2: upper 22.4 liters over 1 mole, lower 1 mole over 22.4 liters",
        "Card pair 3: upper 2 mole Na over 1 mole H 2, lower 1 mole H 2 over 2 mole Na",
        "Card pair 4: upper 2 grams H 2 over 1 mole H 2, lower 1 mole H 2 over 2 grams H 2",
    };
    // A copy, so that expected keeps the prompt and the chart alone; it is needed in that form
    // once the set-up has gone.
    std::vector<std::string> picking = expected;
    picking.insert(picking.end(), setup.begin(), setup.end());
    picking.push_back("Set-up line: 5.00 grams Na over 1");
    EXPECT_EQ(Described(), picking);

    const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
    ASSERT_EQ(path.size(), 3u);
    ChartClicks::Click(ChartClicks::Card(pane, path[0]));
    // The set-up line comes last, and each card picked is added to its end.
    picking.back() = "Set-up line: 5.00 grams Na over 1 times 1 mole Na over 23 grams Na";
    EXPECT_EQ(Described(), picking);

    // While the answer is asked for, and while "You are correct" is up, the whole set-up is told.
    std::string whileAsked;
    std::string whileCorrect;
    // The last click returns only after the dialog and the message are closed and the set-up has
    // vanished, so both texts have to be caught from the callbacks.
    prompts.onAnswer = [&] { whileAsked = Described().back(); };
    prompts.onMessage = [&](const QString&) { whileCorrect = Described().back(); };
    // The answer must be queued before the last card is clicked: 5.00 / 23 / 2 x 2 = 0.2174, which
    // is 0.217 in three figures.
    prompts.QueueText("0.217");
    ChartClicks::Click(ChartClicks::Card(pane, path[1]));
    ChartClicks::Click(ChartClicks::Card(pane, path[2]));
    const std::string fullSetup =
        "Set-up line: 5.00 grams Na over 1 times 1 mole Na over 23 grams Na times 1 mole H 2 over 2 mole Na times 2 grams "
        "H 2 over 1 mole H 2";
    EXPECT_EQ(whileAsked, fullSetup);
    EXPECT_EQ(whileCorrect, fullSetup + " = 0.217 grams H 2");

    // The set-up vanishes and the answer stands in the chart.
    expected[0] = startPrompt;
    // The prompt is in front now, so the masses are at index 2. Both cells are filled: the given
    // 5.00 and the answer just taken.
    expected[2] = "Mass(grams): Na solid 5.00, H 2 O liquid blank, Na O H aqueous blank, H 2 gas 0.217";
    EXPECT_EQ(Described(), expected);
}

TEST_F(ChartPaneAccessibleTest, TheEntryDialogsNameTheirBoxByTheTextAboveIt)
{
    // Neither dialog is opened: the name of the box has to be in place as soon as the dialog is
    // constructed.
    TInputDialog value(nullptr);
    EXPECT_EQ(AccessibleText(value.Edit(), QAccessible::Name), "Enter the value below :");
    TAnswerDialog answer(nullptr);
    EXPECT_EQ(AccessibleText(answer.Edit(), QAccessible::Name), "Enter the answer to 3 significant figures.");
}
