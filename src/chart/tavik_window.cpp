// The chart pane's own part: value entry and random values, giving a value to a substance,
// the start and the goal by mouse, and what it tells the student after an answer.
#include "tavik_window.h"

#include "canvas.h"
#include "chart_bands.h"
#include "command_ids.h"
#include "formula_text.h"
#include "numbers.h"
#include "prompts.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace {

// The kind words of value entry and the unit words of the chart rows they fill.
struct ValueKindUnit {
    std::string_view kind;
    std::string_view unit;
};
constexpr ValueKindUnit Kinds[] = {
    {"mass", Units::Grams},
    {"moles", Units::Moles},
    {"volume", Units::Liters},
};

std::string_view UnitOfKind(std::string_view kind)
{
    for (const ValueKindUnit& entry : Kinds)
        if (HasUnit(kind, entry.kind))
            return entry.unit;
    return {};
}

// The range a typed value must lie in once rounded. Both ends are compared in single
// precision, as the value is stored: the float nearest to 0.01 lies just below the decimal
// 0.01, and a student who types the bound the message names must not be refused.
constexpr float LargestValue = 9999.0f;
constexpr float SmallestValue = 0.01f;
constexpr std::string_view RangeMessage = "The value must be between 0.01 and 9999 !!";

}  // namespace

TTavikWindow::TTavikWindow(QWidget* parent, Random& random, Prompts& prompts) : TStoichPane(parent, random, prompts)
{
    setAccessibleName(QStringLiteral("Stoichiometry chart"));
    Bind(CM_NEWMASS, [this] { CmNewMass(); });
    Bind(CM_NEWMOLES, [this] { CmNewMoles(); });
    Bind(CM_NEWVOLUME, [this] { CmNewVolume(); });
    Bind(CM_RANDOMVALUE, [this] { CmRandomValue(); });
    Bind(CM_NEXTREACTION, [this] { CmNextReaction(); });
}

std::int16_t TTavikWindow::NextReaction()
{
    if (!LoadReaction())
        return 0;
    AssigningValue = 0;
    StartPicked = 0;
    PickingFactors = 0;
    Invalidate();
    return 1;
}

void TTavikWindow::CmNewMass()
{
    EnterValue("mass");
}

void TTavikWindow::CmNewMoles()
{
    EnterValue("moles");
}

void TTavikWindow::CmNewVolume()
{
    EnterValue("volume");
}

void TTavikWindow::EnterValue(std::string_view kind)
{
    // A refused text must not become the value that waits for its substance: only an
    // accepted one is stored, so Cancel after a refusal leaves the stage as it was.
    float value;
    for (;;) {
        std::string buffer;  // every attempt starts with an empty box
        if (!prompts_.ValueDialog(this, buffer))
            return;
        value = TextToValue(buffer);
        if (value == 0.0f) {
            prompts_.Message(this, "You must enter a number !!", "Warning", MsgIcon::Exclamation);
            continue;
        }
        // Only positive finite values may be rounded.
        if (value < 0.0f || !std::isfinite(value)) {
            prompts_.Message(this, RangeMessage, "Warning", MsgIcon::Exclamation);
            continue;
        }
        // The range holds for the value as it will be shown: 9999 rounds to 10000.
        value = RoundSig(value, SignificantFigures);
        if (value > LargestValue || value < SmallestValue) {
            prompts_.Message(this, RangeMessage, "Warning", MsgIcon::Exclamation);
            continue;
        }
        break;
    }
    TypedValue = value;
    ValueKind = std::string(kind);
    BeginAssign();
}

void TTavikWindow::CmRandomValue()
{
    if (!Current)
        return;
    // The substance drawn only decides whether a volume may be offered; the student still
    // gives the value to a substance of their choice.
    const int i = generator_.Below(SubstanceCount());
    const int kind = generator_.Below(Current->Chemicals[i]->IsGas ? 3 : 2);
    int v;
    do
        v = generator_.Below(100);
    while (v == 0);
    switch (kind) {
    case 0:
        TypedValue = RoundSig(float(v), SignificantFigures);
        ValueKind = "mass";
        break;
    case 1:
        TypedValue = RoundSig(float(v) / 10.0f, SignificantFigures);
        ValueKind = "moles";
        break;
    default:
        TypedValue = RoundSig(float(v), SignificantFigures);
        ValueKind = "volume";
        break;
    }
    BeginAssign();
}

void TTavikWindow::BeginAssign()
{
    // Each exercise starts from one given quantity: a new value wipes the chart.
    std::fill(std::begin(MassValues), std::end(MassValues), 0.0f);
    std::fill(std::begin(MoleValues), std::end(MoleValues), 0.0f);
    std::fill(std::begin(VolumeValues), std::end(VolumeValues), 0.0f);
    AssigningValue = 1;
    StartPicked = 0;
    PickingFactors = 0;
    ClearSetup();
    Invalidate();
}

int TTavikWindow::ColumnAt(int x) const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (ColLeft[i] <= x && x <= ColRight[i])
            return i;
    return -1;
}

void TTavikWindow::EvLButtonDown(QPoint point)
{
    const int y = point.y();
    if (AssigningValue == 1) {
        const int i = y >= FormulaTop && y <= FormulaBottom ? ColumnAt(point.x()) : -1;
        if (i < 0)
            return;
        const std::string_view unit = UnitOfKind(ValueKind);
        if (unit == Units::Liters && Current->Chemicals[i]->IsGas == 0)
            prompts_.Message(this, "This substance is not a gas!!!!", "Warning", MsgIcon::Stop);
        else if (float* cells = ValuesFor(unit))
            cells[i] = TypedValue;
        AssigningValue = 0;
        Invalidate();
        return;
    }

    if (StartPicked == 0) {
        // Each row is tested on its own: a click on the line y = 100 is taken by the mass
        // row and then again by the moles row.
        for (const StartRow& row : StartRows) {
            const int i = y >= row.top && y <= row.bottom ? ColumnAt(point.x()) : -1;
            if (i < 0)
                continue;
            const float value = ValuesFor(row.unit)[i];
            if (value == 0.0f) {
                prompts_.Message(this, "A value must exist to start with!!", "Warning", MsgIcon::Stop);
                // A start the mass row took on the shared line stays and must show.
                Invalidate();
                return;
            }
            ClearSetup();
            PickingFactors = 0;
            StartValue = value;
            StartUnit = std::string(row.unit);
            StartChem = Current->Chemicals[i];
            AddStartItem();
            AddStartCards();
            StartPicked = 1;
        }
        Invalidate();
    }

    if (PickingFactors == 1)
        if (TConvert* card = CardAt(point))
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
    for (const GoalRow& row : GoalRows) {
        const int i = y >= row.top && y <= row.bottom ? ColumnAt(point.x()) : -1;
        if (i < 0)
            continue;
        TChemical* goal = Current->Chemicals[i];
        // A volume cell of a substance that is no gas shows "  XXXX" and is never blank.
        const bool blank = ValuesFor(row.unit)[i] == 0.0f && (row.unit != Units::Liters || goal->IsGas != 0);
        if (!blank) {
            prompts_.Message(this, "A goal value must be blank!!", "Warning", MsgIcon::Stop);
            return;
        }
        GoalUnit = std::string(row.unit);
        GoalChem = goal;
        AddGoalCards();
        Goal.Text = std::string(row.sentence);
        AppendFullFormula(Goal.Text, *goal);
        StartPicked = 0;
        PickingFactors = 1;
        ComputeAnswer();
        break;
    }
    Invalidate();
}

std::vector<std::string> TTavikWindow::PromptLines() const
{
    if (AssigningValue != 1)
        return {};
    return {"Click the left mouse button on the symbol of the substance",
            "you want to assign the " + ValueKind + " to."};
}

std::string_view TTavikWindow::StatePrompt() const
{
    if (PickingFactors == 1)
        return PickFactorsPrompt;
    if (StartPicked == 1)
        return "Click the right mouse button on your goal.";
    return "Click the left mouse button on your starting quantity.";
}

void TTavikWindow::AnswerAccepted()
{
    prompts_.Message(this,
                     "You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you "
                     "click OK",
                     "Information", MsgIcon::Exclamation);
    AnnounceIfComplete();
    PickingFactors = 0;
    StartPicked = 0;
}

void TTavikWindow::AnswerCancelled()
{
    PickingFactors = 0;
    StartPicked = 0;
    Invalidate();
}
