// SPDX-License-Identifier: GPL-3.0-or-later
// The two small entry dialogs of the stoichiometry panes: "Enter Value" for a quantity and
// "Correct Setup !!!" for the answer. Each holds one edit box of at most 19 characters.
#pragma once

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class TCalculator;

// A dialog of a framed panel of instructions, perhaps a prompt under it, one edit box, and OK
// (the default button) and Cancel in a button box, one row each from the top down. Its
// table gives each part its least size in dialog units, so that the layouts make every language
// and font fit; the texts wrap where they need to. It is modal for its owner's window only, so
// that the calculator beside it stays usable; it keeps clear of that calculator, the one its
// owner hands it.
class TEntryDialog : public QDialog {
    Q_OBJECT
public:
    // A text and its least width.
    struct Text {
        const char* text;
        int width;
    };
    struct Layout {
        const char* caption;
        int x, y, width, height;  // where it goes over its owner, and its least size
        Text panel[2];            // the instructions in the framed panel
        int panelWidth, panelHeight;
        Text prompt;              // the text just above the box; none where its text is null
        int editWidth, editHeight;
        int buttonWidth, buttonHeight;
    };

    TEntryDialog(QWidget* owner, const Layout& layout, TCalculator* calculator);
    QLineEdit* Edit() const { return edit_; }

protected:
    // F6 hands the keyboard to the calculator on show beside the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Narrows the texts, as far as their least widths let them, where that keeps the dialog
    // clear of the calculator on show; wraps nothing where it does not.
    void MakeRoomFor(const QWidget& shown, QPoint at, const Layout& layout);

    TCalculator* calculator_;
    QLineEdit* edit_ = nullptr;
    std::vector<std::pair<QLabel*, int>> texts_;  // each text with its least width in pixels
};

class TInputDialog : public TEntryDialog {
    Q_OBJECT
public:
    explicit TInputDialog(QWidget* owner, TCalculator* calculator = nullptr);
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
    explicit TAnswerDialog(QWidget* owner, TCalculator* calculator = nullptr);

protected:
    // F1 and F4 go to the owner's AnswerHelp.
    void keyPressEvent(QKeyEvent* event) override;
};

// Run the dialog with the buffer's text (UTF-8) in its edit box; on OK the buffer takes the
// typed text, unchanged but for control characters, which the box takes out as they arrive.
// The calculator, where one is handed in, is the one the student may use beside the dialog.
bool RunInputDialog(QWidget* owner, std::string& buffer, TCalculator* calculator = nullptr);
bool RunAnswerDialog(QWidget* owner, std::string& buffer, TCalculator* calculator = nullptr);
