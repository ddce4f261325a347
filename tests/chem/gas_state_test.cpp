// SPDX-License-Identifier: GPL-3.0-or-later
// Which substances written (g) are gases at 0 °C and 1 atm, from the published boiling points,
// and what follows for a reaction's volume cells.
#include "chem/gas_state.h"
#include "chem/reaction_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

bool GasAtZero(const char* formula)
{
    const TFormula parsed = ParseFormula(QString::fromUtf8(formula));
    EXPECT_TRUE(parsed.Ok()) << formula;
    return IsGasAtZeroCelsius(parsed);
}

struct GasRow {
    const char* formula;
    bool gasAtZero;
};

// Every formula the bank writes (g), with what a chemistry teacher expects of it at 0 °C.
constexpr GasRow BankGases[] = {
    {"H2", true},   {"O2", true},   {"N2", true},   {"Cl2", true},  {"HCl", true},   {"CO", true},
    {"CO2", true},  {"SO2", true},  {"NO", true},   {"NH3", true},  {"H2S", true},   {"CH4", true},
    {"C2H2", true}, {"C2H4", true}, {"C2H6", true}, {"C3H8", true}, {"H2O", false},  {"SO3", false},
    {"NO2", false},
};

TEST(GasAtZeroCelsius, EveryBankFormulaWrittenAsAGas)
{
    std::set<std::string> listed;
    for (const GasRow& row : BankGases) {
        EXPECT_EQ(GasAtZero(row.formula), row.gasAtZero) << row.formula;
        listed.insert(row.formula);
    }
    // The table holds every (g) of the bank, so that a reaction added to it is decided here too.
    for (int level = 1; level <= BankLevels; ++level)
        for (const TReactionLine& reaction : BankReactions(level))
            for (const TReactionTerm& term : reaction.Terms)
                if (term.Formula.State == u"g")
                    EXPECT_TRUE(listed.count(term.Formula.Body.toStdString())) << term.Formula.Body.toStdString();
}

TEST(GasAtZeroCelsius, DecidedByFormulaOrCompositionAndTrustedWithoutData)
{
    const GasRow rows[] = {
        {"H3N", true},       // ammonia, its elements in another order
        {"C4H10", true},     // butane boils at -0.5 °C
        {"C5H12", false},    // pentane at 36 °C
        {"CH3COOH", false},  // acetic acid, by its composition too
        {"C2H4O2", false},
        {"Br2", false},      // an element: bodr's boiling point
        {"Hg", false},
        {"Rn", true},
        {"P4", false},
        {"C2H5OH", false},   // ethanol
        {"CH3CH2OH", false},
        {"CH3OCH3", true},   // dimethyl ether, of the same composition
        {"C2H6O", true},     // either of them: no data, so trusted
        {"SF6", true},       // no data: trusted
    };
    for (const GasRow& row : rows)
        EXPECT_EQ(GasAtZero(row.formula), row.gasAtZero) << row.formula;
    EXPECT_FALSE(BoilingPointAtOneAtm(ParseFormula(u"SF6")));
    EXPECT_DOUBLE_EQ(*BoilingPointAtOneAtm(ParseFormula(u"H2O")), 373.12);
    EXPECT_DOUBLE_EQ(*BoilingPointAtOneAtm(ParseFormula(u"C2H5OH(g)")), 351.44);
}

// Each row is a compound that parses; a composition is either one row's, found however it is
// written, or that of rows found only as written: never both, so no row hides another.
TEST(GasAtZeroCelsius, EveryRowOfTheDataIsACompoundOfItsOwn)
{
    using Key = std::vector<std::pair<int, int>>;
    std::set<Key> anyRows, writtenRows;
    const std::vector<TCompoundBoilingPoint> compounds = CompoundBoilingPoints();
    EXPECT_GE(compounds.size(), 19u);
    for (const TCompoundBoilingPoint& compound : compounds) {
        const std::string name = compound.Formula.toStdString();
        const TFormula parsed = ParseFormula(compound.Formula);
        ASSERT_TRUE(parsed.Ok()) << name << ": " << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Body, compound.Formula) << name;
        EXPECT_GT(parsed.Elements.size(), 1u) << name << ": elements come from bodr";
        Key key;
        for (const TElementCount& e : parsed.Elements)
            key.emplace_back(e.Number, e.Count);
        std::ranges::sort(key);
        if (compound.WrittenOnly)
            writtenRows.insert(key);
        else
            EXPECT_TRUE(anyRows.insert(key).second) << name << " has the composition of another row";
        const auto kelvin = BoilingPointAtOneAtm(parsed);
        ASSERT_TRUE(kelvin) << name;
        EXPECT_EQ(*kelvin, compound.Kelvin) << name;
        EXPECT_GT(*kelvin, 4.0);
        EXPECT_LT(*kelvin, 6000.0);
    }
    for (const Key& key : writtenRows)
        EXPECT_FALSE(anyRows.count(key)) << "a composition both found as written and by itself";
}

// A gas that condenses at 0 °C keeps its (g) and gets no volume cell; the others keep theirs.
TEST(GasAtZeroCelsius, OnlyGasesAtZeroHaveAVolumeCell)
{
    TReactionList reactions;
    ASSERT_EQ(AppendReactions({ParseReactionLine(u"CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)"),
                               ParseReactionLine(u"2 H2O(l) -> 2 H2(g) + O2(g)")},
                              TExercise::Stoichiometry, reactions),
              0);
    const TEquation& flame = *reactions[0];
    const TChemical& water = *flame.Chemicals[3];
    EXPECT_EQ(water.Formula, "H2O(g)");
    EXPECT_TRUE(water.IsGas);
    EXPECT_FALSE(HasVolumeCell(water));
    EXPECT_EQ(NoVolumeCellText(water), "not a gas at 0 °C and 1 atm");
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(HasVolumeCell(*flame.Chemicals[i])) << i;
        EXPECT_TRUE(NoVolumeCellText(*flame.Chemicals[i]).isEmpty()) << i;
    }
    const TChemical& liquid = *reactions[1]->Chemicals[0];
    EXPECT_FALSE(HasVolumeCell(liquid));
    EXPECT_TRUE(NoVolumeCellText(liquid).isEmpty()) << "a liquid says nothing of gases";
}

// The built-in reactions' gases are gases by the data too, so their volumes stay as they were.
TEST(GasAtZeroCelsius, TheBuiltInGasesAreGasesByTheData)
{
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    int gases = 0;
    for (const auto& equation : reactions)
        for (const auto& substance : equation->Chemicals) {
            if (!substance->IsGas)
                continue;
            ++gases;
            EXPECT_TRUE(HasVolumeCell(*substance)) << substance->Formula.toStdString();
            EXPECT_TRUE(IsGasAtZeroCelsius(ParseFormula(substance->Formula))) << substance->Formula.toStdString();
        }
    EXPECT_EQ(gases, 4);
}

}  // namespace
