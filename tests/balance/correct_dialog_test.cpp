// SPDX-License-Identifier: GPL-3.0-or-later
// The real "Ta Da !!!!!" dialog, driven through the keyboard, its button and its close
// button while it runs modally.
#include "balance/correct_dialog.h"
#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "support/text_room.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SeenDialog {
    QString caption;
    QStringList texts;
    QStringList buttons;
    bool defaultButton = false;
    QSize size;      // the client area
    QPoint position; // the outer top-left, frame included
};

// Waits for the modal dialog to come up, records what it shows, then ends it with the action.
void WhenModal(SeenDialog& seen, std::function<void(QDialog*)> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        seen.caption = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            seen.texts << label->text();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            seen.defaultButton = button->isDefault();
        }
        seen.size = dialog->size();
        seen.position = dialog->frameGeometry().topLeft();
        action(dialog);
    });
    poll->start(10);
}

struct EndRow {
    const char* name;
    std::function<void(QDialog*)> end;
    bool result;
};

}  // namespace

TEST(CorrectDialog, ShowsTheTableAndAnswersByTheWayItWasClosed)
{
    QWidget owner;
    // Near the screen's corner, so that the dialog has room on the screen where it belongs.
    owner.setGeometry(10, 10, 640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    const DialogUnits units(Fonts::Pane());
    const QPoint origin = owner.mapToGlobal(QPoint(0, 0)) + QPoint(units.X(190), units.Y(109));

    const std::vector<EndRow> rows = {
        {"its button", [](QDialog* d) { d->findChild<QPushButton*>()->click(); }, true},
        {"Enter presses the default button", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, true},
        {"Escape", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
        {"the window's close button", [](QDialog* d) { d->close(); }, false},
    };
    for (const EndRow& row : rows) {
        SeenDialog seen;
        WhenModal(seen, row.end);
        EXPECT_EQ(RunCorrectDialog(&owner), row.result) << row.name;
        EXPECT_EQ(seen.caption, "Ta Da !!!!!") << row.name;
        EXPECT_EQ(seen.texts, (QStringList{"You are correct !!!", "Don't forget to copy this equation."})) << row.name;
        EXPECT_EQ(seen.buttons, QStringList{"OK"}) << row.name;
        EXPECT_TRUE(seen.defaultButton) << row.name;
        EXPECT_GE(seen.size.width(), units.X(123)) << row.name;
        EXPECT_GE(seen.size.height(), units.Y(76)) << row.name;
        EXPECT_EQ(seen.position, origin) << row.name;
    }
}

// The two texts one under the other and the button under them, centred, at least as large as
// the table makes it; every text whole.
TEST(CorrectDialog, LaysOutItsControlsInTheTablesOrder)
{
    TCorrectDialog dialog(nullptr);
    dialog.show();
    const DialogUnits units(Fonts::Pane());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_LT(labels[0]->geometry().bottom(), labels[1]->geometry().top());
    const auto* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    EXPECT_LT(labels[1]->geometry().bottom(), place.top());
    EXPECT_LE(std::abs(place.center().x() - dialog.rect().center().x()), 1) << "centred";
    EXPECT_GE(button->width(), units.X(32));
    EXPECT_GE(button->height(), units.Y(20));
    EXPECT_TRUE(dialog.rect().contains(place));
    EXPECT_EQ(CutTexts(dialog), QStringList());
    // Screen readers name it as it reads.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(button));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "OK");
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(dialog.font(), Fonts::Pane());
}
