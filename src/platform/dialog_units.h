// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog tables give places and sizes in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down. This is the one conversion to pixels;
// the dialogs take their places from it and their sizes at least, their layouts doing the rest.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QLabel;
class QString;
class QWidget;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

// Fixes a window at the size its layout asks for, and at least at `least`: the dialogs keep
// their tables' sizes and grow where a language or a font needs more room.
void FixAtLeast(QWidget& window, QSize least);

// A static text of a dialog, centred as the tables have them: on one line as wide as it needs,
// at least `leastWidth`, and wrapped only where it would take more than half the screen.
QLabel* NewDialogText(const QString& text, int leastWidth, QWidget* parent);

// The width a window needs for the window manager to write its caption whole in the title bar,
// in a bold face of the window's font, beside the window's icon and its buttons.
int TitleBarRoom(const QString& caption, const QFont& font);
