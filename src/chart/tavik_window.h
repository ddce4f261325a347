// SPDX-License-Identifier: GPL-3.0-or-later
// The stoichiometry chart pane of Manual mode: the student enters a value, gives it to a
// substance of the reaction, picks a filled cell as the start and a blank one as the goal,
// then builds the set-up from the conversion-factor cards and types the answer.
#pragma once

#include "chart/stoich_pane.h"

#include <cstdint>

class Prompts;
class Random;

// The pane's stage shows in three flags: a typed value waiting for its substance
// (AssigningValue), a start chosen and the goal awaited (StartPicked), cards being picked
// (PickingFactors); all 0 is the idle stage. SetStage alone sets them, so at most one is 1.
class TTavikWindow : public TStoichPane {
    Q_OBJECT
public:
    enum class Stage { Idle, AssigningValue, StartPicked, PickingFactors };

    TTavikWindow(QWidget* parent, Random& random, Prompts& prompts);

    // Puts the next reaction of the cycle on show with an empty chart and the idle stage
    // (1), or announces that the cycle is complete and hands the frame back (0).
    std::int16_t NextReaction();
    void CmNextReaction() { NextReaction(); }

    // Value entry of a mass, an amount or a volume through the "Enter Value" dialog, asked
    // again after every refused text; Cancel changes nothing.
    void CmNewMass();
    void CmNewMoles();
    void CmNewVolume();
    // A random value of a kind that some substance can take: grams 1 to 99, moles 0.1 to
    // 9.9, or liters 1 to 99 when the substance drawn is a gas.
    void CmRandomValue();
    // Empties the chart and the set-up and waits for the substance of TypedValue.
    void BeginAssign();

    // Left: gives a waiting value to the substance whose formula is clicked, else picks a
    // filled cell as the start, then tries the cards. Right: picks a blank cell as the goal.
    void EvLButtonDown(QPoint point) override;
    void EvRButtonDown(QPoint point) override;

    // Sets the flag of the stage to 1 and the others to 0.
    void SetStage(Stage stage);

    std::int16_t AssigningValue = 0;
    std::int16_t StartPicked = 0;
    std::int16_t PickingFactors = 0;
    UnitKind ValueKind = UnitKind::None;  // the kind of the waiting value

protected:
    // While a value waits for its substance: where to click for it.
    std::vector<QString> PromptLines() const override;
    QString StatePrompt() const override;
    bool SetupOnShow() const override { return PickingFactors == 1; }
    void PathAlreadyDone() override { SetStage(Stage::Idle); }
    void AnswerAccepted() override;
    void AnswerCancelled() override;

private:
    void EnterValue(UnitKind kind);
};
