// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation dialog, laid out from its table in dialog units.
#include "correct_dialog.h"

#include "dialog_units.h"
#include "fonts.h"
#include "on_screen.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The dialog's layout, in dialog units.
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
// The button that ends the dialog with IDOK is the standard OK button, whatever text the
// layout gives it.
constexpr const char* ButtonText = QT_TRANSLATE_NOOP("Congratulation", "OK");
constexpr Placement Button{47, 48, 32, 20};

QRect ToPixels(const DialogUnits& units, const Placement& place)
{
    return units.Rect(place.x, place.y, place.width, place.height);
}

}  // namespace

TCorrectDialog::TCorrectDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::translate("Congratulation", Caption));
    setFont(Fonts::Pane());
    const DialogUnits units(Fonts::Pane());

    const QRect window = ToPixels(units, Window);
    const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    setFixedSize(window.size());
    // Clear of the equation it asks the student to copy.
    PlaceBeside(this, owner, origin + window.topLeft());

    for (const StaticText& row : Texts) {
        auto* label = new QLabel(QCoreApplication::translate("Congratulation", row.text), this);
        label->setGeometry(ToPixels(units, row.place));
    }

    auto* button = new QPushButton(QCoreApplication::translate("Congratulation", ButtonText), this);
    button->setAccessibleName(QCoreApplication::translate("Congratulation", ButtonText));
    button->setGeometry(ToPixels(units, Button));
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { done(IDOK); });
}

void TCorrectDialog::reject()
{
    done(IDCANCEL);
}

int RunCorrectDialog(QWidget* owner)
{
    TCorrectDialog dialog(owner);
    return dialog.exec();
}
