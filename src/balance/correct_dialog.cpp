// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation dialog, laid out from its table: its texts, its button and its sizes in
// dialog units, which its layout keeps as the least.
#include "balance/correct_dialog.h"

#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog's table, in dialog units: places relative to the owner and sizes at least.
struct Placement {
    int x, y, width, height;
};

struct StaticText {
    const char* text;
    Placement place;
};

constexpr const char* Caption = QT_TRANSLATE_NOOP("Congratulation", "Ta Da !!!!!");
constexpr Placement Window{190, 109, 123, 76};
constexpr StaticText Texts[] = {
    {QT_TRANSLATE_NOOP("Congratulation", "You are correct !!!"), {31, 15, 59, 8}},
    {QT_TRANSLATE_NOOP("Congratulation", "Don't forget to copy this equation."), {6, 29, 111, 8}},
};
// The button that accepts the dialog is the standard OK button, whatever text the
// layout gives it.
constexpr const char* ButtonText = QT_TRANSLATE_NOOP("Congratulation", "OK");
constexpr Placement Button{47, 48, 32, 20};

}  // namespace

TCorrectDialog::TCorrectDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::translate("Congratulation", Caption));
    setFont(Fonts::Pane());
    const DialogUnits units(Fonts::Pane());

    // The texts one under the other, centred as the table has them, and the button under them.
    auto* rows = new QVBoxLayout(this);
    for (const StaticText& row : Texts) {
        rows->addWidget(NewDialogText(QCoreApplication::translate("Congratulation", row.text), units.X(row.place.width), this));
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    QPushButton* button = buttons->addButton(QCoreApplication::translate("Congratulation", ButtonText),
                                             QDialogButtonBox::AcceptRole);
    button->setAccessibleName(QCoreApplication::translate("Congratulation", ButtonText));
    button->setMinimumSize(units.Size(Button.width, Button.height));
    button->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    rows->addWidget(buttons);

    FixAtLeast(*this, units.Size(Window.width, Window.height));
    const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    // Clear of the equation it asks the student to copy.
    PlaceBeside(this, owner, origin + QPoint(units.X(Window.x), units.Y(Window.y)));
}

bool RunCorrectDialog(QWidget* owner)
{
    TCorrectDialog dialog(owner);
    return dialog.exec() == QDialog::Accepted;
}
