// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts as the student sees them: Qt message boxes, the desktop's event sounds and the
// real dialogs.
#pragma once

#include "platform/prompts.h"

#include <QPointer>
#include <QString>

#include <unordered_map>

class SoundEvents;
class QWidget;

// The program's file dialogs: Qt's own, for a file to open or a file to save, starting at start
// (a folder, or the file proposed for saving); the chosen file, or empty for Cancel. The folders
// visited are the dialogs' history for this session, kept in memory: Qt would write them and
// its dialogs' other state to ~/.config/QtProject.conf at every close, a file the student never
// asked for, so Qt's own settings stay in memory too (the program's settings are apart).
enum class FileChoice { Open, Save };
QString ChooseFile(QWidget* owner, FileChoice choice, const QString& caption, const QString& start, const QString& filter);

class QtPrompts : public Prompts {
public:
    // Beeps play through sounds, the plain bell where they cannot.
    explicit QtPrompts(SoundEvents& sounds) : sounds_(sounds) {}

    void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) override;
    void Beep(Sound sound) override;
    void UseCalculator(const QWidget* owner, TCalculator* calculator) override;
    bool CorrectDialog(QWidget* owner) override;
    bool ValueDialog(QWidget* owner, std::string& buffer) override;
    bool AnswerDialog(QWidget* owner, std::string& buffer) override;
    QString ChooseReactionFile(QWidget* owner, const QString& folder) override;

private:
    // The calculator beside the dialogs asked for on an owner's behalf; none for an owner that
    // handed none over.
    TCalculator* CalculatorOf(const QWidget* owner) const;

    SoundEvents& sounds_;
    std::unordered_map<const QWidget*, QPointer<TCalculator>> calculators_;
};
