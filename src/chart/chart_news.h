// SPDX-License-Identifier: GPL-3.0-or-later
// What a stoichiometry exercise brought since it was last told, in words, for a screen reader's
// notification: a new reaction, the values placed in the chart, a new start and goal, the cards
// added to the set-up line, the prompt and the feedback when they changed. No widgets.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class StoichiometryExercise;
class TEquation;

class ChartNews {
public:
    // The changes since the last call, in one text of sentences; empty when nothing told is new.
    QString Tell(const StoichiometryExercise& exercise);

private:
    // What the changes compare.
    struct Told {
        const TEquation* reaction = nullptr;
        std::vector<std::optional<float>> cells;  // row by row
        std::vector<QString> items;
        QString goal;
        std::vector<QString> prompt;
        QString feedback;
    };
    static Told Snapshot(const StoichiometryExercise& exercise);
    static QString Changes(const Told& before, const Told& after);

    Told told_;
};
