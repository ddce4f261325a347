// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_bank.h"

#include "chem/gas_state.h"
#include "chem/molar_mass.h"

#include <algorithm>

namespace {

// Written with their coefficients, so that the balancer checks each one as it is read.
const char* const LevelOne[] = {
    "2 H2(g) + O2(g) -> 2 H2O(l)",
    "2 Na(s) + Cl2(g) -> 2 NaCl(s)",
    "2 Mg(s) + O2(g) -> 2 MgO(s)",
    "4 Fe(s) + 3 O2(g) -> 2 Fe2O3(s)",
    "4 Al(s) + 3 O2(g) -> 2 Al2O3(s)",
    "H2(g) + Cl2(g) -> 2 HCl(g)",
    "C(s) + O2(g) -> CO2(g)",
    "2 CO(g) + O2(g) -> 2 CO2(g)",
    "S(s) + O2(g) -> SO2(g)",
    "2 SO2(g) + O2(g) -> 2 SO3(g)",
    "N2(g) + O2(g) -> 2 NO(g)",
    "2 Cu(s) + O2(g) -> 2 CuO(s)",
    "Zn(s) + S(s) -> ZnS(s)",
    "CaO(s) + H2O(l) -> Ca(OH)2(s)",
    "CaCO3(s) -> CaO(s) + CO2(g)",
    "2 H2O2(l) -> 2 H2O(l) + O2(g)",
    "2 KClO3(s) -> 2 KCl(s) + 3 O2(g)",
    "2 HgO(s) -> 2 Hg(l) + O2(g)",
    "2 NaCl(l) -> 2 Na(l) + Cl2(g)",
    "2 NH3(g) -> N2(g) + 3 H2(g)",
};

// Every line carries the states of its substances, which EquationFrom needs for stoichiometry:
// they decide which substances count as gases.
const char* const LevelTwo[] = {
    "Zn(s) + 2 HCl(aq) -> ZnCl2(aq) + H2(g)",
    "Mg(s) + 2 HCl(aq) -> MgCl2(aq) + H2(g)",
    "2 Al(s) + 6 HCl(aq) -> 2 AlCl3(aq) + 3 H2(g)",
    "2 K(s) + 2 H2O(l) -> 2 KOH(aq) + H2(g)",
    "Fe(s) + CuSO4(aq) -> FeSO4(aq) + Cu(s)",
    "Cu(s) + 2 AgNO3(aq) -> Cu(NO3)2(aq) + 2 Ag(s)",
    "Cl2(g) + 2 KBr(aq) -> 2 KCl(aq) + Br2(l)",
    "AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)",
    "BaCl2(aq) + Na2SO4(aq) -> BaSO4(s) + 2 NaCl(aq)",
    "HCl(aq) + NaOH(aq) -> NaCl(aq) + H2O(l)",
    "H2SO4(aq) + 2 NaOH(aq) -> Na2SO4(aq) + 2 H2O(l)",
    "Pb(NO3)2(aq) + 2 KI(aq) -> PbI2(s) + 2 KNO3(aq)",
    "FeS(s) + 2 HCl(aq) -> FeCl2(aq) + H2S(g)",
    "CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)",
    "C2H4(g) + 3 O2(g) -> 2 CO2(g) + 2 H2O(g)",
    "C3H8(g) + 5 O2(g) -> 3 CO2(g) + 4 H2O(g)",
    "2 C2H2(g) + 5 O2(g) -> 4 CO2(g) + 2 H2O(g)",
    "2 C2H6(g) + 7 O2(g) -> 4 CO2(g) + 6 H2O(g)",
    "C5H12(l) + 8 O2(g) -> 5 CO2(g) + 6 H2O(g)",
};

// These lines bring in hydrates, whose middle dot is not ASCII; BankReactions therefore has to
// decode the lines as UTF-8.
const char* const LevelThree[] = {
    "Ca3(PO4)2(s) + 3 H2SO4(aq) -> 3 CaSO4(s) + 2 H3PO4(aq)",
    "3 Ca(OH)2(aq) + 2 H3PO4(aq) -> Ca3(PO4)2(s) + 6 H2O(l)",
    "2 Al(s) + 3 CuSO4(aq) -> Al2(SO4)3(aq) + 3 Cu(s)",
    "2 Al(OH)3(s) + 3 H2SO4(aq) -> Al2(SO4)3(aq) + 6 H2O(l)",
    "3 BaCl2(aq) + Al2(SO4)3(aq) -> 3 BaSO4(s) + 2 AlCl3(aq)",
    "Na2CO3(aq) + Ca(NO3)2(aq) -> CaCO3(s) + 2 NaNO3(aq)",
    "(NH4)2SO4(aq) + 2 NaOH(aq) -> Na2SO4(aq) + 2 NH3(g) + 2 H2O(l)",
    "2 NaHCO3(s) -> Na2CO3(s) + H2O(g) + CO2(g)",
    "2 Fe(OH)3(s) -> Fe2O3(s) + 3 H2O(g)",
    "2 Pb(NO3)2(s) -> 2 PbO(s) + 4 NO2(g) + O2(g)",
    "CuSO4·5H2O(s) -> CuSO4(s) + 5 H2O(g)",
    "MgSO4·7H2O(s) -> MgSO4(s) + 7 H2O(g)",
    "CoCl2·6H2O(s) -> CoCl2(s) + 6 H2O(g)",
    "2 K4[Fe(CN)6](aq) + Cl2(g) -> 2 K3[Fe(CN)6](aq) + 2 KCl(aq)",
    "Fe2O3(s) + 3 CO(g) -> 2 Fe(s) + 3 CO2(g)",
    "4 NH3(g) + 5 O2(g) -> 4 NO(g) + 6 H2O(g)",
    "3 Cu(s) + 8 HNO3(aq) -> 3 Cu(NO3)2(aq) + 2 NO(g) + 4 H2O(l)",
    "C6H12O6(s) + 6 O2(g) -> 6 CO2(g) + 6 H2O(l)",
    "6 CO2(g) + 6 H2O(l) -> C6H12O6(aq) + 6 O2(g)",
};

}  // namespace

// The pointers refer to string literals and stay valid after the vector is gone. A level other
// than 1 to 3 gives an empty list.
std::vector<const char*> BankLines(int level)
{
    switch (level) {
    case 1: return {std::begin(LevelOne), std::end(LevelOne)};
    case 2: return {std::begin(LevelTwo), std::end(LevelTwo)};
    case 3: return {std::begin(LevelThree), std::end(LevelThree)};
    default: return {};
    }
}

// Parses the lines anew on each call and keeps the results in bank order without looking at Ok();
// FitsExercise is what turns a faulty one away.
std::vector<TReactionLine> BankReactions(int level)
{
    std::vector<TReactionLine> reactions;
    for (const char* line : BankLines(level))
        reactions.push_back(ParseReactionLine(QString::fromUtf8(line)));
    return reactions;
}

// The limit on substances holds for every exercise, the one on coefficients for balancing alone. A
// reaction with a coefficient above MaxBalancingCoefficient can therefore still serve for
// stoichiometry.
bool FitsExercise(const TReactionLine& reaction, TExercise exercise)
{
    if (!reaction.Ok() || reaction.Terms.size() > std::size_t(MaxSubstances))
        return false;
    if (exercise == TExercise::Balancing)
        return std::all_of(reaction.Terms.begin(), reaction.Terms.end(),
                           [](const TReactionTerm& term) { return term.Coefficient <= MaxBalancingCoefficient; });
    return true;
}

// Does not check the reaction itself, so callers pass one that has parsed. Stoichiometry gets
// formulas with their states along with masses and gas flags; for other exercises the term "2
// H2O(l)" becomes just H2O with coefficient 2, and those fields are left as TChemical sets them
// up.
std::unique_ptr<TEquation> EquationFrom(const TReactionLine& reaction, TExercise exercise)
{
    auto equation = std::make_unique<TEquation>();
    for (const TReactionTerm& term : reaction.Terms) {
        const bool withState = exercise == TExercise::Stoichiometry;
        const QString formula = withState ? term.Formula.Written() : term.Formula.Body;
        auto chemical = std::make_unique<TChemical>(std::int16_t(term.Coefficient),
                                                    term.IsReactant ? Side::Reactant : Side::Product, formula);
        if (withState) {
            // Mass and text come from the same exact sum, so the number used for computing and the
            // one shown agree to the tenth.
            const TMolarMass mass = MolarMassOf(term.Formula.Elements);
            chemical->MolarMass = mass.Rounded();
            chemical->MassText = mass.Text();
            chemical->IsGas = term.Formula.State == u"g";
            // Needs IsGas set first. It marks a substance written as (g) whose known boiling point
            // is not below 273.15 K; one without data counts as a gas and stays unmarked.
            chemical->CondensesAtZero = chemical->IsGas && !IsGasAtZeroCelsius(term.Formula);
        }
        equation->Chemicals.push_back(std::move(chemical));
    }
    return equation;
}

// Adds to the end of into without clearing it, and returns how many reactions were left out,
// whether faulty or merely unfit. leftOut may be null.
int AppendReactions(const std::vector<TReactionLine>& reactions, TExercise exercise, TReactionList& into,
                    QStringList* leftOut)
{
    int left = 0;
    for (const TReactionLine& reaction : reactions) {
        if (FitsExercise(reaction, exercise)) {
            into.push_back(EquationFrom(reaction, exercise));
            continue;
        }
        ++left;
        // A reaction that did not parse is counted but not listed, so the list can be shorter than
        // the returned number: with one faulty and one oversized reaction, 2 is returned and one
        // text is added.
        if (leftOut && reaction.Ok()) {
            // Built for stoichiometry whatever the exercise, so that the listed text shows the
            // states too.
            const auto equation = EquationFrom(reaction, TExercise::Stoichiometry);
            leftOut->append(WrittenEquation(*equation, Coefficients(*equation)));
        }
    }
    return left;
}
