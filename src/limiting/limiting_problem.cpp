// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the given quantities of a set of problems and working out what each one expects.
#include "limiting/limiting_problem.h"

#include "calc/calculator_engine.h"
#include "chart/numbers.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A figure worked on the calculator as the student reads it off: three figures of the
// display, halves away from zero, read as a typed answer is read.
float AsTyped(double value)
{
    return TextToValue(RoundShownFigures(CalculatorEngine::ValueText(value), SignificantFigures));
}

// Which of the two givens a drawn problem is meant to run out first.
enum class Shape { FirstLimits, SecondLimits, ExactRatio };

// The other reactant's amount must differ from the exact ratio by this much at least, so
// that three figures cannot blur which reactant limits.
constexpr double ClearMargin = 1.15;
// Draws before a shape is given up for what the last draw gave.
constexpr int ShapeTries = 60;

std::vector<UnitKind> UnitsFor(const TChemical& substance)
{
    std::vector<UnitKind> units{UnitKind::Grams, UnitKind::Moles};
    if (HasVolumeCell(substance))
        units.push_back(UnitKind::Liters);
    return units;
}

// A first given of three figures in a size a textbook gives: 10.0 to 99.9 grams or 10.0 to
// 49.9 liters, 0.100 to 2.49 moles.
float DrawValue(UnitKind unit, Random& random)
{
    switch (unit) {
    case UnitKind::Grams: return float(double(random.Below(900) + 100) / 10.0);
    case UnitKind::Liters: return float(double(random.Below(400) + 100) / 10.0);
    case UnitKind::Moles:
    case UnitKind::None: break;
    }
    return float(double(random.Below(240) + 10) / 100.0);
}

Shape ShapeOf(const LimitingAnswers& answers)
{
    if (!answers.limiting)
        return Shape::ExactRatio;
    return *answers.limiting == 0 ? Shape::FirstLimits : Shape::SecondLimits;
}

bool FitsIn(const LimitingProblem& problem, Shape shape);

// The shape holds for the yield asked, and for moles and grams alike: in Manual mode the
// student's goal cell decides which unit the yield is worked in.
bool Fits(const LimitingProblem& problem, Shape shape)
{
    if (problem.given[1].value < 0.01f || problem.given[1].value >= 9999.0f)
        return false;
    LimitingProblem other = problem;
    for (const UnitKind unit : {UnitKind::Moles, UnitKind::Grams}) {
        other.yieldUnit = unit;
        if (!FitsIn(other, shape))
            return false;
    }
    return FitsIn(problem, shape);
}

bool FitsIn(const LimitingProblem& problem, Shape shape)
{
    const LimitingAnswers answers = WorkOut(problem);
    if (ShapeOf(answers) != shape)
        return false;
    if (shape == Shape::ExactRatio)
        return answers.left[0] == 0.0f && answers.left[1] == 0.0f && answers.used[0] == problem.given[1].value &&
               answers.used[1] == problem.given[0].value;
    const auto [low, high] = std::minmax(answers.product[0], answers.product[1]);
    return double(high) >= double(low) * ClearMargin;
}

// Draws a problem of the shape, its yield asked in grams when `inGrams`, else in grams or moles.
// The second given from the first: the coefficients' ratio, stretched past the margin one way
// or the other unless the shape is the exact ratio.
void DrawSecondGiven(LimitingProblem& problem, Shape shape, Random& random)
{
    TEquation& reaction = *problem.reaction;
    const TChemical& a = *reaction.Chemicals[std::size_t(problem.given[0].substance)];
    const TChemical& b = *reaction.Chemicals[std::size_t(problem.given[1].substance)];
    double stretch = 1.0;
    if (shape == Shape::FirstLimits)
        stretch = 1.3 + double(random.Below(8)) / 10.0;
    else if (shape == Shape::SecondLimits)
        stretch = 0.5 + double(random.Below(3)) / 10.0;
    const double molesA = SetupResult(reaction, problem.given[0].substance, problem.given[0].unit, problem.given[0].value,
                                      problem.given[0].substance, UnitKind::Moles);
    double valueB = molesA / a.Coefficient * b.Coefficient * stretch;
    if (problem.given[1].unit == UnitKind::Grams)
        valueB *= MolarMassShown(b);
    else if (problem.given[1].unit == UnitKind::Liters)
        valueB *= MolarVolume;
    problem.given[1].value = RoundSig(float(valueB), SignificantFigures);
}

LimitingProblem DrawProblem(TEquation& reaction, const std::vector<int>& reactants, Shape shape, bool inGrams,
                            Random& random)
{
    std::vector<int> products;
    for (int i = 0; i < int(reaction.Chemicals.size()); ++i)
        if (!reaction.Chemicals[std::size_t(i)]->IsReactant)
            products.push_back(i);

    LimitingProblem problem;
    problem.reaction = &reaction;
    for (int attempt = 0; attempt < ShapeTries; ++attempt) {
        const int first = reactants[std::size_t(random.Below(int(reactants.size())))];
        int second = first;
        while (second == first)
            second = reactants[std::size_t(random.Below(int(reactants.size())))];
        const std::vector<UnitKind> unitsA = UnitsFor(*reaction.Chemicals[std::size_t(first)]);
        const std::vector<UnitKind> unitsB = UnitsFor(*reaction.Chemicals[std::size_t(second)]);
        problem.given[0].substance = first;
        problem.given[0].unit = unitsA[std::size_t(random.Below(int(unitsA.size())))];
        problem.given[0].value = DrawValue(problem.given[0].unit, random);
        problem.given[1].substance = second;
        problem.given[1].unit = unitsB[std::size_t(random.Below(int(unitsB.size())))];
        problem.product = products.empty() ? first : products[std::size_t(random.Below(int(products.size())))];
        problem.yieldUnit = inGrams || random.Below(2) == 1 ? UnitKind::Grams : UnitKind::Moles;
        DrawSecondGiven(problem, shape, random);
        if (Fits(problem, shape))
            break;
    }
    return problem;
}

// A yield collected is weighed: 60 to 95 % of what could form, in grams.
void DrawActualYield(LimitingProblem& problem, Random& random)
{
    const float yield = WorkOut(problem).yield;
    if (yield > 0.0f)
        problem.actualYield = RoundSig(float(double(yield) * double(60 + random.Below(36)) / 100.0), SignificantFigures);
}

}  // namespace

float SetupResult(TEquation& reaction, int start, UnitKind startUnit, float startValue, int goal, UnitKind goalUnit)
{
    // The set-up model files its cards in pairs drawn at random; which row a card stands in
    // changes nothing of the answer, so a generator of its own keeps the program's draws.
    ClassicRandEngine rows;
    TSetup setup(rows);
    setup.SetReaction(&reaction);
    setup.SetStart(*reaction.Chemicals[std::size_t(start)], startUnit, startValue);
    setup.SetGoal(*reaction.Chemicals[std::size_t(goal)], goalUnit);
    setup.ComputeAnswer();
    return setup.Answer();
}

float LeftOver(float given, float used)
{
    const double left = Shown(given) - Shown(used);
    return left > 0.0 ? AsTyped(left) : 0.0f;
}

LimitingAnswers WorkOut(const LimitingProblem& problem)
{
    LimitingAnswers answers;
    if (!problem.reaction)
        return answers;
    TEquation& reaction = *problem.reaction;
    for (int k = 0; k < 2; ++k) {
        const LimitingGiven& given = problem.given[std::size_t(k)];
        answers.product[std::size_t(k)] =
            SetupResult(reaction, given.substance, given.unit, given.value, problem.product, problem.yieldUnit);
        answers.givenMoles[std::size_t(k)] =
            SetupResult(reaction, given.substance, given.unit, given.value, given.substance, UnitKind::Moles);
    }
    if (answers.product[0] < answers.product[1])
        answers.limiting = 0;
    else if (answers.product[1] < answers.product[0])
        answers.limiting = 1;
    answers.yield = std::min(answers.product[0], answers.product[1]);
    answers.yieldMoles = SetupResult(reaction, problem.product, problem.yieldUnit, answers.yield, problem.product, UnitKind::Moles);
    for (int k = 0; k < 2; ++k) {
        const LimitingGiven& from = problem.given[std::size_t(k)];
        const LimitingGiven& other = problem.given[std::size_t(1 - k)];
        answers.used[std::size_t(k)] = SetupResult(reaction, from.substance, from.unit, from.value, other.substance, other.unit);
        answers.left[std::size_t(k)] = LeftOver(other.value, answers.used[std::size_t(k)]);
        answers.usedMoles[std::size_t(k)] =
            SetupResult(reaction, from.substance, from.unit, from.value, other.substance, UnitKind::Moles);
    }
    if (problem.actualYield && answers.yield > 0.0f)
        answers.percent = AsTyped(Shown(*problem.actualYield) / Shown(answers.yield) * 100.0);
    return answers;
}

std::vector<int> ReactantsOf(const TEquation& reaction)
{
    std::vector<int> reactants;
    for (int i = 0; i < int(reaction.Chemicals.size()); ++i)
        if (reaction.Chemicals[std::size_t(i)]->IsReactant)
            reactants.push_back(i);
    return reactants;
}

std::vector<LimitingProblem> MakeProblemSet(TEquation& reaction, Random& random, bool actualYields)
{
    const std::vector<int> reactants = ReactantsOf(reaction);
    if (reactants.size() < 2)
        return {};
    std::vector<Shape> shapes{Shape::FirstLimits, Shape::SecondLimits, Shape::ExactRatio};
    // In a random order, so that the exact ratio is not always last.
    for (std::size_t i = shapes.size() - 1; i > 0; --i)
        std::swap(shapes[i], shapes[std::size_t(random.Below(int(i) + 1))]);
    const int withYield = actualYields ? random.Below(int(shapes.size())) : -1;
    std::vector<LimitingProblem> set;
    for (int i = 0; i < int(shapes.size()); ++i) {
        LimitingProblem problem = DrawProblem(reaction, reactants, shapes[std::size_t(i)], i == withYield, random);
        if (i == withYield)
            DrawActualYield(problem, random);
        set.push_back(std::move(problem));
    }
    return set;
}

LimitingProblem ProblemLike(const LimitingProblem& example, Random& random)
{
    const Shape shape = ShapeOf(WorkOut(example));
    LimitingProblem problem = example;
    problem.actualYield.reset();
    for (int attempt = 0; attempt < ShapeTries; ++attempt) {
        problem.given[0].value = DrawValue(problem.given[0].unit, random);
        DrawSecondGiven(problem, shape, random);
        if (problem.given != example.given && Fits(problem, shape))
            break;
    }
    if (example.actualYield)
        DrawActualYield(problem, random);
    return problem;
}
