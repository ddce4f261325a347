// SPDX-License-Identifier: GPL-3.0-or-later
// The chart exercise's own part: value entry and random values, giving a value to a substance,
// the start and the goal, and what it tells the student after an answer.
#include "chart/chart_exercise.h"

#include "chart/chart_rows.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/messages.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/translation.h"

#include <cmath>

namespace {

// The range a typed value must lie in once rounded. Both ends are compared in single
// precision, as the value is stored: the float nearest to 0.01 lies just below the decimal
// 0.01, and a student who types the bound the message names must not be refused.
constexpr float LargestValue = 9999.0f;
constexpr float SmallestValue = 0.01f;

}  // namespace

ChartExercise::ChartExercise(Random& random, Prompts& prompts) : StoichiometryExercise(random, prompts) {}

bool ChartExercise::SetupOnShow() const
{
    return CurrentStage() == Stage::PickingFactors || CurrentStage() == Stage::Answering;
}

bool ChartExercise::NextReaction()
{
    if (!LoadReaction())
        return false;
    SetStage(Stage::Idle);
    emit Changed();
    return true;
}

void ChartExercise::EnterValue(UnitKind kind)
{
    // A refused text must not become the value that waits for its substance: only an
    // accepted one is stored, so Cancel after a refusal leaves the stage as it was.
    float value;
    std::string buffer;
    for (;;) {
        if (!prompts_.ValueDialog(owner_, buffer))
            return;
        // A text the reading would cut short comes back to be mended; after any other
        // refusal the box is empty again.
        if (RefuseCutShort(buffer))
            continue;
        value = TextToValue(buffer);
        buffer.clear();
        if (value == 0.0f) {
            prompts_.Show(owner_, MessageId::NotANumber);
            continue;
        }
        // Only positive finite values may be rounded.
        if (value < 0.0f || !std::isfinite(value)) {
            prompts_.Show(owner_, MessageId::ValueOutOfRange);
            continue;
        }
        // The range holds for the value as it will be shown: 9999 rounds to 10000.
        value = RoundSig(value, SignificantFigures);
        if (value > LargestValue || value < SmallestValue) {
            prompts_.Show(owner_, MessageId::ValueOutOfRange);
            continue;
        }
        break;
    }
    MutableValues().TypedValue = value;
    BeginAssign(kind);
}

void ChartExercise::RandomValue()
{
    if (!Current())
        return;
    // The substance drawn only decides whether a volume may be offered; the student still
    // gives the value to a substance of their choice.
    const int i = random_.Below(SubstanceCount());
    const int kind = random_.Below(HasVolumeCell(*Current()->Chemicals[i]) ? 3 : 2);
    int v;
    do
        v = random_.Below(100);
    while (v == 0);
    float& typed = MutableValues().TypedValue;
    switch (kind) {
    case 0:
        typed = RoundSig(float(v), SignificantFigures);
        BeginAssign(UnitKind::Grams);
        break;
    case 1:
        typed = RoundSig(float(v) / 10.0f, SignificantFigures);
        BeginAssign(UnitKind::Moles);
        break;
    default:
        typed = RoundSig(float(v), SignificantFigures);
        BeginAssign(UnitKind::Liters);
        break;
    }
}

void ChartExercise::BeginAssign(UnitKind kind)
{
    valueKind_ = kind;
    // Each exercise starts from one given quantity: a new value wipes the chart.
    ClearChart();
    SetStage(Stage::AssigningValue);
    BeginExercise();
    emit Changed();
}

void ChartExercise::GiveValueTo(int column)
{
    if (CurrentStage() != Stage::AssigningValue || column < 0 || column >= SubstanceCount())
        return;
    if (const TChemical& substance = *Current()->Chemicals[column]; valueKind_ == UnitKind::Liters && !HasVolumeCell(substance)) {
        // A substance written as a gas that condenses at 0 °C: the line under the chart says
        // why the (g) it is written with gives it no volume.
        if (!NoVolumeCellText(substance).isEmpty()) {
            QString formula;
            AppendFormula(formula, substance);
            Explain(FilledPhrase(Translated("Feedback", "%1 is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here."),
                                 {FormulaPhrase(formula)}));
        }
        prompts_.Show(owner_, MessageId::NotAGas);
    } else if (TChartValues::Row* cells = MutableValues().ValuesFor(valueKind_)) {
        (*cells)[std::size_t(column)] = Values().TypedValue;
        // A value given starts a new exercise: it wipes the chart.
        if (Record()) {
            Record()->Begin(ExerciseKind::Chart, RecordedReaction());
            Record()->Note(StepKind::ValueGiven, QuantityWords(Values().TypedValue, valueKind_, *Current()->Chemicals[column]));
        }
    }
    SetStage(Stage::Idle);
    emit Changed();
}

void ChartExercise::ChooseStart(int column, const std::vector<UnitKind>& units)
{
    if ((CurrentStage() != Stage::Idle && CurrentStage() != Stage::PickingFactors) || column < 0
        || column >= SubstanceCount())
        return;
    for (const UnitKind unit : units) {
        const std::optional<float> value = (*Values().ValuesFor(unit))[std::size_t(column)];
        if (!value) {
            prompts_.Show(owner_, MessageId::NoStartValue);
            break;
        }
        TSetup& setup = MutableSetup();
        setup.ClearSetup();
        BeginExercise();
        setup.SetStart(*Current()->Chemicals[column], unit, *value);
        setup.AddStartItem();
        setup.AddStartCards();
        SetStage(Stage::StartPicked);
        RecordStart(ExerciseKind::Chart);
    }
    emit Changed();
}

void ChartExercise::ChooseGoal(int column, UnitKind unit)
{
    if (CurrentStage() != Stage::StartPicked || column < 0 || column >= SubstanceCount())
        return;
    TChemical* goal = Current()->Chemicals[column].get();
    // A volume cell of a substance that is no gas is never blank.
    const bool blank = !(*Values().ValuesFor(unit))[std::size_t(column)] && (unit != UnitKind::Liters || HasVolumeCell(*goal));
    if (!blank) {
        prompts_.Show(owner_, MessageId::GoalNotBlank);
        return;
    }
    TSetup& setup = MutableSetup();
    setup.SetGoal(*goal, unit);
    setup.AddGoalCards();
    QString formula;
    AppendFullFormula(formula, *goal);
    setup.SetGoalSentence(FilledPhrase(Translated("Chart", ChartRowOf(unit).goalSentence), {FormulaPhrase(formula)}));
    SetStage(Stage::PickingFactors);
    setup.ComputeAnswer();
    // The record has its own label for the goal: it keeps the quantity alone.
    RecordGoal(StepKind::Goal, FilledPhrase(Translated("Chart", ChartRowOf(unit).goalQuantity), {FormulaPhrase(formula)}).Shown);
    emit Changed();
}

std::vector<QString> ChartExercise::PromptLines() const
{
    if (CurrentStage() != Stage::AssigningValue) {
        if (!Values().Empty() || CurrentStage() != Stage::Idle)
            return {};
        return {Filled(Translated("Chart", "Click %1, %2 or %3 and type a value."),
                       {Translated("ControlBar", "New Mass"), Translated("ControlBar", "New Moles"),
                        Translated("ControlBar", "New Vol.")})};
    }
    // One sentence, drawn on two lines: each language breaks it where its line break stands.
    QString prompt;
    switch (valueKind_) {
    case UnitKind::Liters:
        //: The prompt after New Vol.: the student clicks the formula that the volume typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.
        prompt = QCoreApplication::translate("Chart", "Click the left mouse button on the symbol of the substance\nyou want to assign the volume to.");
        break;
    case UnitKind::Moles:
        //: The prompt after New Moles: the student clicks the formula that the amount in moles typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.
        prompt = QCoreApplication::translate("Chart", "Click the left mouse button on the symbol of the substance\nyou want to assign the moles to.");
        break;
    case UnitKind::Grams:
    case UnitKind::None:
        //: The prompt after New Mass: the student clicks the formula that the mass typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.
        prompt = QCoreApplication::translate("Chart", "Click the left mouse button on the symbol of the substance\nyou want to assign the mass to.");
        break;
    }
    const QStringList lines = prompt.split(u'\n');
    return {lines.begin(), lines.end()};
}

QString ChartExercise::StatePrompt() const
{
    if (SetupOnShow())
        return PickFactorsPrompt();
    if (CurrentStage() == Stage::StartPicked)
        return Translated("Chart", "Click the right mouse button on your goal.");
    return Translated("Chart", "Click the left mouse button on your starting quantity.");
}

void ChartExercise::AnswerAccepted()
{
    prompts_.Show(owner_, MessageId::ChartAnswerCorrect);
    AnnounceIfComplete();
    SetStage(Stage::Idle);
}

void ChartExercise::AnswerCancelled()
{
    SetStage(Stage::Idle);
    ClearFeedback();
    emit Changed();
}
