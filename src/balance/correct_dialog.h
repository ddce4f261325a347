// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation after a balanced equation, "Ta Da !!!!!": two lines of text and one
// button that confirms it and moves on to the next reaction.
#pragma once

#include <QDialog>

class TCorrectDialog : public QDialog {
    Q_OBJECT
public:
    // In the pane font, laid out by Qt's layouts at least at its table's sizes in dialog units,
    // placed relative to the owner's top-left corner on the screen.
    explicit TCorrectDialog(QWidget* owner);
};

// Runs the dialog modally over its owner: true when its button was pressed, false when it was
// closed any other way (Escape, the window's close button).
bool RunCorrectDialog(QWidget* owner);
