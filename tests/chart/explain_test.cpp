// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations against the set-ups of both built-in reactions: why each wrong card does
// not fit, what each next card has to do, and the slip behind each kind of wrong answer.
#include "chart/explain.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/random.h"
#include "support/reactions.h"
#include "chart/setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace StoichiometryReactions;

// Checks sentences and diagnoses against conversion problems, each given as one of these: a
// reaction by its index in the catalogue, a start amount and a goal. The fixture's Build turns a
// Case into a complete set-up, StepTo moves it along its path, and Card finds a card by its words.
// The tests then compare what WhyCardIsWrong, NextCardHint and DiagnoseAnswer return with tables
// of rows. `start` and `goal` are positions in the reaction's Chemicals, so they hold only for the
// order in which that equation lists its substances.
struct Case {
    int reaction;
    int start;
    UnitKind startUnit;
    float startValue;
    int goal;
    UnitKind goalUnit;
};

// GoogleTest makes a new fixture for each test, so a reaction that one test adds to the catalogue
// is gone in the next. Within a test the rows share one `setup`, and Build has to be called again
// for each of them.
class ExplainTest : public ::testing::Test {
protected:
    ExplainTest() { BuildStoichiometryCatalogue(reactions); }

    // The reaction has to be set first, because both substances are looked up through Current().
    // The start and its cards come next, then the goal and its cards, and ComputeAnswer last, when
    // value, units and goal are all in place.
    void Build(const Case& c)
    {
        setup.SetReaction(reactions[c.reaction].get());
        setup.SetStart(*setup.Current()->Chemicals[c.start], c.startUnit, c.startValue);
        setup.AddStartItem();
        setup.AddStartCards();
        setup.SetGoal(*setup.Current()->Chemicals[c.goal], c.goalUnit);
        setup.AddGoalCards();
        setup.ComputeAnswer();
    }

    // The set-up as it stands once `step` cards are picked.
    void StepTo(int step)
    {
        // Only goes forward: a step at or below the current one changes nothing. Tables that go
        // from a higher step to a lower one, such as 3 and then 2 in the hints, therefore count on
        // Build beginning again at the first step.
        while (setup.Step() < step)
            setup.NextStep();
    }

    // The card on show that reads "top over bottom".
    const TConvert* Card(const QString& words)
    {
        // Both lists are searched, A before B, and the first card with these words is returned.
        // Finding it by its words keeps the rows free of any position in the lists.
        for (const TSetup::Cards* cards : {&setup.CardsA(), &setup.CardsB()})
            for (const auto& card : *cards)
                if (CardPhrase(*card).Shown == words)
                    return card.get();
        // Null means that no card on show reads so, which usually points to a row with a misspelt
        // card or the wrong step. A card that is found still belongs to the set-up, so look it up
        // again after each Build.
        return nullptr;
    }

    // Declared before `setup`, and so destroyed after it: the set-up is given plain pointers to
    // equations that this list owns.
    TReactionList reactions;
    // The fixed seed gives every run the same random sequence. It stands before `setup` because
    // members are initialised in the order they are declared, and the set-up is constructed from
    // it.
    ClassicRandEngine random{7};
    TSetup setup{random};
};

constexpr UnitKind Grams = UnitKind::Grams;
constexpr UnitKind Moles = UnitKind::Moles;
constexpr UnitKind Liters = UnitKind::Liters;

// Three cards: 5 / 23 x 1/2 x 2 = 0.2174 grams of H2, by way of moles of Na and moles of H2.
const Case SodiumToHydrogenGrams{Sodium, 0, Grams, 5.0f, 3, Grams};
// Three cards again, the last one the molar volume: 10 / 28 x 2 x 22.4 = 16.0 liters.
const Case NitrogenToAmmoniaLiters{Nitrogen, 0, Grams, 10.0f, 2, Liters};
// A start in moles needs no card to reach moles, so the path has two cards and begins with the
// ratio: 3 x 2/3 x 17 = 34.0 grams.
const Case HydrogenMolesToAmmoniaGrams{Nitrogen, 1, Moles, 3.0f, 2, Grams};
// A goal in moles ends with the ratio: 22.4 / 22.4 x 1/3 = 0.333 moles, two cards in all.
const Case HydrogenLitersToNitrogenMoles{Nitrogen, 1, Liters, 22.4f, 0, Moles};

TEST_F(ExplainTest, AWrongCardIsExplainedFromTheUnitsOfTheSetupAndOfTheCard)
{
    struct Row {
        const char* name;
        Case setup;
        int step;
        const char* card;
        const char* why;
    };
    // The same card can be wrong for different reasons. "22.4 liters over 1 mole" is refused
    // because Na is no gas at step 1 of the sodium set-up, because the goal is in grams at step 2,
    // and because N2 is not the goal substance at step 1 of the nitrogen one. A row is thus right
    // only for its own set-up and step.
    const Row rows[] = {
        {"the start's unit on top again", SodiumToHydrogenGrams, 0, "23 grams Na over 1 mole Na",
         "The set-up has grams of Na on top already: this card would not cancel them."},
        {"a ratio before the moles", SodiumToHydrogenGrams, 0, "1 mole H2 over 2 mole Na",
         "This card has moles of Na below the line, and the set-up gives grams of Na: they would not cancel."},
        {"the molar volume of a solid", SodiumToHydrogenGrams, 1, "22.4 liters over 1 mole",
         "Na is not a gas: 22.4 liters per mole holds for gases only."},
        {"back to grams of the start", SodiumToHydrogenGrams, 1, "23 grams Na over 1 mole Na",
         "This card gives grams of Na, and the goal is H2."},
        {"the goal substance in the wrong unit", SodiumToHydrogenGrams, 2, "22.4 liters over 1 mole",
         "This card gives liters of H2, and the goal is grams of H2."},
        {"liters below the line of a start in grams", NitrogenToAmmoniaLiters, 0, "1 mole over 22.4 liters",
         "This card has liters below the line, and the set-up gives grams of N2: they would not cancel."},
        {"liters of the start gas instead of the ratio", NitrogenToAmmoniaLiters, 1, "22.4 liters over 1 mole",
         "This card gives liters of N2, and the goal is NH3."},
        {"grams where liters are asked", NitrogenToAmmoniaLiters, 2, "17 grams NH3 over 1 mole NH3",
         "This card gives grams of NH3, and the goal is liters of NH3."},
        {"the ratio turned over", HydrogenMolesToAmmoniaGrams, 0, "3 mole H2 over 2 mole NH3",
         "The set-up has moles of H2 on top already: this card would not cancel them."},
        {"the goal's molar mass before the ratio", HydrogenMolesToAmmoniaGrams, 0, "17 grams NH3 over 1 mole NH3",
         "This card has moles of NH3 below the line, and the set-up gives moles of H2: they would not cancel."},
        {"the start gas's molar mass from liters", HydrogenLitersToNitrogenMoles, 0, "2 grams H2 over 1 mole H2",
         "This card has moles of H2 below the line, and the set-up gives liters of H2: they would not cancel."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Build(row.setup);
        StepTo(row.step);
        const TConvert* card = Card(row.card);
        ASSERT_NE(card, nullptr) << row.card;
        // Checks the row itself: the card must not be the one the path expects here, or there
        // would be nothing to explain. The comparison is by address, so it is about this very card
        // and not about one with equal text.
        ASSERT_NE(card, setup.ExpectedPath()[std::size_t(row.step)]);
        EXPECT_EQ(WhyCardIsWrong(setup, *card).Shown, row.why);
    }
}

TEST_F(ExplainTest, AHintSaysWhatTheNextCardHasToDo)
{
    struct Row {
        Case setup;
        int step;
        const char* hint;
    };
    // At step 0 the sentence opens with "Start from", later with "The set-up gives". Step 3 of the
    // sodium set-up lies past its last card, where the hint is empty. The last row shows a start
    // in moles going straight to the coefficients.
    const Row rows[] = {
        {SodiumToHydrogenGrams, 0, "Start from grams of Na: the molar mass of Na turns them into moles."},
        {SodiumToHydrogenGrams, 1,
         "The set-up gives moles of Na: the coefficients of the equation turn them into moles of H2."},
        {SodiumToHydrogenGrams, 2, "The set-up gives moles of H2: the molar mass of H2 turns them into grams."},
        {SodiumToHydrogenGrams, 3, ""},
        {NitrogenToAmmoniaLiters, 2, "The set-up gives moles of NH3: 22.4 liters per mole of a gas turns them into liters."},
        {HydrogenLitersToNitrogenMoles, 0, "Start from liters of H2: 22.4 liters per mole of a gas turns them into moles."},
        {HydrogenMolesToAmmoniaGrams, 0,
         "Start from moles of H2: the coefficients of the equation turn them into moles of NH3."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hint);
        Build(row.setup);
        StepTo(row.step);
        EXPECT_EQ(NextCardHint(setup).Shown, row.hint);
    }
}

TEST_F(ExplainTest, AWrongAnswerIsTriedAgainstTheSlipsInTheirOrder)
{
    struct Row {
        Case setup;
        const char* typed;
        AnswerSlip slip;
        const char* card;  // the factor the diagnosis names, if any
    };
    // Factor rows come from redoing the product with one card changed. For 5 grams of Na, without
    // the ratio it is 5 / 23 x 2 = 0.435, and with the ratio turned over 5 / 23 x 2 x 2 = 0.870.
    // The early rounding row is 0.104 x 2 x 17 = 3.536, typed as 3.54, where the unrounded moles
    // give 3.52. The Unknown rows fit no slip, a wrong sign among them.
    const Row rows[] = {
        // 5.00 grams of Na to grams of H2: 0.217 (0.2173913 unrounded).
        {SodiumToHydrogenGrams, "0.2174", AnswerSlip::Figures, nullptr},
        {SodiumToHydrogenGrams, ".22", AnswerSlip::Figures, nullptr},
        {SodiumToHydrogenGrams, "0.2", AnswerSlip::Figures, nullptr},
        {SodiumToHydrogenGrams, "2.17", AnswerSlip::PowerOfTen, nullptr},
        {SodiumToHydrogenGrams, "2.17e-2", AnswerSlip::PowerOfTen, nullptr},
        {SodiumToHydrogenGrams, "5", AnswerSlip::FactorLeftOut, "1 mole Na over 23 grams Na"},
        {SodiumToHydrogenGrams, "115", AnswerSlip::FactorTurnedOver, "1 mole Na over 23 grams Na"},
        {SodiumToHydrogenGrams, "0.435", AnswerSlip::FactorLeftOut, "1 mole H2 over 2 mole Na"},
        {SodiumToHydrogenGrams, "0.870", AnswerSlip::FactorTurnedOver, "1 mole H2 over 2 mole Na"},
        {SodiumToHydrogenGrams, "0.109", AnswerSlip::FactorLeftOut, "2 grams H2 over 1 mole H2"},
        {SodiumToHydrogenGrams, "12", AnswerSlip::Unknown, nullptr},
        {SodiumToHydrogenGrams, "-0.217", AnswerSlip::Unknown, nullptr},
        // 10.0 grams of N2 to liters of NH3: 16.0.
        {NitrogenToAmmoniaLiters, "15.99", AnswerSlip::Figures, nullptr},
        {NitrogenToAmmoniaLiters, "160", AnswerSlip::PowerOfTen, nullptr},
        {NitrogenToAmmoniaLiters, "8.00", AnswerSlip::FactorLeftOut, "2 mole NH3 over 1 mole N2"},
        {NitrogenToAmmoniaLiters, "0.714", AnswerSlip::FactorLeftOut, "22.4 liters over 1 mole"},
        {NitrogenToAmmoniaLiters, "448", AnswerSlip::FactorLeftOut, "1 mole N2 over 28 grams N2"},
        // 3.00 moles of H2 to grams of NH3: 34.0.
        {HydrogenMolesToAmmoniaGrams, "34.01", AnswerSlip::Figures, nullptr},
        {HydrogenMolesToAmmoniaGrams, "3.40", AnswerSlip::PowerOfTen, nullptr},
        {HydrogenMolesToAmmoniaGrams, "2", AnswerSlip::FactorLeftOut, "17 grams NH3 over 1 mole NH3"},
        {HydrogenMolesToAmmoniaGrams, "76.5", AnswerSlip::FactorTurnedOver, "2 mole NH3 over 3 mole H2"},
        // 4.00 grams of Na to grams of H2: 0.174 (0.173913 unrounded), cut off to 0.173.
        {{Sodium, 0, Grams, 4.0f, 3, Grams}, "0.173", AnswerSlip::CutOff, nullptr},
        {{Sodium, 0, Grams, 4.0f, 3, Grams}, "0.1739", AnswerSlip::Figures, nullptr},
        // 2.90 grams of N2 to grams of NH3: 3.52; the moles of N2 rounded to 0.104 on the way
        // give 3.54.
        {{Nitrogen, 0, Grams, 2.9f, 2, Grams}, "3.54", AnswerSlip::RoundedEarly, nullptr},
        {{Nitrogen, 0, Grams, 2.9f, 2, Grams}, "3.53", AnswerSlip::Unknown, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Build(row.setup);
        // Asked straight after Build, with no StepTo: the diagnosis needs no cards picked
        // beforehand.
        const AnswerDiagnosis diagnosis = DiagnoseAnswer(setup, row.typed);
        EXPECT_EQ(diagnosis.slip, row.slip);
        // Only the rows for a factor left out or turned over name a card; for the others the
        // wording is not compared.
        if (row.card) {
            EXPECT_TRUE(diagnosis.text.Shown.contains(QString::fromLatin1(row.card))) << diagnosis.text.Shown.toStdString();
        }
        // The diagnosis never gives the answer away.
        EXPECT_FALSE(diagnosis.text.Shown.contains(ThreeDigitText(setup.Answer()))) << diagnosis.text.Shown.toStdString();
    }
}

// A reaction of neither catalogue: the sentences come from its units and formulas alone.
TEST_F(ExplainTest, HoldsForAReactionOutsideTheCatalogues)
{
    auto methane = std::make_unique<TEquation>();
    // Substances are appended in the order of the calls, and that order gives the indices used in
    // Build below: CH4 is 0 and H2O is 3.
    const auto add = [&](int coefficient, Side side, const char* formula, float molarMass, bool gas) {
        auto substance = std::make_unique<TChemical>(std::int16_t(coefficient), side, formula);
        substance->MolarMass = molarMass;
        substance->IsGas = gas;
        methane->Chemicals.push_back(std::move(substance));
    };
    add(1, Side::Reactant, "CH4(g)", 16.0f, true);
    add(2, Side::Reactant, "O2(g)", 32.0f, true);
    add(1, Side::Product, "CO2(g)", 44.0f, true);
    add(2, Side::Product, "H2O(l)", 18.0f, false);
    reactions.push_back(std::move(methane));
    // Taken after the push, so it is the index of the new equation however many the catalogue
    // holds.
    const int last = int(reactions.size()) - 1;

    // 8 / 16 = 0.5 moles of CH4, x 2 = 1 mole of H2O, x 18 = 18 grams. Leaving out the ratio gives
    // 0.5 x 18 = 9, the wrong answer tried below.
    Build({last, 0, Grams, 8.0f, 3, Grams});
    EXPECT_EQ(setup.Answer(), 18.0f);
    StepTo(1);
    // The formula was given as "CH4(g)", yet the card and the sentence show it without its state.
    EXPECT_EQ(WhyCardIsWrong(setup, *Card("16 grams CH4 over 1 mole CH4")).Shown, "This card gives grams of CH4, and the goal is H2O.");
    EXPECT_EQ(NextCardHint(setup).Shown, "The set-up gives moles of CH4: the coefficients of the equation turn them into moles of H2O.");
    EXPECT_EQ(DiagnoseAnswer(setup, "9").slip, AnswerSlip::FactorLeftOut);

    // A screen reader gets the same sentences with every formula spelt out, cards included.
    EXPECT_EQ(WhyCardIsWrong(setup, *Card("16 grams CH4 over 1 mole CH4")).Spoken,
              "This card gives grams of C H 4, and the goal is H 2 O.");
    EXPECT_EQ(NextCardHint(setup).Spoken,
              "The set-up gives moles of C H 4: the coefficients of the equation turn them into moles of H 2 O.");
    EXPECT_EQ(DiagnoseAnswer(setup, "9").text.Spoken,
              "The factor 2 mole H 2 O over 1 mole C H 4 seems left out of your calculation.");
}

// S8 + 8 O2 -> 8 SO2: leaving out the molar mass of SO2 (64) gives the same number as turning
// over the ratio 8 mole SO2 over 1 mole S8 (8 times 8): the moles of SO2 typed for its grams are
// a factor left out.
TEST_F(ExplainTest, AFactorLeftOutIsTriedBeforeAFactorTurnedOver)
{
    auto sulfur = std::make_unique<TEquation>();
    const auto add = [&](int coefficient, Side side, const char* formula, float molarMass, bool gas) {
        auto substance = std::make_unique<TChemical>(std::int16_t(coefficient), side, formula);
        substance->MolarMass = molarMass;
        substance->IsGas = gas;
        sulfur->Chemicals.push_back(std::move(substance));
    };
    add(1, Side::Reactant, "S8(s)", 256.0f, false);
    add(8, Side::Reactant, "O2(g)", 32.0f, true);
    add(8, Side::Product, "SO2(g)", 64.0f, true);
    reactions.push_back(std::move(sulfur));

    // 10 / 256 x 8 x 64 = 20 grams of SO2. Without the molar mass it is 10 / 256 x 8 = 0.3125, and
    // with the ratio turned over 10 / 256 / 8 x 64 = 0.3125 as well. Both round to the 0.313 typed
    // below, so only the order of the trials decides which slip is reported.
    Build({int(reactions.size()) - 1, 0, Grams, 10.0f, 2, Grams});
    ASSERT_EQ(setup.Answer(), 20.0f);
    const AnswerDiagnosis diagnosis = DiagnoseAnswer(setup, "0.313");
    EXPECT_EQ(diagnosis.slip, AnswerSlip::FactorLeftOut);
    EXPECT_EQ(diagnosis.text.Shown, "The factor 64 grams SO2 over 1 mole SO2 seems left out of your calculation.");
}

}  // namespace
