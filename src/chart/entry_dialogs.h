// SPDX-License-Identifier: GPL-3.0-or-later
// The two small entry dialogs of the stoichiometry panes: "Enter Value" for a quantity and
// "Correct Setup !!!" for the answer. Each holds one edit box of at most 19 characters.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

// A dialog built from a table of static texts, framed panels, one edit box, OK (the default
// button) and Cancel. The table's places, in dialog units, give the order from the top down and
// which panel holds which texts; Qt's layouts place the widgets, at least as large as the table
// makes them, so that every language and font fits; the texts wrap where they need to. It is
// modal for its owner's window only, so that the calculator beside it stays usable.
class TEntryDialog : public QDialog {
    Q_OBJECT
public:
    struct Control {
        enum class Kind { Text, Frame, Edit, Ok, Cancel } kind;
        const char* text;
        int x, y, width, height;
    };
    struct Layout {
        const char* caption;
        int x, y, width, height;
        const Control* controls;
        int count;
    };

    TEntryDialog(QWidget* owner, const Layout& layout);
    QLineEdit* Edit() const { return edit_; }

protected:
    // F6 hands the keyboard to the calculator on show beside the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* edit_ = nullptr;
};

class TInputDialog : public TEntryDialog {
    Q_OBJECT
public:
    explicit TInputDialog(QWidget* owner);
};

// What the owner of an answer dialog offers a student stuck on the number while the dialog is
// open: F1 asks for the help on answering, F4 for a hint. An owner without it leaves both keys
// to the dialog.
class AnswerHelp {
public:
    virtual ~AnswerHelp() = default;
    virtual void AnswerHelpAsked() = 0;
    virtual void AnswerHintAsked() = 0;
};

class TAnswerDialog : public TEntryDialog {
    Q_OBJECT
public:
    explicit TAnswerDialog(QWidget* owner);

protected:
    // F1 and F4 go to the owner's AnswerHelp.
    void keyPressEvent(QKeyEvent* event) override;
};

// Run the dialog with the buffer's text (UTF-8) in its edit box; on OK the buffer takes the
// typed text, unchanged but for control characters, which the box takes out as they arrive.
bool RunInputDialog(QWidget* owner, std::string& buffer);
bool RunAnswerDialog(QWidget* owner, std::string& buffer);
