// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the given quantity and each question's start and goal.
#include "problems/problem_generator.h"

#include "chart/formula_text.h"
#include "platform/random.h"
#include "platform/translation.h"

#include <array>

namespace {

// The kinds of quantity in the order of their draws: 0 grams, 1 moles, 2 liters.
constexpr std::array<UnitKind, 3> KindUnits{UnitKind::Grams, UnitKind::Moles, UnitKind::Liters};

// The question as one sentence for each way the goal is linked to the start, after which side
// each is on. Its places: %1 the goal's unit, %2 the goal's formula with its state, %3 the
// start's value, %4 the start's unit, %5 the start's formula without its state.
struct Question {
    bool startIsReactant;
    bool goalIsReactant;
    const char* sentence;
};

constexpr std::array<Question, 4> Questions{{
    {true, true, QT_TRANSLATE_NOOP("Questions", "How many %1 of %2 react with %3 %4 of %5 ?")},
    {false, true, QT_TRANSLATE_NOOP("Questions", "How many %1 of %2 are needed to produce %3 %4 of %5 ?")},
    {true, false, QT_TRANSLATE_NOOP("Questions", "How many %1 of %2 can be made from %3 %4 of %5 ?")},
    {false, false, QT_TRANSLATE_NOOP("Questions", "How many %1 of %2 are produced along with %3 %4 of %5 ?")},
}};

const char* QuestionFor(const TChemical& start, const TChemical& goal)
{
    for (const Question& row : Questions)
        if (row.startIsReactant == start.IsReactant && row.goalIsReactant == goal.IsReactant)
            return row.sentence;
    return "";
}

}  // namespace

TProblemGenerator::TProblemGenerator(TSetup& setup, Random& random) : setup_(setup), random_(random) {}

int TProblemGenerator::SubstanceCount() const
{
    return setup_.Current ? int(setup_.Current->Chemicals.size()) : 0;
}

TChemical& TProblemGenerator::Substance(int i) const
{
    return *setup_.Current->Chemicals[i];
}

int TProblemGenerator::KindCount() const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (HasVolumeCell(Substance(i)))
            return 3;
    return 2;
}

bool TProblemGenerator::HasCell(UnitKind unit, int i) const
{
    return unit != UnitKind::Liters || HasVolumeCell(Substance(i));
}

void TProblemGenerator::GenerateGivenQuantity()
{
    const int n = SubstanceCount();
    const int kind = random_.Below(KindCount());
    int i = random_.Below(n);
    if (kind == 0) {
        setup_.MassValues[i] = float(random_.Below(100) + 1);
    } else if (kind == 1) {
        // A whole number of tenths, divided as a float by 10.0.
        setup_.MoleValues[i] = float(double(float(random_.Below(50) + 1)) / 10.0);
    } else {
        while (!HasVolumeCell(Substance(i)))
            i = random_.Below(n);
        setup_.VolumeValues[i] = float(random_.Below(50) + 1);
    }
}

void TProblemGenerator::PoseQuestion()
{
    if (!setup_.Current)
        return;
    const int limit = KindCount();
    while (!StartFrom(KindUnits[std::size_t(random_.Below(limit))])) {
    }
    while (!AskFor(KindUnits[std::size_t(random_.Below(limit))])) {
    }
}

// The goal test: some other substance still misses a value in a unit other than the
// start's, so a question from this start can ask for something new.
bool TProblemGenerator::LeavesGoal(UnitKind unit, int i)
{
    for (int j = 0; j < SubstanceCount(); ++j) {
        if (j == i)
            continue;
        for (UnitKind other : KindUnits)
            if (other != unit && HasCell(other, j) && setup_.ValuesFor(other)[j] == 0.0f)
                return true;
    }
    return false;
}

bool TProblemGenerator::StartFrom(UnitKind unit)
{
    const int n = SubstanceCount();
    const float* known = setup_.ValuesFor(unit);
    bool any = false;
    for (int i = 0; i < n; ++i)
        any = any || (known[i] != 0.0f && HasCell(unit, i));
    if (!any)
        return false;

    int i;
    do
        i = random_.Below(n);
    while (known[i] == 0.0f);
    if (!LeavesGoal(unit, i))
        return false;

    setup_.StartValue = known[i];
    setup_.StartUnit = unit;
    setup_.StartChem = &Substance(i);
    setup_.AddStartItem();
    setup_.AddStartCards();
    return true;
}

bool TProblemGenerator::AskFor(UnitKind unit)
{
    const int n = SubstanceCount();
    const float* known = setup_.ValuesFor(unit);
    bool any = false;
    for (int j = 0; j < n; ++j)
        any = any || (known[j] == 0.0f && HasCell(unit, j));
    if (!any)
        return false;

    int j;
    do
        j = random_.Below(n);
    while (known[j] != 0.0f);
    if (!HasCell(unit, j) || &Substance(j) == setup_.StartChem)
        return false;

    setup_.GoalUnit = unit;
    setup_.GoalChem = &Substance(j);
    setup_.AddGoalCards();
    BuildQuestionText();
    setup_.ComputeAnswer();
    return true;
}

void TProblemGenerator::BuildQuestionText()
{
    if (!setup_.StartChem || !setup_.GoalChem)
        return;
    QString goal;
    AppendFullFormula(goal, *setup_.GoalChem);
    QString value;
    setup_.AppendMeasured(value, setup_.StartValue);
    value.chop(1);  // the blank after the number: the sentence has its own
    QString start;
    AppendFormula(start, *setup_.StartChem);
    setup_.Goal.SetSentence(FilledPhrase(Translated("Questions", QuestionFor(*setup_.StartChem, *setup_.GoalChem)),
                                         {UnitWord(setup_.GoalUnit), FormulaPhrase(goal), value,
                                          UnitWordAfter(value, setup_.StartUnit), FormulaPhrase(start)}));
}
