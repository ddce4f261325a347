// SPDX-License-Identifier: GPL-3.0-or-later
// The substances and reactions the tutor teaches, and the two built-in catalogues of them.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Which side of the arrow a substance stands on.
enum class Side : std::uint8_t { Reactant, Product };

// One substance of one reaction. Digits in the formula stand for subscripts; in the
// stoichiometry catalogue the physical state follows in parentheses, as in "NaOH(aq)".
class TChemical {
public:
    TChemical(std::int16_t coefficient, Side side, QString formula);
    virtual ~TChemical() = default;

    std::int16_t Coefficient;
    float MolarMass = 0.0f;
    // Written as a gas, "(g)".
    bool IsGas = false;
    // Written as a gas, but published data show it boils above 0 °C: at 0 °C and 1 atm it is a
    // liquid or a solid, so the molar volume does not hold for it (the water of a flame is a gas
    // as it forms, and keeps its "(g)" in the equation).
    bool CondensesAtZero = false;
    bool IsReactant;
    QString Formula;
    // The molar mass as the cards show it, where it is not the three-figure form of MolarMass:
    // a mass from the atomic weights, with its one decimal ("18.0"), in brackets where it rests
    // on a mass number ("[129.0]"). Empty for the built-in reactions' whole-number masses.
    QString MassText;
};

// One reaction: its substances in the order of the written equation, reactants first, and a
// flag marking it as posed in the current cycle.
class TEquation {
public:
    TEquation() = default;
    virtual ~TEquation() = default;

    bool Used = false;
    std::vector<std::unique_ptr<TChemical>> Chemicals;
};

// A pane's reactions, in the order they were built.
using TReactionList = std::vector<std::unique_ptr<TEquation>>;

// The largest reaction any pane handles; panes keep per-substance tables of this size.
inline constexpr int MaxSubstances = 6;

// Whether the chart has a volume (liters) cell for the substance: only a gas at 0 °C and 1 atm
// converts from moles to liters at the molar volume of 22.4 L/mol.
bool HasVolumeCell(const TChemical& substance);
// What the place of the volume cell says for a substance written as a gas that is no gas at
// 0 °C and 1 atm: "not a gas at 0 °C and 1 atm", in the student's language; empty for any other.
QString NoVolumeCellText(const TChemical& substance);

// The separators of the written equation.
inline const QString PlusSeparator = QStringLiteral("  +  ");
inline const QString ArrowSeparator = QStringLiteral("  ->  ");
// What the written equation puts after substance i: PlusSeparator between two substances of
// one side, ArrowSeparator between the last reactant and the first product, nothing after
// the last.
QString SeparatorAfter(const TEquation& equation, int i);
// The equation in words, for a reader that cannot see it: the formulas spelt out element by
// element (each with its coefficient in front, unless 1, when `withCoefficients`) joined by
// "+" and "yields": "2 Na solid + 2 H 2 O liquid yields ...".
QString EquationWords(const TEquation& equation, bool withCoefficients);
// The equation as written on one line, "2 Na + 2 H2O -> 2 NaOH + H2": substance i after
// coefficients[i] unless that is 1 (none past the end of the span).
QString WrittenEquation(const TEquation& equation, std::span<const std::int16_t> coefficients);
// The coefficients of the equation's own substances, in order.
std::vector<std::int16_t> Coefficients(const TEquation& equation);

// True when the reaction has not been posed in the current cycle.
bool IsPending(const TEquation* equation);
// Starts a new cycle for one reaction; a null reaction is left alone.
void ClearUsed(TEquation* equation);
// Starts a new cycle for every reaction of a list.
void ClearUsed(TReactionList& reactions);
// Whether every coefficient of the balanced reaction is 1: with its blanks left empty it is
// balanced already, which is no exercise in balancing.
bool AllCoefficientsOne(const TEquation& equation);

// Appends the reactions of the balancing exercise: formulas without state, coefficients
// and sides only.
void BuildBalancingCatalogue(TReactionList& reactions);
// Appends the reactions of the stoichiometry exercises, with molar masses and gas flags.
// Every call builds a new, independent copy.
void BuildStoichiometryCatalogue(TReactionList& reactions);
