// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome pane's lines, drawn and told.
#include "app/welcome_pane.h"

#include "platform/canvas.h"
#include "platform/translation.h"


namespace {

// Draws one table of untranslated lines and gives the same table as the pane's accessible text, so
// that what is seen and what is read out cannot drift apart.
struct Line {
    int y;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks the text for extraction; the lookup waits until Paint or
// AccessibleText runs, and needs the same "Welcome" context there.
constexpr Line Lines[] = {
    {55, QT_TRANSLATE_NOOP("Welcome", "Press F2 to balance chemical equations.")},
    {75, QT_TRANSLATE_NOOP("Welcome", "Press F3 to do stoichiometry problems.")},
    {95, QT_TRANSLATE_NOOP("Welcome", "Press F5 to do limiting reactant problems.")},
};
constexpr int LineX = 10;

}  // namespace

WelcomePane::WelcomePane(QWidget* parent) : TPane(parent)
{
    setAccessibleName(QCoreApplication::translate("Welcome", "Welcome"));
    UpdateAccessibleText();
}

void WelcomePane::Paint(Canvas& dc)
{
    for (const Line& line : Lines)
        dc.DrawTextAt(LineX, line.y, Translated("Welcome", line.text));
}

QString WelcomePane::AccessibleText() const
{
    QString text;
    for (const Line& line : Lines)
        AddLine(text, Translated("Welcome", line.text));
    return text;
}
