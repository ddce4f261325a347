// SPDX-License-Identifier: GPL-3.0-or-later
// The chart pane with the keyboard alone and as assistive technology finds it: the targets
// in reading order with their names, roles, states and actions, Tab and the arrow keys, the
// keys that click, the focus frame, and the changes told through the notification.
#include "chart/chart_parts.h"
#include "support/frame_fakes.h"
#include "support/reactions.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"
#include "support/text_print.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StoichiometryReactions::Sodium;

const std::vector<QString> SodiumFormulas = {"Na solid", "H 2 O liquid", "Na O H aqueous", "H 2 gas"};
const std::vector<QString> EmptySodiumCells = {
    "Mass(grams): Na solid blank",         "Mass(grams): H 2 O liquid blank",       "Mass(grams): Na O H aqueous blank",
    "Mass(grams): H 2 gas blank",         "Moles: Na solid blank",              "Moles: H 2 O liquid blank",
    "Moles: Na O H aqueous blank",            "Moles: H 2 gas blank",              "Volume(liters): Na solid not a gas",
    "Volume(liters): H 2 O liquid not a gas", "Volume(liters): Na O H aqueous not a gas", "Volume(liters): H 2 gas blank",
};

class ChartPartsTest : public ::testing::Test {
protected:
    ChartPartsTest()
    {
        pane.resize(800, 500);
        random.PushIndex(Sodium, int(pane.Exercise().Reactions().size()));
        EXPECT_TRUE(pane.NextReaction());
        Paint();
    }
    // The picture as the pane paints it.
    void Paint()
    {
        RecordingCanvas dc;
        pane.Paint(dc);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&pane, key, modifiers);
        Paint();
    }
    QAccessibleInterface* Accessible() { return QAccessible::queryAccessibleInterface(&pane); }
    std::vector<QString> Names()
    {
        std::vector<QString> names;
        for (const ChartPart* target : pane.Targets())
            names.push_back(target->accessibleName());
        return names;
    }
    QString Focused()
    {
        const ChartPart* focused = pane.FocusedTarget();
        return focused ? focused->accessibleName() : QString();
    }
    // Tab until the named target has the focus; false if it never does.
    bool TabTo(const QString& name)
    {
        for (std::size_t k = 0; k <= pane.Targets().size(); ++k) {
            if (Focused() == name)
                return true;
            Key(Qt::Key_Tab);
        }
        return Focused() == name;
    }
    // Five grams of sodium placed and chosen as the start, with the keyboard.
    void StartByKeyboard()
    {
        prompts.QueueText("5");
        pane.CmNewMass();
        ASSERT_TRUE(TabTo("Na solid"));
        Key(Qt::Key_Space);
        ASSERT_TRUE(TabTo("Mass(grams): Na solid 5.00"));
        random.Push({0});  // the molar-mass pair of the start: its first card in the lower row
        Key(Qt::Key_Return);
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    }
    // Then grams of hydrogen as the goal.
    void StartAndGoalByKeyboard()
    {
        StartByKeyboard();
        ASSERT_TRUE(TabTo("Mass(grams): H 2 gas blank"));
        random.Push({0, 0, 0});  // each later pair's first card in the lower row
        Key(Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    }
    // The pane shown and holding the keyboard, as in the program.
    void Show()
    {
        pane.show();
        pane.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
        pane.setFocus();
        ASSERT_TRUE(pane.hasFocus());
    }

    ScriptedRandom random;
    ScriptedPrompts prompts;
    ChartPane pane{nullptr, random, prompts};
};

}  // namespace

TEST_F(ChartPartsTest, OffersTheFormulasThenTheCellsRowByRowAsAccessibleChildren)
{
    std::vector<QString> expected = SodiumFormulas;
    expected.insert(expected.end(), EmptySodiumCells.begin(), EmptySodiumCells.end());
    EXPECT_EQ(Names(), expected);

    QAccessibleInterface* accessible = Accessible();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Stoichiometry chart");
    // The targets, then the notification.
    ASSERT_EQ(accessible->childCount(), int(expected.size()) + 1);
    for (int i = 0; i < int(expected.size()); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->text(QAccessible::Name), expected[std::size_t(i)]);
        EXPECT_EQ(child->role(), i < 4 ? QAccessible::Button : QAccessible::Cell) << i;
        EXPECT_TRUE(child->state().focusable);
        EXPECT_FALSE(child->state().focused);
        EXPECT_EQ(child->parent(), accessible);
        EXPECT_EQ(accessible->indexOfChild(child), i);
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_EQ(child->actionInterface()->actionNames(),
                  (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}));
    }
    QAccessibleInterface* notification = accessible->child(int(expected.size()));
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_FALSE(notification->state().focusable);
    EXPECT_EQ(notification->actionInterface(), nullptr);
}

TEST_F(ChartPartsTest, EachTargetsFrameAndClickPointLieInWhatIsDrawnForIt)
{
    StartAndGoalByKeyboard();
    Paint();
    for (const ChartPart* target : pane.Targets()) {
        const QRect frame = target->geometry();
        const QString name = target->accessibleName();
        EXPECT_TRUE(frame.contains(target->ClickPoint())) << name;
        EXPECT_EQ(pane.childAt(target->ClickPoint()), target) << name;
        if (target->PartKind() == ChartPart::Kind::Card) {
            EXPECT_EQ(pane.CardAt(target->ClickPoint()), target->Factor()) << name;
            EXPECT_GT(frame.left(), pane.Placed(*target->Factor()).Left - 3);
            EXPECT_LT(frame.right(), pane.Placed(*target->Factor()).Right + 3);
        } else {
            EXPECT_GE(frame.left(), pane.ColLeft[target->Column()] - 2) << name;
            EXPECT_LE(frame.right(), pane.ColRight[target->Column()]) << name;
        }
    }
}

TEST_F(ChartPartsTest, TabGoesThroughTheTargetsInReadingOrderAndRound)
{
    const std::size_t n = pane.Targets().size();
    std::vector<QString> seen;
    for (std::size_t k = 0; k < n; ++k) {
        Key(Qt::Key_Tab);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, Names());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Na solid");
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), "Volume(liters): H 2 gas blank");
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), "Volume(liters): Na O H aqueous not a gas");
}

TEST_F(ChartPartsTest, ArrowsMoveToTheNeighbouringTarget)
{
    StartAndGoalByKeyboard();
    ASSERT_TRUE(TabTo("H 2 O liquid"));
    struct Move {
        Qt::Key key;
        QString to;
    };
    const Move moves[] = {
        {Qt::Key_Up, "H 2 O liquid"},  // nothing above the reaction line
        {Qt::Key_Down, "Mass(grams): H 2 O liquid blank"},
        {Qt::Key_Left, "Mass(grams): Na solid 5.00"},
        {Qt::Key_Left, "Mass(grams): Na solid 5.00"},  // the row's first cell
        {Qt::Key_Down, "Moles: Na solid blank"},
        {Qt::Key_Down, "Volume(liters): Na solid not a gas"},
        {Qt::Key_Down, "1 mole over 22.4 liters"},  // the upper card nearest across
        {Qt::Key_Right, "1 mole H 2 over 2 mole Na"},
        {Qt::Key_Down, "2 mole Na over 1 mole H 2"},
        {Qt::Key_Down, "2 mole Na over 1 mole H 2"},  // nothing below the lower row
        {Qt::Key_Up, "1 mole H 2 over 2 mole Na"},
    };
    for (const Move& move : moves) {
        Key(move.key);
        EXPECT_EQ(Focused(), move.to) << QTest::toString(QKeySequence(move.key).toString());
    }
}

TEST_F(ChartPartsTest, CardsFollowTheChartUpperRowFirstAndSpaceOrEnterPicksTheFocusedOne)
{
    StartAndGoalByKeyboard();
    const std::vector<QString> names = Names();
    const std::vector<QString> cards(names.begin() + 16, names.end());
    EXPECT_EQ(cards, (std::vector<QString>{
                         "1 mole Na over 23 grams Na", "1 mole over 22.4 liters", "1 mole H 2 over 2 mole Na",
                         "1 mole H 2 over 2 grams H 2", "23 grams Na over 1 mole Na", "22.4 liters over 1 mole",
                         "2 mole Na over 1 mole H 2", "2 grams H 2 over 1 mole H 2"}));

    ASSERT_TRUE(TabTo("23 grams Na over 1 mole Na"));
    Key(Qt::Key_Space);
    EXPECT_EQ(prompts.MessageTexts().back(), "This is the incorrect conversion factor. The units will not work out!!");
    EXPECT_EQ(pane.Setup().Step(), 0);
    ASSERT_TRUE(TabTo("1 mole Na over 23 grams Na"));
    Key(Qt::Key_Enter);
    EXPECT_EQ(pane.Setup().Step(), 1);
    EXPECT_EQ(pane.Announcement(), "Set-up line gained: times 1 mole Na over 23 grams Na.");
}

TEST_F(ChartPartsTest, KeysOnTargetsDoWhatTheMouseDoes)
{
    // A refusal: Space on a blank cell as the start.
    ASSERT_TRUE(TabTo("Mass(grams): Na solid blank"));
    Key(Qt::Key_Space);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"A value must exist to start with!!"});

    // The Menu key as the right click on a filled cell, and on a blank one.
    StartByKeyboard();
    Key(Qt::Key_Menu);
    EXPECT_EQ(prompts.MessageTexts().back(), "A goal value must be blank!!");
    Key(Qt::Key_Right);
    random.Push({0, 0});  // the mole-ratio and molar-mass pairs
    Key(Qt::Key_Menu);
    EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is mass of H2O(l)");
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);

    // Without a focused target the keys do nothing.
    ChartPane fresh{nullptr, random, prompts};
    random.PushIndex(Sodium, int(fresh.Exercise().Reactions().size()));
    ASSERT_TRUE(fresh.NextReaction());
    const std::size_t messages = prompts.messages.size();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Menu})
        QTest::keyClick(&fresh, key);
    EXPECT_EQ(prompts.messages.size(), messages);
    EXPECT_EQ(fresh.FocusedTarget(), nullptr);
}

TEST_F(ChartPartsTest, ActionsOfTheAccessibleTargetsClickThem)
{
    prompts.QueueText("5");
    pane.CmNewMass();
    QAccessibleInterface* accessible = Accessible();
    accessible->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pane.Exercise().Values().MassValues[1], 5.0f);
    Paint();
    random.Push({0});
    accessible->child(4 + 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::StartPicked);
    random.Push({0, 0, 0});
    accessible->child(4 + 3)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(pane.Setup().Goal().Text, "Your goal is mass of H2(g)");
    // The goal sentence and the set-up line as texts after the cards, then the notification.
    const int n = accessible->childCount();
    EXPECT_EQ(accessible->child(n - 3)->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->child(n - 3)->text(QAccessible::Name), "Your goal is mass of H 2 gas");
    EXPECT_EQ(accessible->child(n - 2)->text(QAccessible::Name), "Set-up line: 5.00 grams H 2 O over 1");
    EXPECT_FALSE(accessible->child(n - 2)->state().focusable);
}

TEST_F(ChartPartsTest, TellsEachChangeThroughTheNotification)
{
    prompts.QueueText("5");
    pane.CmNewMass();
    EXPECT_EQ(pane.Announcement(),
              "Click the left mouse button on the symbol of the substance you want to assign the mass to.");
    ASSERT_TRUE(TabTo("Na solid"));
    Key(Qt::Key_Space);
    EXPECT_EQ(pane.Announcement(),
              "Placed 5.00 in Mass(grams) of Na solid. Click the left mouse button on your starting quantity.");
    ASSERT_TRUE(TabTo("Mass(grams): Na solid 5.00"));
    random.Push({0});
    Key(Qt::Key_Space);
    EXPECT_EQ(pane.Announcement(), "Start: 5.00 grams Na over 1. Click the right mouse button on your goal.");
    ASSERT_TRUE(TabTo("Mass(grams): H 2 gas blank"));
    random.Push({0, 0, 0});
    Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(pane.Announcement(),
              "Your goal is mass of H 2 gas. Click on the conversion factors you want to use.");
    QAccessibleInterface* accessible = Accessible();
    EXPECT_EQ(accessible->child(accessible->childCount() - 1)->text(QAccessible::Name),
              pane.Announcement());
    // A change that brings nothing new is not told again.
    Key(Qt::Key_Tab);
    EXPECT_EQ(pane.Announcement(),
              "Your goal is mass of H 2 gas. Click on the conversion factors you want to use.");
}

TEST_F(ChartPartsTest, MarksTheKeyboardsTargetFocusedWhileThePaneHasTheKeyboard)
{
    Key(Qt::Key_Tab);
    // Not shown, the pane has not the keyboard: no target is focused for assistive technology.
    EXPECT_EQ(Accessible()->focusChild(), nullptr);
    EXPECT_FALSE(Accessible()->child(0)->state().focused);

    Show();
    QAccessibleInterface* focused = Accessible()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), "Na solid");
    EXPECT_TRUE(Accessible()->child(0)->state().focused);
    Key(Qt::Key_Right);
    EXPECT_FALSE(Accessible()->child(0)->state().focused);
    EXPECT_TRUE(Accessible()->child(1)->state().focused);
    EXPECT_EQ(Accessible()->focusChild(), Accessible()->child(1));
    // The same target keeps its accessible object across changes of the pane.
    QAccessibleInterface* h2o = Accessible()->child(1);
    prompts.QueueText("5");
    pane.CmNewMass();
    Key(Qt::Key_Space);
    EXPECT_EQ(Accessible()->child(1), h2o);
    EXPECT_EQ(Accessible()->child(5)->text(QAccessible::Name), "Mass(grams): H 2 O liquid 5.00");
    // The child under a point on the screen.
    const QPoint middle = pane.mapToGlobal(pane.Targets()[5]->geometry().center());
    EXPECT_EQ(Accessible()->childAt(middle.x(), middle.y()), Accessible()->child(5));
}

TEST_F(ChartPartsTest, DrawsTheFocusFrameOnlyOnceTheKeyboardMovedIt)
{
    Show();
    const QImage untouched = pane.grab().toImage();
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(400, 450));
    EXPECT_EQ(pane.grab().toImage(), untouched);

    Key(Qt::Key_Tab);
    EXPECT_TRUE(pane.FocusFrameShown());
    const QImage framed = pane.grab().toImage();
    EXPECT_NE(framed, untouched);
    // Only inside the focused formula's frame does the picture change.
    const QRect frame = pane.Targets()[0]->geometry();
    for (int y = 0; y < untouched.height(); y += 3) {
        for (int x = 0; x < untouched.width(); x += 3) {
            if (!frame.adjusted(-1, -1, 1, 1).contains(x, y)) {
                ASSERT_EQ(framed.pixel(x, y), untouched.pixel(x, y)) << x << "," << y;
            }
        }
    }

    // A click gives the mouse user today's picture back, and leaves the keyboard where it was,
    // on the pane or on another target alike.
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(400, 450));
    EXPECT_FALSE(pane.FocusFrameShown());
    EXPECT_EQ(pane.grab().toImage(), untouched);
    QTest::mouseClick(pane.Targets()[5], Qt::LeftButton);
    EXPECT_EQ(pane.FocusedTarget(), pane.Targets()[0]);
    EXPECT_TRUE(pane.Targets()[0]->hasFocus());
    EXPECT_EQ(pane.grab().toImage(), untouched);
}

// A formula written in another script, as a language may write the state ("(р-р)" for a
// solution), reaches the picture, the pane's description and its accessible part unchanged.
TEST_F(ChartPartsTest, AFormulaBeyondLatin1ReachesTheScreenAndTheAccessibleTextsUnchanged)
{
    const QString formula = QStringLiteral("NaOH(р-р)");
    pane.Current()->Chemicals[2]->Formula = formula;
    emit pane.Exercise().Changed();
    RecordingCanvas dc;
    pane.Paint(dc);
    EXPECT_TRUE(dc.AllText().contains(formula)) << dc.AllText();
    EXPECT_TRUE(pane.AccessibleText().contains(formula)) << pane.AccessibleText();
    ASSERT_EQ(Names()[2], formula);
    QAccessibleInterface* part = Accessible()->child(2);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->text(QAccessible::Name), formula);
}
