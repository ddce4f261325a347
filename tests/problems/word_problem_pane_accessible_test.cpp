// SPDX-License-Identifier: GPL-3.0-or-later
// What the word-problem pane tells assistive technology: the prompt, the reaction, the
// chart, the question, the cards and the set-up line, from the first question through a
// cancelled answer and a right one to the next question.
#include "chart/chart_parts.h"
#include "support/chart_clicks.h"
#include "support/frame_fakes.h"
#include "problems/word_problem_pane.h"
#include "support/reactions.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "support/text_print.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using StoichiometryReactions::Sodium;


class WordProblemPaneAccessibleTest : public ::testing::Test {
protected:

    QString Text(QAccessible::Text kind)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
        return accessible ? accessible->text(kind) : QString();
    }
    std::vector<std::string> Described()
    {
        std::vector<std::string> lines;
        std::istringstream in(Text(QAccessible::Description).toStdString());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Sodium and water, given 10 grams of Na; the question asks for the grams of H2O. The
    // molar-mass pair of the start puts its first card in the lower row, the other pairs in
    // the upper row.
    void PoseSodiumQuestion()
    {
        random.PushIndex(Sodium, 2);
        random.Push({ScriptedRandom::For(0, 3), ScriptedRandom::For(0, 4), ScriptedRandom::For(9, 100)});
        random.Push({ScriptedRandom::For(0, 3), ScriptedRandom::For(0, 4), 0});
        random.Push({ScriptedRandom::For(0, 3), ScriptedRandom::For(1, 4), 32767, 32767});
        ASSERT_TRUE(pane.ChooseReaction());
        pane.PoseQuestion();
    }
    void ClickPath()
    {
        const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
        for (const TConvert* card : path)
            ChartClicks::Click(ChartClicks::Card(pane, card));
    }

    ScriptedRandom random;
    ScriptedPrompts prompts;
    WordProblemPane pane{nullptr, random, prompts};
};

}  // namespace

TEST_F(WordProblemPaneAccessibleTest, TellsTheQuestionItsCardsAndTheSetupAsTheStudentWorks)
{
    EXPECT_EQ(Text(QAccessible::Name), "Word problem");
    EXPECT_TRUE(Described().empty());

    PoseSodiumQuestion();

    std::vector<std::string> expected = {
        "Click on the conversion factors you want to use.",
        "Reaction: 2 Na solid + 2 H 2 O liquid yields 2 Na O H aqueous + H 2 gas",
        "Mass(grams): Na solid 10.0, H 2 O liquid blank, Na O H aqueous blank, H 2 gas blank",
        "Moles: Na solid blank, H 2 O liquid blank, Na O H aqueous blank, H 2 gas blank",
        "Volume(liters): Na solid not a gas, H 2 O liquid not a gas, Na O H aqueous not a gas, H 2 gas blank",
        "How many grams of H 2 O liquid react with 10.0 grams of Na ?",
        "Conversion factors are in blue below:",
        "Card pair 1: upper 1 mole Na over 23 grams Na, lower 23 grams Na over 1 mole Na",
        "Card pair 2: upper 2 mole Na over 2 mole H 2 O, lower 2 mole H 2 O over 2 mole Na",
        "Card pair 3: upper 18 grams H 2 O over 1 mole H 2 O, lower 1 mole H 2 O over 18 grams H 2 O",
        "Set-up line: 10.0 grams Na over 1",
    };
    EXPECT_EQ(Described(), expected);

    // A cancelled answer cuts the set-up line back to the starting quantity.
    prompts.QueueCancel();
    ClickPath();
    EXPECT_EQ(Described(), expected);

    // A right answer enters 7.83 grams of H2O and poses the next question at once: from
    // those grams to the moles of NaOH.
    random.Push({ScriptedRandom::For(1, 3), ScriptedRandom::For(0, 3), ScriptedRandom::For(1, 4), 0});
    random.Push({ScriptedRandom::For(1, 3), ScriptedRandom::For(2, 4), 32767, 32767});
    prompts.QueueText("7.83");
    ClickPath();
    expected[2] = "Mass(grams): Na solid 10.0, H 2 O liquid 7.83, Na O H aqueous blank, H 2 gas blank";
    expected[5] = "How many moles of Na O H aqueous can be made from 7.83 grams of H 2 O ?";
    expected[7] = "Card pair 1: upper 1 mole H 2 O over 18 grams H 2 O, lower 18 grams H 2 O over 1 mole H 2 O";
    expected[8] = "Card pair 2: upper 2 mole H 2 O over 2 mole Na O H, lower 2 mole Na O H over 2 mole H 2 O";
    expected[9] = "Card pair 3: upper 40 grams Na O H over 1 mole Na O H, lower 1 mole Na O H over 40 grams Na O H";
    expected[10] = "Set-up line: 7.83 grams H 2 O over 1";
    EXPECT_EQ(Described(), expected);
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(WordProblemPaneAccessibleTest, TheKeyboardReachesTheCardsPastTheChartAndPicksThemAsTheMouseDoes)
{
    PoseSodiumQuestion();
    RecordingCanvas dc;
    pane.Paint(dc);
    // The question is told with its start.
    EXPECT_EQ(pane.Announcement(),
              "Start: 10.0 grams Na over 1. How many grams of H 2 O liquid react with 10.0 grams of Na ?");
    const std::vector<ChartPart*> targets = pane.Targets();
    // Four formulas and twelve cells, then the cards of the question.
    ASSERT_GT(targets.size(), 16u);
    EXPECT_EQ(targets[0]->accessibleName(), "Na solid");
    EXPECT_EQ(targets[15]->PartKind(), ChartPart::Kind::Cell);
    for (std::size_t k = 16; k < targets.size(); ++k)
        EXPECT_EQ(targets[k]->PartKind(), ChartPart::Kind::Card);

    // Space on a formula or a cell does nothing here, as a click does not.
    const std::string before = Text(QAccessible::Description).toStdString();
    for (int k = 0; k < 16; ++k) {
        QTest::keyClick(&pane, Qt::Key_Tab);
        QTest::keyClick(&pane, Qt::Key_Space);
    }
    EXPECT_EQ(Text(QAccessible::Description).toStdString(), before);
    EXPECT_TRUE(prompts.messages.empty());

    // The first card of the path, reached by Tab, extends the set-up line.
    const TConvert* first = pane.Setup().ExpectedPath().front();
    const auto focusedCard = [this] {
        const ChartPart* focused = pane.FocusedTarget();
        return focused ? focused->Factor() : nullptr;
    };
    for (std::size_t k = 0; k < targets.size() && focusedCard() != first; ++k)
        QTest::keyClick(&pane, Qt::Key_Tab);
    ASSERT_EQ(focusedCard(), first);
    QTest::keyClick(&pane, Qt::Key_Space);
    EXPECT_EQ(pane.Setup().Step(), 1);
    EXPECT_TRUE(pane.Announcement().startsWith("Set-up line gained: times ")) << pane.Announcement();
}
