// SPDX-License-Identifier: GPL-3.0-or-later
// Which substances written (g) are gases at 0 °C and 1 atm, from the published boiling points,
// and what follows for a reaction's volume cells.
#include "chem/gas_state.h"
#include "chem/reaction_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

bool GasAtZero(const char* formula)
{
    const TFormula parsed = ParseFormula(QString::fromUtf8(formula));
    EXPECT_TRUE(parsed.Ok()) << formula;
    return IsGasAtZeroCelsius(parsed.Elements);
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

TEST(GasAtZeroCelsius, DecidedByCompositionAndTrustedWithoutData)
{
    const GasRow rows[] = {
        {"H3N", true},      // ammonia, its elements in another order
        {"C4H10", true},    // butane boils at -0.5 °C
        {"C5H12", false},   // pentane at 36 °C
        {"Br2", false},     // an element: bodr's boiling point
        {"Hg", false},
        {"Rn", true},
        {"C2H6O", true},    // ethanol or dimethyl ether: no data, so trusted
        {"SF6", true},      // no data: trusted
    };
    for (const GasRow& row : rows)
        EXPECT_EQ(GasAtZero(row.formula), row.gasAtZero) << row.formula;
    EXPECT_FALSE(BoilingPointAtOneAtm(ParseFormula(u"SF6").Elements));
    EXPECT_DOUBLE_EQ(*BoilingPointAtOneAtm(ParseFormula(u"H2O").Elements), 373.12);
}

TEST(GasAtZeroCelsius, EveryRowOfTheDataIsACompoundOfItsOwn)
{
    const QStringList formulas = CompoundsWithBoilingPoints();
    EXPECT_GE(formulas.size(), 19);
    std::set<std::vector<std::pair<int, int>>> compositions;
    for (const QString& formula : formulas) {
        const TFormula parsed = ParseFormula(formula);
        ASSERT_TRUE(parsed.Ok()) << formula.toStdString() << ": " << parsed.Error.toStdString();
        EXPECT_GT(parsed.Elements.size(), 1u) << formula.toStdString() << ": elements come from bodr";
        std::vector<std::pair<int, int>> key;
        for (const TElementCount& e : parsed.Elements)
            key.emplace_back(e.Number, e.Count);
        std::ranges::sort(key);
        EXPECT_TRUE(compositions.insert(key).second) << formula.toStdString() << " has the composition of another row";
        const auto kelvin = BoilingPointAtOneAtm(parsed.Elements);
        ASSERT_TRUE(kelvin) << formula.toStdString();
        EXPECT_GT(*kelvin, 4.0);
        EXPECT_LT(*kelvin, 6000.0);
    }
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
            EXPECT_TRUE(IsGasAtZeroCelsius(ParseFormula(substance->Formula).Elements)) << substance->Formula.toStdString();
        }
    EXPECT_EQ(gases, 4);
}

}  // namespace
