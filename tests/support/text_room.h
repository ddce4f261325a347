// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text is on show whole: the one rule for the panes' drawn texts and for the texts
// of the program's windows, with what applies it to a window's labels and buttons.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A text `width` pixels wide, drawn from column `left`, is whole when it ends at or before
// `end`, the first column that is not its room's.
constexpr bool EndsBy(int left, int width, int end)
{
    return left + width <= end;
}

// The texts of the window's labels and buttons on show that their widgets cut off, each with
// the room it has: a label's lines as it wraps them, across and down; a button's label inside
// the style's room for it.
QStringList CutTexts(const QWidget& window);
