// SPDX-License-Identifier: GPL-3.0-or-later
// What the balancing pane tells assistive technology: the reaction, the coefficient in each
// blank, the marked blank and the instructions, following every key.
#include "balance/balance_pane.h"
#include "support/frame_fakes.h"
#include "support/reactions.h"
#include "support/scripted.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using BalancingReactions::Carbonate;
using BalancingReactions::Sodium;

// The lines that end every description while a reaction is posed, in the order the pane must give
// them. They are compared as part of one whole list, so a change of wording or order in the pane
// has to be made here too.
const std::vector<std::string> Instructions = {
    "Use the tab key to move from compound to compound.",
    "When completed press the enter key.",
    "Type the number required to balance each compound.",
};



// Drives a pane that has no parent window and reads back what it reports through QAccessible. The
// scripted random source and prompts are declared before the pane because it is built from them
// and goes before them.
class BalanceAccessibleTest : public ::testing::Test {
protected:

    // Scripts the next draw, then has the pane take it, so a test picks its reaction by index. The
    // list's size is read at the call, so a change of reactions must come first. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void Pose(int index)
    {
        random.PushIndex(index, int(pane.Exercise().Reactions().size()));
        ASSERT_EQ(pane.NextReaction(), 1);
    }

    // Asks for the interface afresh at each call, so the text is that of the pane after the latest
    // key. With no interface the result is an empty string, which looks the same as an empty
    // description.
    QString Text(QAccessible::Text kind)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
        return accessible ? accessible->text(kind) : QString();
    }
    std::vector<std::string> Described() { return Lines(Text(QAccessible::Description)); }

    ScriptedRandom random;
    ScriptedPrompts prompts;
    BalancePane pane{nullptr, random, prompts};
};

}  // namespace

TEST_F(BalanceAccessibleTest, NamesThePaneAndDescribesNothingBeforeTheFirstReaction)
{
    // The name shows that an interface exists, so the empty description below is the pane's own
    // answer.
    EXPECT_EQ(Text(QAccessible::Name), "Balancing");
    EXPECT_TRUE(Described().empty());
}

TEST_F(BalanceAccessibleTest, DescribesTheReactionWithEmptyBlanksAndTheInstructions)
{
    struct Case {
        const char* name;
        int reaction;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"sodium and water",
         Sodium,
         {"Reaction: Na + H 2 O yields Na O H + H 2", "Coefficients typed: Na empty, H 2 O empty, Na O H empty, H 2 empty",
          "Marked blank: 1 of 4, before Na"}},
        {"calcium carbonate and hydrochloric acid",
         Carbonate,
         {"Reaction: Ca C O 3 + H Cl yields C O 2 + Ca Cl 2 + H 2 O",
          "Coefficients typed: Ca C O 3 empty, H Cl empty, C O 2 empty, Ca Cl 2 empty, H 2 O empty",
          "Marked blank: 1 of 5, before Ca C O 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane.UseReactions(TReactionSource{});
        Pose(c.reaction);
        // The whole list is compared, so a line too many, a missing line or another order fails as
        // well as a wrong word.
        std::vector<std::string> expected = c.lines;
        expected.insert(expected.end(), Instructions.begin(), Instructions.end());
        EXPECT_EQ(Described(), expected);
    }
}

TEST_F(BalanceAccessibleTest, FollowsTheTypedDigitsAndTheMarkerKeyByKey)
{
    Pose(Sodium);
    struct Step {
        const char* name;
        char key;
        const char* typed;
        const char* marked;
    };
    // The rows are one continuous session: each starts from the blanks and marker the row before
    // left, so they cannot be reordered or run alone. Typing 4 and then 2 in the second blank
    // gives 2, not 42, and typing 1 reads as empty, since a coefficient of 1 is not written.
    const Step steps[] = {
        {"a digit fills the marked blank", '2', "Na 2, H 2 O empty, Na O H empty, H 2 empty", "1 of 4, before Na"},
        {"tab moves the marker", '\t', "Na 2, H 2 O empty, Na O H empty, H 2 empty", "2 of 4, before H 2 O"},
        {"a digit in the second blank", '4', "Na 2, H 2 O 4, Na O H empty, H 2 empty", "2 of 4, before H 2 O"},
        {"a new digit replaces the old", '2', "Na 2, H 2 O 2, Na O H empty, H 2 empty", "2 of 4, before H 2 O"},
        {"to the third blank", '\t', "Na 2, H 2 O 2, Na O H empty, H 2 empty", "3 of 4, before Na O H"},
        {"to the last blank", '\t', "Na 2, H 2 O 2, Na O H empty, H 2 empty", "4 of 4, before H 2"},
        {"tab wraps to the first", '\t', "Na 2, H 2 O 2, Na O H empty, H 2 empty", "1 of 4, before Na"},
        {"1 empties a blank", '1', "Na empty, H 2 O 2, Na O H empty, H 2 empty", "1 of 4, before Na"},
        {"a refused key changes nothing", '0', "Na empty, H 2 O 2, Na O H empty, H 2 empty", "1 of 4, before Na"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.key == '\t')
            QTest::keyClick(&pane, Qt::Key_Tab);
        else
            QTest::keyClick(&pane, step.key);
        const std::vector<std::string> lines = Described();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], std::string("Coefficients typed: ") + step.typed);
        EXPECT_EQ(lines[2], std::string("Marked blank: ") + step.marked);
    }
}

TEST_F(BalanceAccessibleTest, DescribesNothingOnceTheCycleIsComplete)
{
    Pose(Sodium);
    random.PushIndex(Carbonate, int(pane.Exercise().Reactions().size()));
    ASSERT_EQ(pane.NextReaction(), 1);
    // Both reactions have been posed, so no index is scripted: this call returns 0 instead of
    // posing a third.
    ASSERT_EQ(pane.NextReaction(), 0);
    EXPECT_TRUE(Described().empty());
}

TEST_F(BalanceAccessibleTest, OffersEachBlankAsAnObjectTheMarkedOneFocused)
{
    Pose(Sodium);
    pane.show();
    pane.activateWindow();
    // Keyboard focus needs an active window; without this wait the focus checks below could run
    // too early.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
    pane.setFocus();
    // The 2 goes into the first blank and the tab moves the marker on, so below blank 1 reads 2
    // and the second blank, index 1, has the focus.
    QTest::keyClick(&pane, Qt::Key_2);
    QTest::keyClick(&pane, Qt::Key_Tab);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
    // The pane's children by role: the formulas and texts, the blanks, the notification that
    // speaks the feedback line.
    const auto withRole = [accessible](QAccessible::Role role) {
        // Collected in child order, which for the blanks must be their order from 1 to 4, as the
        // names below are matched by index.
        std::vector<QAccessibleInterface*> found;
        for (int i = 0; i < accessible->childCount(); ++i)
            if (accessible->child(i)->role() == role)
                found.push_back(accessible->child(i));
        return found;
    };
    const std::vector<QAccessibleInterface*> blanks = withRole(QAccessible::Cell);
    ASSERT_EQ(blanks.size(), 4u);
    EXPECT_EQ(withRole(QAccessible::Notification).size(), 1u);
    const std::vector<std::string> names = {"Blank 1 of 4, before Na: 2", "Blank 2 of 4, before H 2 O: empty",
                                            "Blank 3 of 4, before Na O H: empty",
                                            "Blank 4 of 4, before H 2: empty"};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* blank = blanks[std::size_t(i)];
        EXPECT_EQ(blank->text(QAccessible::Name).toStdString(), names[std::size_t(i)]);
        EXPECT_TRUE(blank->state().focusable);
        EXPECT_EQ(blank->state().focused, i == 1) << i;
        // A blank takes digits, not clicks.
        EXPECT_EQ(blank->actionInterface(), nullptr);
    }
    // Each blank is where it is drawn, and found there.
    const QRect second = blanks[1]->rect();
    // Accessible rectangles are in screen coordinates while BlankRect is in the pane's, so the
    // corner is mapped and the size kept. The lookup by point below takes screen coordinates too.
    EXPECT_EQ(second, QRect(pane.mapToGlobal(pane.BlankRect(1).topLeft()), pane.BlankRect(1).size()));
    EXPECT_EQ(accessible->childAt(second.center().x(), second.center().y())->text(QAccessible::Name), blanks[1]->text(QAccessible::Name));
    // The keyboard's focus, as assistive technology is told it, is the marked blank's.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget()), blanks[1]);
    // The blanks fetched before this key are used again, so each must remain the same object and
    // report its focus as it is now, not as it was when fetched.
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget()), blanks[2]);
    EXPECT_TRUE(blanks[2]->state().focused);
}
