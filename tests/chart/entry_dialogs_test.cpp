// SPDX-License-Identifier: GPL-3.0-or-later
// The "Enter Value" and "Correct Setup !!!" dialogs as the student meets them: placed and
// laid out from their tables, every text readable in full, at most 19 characters typed,
// Enter pressing OK, and Cancel handing nothing back.
#include "calculator.h"
#include "dialog_units.h"
#include "entry_dialogs.h"
#include "fonts.h"
#include "prompts.h"
#include "scripted.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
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

struct Expected {
    const char* text;  // a static text, or null for the edit box and the buttons
    int x, y, width, height;
};

// Every static text of the table stands at its place and shows its whole text; the framed
// panel, the edit box, OK and Cancel are where the table puts them.
void ExpectLayout(QDialog& dialog, const std::vector<Expected>& texts, const Expected& panel, const Expected& edit,
                  const Expected& ok, const Expected& cancel)
{
    const DialogUnits units(dialog.font());
    std::vector<QFrame*> panels;
    for (QFrame* frame : dialog.findChildren<QFrame*>())
        if (!qobject_cast<QLabel*>(frame))
            panels.push_back(frame);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->geometry(), units.Rect(panel.x, panel.y, panel.width, panel.height));
    for (const Expected& e : texts) {
        SCOPED_TRACE(e.text);
        QLabel* found = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == QString::fromLatin1(e.text))
                found = label;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->geometry(), units.Rect(e.x, e.y, e.width, e.height));
        EXPECT_LE(found->fontMetrics().horizontalAdvance(found->text()), found->contentsRect().width())
            << "the text is cut off";
        EXPECT_LE(found->fontMetrics().height(), found->contentsRect().height()) << "the text is cut off";
    }
    auto* line = dialog.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), units.Rect(edit.x, edit.y, edit.width, edit.height));
    EXPECT_EQ(line->maxLength(), EntryLimit);
    EXPECT_EQ(dialog.focusWidget(), line) << "the edit box takes the typing";
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (QPushButton* button : buttons) {
        const bool isOk = button->text() == "OK";
        EXPECT_TRUE(isOk || button->text() == "Cancel");
        const Expected& e = isOk ? ok : cancel;
        EXPECT_EQ(button->geometry(), units.Rect(e.x, e.y, e.width, e.height));
        EXPECT_EQ(button->isDefault(), isOk);
    }
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << "a control lies outside the dialog";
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

TEST_F(EntryDialogs, EnterValueIsLaidOutFromItsTableAndTakesNineteenCharacters)
{
    std::string buffer;
    WhenOpen([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Enter Value");
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        const DialogUnits units(dialog.font());
        EXPECT_EQ(dialog.size(), QSize(units.X(142), units.Y(92)));
        EXPECT_EQ(dialog.pos(), owner.mapToGlobal(QPoint(units.X(76), units.Y(58))));
        ExpectLayout(dialog,
                     {{"After entering the value click on the", 12, 10, 115, 8},
                      {"compound you want to give the value.", 8, 19, 124, 8},
                      {"Enter the value below :", 34, 37, 75, 8}},
                     {nullptr, 5, 7, 130, 23}, {nullptr, 51, 49, 43, 12}, {nullptr, 9, 66, 32, 20}, {nullptr, 98, 66, 32, 20});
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
        EXPECT_EQ(dialog.size(), QSize(units.X(142), units.Y(92)));
        EXPECT_EQ(dialog.pos(), owner.mapToGlobal(QPoint(units.X(4), units.Y(24))));
        ExpectLayout(dialog,
                     {{"Use the calculator to find the answer.", 5, 5, 127, 8},
                      {"Enter the answer to 3 significant figures.", 3, 20, 132, 10}},
                     {nullptr, 2, 4, 137, 27}, {nullptr, 51, 42, 42, 12}, {nullptr, 7, 62, 32, 20}, {nullptr, 101, 62, 32, 20});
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

TEST(EntryDialogKeys, F6MovesTheKeyboardToTheCalculatorBesideItAndBackAndBringsItBackAfterAClose)
{
    ScriptedPrompts prompts;
    QWidget owner;
    owner.show();
    TCalculator calc(prompts);
    TAnswerDialog dialog(&owner);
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
    QTest::keyClick(calc.Button(static_cast<int>(CalcKey::Digit7)), Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Closed by the window manager, the calculator comes back with F6.
    calc.close();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.Edit(), Qt::Key_F6);
    EXPECT_TRUE(calc.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));
}
