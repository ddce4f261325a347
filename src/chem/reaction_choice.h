// SPDX-License-Identifier: GPL-3.0-or-later
// Which reactions the exercises pose: the built-in ones, a level of the bank, or a teacher's
// file. The frame keeps one choice; each pane builds its catalogue from it when the choice
// has changed since the pane last did.
#pragma once

#include "chem/reaction_bank.h"

#include <QString>
#include <QStringList>

#include <vector>

enum class TReactionChoice { BuiltIn, Level1, Level2, Level3, File };

struct TReactionSource {
    TReactionChoice Choice = TReactionChoice::BuiltIn;
    std::vector<TReactionLine> FileReactions;  // the good lines of the teacher's file
    QString FileName;
};

struct TCatalogue {
    int LeftOut = 0;          // reactions too wide for the exercise
    QStringList LeftOutNames; // their equations as written, in the order of the set
    bool BuiltInInstead = false;  // none fitted, so the built-in reactions stand in
};

// Appends the catalogue of an exercise to an empty list.
TCatalogue BuildCatalogue(const TReactionSource& source, TExercise exercise, TReactionList& reactions);

// The choice as the program's one setting keeps it: "built-in", "level-1" .. "level-3",
// "file:" and the path; and back (BuiltIn for anything else, the path in `file`).
QString ChoiceSetting(TReactionChoice choice, const QString& file);
TReactionChoice ChoiceFromSetting(const QString& setting, QString& file);
