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
// each is on. Its places: %1 what is asked for, its unit and its formula with its state ("grams
// of N2(g)"); %2 the start, its value, unit and formula without its state ("10.0 grams of Na").
struct Question {
    bool startIsReactant;
    bool goalIsReactant;
    const char* sentence;
};

constexpr std::array<Question, 4> Questions{{
    //: The goal and the start are both reactants. %1: "grams of N2(g)"; %2: "10.0 grams of H2".
    {true, true, QT_TRANSLATE_NOOP("Questions", "How many %1 react with %2 ?")},
    //: The goal is a reactant, the start a product. %1: "grams of N2(g)"; %2: "10.0 grams of NH3".
    {false, true, QT_TRANSLATE_NOOP("Questions", "How many %1 are needed to produce %2 ?")},
    //: The goal is a product, the start a reactant. %1: "liters of NH3(g)"; %2: "1 gram of N2".
    {true, false, QT_TRANSLATE_NOOP("Questions", "How many %1 can be made from %2 ?")},
    //: The goal and the start are both products. %1: "moles of NaOH(aq)"; %2: "2.50 moles of H2".
    {false, false, QT_TRANSLATE_NOOP("Questions", "How many %1 are produced along with %2 ?")},
}};

const char* QuestionFor(const TChemical& start, const TChemical& goal)
{
    for (const Question& row : Questions)
        if (row.startIsReactant == start.IsReactant && row.goalIsReactant == goal.IsReactant)
            return row.sentence;
    return "";
}

}  // namespace

TProblemGenerator::TProblemGenerator(TSetup& setup, TChartValues& chart, Random& random)
    : setup_(setup), chart_(chart), random_(random)
{
}

int TProblemGenerator::SubstanceCount() const
{
    return setup_.Current() ? int(setup_.Current()->Chemicals.size()) : 0;
}

TChemical& TProblemGenerator::Substance(int i) const
{
    return *setup_.Current()->Chemicals[i];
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
        chart_.MassValues[std::size_t(i)] = float(random_.Below(100) + 1);
    } else if (kind == 1) {
        // A whole number of tenths, divided as a float by 10.0.
        chart_.MoleValues[std::size_t(i)] = float(double(float(random_.Below(50) + 1)) / 10.0);
    } else {
        while (!HasVolumeCell(Substance(i)))
            i = random_.Below(n);
        chart_.VolumeValues[std::size_t(i)] = float(random_.Below(50) + 1);
    }
}

void TProblemGenerator::PoseQuestion()
{
    if (!setup_.Current())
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
            if (other != unit && HasCell(other, j) && !(*chart_.ValuesFor(other))[std::size_t(j)])
                return true;
    }
    return false;
}

bool TProblemGenerator::StartFrom(UnitKind unit)
{
    const int n = SubstanceCount();
    const TChartValues::Row& known = *chart_.ValuesFor(unit);
    bool any = false;
    for (int i = 0; i < n; ++i)
        any = any || (known[std::size_t(i)] && HasCell(unit, i));
    if (!any)
        return false;

    int i;
    do
        i = random_.Below(n);
    while (!known[std::size_t(i)]);
    if (!LeavesGoal(unit, i))
        return false;

    setup_.SetStart(Substance(i), unit, *known[std::size_t(i)]);
    setup_.AddStartItem();
    setup_.AddStartCards();
    return true;
}

bool TProblemGenerator::AskFor(UnitKind unit)
{
    const int n = SubstanceCount();
    const TChartValues::Row& known = *chart_.ValuesFor(unit);
    bool any = false;
    for (int j = 0; j < n; ++j)
        any = any || (!known[std::size_t(j)] && HasCell(unit, j));
    if (!any)
        return false;

    int j;
    do
        j = random_.Below(n);
    while (known[std::size_t(j)]);
    if (!HasCell(unit, j) || &Substance(j) == setup_.StartChem())
        return false;

    setup_.SetGoal(Substance(j), unit);
    setup_.AddGoalCards();
    BuildQuestionText();
    setup_.ComputeAnswer();
    return true;
}

void TProblemGenerator::BuildQuestionText()
{
    const TChemical* startChem = setup_.StartChem();
    const TChemical* goalChem = setup_.GoalChem();
    if (!startChem || !goalChem)
        return;
    QString goal;
    AppendFullFormula(goal, *goalChem);
    QString value;
    setup_.AppendMeasured(value, setup_.StartValue());
    value.chop(1);  // the blank after the number: the sentence has its own
    QString start;
    AppendFormula(start, *startChem);
    setup_.SetGoalSentence(FilledPhrase(Translated("Questions", QuestionFor(*startChem, *goalChem)),
                                        {QuantityPhrase(setup_.GoalUnit(), QuantityPlace::HowMany, FormulaPhrase(goal)),
                                         AmountPhrase(value, setup_.StartUnit(), FormulaPhrase(start))}));
}
