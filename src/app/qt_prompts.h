// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts as the student sees them: Qt message boxes, the desktop's event sounds and the
// real dialogs.
#pragma once

#include "platform/prompts.h"

class SoundEvents;

class QtPrompts : public Prompts {
public:
    // Beeps play through sounds, the plain bell where they cannot.
    explicit QtPrompts(SoundEvents& sounds) : sounds_(sounds) {}

    void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) override;
    void Beep(Sound sound) override;
    int CorrectDialog(QWidget* owner) override;
    bool ValueDialog(QWidget* owner, std::string& buffer) override;
    bool AnswerDialog(QWidget* owner, std::string& buffer) override;
    QString ChooseReactionFile(QWidget* owner, const QString& folder) override;

private:
    SoundEvents& sounds_;
};
