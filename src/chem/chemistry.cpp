// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/chemistry.h"

#include "chem/formula.h"
#include "platform/translation.h"

#include <algorithm>
#include <initializer_list>

// Takes only what every reaction needs; the molar mass stays 0 and both gas flags stay false until
// a builder such as AddReaction fills them in.
TChemical::TChemical(std::int16_t coefficient, Side side, QString formula)
    : Coefficient(coefficient), IsReactant(side == Side::Reactant), Formula(std::move(formula))
{
}

bool HasVolumeCell(const TChemical& substance)
{
    return substance.IsGas && !substance.CondensesAtZero;
}

QString NoVolumeCellText(const TChemical& substance)
{
    // Empty for a true gas as well as for a substance not written as a gas, so an empty text does
    // not prove that there is a volume cell; HasVolumeCell decides that.
    if (!substance.IsGas || !substance.CondensesAtZero)
        return {};
    return Translated("Chemistry", "not a gas at 0 °C and 1 atm");
}

QString SeparatorAfter(const TEquation& equation, int i)
{
    // The size is cast to int so that the comparison is signed. This return also keeps Chemicals[i
    // + 1] below within the list; i itself must not be negative.
    if (i + 1 >= int(equation.Chemicals.size()))
        return {};
    // Relies on the reactants standing first. In Na, H2O, NaOH, H2 only i = 1 has a reactant
    // before a product and gets the arrow; i = 0 and i = 2 get the plus.
    const bool arrow = equation.Chemicals[i]->IsReactant && !equation.Chemicals[i + 1]->IsReactant;
    return arrow ? ArrowSeparator : PlusSeparator;
}

namespace {

// The equation's formulas, each as formula() gives it, joined by " + " and the arrow, each after
// the coefficient that coefficient(i) gives unless that is 1.
template <typename Coefficient, typename Formula>
QString Joined(const TEquation& equation, Coefficient coefficient, Formula formula, const QString& arrow)
{
    QString words;
    for (int i = 0; i < int(equation.Chemicals.size()); ++i) {
        const TChemical& substance = *equation.Chemicals[i];
        // Only exactly 1 is left out; a coefficient of 0 would be written.
        if (const int c = coefficient(i); c != 1)
            words += QString::number(c) + ' ';
        words += formula(substance.Formula);
        const QString separator = SeparatorAfter(equation, i);
        // The separator only tells which join is meant: its double spaces are not copied, and the
        // arrow becomes the caller's own word or sign.
        if (!separator.isEmpty())
            words += separator == ArrowSeparator ? ' ' + arrow + ' ' : QString(" + ");
    }
    return words;
}

}  // namespace

QString EquationWords(const TEquation& equation, bool withCoefficients)
{
    // Without coefficients each one is reported as 1, which Joined leaves out, so both forms share
    // one path.
    return Joined(
        equation, [&](int i) { return withCoefficients ? int(equation.Chemicals[i]->Coefficient) : 1; }, SpokenFormula,
        Translated("Chemistry", "yields"));
}

QString WrittenEquation(const TEquation& equation, std::span<const std::int16_t> coefficients)
{
    // The bound is tested before the span is read, so a short span is allowed: {2} for the sodium
    // reaction gives "2 Na + H2O -> NaOH + H2".
    return Joined(
        equation, [&](int i) { return std::size_t(i) < coefficients.size() ? int(coefficients[std::size_t(i)]) : 1; },
        [](const QString& formula) { return formula; }, QStringLiteral("->"));
}

std::vector<std::int16_t> Coefficients(const TEquation& equation)
{
    std::vector<std::int16_t> coefficients;
    for (const auto& substance : equation.Chemicals)
        coefficients.push_back(substance->Coefficient);
    return coefficients;
}

bool IsPending(const TEquation* equation)
{
    // The pointer must not be null here, unlike in ClearUsed.
    return !equation->Used;
}

void ClearUsed(TEquation* equation)
{
    if (equation)
        equation->Used = false;
}

void ClearUsed(TReactionList& reactions)
{
    // Passing the raw pointer selects the overload for one reaction, which skips null entries.
    std::ranges::for_each(reactions, [](const auto& equation) { ClearUsed(equation.get()); });
}

bool AllCoefficientsOne(const TEquation& equation)
{
    // Also true for an equation without substances, as all_of is for an empty range.
    return std::ranges::all_of(equation.Chemicals, [](const auto& substance) { return substance->Coefficient == 1; });
}

namespace {

// One substance of a built-in reaction. The balancing catalogue gives no molar mass and no
// gas, as its substances are never converted.
struct SubstanceRow {
    // The catalogues name these fields in designated initializers, which C++ requires in the order
    // of declaration.
    const char* Formula;
    ::Side Side;
    std::int16_t Coefficient;
    float MolarMass = 0.0f;
    bool IsGas = false;
};

// The rows are stored as given, without checking the balance or sorting, so they must list
// reactants before products for SeparatorAfter. CondensesAtZero and MassText keep their defaults,
// so a row marked as a gas gets a volume cell.
void AddReaction(TReactionList& reactions, std::initializer_list<SubstanceRow> rows)
{
    auto equation = std::make_unique<TEquation>();
    for (const SubstanceRow& row : rows) {
        auto chemical = std::make_unique<TChemical>(row.Coefficient, row.Side, row.Formula);
        chemical->MolarMass = row.MolarMass;
        chemical->IsGas = row.IsGas;
        equation->Chemicals.push_back(std::move(chemical));
    }
    // The list takes ownership once the reaction is complete.
    reactions.push_back(std::move(equation));
}

}  // namespace

void BuildBalancingCatalogue(TReactionList& reactions)
{
    // 2 Na + 2 H2O -> 2 NaOH + H2
    AddReaction(reactions, {
        {.Formula = "Na", .Side = Side::Reactant, .Coefficient = 2},
        {.Formula = "H2O", .Side = Side::Reactant, .Coefficient = 2},
        {.Formula = "NaOH", .Side = Side::Product, .Coefficient = 2},
        {.Formula = "H2", .Side = Side::Product, .Coefficient = 1},
    });
    // CaCO3 + 2 HCl -> CO2 + CaCl2 + H2O
    AddReaction(reactions, {
        {.Formula = "CaCO3", .Side = Side::Reactant, .Coefficient = 1},
        {.Formula = "HCl", .Side = Side::Reactant, .Coefficient = 2},
        {.Formula = "CO2", .Side = Side::Product, .Coefficient = 1},
        {.Formula = "CaCl2", .Side = Side::Product, .Coefficient = 1},
        {.Formula = "H2O", .Side = Side::Product, .Coefficient = 1},
    });
}

// IsGas is not derived from the "(g)" in the formula, so a row must state both. The whole-number
// masses conserve mass: 2 x 23 + 2 x 18 = 82 = 2 x 40 + 2, and 28 + 3 x 2 = 34 = 2 x 17.
void BuildStoichiometryCatalogue(TReactionList& reactions)
{
    // 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)
    AddReaction(reactions, {
        {.Formula = "Na(s)", .Side = Side::Reactant, .Coefficient = 2, .MolarMass = 23.0f},
        {.Formula = "H2O(l)", .Side = Side::Reactant, .Coefficient = 2, .MolarMass = 18.0f},
        {.Formula = "NaOH(aq)", .Side = Side::Product, .Coefficient = 2, .MolarMass = 40.0f},
        {.Formula = "H2(g)", .Side = Side::Product, .Coefficient = 1, .MolarMass = 2.0f, .IsGas = true},
    });
    // N2(g) + 3 H2(g) -> 2 NH3(g)
    AddReaction(reactions, {
        {.Formula = "N2(g)", .Side = Side::Reactant, .Coefficient = 1, .MolarMass = 28.0f, .IsGas = true},
        {.Formula = "H2(g)", .Side = Side::Reactant, .Coefficient = 3, .MolarMass = 2.0f, .IsGas = true},
        {.Formula = "NH3(g)", .Side = Side::Product, .Coefficient = 2, .MolarMass = 17.0f, .IsGas = true},
    });
}
