// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/chemistry.h"

#include "chem/formula.h"
#include "platform/translation.h"

#include <initializer_list>

TChemical::TChemical(std::int16_t coefficient, std::int16_t isReactant, QString formula)
    : Coefficient(coefficient), IsReactant(isReactant), Formula(std::move(formula))
{
}

QString SeparatorAfter(const TEquation& equation, int i)
{
    if (i + 1 >= equation.Chemicals.Count())
        return {};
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
    for (int i = 0; i < equation.Chemicals.Count(); ++i) {
        const TChemical& substance = *equation.Chemicals[i];
        if (const int c = coefficient(i); c != 1)
            words += QString::number(c) + ' ';
        words += formula(substance.Formula);
        const QString separator = SeparatorAfter(equation, i);
        if (!separator.isEmpty())
            words += separator == ArrowSeparator ? ' ' + arrow + ' ' : QString(" + ");
    }
    return words;
}

}  // namespace

QString EquationWords(const TEquation& equation, bool withCoefficients)
{
    return Joined(
        equation, [&](int i) { return withCoefficients ? int(equation.Chemicals[i]->Coefficient) : 1; }, SpokenFormula,
        Translated("Chemistry", "yields"));
}

QString WrittenEquation(const TEquation& equation, std::span<const std::int16_t> coefficients)
{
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
    return equation->Used == 0;
}

void ClearUsed(TEquation* equation)
{
    if (equation)
        equation->Used = 0;
}

namespace {

struct SubstanceRow {
    const char* formula;
    std::int16_t isReactant;
    std::int16_t coefficient;
    float molarMass;
    std::int16_t isGas;
};

void AddReaction(TReactionList& reactions, std::initializer_list<SubstanceRow> rows, bool withMasses)
{
    auto* equation = new TEquation;
    for (const SubstanceRow& row : rows) {
        auto* chemical = new TChemical(row.coefficient, row.isReactant, row.formula);
        if (withMasses) {
            chemical->MolarMass = row.molarMass;
            chemical->IsGas = row.isGas;
        }
        equation->Chemicals.Add(chemical);
    }
    reactions.Add(equation);
}

}  // namespace

void BuildBalancingCatalogue(TReactionList& reactions)
{
    // 2 Na + 2 H2O -> 2 NaOH + H2
    AddReaction(reactions,
                {{"Na", 1, 2, 0, 0}, {"H2O", 1, 2, 0, 0}, {"NaOH", 0, 2, 0, 0}, {"H2", 0, 1, 0, 0}},
                false);
    // CaCO3 + 2 HCl -> CO2 + CaCl2 + H2O
    AddReaction(reactions,
                {{"CaCO3", 1, 1, 0, 0},
                 {"HCl", 1, 2, 0, 0},
                 {"CO2", 0, 1, 0, 0},
                 {"CaCl2", 0, 1, 0, 0},
                 {"H2O", 0, 1, 0, 0}},
                false);
}

void BuildStoichiometryCatalogue(TReactionList& reactions)
{
    // 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)
    AddReaction(reactions,
                {{"Na(s)", 1, 2, 23.0f, 0},
                 {"H2O(l)", 1, 2, 18.0f, 0},
                 {"NaOH(aq)", 0, 2, 40.0f, 0},
                 {"H2(g)", 0, 1, 2.0f, 1}},
                true);
    // N2(g) + 3 H2(g) -> 2 NH3(g)
    AddReaction(reactions, {{"N2(g)", 1, 1, 28.0f, 1}, {"H2(g)", 1, 3, 2.0f, 1}, {"NH3(g)", 0, 2, 17.0f, 1}},
                true);
}
