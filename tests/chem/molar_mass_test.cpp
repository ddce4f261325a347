// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/chemistry.h"
#include "chem/elements.h"
#include "chem/molar_mass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks that a molar mass is an exact integer sum over a parsed composition and is rounded a
// single time, to tenths, when it is shown. Formulas written in the tests go through MassOf, which
// parses and then sums; its EXPECT reports an unreadable formula but lets the sum go on with no
// elements. The results are held against published values, exact unit counts and the masses stored
// in the stoichiometry catalogue. A sum that rests on a mass number carries a flag, which puts its
// text in brackets.
TMolarMass MassOf(const char* formula)
{
    const TFormula parsed = ParseFormula(QString::fromUtf8(formula));
    EXPECT_TRUE(parsed.Ok()) << formula << ": " << parsed.Error.toStdString();
    return MolarMassOf(parsed.Elements);
}

struct PublishedMass {
    const char* formula;
    double published;  // g/mol, as reference tables (PubChem) give it
    const char* shown; // rounded once from the exact sum
};

class PublishedMasses : public testing::TestWithParam<PublishedMass> {};

TEST_P(PublishedMasses, MatchTheTablesAndRoundOnce)
{
    const PublishedMass& row = GetParam();
    const TMolarMass mass = MassOf(row.formula);
    // The tables round too, some to one decimal: C3H8 is 44.097 exactly and 44.1 there, hence the
    // tolerance. It is too wide to prove the last shown digit, which the text comparison below
    // does.
    EXPECT_NEAR(double(mass.Exact) / MassUnitsPerDalton, row.published, 0.01) << row.formula;
    EXPECT_EQ(mass.Text().toStdString(), row.shown) << row.formula;
    EXPECT_FALSE(mass.MassNumberOnly);
}

// KClO3 is a second trap for rounding twice: its exact 122.5453 shows as 122.5, while the table's
// 122.55 would round to 122.6.
INSTANTIATE_TEST_SUITE_P(
    Substances, PublishedMasses,
    testing::Values(PublishedMass{"H2O", 18.015, "18.0"},
                    PublishedMass{"NaCl", 58.44, "58.4"},
                    PublishedMass{"CO2", 44.009, "44.0"},
                    PublishedMass{"CaCO3", 100.09, "100.1"},
                    // 74.548: rounding to 74.55 first and then to tenths would give 74.6.
                    PublishedMass{"KCl", 74.55, "74.5"},
                    PublishedMass{"H2SO4", 98.08, "98.1"},
                    PublishedMass{"NH3", 17.031, "17.0"},
                    PublishedMass{"CH4", 16.043, "16.0"},
                    PublishedMass{"C6H12O6", 180.16, "180.2"},
                    PublishedMass{"NaOH", 39.997, "40.0"},
                    PublishedMass{"HCl", 36.46, "36.5"},
                    PublishedMass{"C3H8", 44.1, "44.1"},
                    PublishedMass{"C2H5OH", 46.07, "46.1"},
                    PublishedMass{"Mg(OH)2", 58.32, "58.3"},
                    PublishedMass{"AgNO3", 169.87, "169.9"},
                    PublishedMass{"Ca3(PO4)2", 310.18, "310.2"},
                    PublishedMass{"Fe2O3", 159.69, "159.7"},
                    PublishedMass{"Al2O3", 101.96, "102.0"},
                    PublishedMass{"CuSO4·5H2O", 249.68, "249.7"},
                    PublishedMass{"KMnO4", 158.03, "158.0"},
                    PublishedMass{"(NH4)2SO4", 132.14, "132.1"},
                    PublishedMass{"Na2CO3", 105.99, "106.0"},
                    PublishedMass{"KClO3", 122.55, "122.5"},
                    PublishedMass{"C8H18", 114.23, "114.2"},
                    PublishedMass{"K4[Fe(CN)6]", 368.35, "368.3"}));

TEST(MolarMass, IsSummedExactly)
{
    // In floats, 2 x 1.008 + 15.999 is 18.0149994 and shows as 18.01 at two decimals.
    EXPECT_EQ(MassOf("H2O").Exact, 18'01500000);
    // The unit is 10^-8 g/mol, so the digit mark stands where the decimal point would: 39.0983 +
    // 35.45 = 74.5483.
    EXPECT_EQ(MassOf("KCl").Exact, 74'54830000);
    EXPECT_EQ(MassOf("H2O").Rounded(), 18.0f);
    // The f suffix matters: 58.4 has no exact binary form, so the float that Rounded returns would
    // differ from the double 58.4.
    EXPECT_EQ(MassOf("NaCl").Rounded(), 58.4f);
}

TEST(MolarMass, RestingOnAMassNumberIsShownInBrackets)
{
    const TMolarMass technetiumDioxide = MassOf("TcO2");
    EXPECT_TRUE(technetiumDioxide.MassNumberOnly);
    // One such element marks the whole sum: 97 for Tc plus 2 x 15.999 is 128.998, shown as 129.0
    // in brackets.
    EXPECT_EQ(technetiumDioxide.Text().toStdString(), "[129.0]");
    EXPECT_EQ(MassOf("Og").Text().toStdString(), "[294.0]");
}

TEST(MolarMass, OfTheBuiltInReactionsIsTheirCataloguedMass)
{
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    for (const auto& equation : reactions)
        for (const auto& chemical : equation->Chemicals) {
            const TFormula formula = ParseFormula(chemical->Formula);
            // Without elements the comparison below would report a wrong mass instead of the
            // unreadable formula, so the test ends here.
            ASSERT_TRUE(formula.Ok()) << chemical->Formula.toStdString();
            // Exact equality of floats holds because both sides are rounded to tenths; a changed
            // element weight that moves a tenth fails here.
            EXPECT_EQ(MolarMassOf(formula.Elements).Rounded(), chemical->MolarMass) << chemical->Formula.toStdString();
        }
}

}  // namespace
