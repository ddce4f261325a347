// SPDX-License-Identifier: GPL-3.0-or-later
// What the frame's panes and prompts tell assistive technology: the welcome pane's two lines,
// the current pane's state once the frame has switched to it, and the caption and text of the
// message boxes and the congratulation dialog, which keep Qt's own accessible texts.
#include "balance/balance_pane.h"
#include "app/welcome_pane.h"
#include "app/commands.h"
#include "support/frame_fakes.h"
#include "platform/help.h"
#include "app/tutor_app.h"
#include "problems/word_problem_pane.h"
#include "app/qt_prompts.h"
#include "calc/calculator.h"
#include "chart/entry_dialogs.h"
#include "chart/stoichiometry_pane.h"
#include "platform/sounds.h"
#include "app/main_window.h"
#include "support/scripted.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reads back through Qt's accessibility interfaces, or from recording fakes, what panes and
// prompts present to the student. The pane tests build a pane or a whole program and query it
// directly. The prompt tests face calls that block in a modal dialog, so they first queue a zero
// timer; it fires inside the dialog's own event loop, reads or types there, and ends the dialog so
// that the call returns and the checks can run.
QString AccessibleText(QObject* object, QAccessible::Text kind)
{
    // Qt answers null for an object without an accessible interface; the empty text then fails the
    // comparison instead of crashing the test.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(kind) : QString();
}

// Reads the modal window Qt opens, then closes it.
void ReadModalAndClose(QString& name, QString& value, QStringList& labels)
{
    // Call this before the prompt that blocks: it returns at once, and the lambda runs when the
    // dialog's event loop starts. The lambda writes straight into the caller's variables, which
    // must therefore outlive the prompt.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed assertion here leaves only the lambda, so the caller's texts stay as they were.
        ASSERT_NE(modal, nullptr);
        name = AccessibleText(modal, QAccessible::Name);
        value = AccessibleText(modal, QAccessible::Value);
        // The names are appended to what labels already holds, so a caller that reads two dialogs
        // clears the list between them.
        for (QLabel* label : modal->findChildren<QLabel*>())
            labels << AccessibleText(label, QAccessible::Name);
        modal->close();
    });
}

}  // namespace

TEST(WelcomePane, IsNamedAndDescribedByItsLines)
{
    WelcomePane pane(nullptr);
    EXPECT_EQ(AccessibleText(&pane, QAccessible::Name), "Welcome");
    EXPECT_EQ(AccessibleText(&pane, QAccessible::Description),
              "Press F2 to balance chemical equations.\nPress F3 to do stoichiometry problems.\n"
              "Press F5 to do limiting reactant problems.");
}

TEST(FramePanes, ThePaneTheFrameSwitchesToDescribesItsReaction)
{
    // The checks below compare only the fixed start of each description, so they do not depend on
    // which reaction this seed draws.
    ClassicRandEngine random(7);
    ScriptedPrompts prompts;
    NoHelp help;
    TutorApp app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false});
    app.InitInstance();
    MainWindow* frame = app.MainWindow();

    frame->Action(Command::Balancing)->trigger();
    ASSERT_EQ(frame->ClientWindow(), static_cast<TPane*>(frame->BalancePane));
    EXPECT_EQ(AccessibleText(frame->ClientWindow(), QAccessible::Name), "Balancing");
    EXPECT_TRUE(AccessibleText(frame->ClientWindow(), QAccessible::Description).startsWith("Reaction: "));

    // No mode is chosen first: a new frame is in Auto mode, where this command opens the word
    // problem; in Manual mode it would open the chart.
    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(frame->ClientWindow(), static_cast<TPane*>(frame->ProblemPane));
    EXPECT_EQ(AccessibleText(frame->ClientWindow(), QAccessible::Name), "Word problem");
    EXPECT_TRUE(AccessibleText(frame->ClientWindow(), QAccessible::Description)
                    .startsWith("Click on the conversion factors you want to use.\nReaction: "));
}

TEST(Prompts, BeepsPlayTheDesktopEventOfTheirKind)
{
    struct Recording : SoundEvents {
        std::vector<std::string> played;
        bool Play(const SoundEvent& event) override
        {
            // The id is copied into a string of the record's own, so the comparison does not rely
            // on the event living on.
            played.emplace_back(event.id);
            return true;
        }
    } sounds;
    QtPrompts prompts(sounds);
    prompts.Beep(Sound::Hand);
    prompts.Beep(Sound::Exclamation);
    prompts.Beep(Sound::Asterisk);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"dialog-error", "dialog-warning", "dialog-information"}));
}

TEST(Prompts, MessageBoxesAndTheCongratulationKeepQtsAccessibleTexts)
{
    struct Silent : SoundEvents {
        bool Play(const SoundEvent&) override { return false; }
    } sounds;
    QtPrompts prompts(sounds);
    QString name;
    QString value;
    QStringList labels;
    ReadModalAndClose(name, value, labels);
    // The text is passed before the caption; checking both the name and the value would show the
    // two exchanged.
    prompts.Message(nullptr, "You are incorrect!!!", "Sorry", MsgIcon::Exclamation);
    EXPECT_EQ(name, "Sorry");
    EXPECT_EQ(value, "You are incorrect!!!");

    // Name and value are overwritten by the next reading, but labels grow; without this the
    // message box's labels could satisfy the checks on the congratulation.
    labels.clear();
    ReadModalAndClose(name, value, labels);
    prompts.CorrectDialog(nullptr);
    EXPECT_EQ(name, "Ta Da !!!!!");
    EXPECT_TRUE(labels.contains("You are correct !!!"));
    EXPECT_TRUE(labels.contains("Don't forget to copy this equation."));
}

// The value dialog asked for on a pane's behalf stands beside the calculator the pane handed the
// prompts as it made it: F6 takes the keyboard there, and nowhere once the pane let it go.
TEST(Prompts, TheValueDialogHandsTheKeyboardToTheCalculatorItsOwnerHandedOver)
{
    struct Silent : SoundEvents {
        bool Play(const SoundEvent&) override { return false; }
    } sounds;
    QtPrompts prompts(sounds);
    QWidget owner;
    owner.show();
    // Held by pointer so that the test can end the calculator while the prompts and the owner live
    // on.
    auto calculator = std::make_unique<TCalculatorOnDemand>(prompts, &owner);
    calculator->get()->Present();

    // F6 in the dialog; whether its window kept the keyboard.
    const auto pressF6 = [&prompts, &owner](TCalculator* expected) {
        // Stays true if the lambda stops at an assertion, so the first call's EXPECT_FALSE fails
        // as well.
        bool kept = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TEntryDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->activateWindow();
            // Activation comes from the window system some time later; a key sent earlier would
            // not show where the keyboard went from an active dialog.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog->Edit(), Qt::Key_F6);
            // The change of window needs the same wait, or the dialog could still count as active
            // when it is asked below. With no calculator expected there is nothing to wait for.
            if (expected)
                EXPECT_TRUE(QTest::qWaitForWindowActive(expected));
            kept = dialog->isActiveWindow();
            // Ends the modal loop, so that ValueDialog returns and kept can be handed back.
            dialog->reject();
        });
        std::string buffer;
        prompts.ValueDialog(&owner, buffer);
        return kept;
    };
    EXPECT_FALSE(pressF6(calculator->get()));
    calculator.reset();
    EXPECT_TRUE(pressF6(nullptr));
}
