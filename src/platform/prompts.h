// SPDX-License-Identifier: GPL-3.0-or-later
// What the panes ask of the student through modal windows: message boxes, beeps and the
// three small dialogs. The windows answer through the real dialogs, tests through a script.
#pragma once

#include <QString>

#include <string>

class QWidget;
class TCalculator;
enum class MessageId;  // messages.h

enum class MsgIcon { Exclamation, Stop, Information };
enum class Sound { Hand, Exclamation, Asterisk };

// The typed texts of the value and answer dialogs hold at most this many characters.
inline constexpr int EntryLimit = 19;

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with one OK button.
    virtual void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) = 0;
    // The message box of an entry of the program's table of messages.
    void Show(QWidget* owner, MessageId id);
    virtual void Beep(Sound sound) = 0;

    // "Ta Da !!!!!" after a balanced equation: true when the student confirmed it with its
    // button, false when it was closed any other way.
    virtual bool CorrectDialog(QWidget* owner) = 0;
    // The calculator of the pane that owns it, handed over as the pane makes it: the value and
    // answer dialogs asked for on the owner's behalf stand beside it and hand it the keyboard.
    // The pane keeps it; null hands it back. Only the desktop's prompts show it beside them.
    virtual void UseCalculator(const QWidget* owner, TCalculator* calculator);
    // "Enter Value": the buffer holds the text shown and, on OK (true), the text typed.
    virtual bool ValueDialog(QWidget* owner, std::string& buffer) = 0;
    // "Correct Setup !!!": the answer entry, with the same buffer convention.
    virtual bool AnswerDialog(QWidget* owner, std::string& buffer) = 0;
    // "&From file...": the file of reactions the student picks, starting in `folder`; empty
    // when cancelled. Only the desktop's prompts open a dialog.
    virtual QString ChooseReactionFile(QWidget* owner, const QString& folder);
};
