// SPDX-License-Identifier: GPL-3.0-or-later
// The chart pane's own part: value entry and random values, giving a value to a substance,
// the start and the goal by mouse, and what it tells the student after an answer.
#include "chart/tavik_window.h"

#include "platform/canvas.h"
#include "chart/chart_layout.h"
#include "chart/formula_text.h"
#include "platform/messages.h"
#include "chart/numbers.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "record/session_record.h"
#include "platform/translation.h"

#include <algorithm>
#include <cmath>

namespace {

// The range a typed value must lie in once rounded. Both ends are compared in single
// precision, as the value is stored: the float nearest to 0.01 lies just below the decimal
// 0.01, and a student who types the bound the message names must not be refused.
constexpr float LargestValue = 9999.0f;
constexpr float SmallestValue = 0.01f;

}  // namespace

TTavikWindow::TTavikWindow(QWidget* parent, Random& random, Prompts& prompts) : TStoichPane(parent, random, prompts)
{
    setAccessibleName(QCoreApplication::translate("Chart", "Stoichiometry chart"));
}

std::int16_t TTavikWindow::NextReaction()
{
    if (!LoadReaction())
        return 0;
    SetStage(Stage::Idle);
    Invalidate();
    return 1;
}

void TTavikWindow::SetStage(Stage stage)
{
    AssigningValue = stage == Stage::AssigningValue;
    StartPicked = stage == Stage::StartPicked;
    PickingFactors = stage == Stage::PickingFactors;
}

void TTavikWindow::CmNewMass()
{
    EnterValue(UnitKind::Grams);
}

void TTavikWindow::CmNewMoles()
{
    EnterValue(UnitKind::Moles);
}

void TTavikWindow::CmNewVolume()
{
    EnterValue(UnitKind::Liters);
}

void TTavikWindow::EnterValue(UnitKind kind)
{
    // A refused text must not become the value that waits for its substance: only an
    // accepted one is stored, so Cancel after a refusal leaves the stage as it was.
    float value;
    std::string buffer;
    for (;;) {
        if (!prompts_.ValueDialog(this, buffer))
            return;
        // A text the reading would cut short comes back to be mended; after any other
        // refusal the box is empty again.
        if (RefuseCutShort(buffer))
            continue;
        value = TextToValue(buffer);
        buffer.clear();
        if (value == 0.0f) {
            prompts_.Show(this, MessageId::NotANumber);
            continue;
        }
        // Only positive finite values may be rounded.
        if (value < 0.0f || !std::isfinite(value)) {
            prompts_.Show(this, MessageId::ValueOutOfRange);
            continue;
        }
        // The range holds for the value as it will be shown: 9999 rounds to 10000.
        value = RoundSig(value, SignificantFigures);
        if (value > LargestValue || value < SmallestValue) {
            prompts_.Show(this, MessageId::ValueOutOfRange);
            continue;
        }
        break;
    }
    Values.TypedValue = value;
    ValueKind = kind;
    BeginAssign();
}

void TTavikWindow::CmRandomValue()
{
    if (!Current())
        return;
    // The substance drawn only decides whether a volume may be offered; the student still
    // gives the value to a substance of their choice.
    const int i = generator_.Below(SubstanceCount());
    const int kind = generator_.Below(HasVolumeCell(*Current()->Chemicals[i]) ? 3 : 2);
    int v;
    do
        v = generator_.Below(100);
    while (v == 0);
    switch (kind) {
    case 0:
        Values.TypedValue = RoundSig(float(v), SignificantFigures);
        ValueKind = UnitKind::Grams;
        break;
    case 1:
        Values.TypedValue = RoundSig(float(v) / 10.0f, SignificantFigures);
        ValueKind = UnitKind::Moles;
        break;
    default:
        Values.TypedValue = RoundSig(float(v), SignificantFigures);
        ValueKind = UnitKind::Liters;
        break;
    }
    BeginAssign();
}

void TTavikWindow::BeginAssign()
{
    // Each exercise starts from one given quantity: a new value wipes the chart.
    ClearChart();
    SetStage(Stage::AssigningValue);
    BeginExercise();
    Invalidate();
}

void TTavikWindow::EvLButtonDown(QPoint point)
{
    const int y = point.y();
    if (AssigningValue == 1) {
        const int i = ChartLayout::Formulas.Holds(y) ? ColumnAt(point.x()) : -1;
        if (i < 0)
            return;
        if (ValueKind == UnitKind::Liters && !HasVolumeCell(*Current()->Chemicals[i])) {
            prompts_.Show(this, MessageId::NotAGas);
        } else if (TChartValues::Row* cells = Values.ValuesFor(ValueKind)) {
            (*cells)[std::size_t(i)] = Values.TypedValue;
            // A value given starts a new exercise: it wipes the chart.
            if (Record()) {
                Record()->Begin(ExerciseKind::Chart, RecordedReaction());
                Record()->Note(StepKind::ValueGiven, QuantityWords(Values.TypedValue, ValueKind, *Current()->Chemicals[i]));
            }
        }
        SetStage(Stage::Idle);
        Invalidate();
        return;
    }

    if (StartPicked == 0) {
        // Each row is tested on its own: a click on the line y = 100 is taken by the mass
        // row and then again by the moles row.
        for (const ChartLayout::Row& row : ChartLayout::Rows) {
            const int i = row.start.Holds(y) ? ColumnAt(point.x()) : -1;
            if (i < 0)
                continue;
            const std::optional<float> value = (*Values.ValuesFor(row.unit))[std::size_t(i)];
            if (!value) {
                prompts_.Show(this, MessageId::NoStartValue);
                // A start the mass row took on the shared line stays and must show.
                Invalidate();
                return;
            }
            Setup().ClearSetup();
            BeginExercise();
            Setup().SetStart(*Current()->Chemicals[i], row.unit, *value);
            Setup().AddStartItem();
            Setup().AddStartCards();
            SetStage(Stage::StartPicked);
            RecordStart(ExerciseKind::Chart);
        }
        Invalidate();
    }

    if (PickingFactors == 1)
        if (const TConvert* card = CardAt(point))
            PickFactor(*card);
}

void TTavikWindow::EvRButtonDown(QPoint point)
{
    if (PickingFactors == 1)
        return;
    if (StartPicked == 0) {
        Invalidate();
        return;
    }
    const int y = point.y();
    // The goal's mass row stops at y = 95: a right click on the lowest pixels of the mass
    // cell does nothing.
    for (const ChartLayout::Row& row : ChartLayout::Rows) {
        const int i = row.goal.Holds(y) ? ColumnAt(point.x()) : -1;
        if (i < 0)
            continue;
        TChemical* goal = Current()->Chemicals[i].get();
        // A volume cell of a substance that is no gas shows "  XXXX" and is never blank.
        const bool blank = !(*Values.ValuesFor(row.unit))[std::size_t(i)] && (row.unit != UnitKind::Liters || HasVolumeCell(*goal));
        if (!blank) {
            prompts_.Show(this, MessageId::GoalNotBlank);
            return;
        }
        Setup().SetGoal(*goal, row.unit);
        Setup().AddGoalCards();
        QString formula;
        AppendFullFormula(formula, *goal);
        Setup().SetGoalSentence(FilledPhrase(Translated("Chart", row.goalSentence), {FormulaPhrase(formula)}));
        SetStage(Stage::PickingFactors);
        Setup().ComputeAnswer();
        // The record has its own label for the goal: it keeps the quantity alone.
        RecordGoal(StepKind::Goal, FilledPhrase(Translated("Chart", row.goalQuantity), {FormulaPhrase(formula)}).Shown);
        break;
    }
    Invalidate();
}

std::vector<QString> TTavikWindow::PromptLines() const
{
    if (AssigningValue != 1) {
        // An empty chart in the idle stage: where a value comes from, by the buttons' names.
        if (!Values.Empty() || StartPicked == 1 || PickingFactors == 1)
            return {};
        return {Filled(Translated("Chart", "Click %1, %2 or %3 and type a value."),
                       {Translated("ControlBar", "New Mass"), Translated("ControlBar", "New Moles"),
                        Translated("ControlBar", "New Vol.")})};
    }
    return {Translated("Chart", "Click the left mouse button on the symbol of the substance"),
            Translated("Chart", ChartLayout::RowOf(ValueKind).assignLine)};
}

QString TTavikWindow::StatePrompt() const
{
    if (PickingFactors == 1)
        return PickFactorsPrompt();
    if (StartPicked == 1)
        return Translated("Chart", "Click the right mouse button on your goal.");
    return Translated("Chart", "Click the left mouse button on your starting quantity.");
}

void TTavikWindow::AnswerAccepted()
{
    prompts_.Show(this, MessageId::ChartAnswerCorrect);
    AnnounceIfComplete();
    SetStage(Stage::Idle);
}

void TTavikWindow::AnswerCancelled()
{
    SetStage(Stage::Idle);
    ClearFeedback();
    Invalidate();
}
