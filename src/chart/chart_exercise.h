// SPDX-License-Identifier: GPL-3.0-or-later
// The stoichiometry chart of Manual mode as an exercise: the student enters a value, gives it
// to a substance of the reaction, chooses a filled cell as the start and a blank one as the
// goal, then builds the set-up from the conversion-factor cards and types the answer.
#pragma once

#include "chart/stoichiometry_exercise.h"

class ChartExercise : public StoichiometryExercise {
    Q_OBJECT
public:
    ChartExercise(Random& random, Prompts& prompts);

    // The kind of the value waiting for its substance while AssigningValue.
    UnitKind ValueKind() const { return valueKind_; }

    bool SetupOnShow() const override;
    // While a value waits for its substance: where to click for it; on an empty chart in the
    // idle stage: where a value comes from, by the buttons' names.
    std::vector<QString> PromptLines() const override;
    QString StatePrompt() const override;

public slots:
    // Puts the next reaction of the cycle on show with an empty chart and the idle stage
    // (true), or announces that the cycle is complete and hands the frame back (false).
    bool NextReaction();
    // Value entry of a mass, an amount or a volume through the "Enter Value" dialog, asked
    // again after every refused text; Cancel changes nothing.
    void EnterValue(UnitKind kind);
    // A random value of a kind that some substance can take: grams 1 to 99, moles 0.1 to
    // 9.9, or liters 1 to 99 when the substance drawn is a gas.
    void RandomValue();
    // Gives the waiting value to a substance, by its place in the reaction: a new exercise on
    // a wiped chart. A volume for a substance that is no gas is refused and the value dropped.
    void GiveValueTo(int column);
    // Chooses a cell of a substance as the starting quantity, in the idle stage or while the
    // cards of another start are picked. A click on the line two rows share chooses in each of
    // them in turn (the rows in order): a blank cell is refused with its message and ends the
    // choosing, a start chosen before it stays.
    void ChooseStart(int column, const std::vector<UnitKind>& units);
    // Chooses a cell as the goal once a start is chosen: a filled cell is refused with its
    // message; a blank one brings its cards, its sentence and its answer.
    void ChooseGoal(int column, UnitKind unit);

protected:
    void PathAlreadyDone() override { SetStage(Stage::Idle); }
    void AnswerAccepted() override;
    void AnswerCancelled() override;

private:
    // Empties the chart and the set-up and waits for the substance of the value typed last.
    void BeginAssign(UnitKind kind);

    UnitKind valueKind_ = UnitKind::None;
};
