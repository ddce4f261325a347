// SPDX-License-Identifier: GPL-3.0-or-later
// The "Enter Value" and "Correct Setup !!!" dialogs as the student meets them: placed from
// their tables and laid out in their order and at least at their sizes, every text whole, at most 19 characters typed,
// Enter pressing OK, and Cancel handing nothing back.
#include "calc/calculator.h"
#include "platform/dialog_units.h"
#include "chart/entry_dialogs.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "support/scripted.h"
#include "support/text_room.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the check on the modal dialog once it is open, then makes sure that it closes even
// when the check failed half-way.
void WhenOpen(std::function<void(QDialog&)> check, int triesLeft = 50)
{
    QTimer::singleShot(10, [check, triesLeft] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                WhenOpen(check, triesLeft - 1);
            else
                ADD_FAILURE() << "no modal dialog opened";
            return;
        }
        check(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// A widget's place in the dialog's own coordinates, panels included.
QRect InDialog(const QDialog& dialog, const QWidget* widget)
{
    return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
}

// The dialog as its table lays it out: the texts in the table's order from the top down, the
// first `inPanel` of them in the framed panel, then the edit box and under it OK and Cancel,
// side by side, OK the default; each at least the size the table gives it, every text whole.
void ExpectLayout(QDialog& dialog, const std::vector<const char*>& texts, int inPanel, QSize least)
{
    const DialogUnits units(dialog.font());
    EXPECT_GE(dialog.width(), units.X(least.width()));
    EXPECT_GE(dialog.height(), units.Y(least.height()));
    std::vector<QFrame*> panels;
    for (QFrame* frame : dialog.findChildren<QFrame*>())
        if (!qobject_cast<QLabel*>(frame))
            panels.push_back(frame);
    ASSERT_EQ(panels.size(), 1u);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), qsizetype(texts.size()));
    int bottom = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(labels[qsizetype(i)]->text(), QString::fromLatin1(texts[i]));
        EXPECT_EQ(labels[qsizetype(i)]->parentWidget() == panels[0], int(i) < inPanel);
        const QRect place = InDialog(dialog, labels[qsizetype(i)]);
        EXPECT_GE(place.top(), bottom) << "in the table's order";
        bottom = place.bottom();
    }
    auto* line = dialog.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->maxLength(), EntryLimit);
    EXPECT_EQ(dialog.focusWidget(), line) << "the edit box takes the typing";
    const QRect box = InDialog(dialog, line);
    EXPECT_GT(box.top(), std::max(bottom, InDialog(dialog, panels[0]).bottom()));
    EXPECT_LE(std::abs(box.center().x() - dialog.rect().center().x()), 1) << "centred";
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    ASSERT_EQ(buttons[0]->text(), "OK");
    ASSERT_EQ(buttons[1]->text(), "Cancel");
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_FALSE(buttons[1]->isDefault());
    EXPECT_FALSE(buttons[1]->autoDefault()) << "Enter presses OK wherever the keyboard is";
    EXPECT_LT(InDialog(dialog, buttons[0]).right(), InDialog(dialog, buttons[1]).left());
    for (QPushButton* button : buttons) {
        EXPECT_GT(InDialog(dialog, button).top(), box.bottom());
        EXPECT_GE(button->width(), units.X(32));
        EXPECT_GE(button->height(), units.Y(20));
    }
    // The height the dialog has over its rows goes to the texts: the box and the buttons stand
    // at its foot, a row's spacing apart, as far from the texts as from each other.
    auto* row = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(row, nullptr);
    const QRect foot = InDialog(dialog, row);
    const int texts = std::max(bottom, InDialog(dialog, panels[0]).bottom());
    EXPECT_EQ(dialog.height() - 1 - foot.bottom(), dialog.layout()->contentsMargins().bottom());
    EXPECT_EQ(foot.top() - box.bottom(), box.top() - texts);
    for (QWidget* child : dialog.findChildren<QWidget*>())
        EXPECT_TRUE(dialog.rect().contains(InDialog(dialog, child))) << "a control lies outside the dialog";
    EXPECT_EQ(CutTexts(dialog), QStringList());
}

class EntryDialogs : public ::testing::Test {
protected:
    EntryDialogs()
    {
        owner.move(120, 90);
        owner.resize(700, 500);
        owner.show();
    }
    QWidget owner;
};

}  // namespace

TEST_F(EntryDialogs, EnterValueIsLaidOutInItsTablesOrderAndTakesNineteenCharacters)
{
    std::string buffer;
    WhenOpen([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Enter Value");
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        const DialogUnits units(dialog.font());
        EXPECT_EQ(dialog.pos(), owner.mapToGlobal(QPoint(units.X(76), units.Y(58))));
        ExpectLayout(dialog,
                     {"After entering the value click on the", "compound you want to give the value.",
                      "Enter the value below :"},
                     2, {142, 92});
        auto* line = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(line->text(), "");
        QTest::keyClicks(line, "12345678901234567890123");
        EXPECT_EQ(line->text(), "1234567890123456789");
        QTest::keyClick(line, Qt::Key_Return);
    });
    EXPECT_TRUE(RunInputDialog(&owner, buffer));
    EXPECT_EQ(buffer, "1234567890123456789");
}

TEST_F(EntryDialogs, CorrectSetupShowsTheTextTypedLastAndCancelHandsNothingBack)
{
    std::string buffer = "0.2174";
    WhenOpen([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Correct Setup !!!");
        // Modal for the pane's window only, so that the calculator beside it stays usable.
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        const DialogUnits units(dialog.font());
        EXPECT_EQ(dialog.pos(), owner.mapToGlobal(QPoint(units.X(4), units.Y(24))));
        ExpectLayout(dialog, {"Use the calculator to find the answer.", "Enter the answer to 3 significant figures."}, 2,
                     {142, 92});
        auto* line = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(line->text(), "0.2174");
        QTest::keyClicks(line, "9");
        EXPECT_EQ(line->text(), "9") << "the old text is selected, so typing replaces it";
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_FALSE(RunAnswerDialog(&owner, buffer));
    EXPECT_EQ(buffer, "0.2174");

    WhenOpen([](QDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>();
        QTest::keyClicks(line, ".217");
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "OK")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_TRUE(RunAnswerDialog(&owner, buffer));
    EXPECT_EQ(buffer, ".217");
}

TEST_F(EntryDialogs, TheTextComesBackExactlyAsTypedWhateverItsCharacters)
{
    // The box shows a refused text again as the student typed it, characters outside
    // Latin-1 included, and OK hands back what the box shows.
    for (const std::string typed : {"0.217€", "Ω 5", "½", "2,5 ℓ"}) {
        SCOPED_TRACE(typed);
        std::string buffer = typed;
        QString shown;
        WhenOpen([&shown](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>()->text();
            dialog.accept();
        });
        EXPECT_TRUE(RunAnswerDialog(&owner, buffer));
        EXPECT_EQ(shown, QString::fromStdString(typed));
        EXPECT_EQ(buffer, typed);
    }
}

TEST_F(EntryDialogs, ControlCharactersArrivingInTheBoxAreTakenOut)
{
    struct Paste {
        const char* name;
        const char* text;
        const char* shown;
    };
    const Paste pastes[] = {
        {"a line break", "8\n9", "89"},
        {"a tab", "0.2\t17", "0.217"},
        {"line ends around a number", "\r\n12\r\n", "12"},
        {"a delete character", "1\x7f" "5", "15"},
        {"nothing but control characters", "\n\t", ""},
        {"plain text", "2.5 g", "2.5 g"},
    };
    for (const Paste& paste : pastes) {
        SCOPED_TRACE(paste.name);
        std::string buffer;
        QString shown;
        int cursor = -1;
        WhenOpen([&](QDialog& dialog) {
            auto* line = dialog.findChild<QLineEdit*>();
            QApplication::clipboard()->setText(QString::fromUtf8(paste.text));
            line->paste();
            shown = line->text();
            cursor = line->cursorPosition();
            dialog.accept();
        });
        EXPECT_TRUE(RunInputDialog(&owner, buffer));
        EXPECT_EQ(shown, QString::fromUtf8(paste.shown));
        EXPECT_EQ(cursor, shown.size()) << "the cursor stands after what was pasted";
        EXPECT_EQ(buffer, paste.shown);
    }
}

// An owner that helps with the answer: it counts what the dialog asked of it.
struct HelpfulOwner : QWidget, AnswerHelp {
    int helpAsked = 0;
    int hintsAsked = 0;
    void AnswerHelpAsked() override { ++helpAsked; }
    void AnswerHintAsked() override { ++hintsAsked; }
};

// F1 and F4 in "Correct Setup !!!" go to its owner, the dialog staying open with the text typed.
TEST(EntryDialogKeys, F1AndF4InTheAnswerDialogAskItsOwnerForHelpAndHints)
{
    HelpfulOwner owner;
    owner.show();
    std::string buffer;
    WhenOpen([&owner](QDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>();
        QTest::keyClicks(line, "1.2");
        QTest::keyClick(line, Qt::Key_F1);
        QTest::keyClick(line, Qt::Key_F4);
        QTest::keyClick(line, Qt::Key_F4);
        QTest::keyClick(line, Qt::Key_F4, Qt::ShiftModifier);
        EXPECT_EQ(owner.helpAsked, 1);
        EXPECT_EQ(owner.hintsAsked, 2) << "Shift+F4 is no hint";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(line->text(), "1.2");
        QTest::keyClick(line, Qt::Key_Return);
    });
    EXPECT_TRUE(RunAnswerDialog(&owner, buffer));
    EXPECT_EQ(buffer, "1.2");
}

TEST(EntryDialogKeys, F6MovesTheKeyboardToTheCalculatorBesideItAndBackAndBringsItBackAfterAClose)
{
    ScriptedPrompts prompts;
    QWidget owner;
    owner.show();
    TCalculator calc(prompts);
    TAnswerDialog dialog(&owner, &calc);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // No calculator on show: F6 leaves the keyboard where it is.
    QTest::keyClick(dialog.Edit(), Qt::Key_F6);
    EXPECT_TRUE(dialog.isActiveWindow());

    calc.Present();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.Edit(), Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));
    QTest::keyClick(calc.Button(CalcKey::Digit7), Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Closed by the window manager, the calculator comes back with F6.
    calc.close();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.Edit(), Qt::Key_F6);
    EXPECT_TRUE(calc.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));
}
