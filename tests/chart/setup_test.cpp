// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion-factor model: card texts, the random order of a pair, the cards, expected
// path and answer of a set-up, the set-up line, the result in the chart and clearing it.
#include "chart/chart_values.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "chart/setup.h"
#include "support/scripted.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Strips plain blanks only, unlike trimmed() used further down, which takes other white space too.
// In a text of nothing but blanks, first runs up to last, the second loop does not run and the
// result is empty.
QString Trim(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

// A card as "numerator / denominator", without the blanks at either end of its texts.
QString Face(const TConvert& card)
{
    return Trim(card.NumText) + " / " + Trim(card.DenText);
}

// Turns a pile of owned cards into comparable text, keeping the pile's order, so that a failed
// comparison shows faces instead of addresses.
std::vector<QString> Faces(const TSetup::Cards& cards)
{
    std::vector<QString> faces;
    for (const auto& card : cards)
        faces.push_back(Face(*card));
    return faces;
}

// The same for an expected path, whose raw pointers refer to cards that the set-up owns.
std::vector<QString> Faces(const std::vector<const TConvert*>& cards)
{
    std::vector<QString> faces;
    for (const TConvert* card : cards)
        faces.push_back(Face(*card));
    return faces;
}

// The stoichiometry catalogue and a set-up over it.
class SetupTest : public ::testing::Test {
protected:
    // The members below are constructed before this body runs, so the list is ready to be filled
    // here.
    SetupTest() { BuildStoichiometryCatalogue(reactions); }

    // Reaction 0: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g); reaction 1: N2(g) + 3 H2(g) -> 2 NH3(g).
    TChemical* Substance(int reaction, int position) { return reactions[reaction]->Chemicals[position].get(); }

    // What the panes do when a start is chosen and then a goal.
    void ChooseStart(int reaction, int position, UnitKind unit, float value)
    {
        setup.SetReaction(reactions[reaction].get());
        setup.SetStart(*Substance(reaction, position), unit, value);
        setup.AddStartItem();
        setup.AddStartCards();
    }
    // Position is looked up in the set-up's current reaction, so ChooseStart must have run before.
    // The answer is computed last, once both start and goal are known.
    void ChooseGoal(int position, UnitKind unit)
    {
        setup.SetGoal(*setup.Current()->Chemicals[position], unit);
        setup.AddGoalCards();
        setup.ComputeAnswer();
    }

    // The order of these three members matters: the set-up draws from the engine it is given, so
    // the engine is constructed before it and destroyed after it. The fixed seed makes each run
    // draw the same card orders.
    TReactionList reactions;
    ClassicRandEngine random{12345};
    TSetup setup{random};
};

// Start and goal are positions in the reaction's list of chemicals. Path holds the faces of the
// factors in the order in which they are multiplied, each turned so that the unit before it
// cancels.
struct ScenarioRow {
    const char* name;
    int reaction;
    int start;
    UnitKind startUnit;
    float startValue;
    int goal;
    UnitKind goalUnit;
    float answer;
    std::vector<QString> pairs;  // the first card of each pair, left to right
    std::vector<QString> path;
};

}  // namespace

TEST_F(SetupTest, ScenariosGiveTheirCardsPathAndAnswer)
{
    const QString naMass = "23 grams Na / 1 mole Na", molarVolume = "22.4 liters / 1 mole";
    const QString h2Mass = "2 grams H2 / 1 mole H2";
    // Worked through for the second row: 5 grams Na x 1/23 x 1/2 x 2 = 0.217 grams H2. The pairs
    // also include cards the path does not use, such as the molar volume here, which is dealt
    // because H2 is a gas. Where start and goal are the same substance, its molar-mass pair is
    // dealt twice and there is no mole-ratio pair.
    const ScenarioRow rows[] = {
        {"46 grams of Na to moles of H2", 0, 0, UnitKind::Grams, 46.0f, 3, UnitKind::Moles, 1.0f,
         {naMass, molarVolume, "2 mole Na / 1 mole H2", h2Mass},
         {"1 mole Na / 23 grams Na", "1 mole H2 / 2 mole Na"}},
        {"5 grams of Na to grams of H2", 0, 0, UnitKind::Grams, 5.0f, 3, UnitKind::Grams, 0.217f,
         {naMass, molarVolume, "2 mole Na / 1 mole H2", h2Mass},
         {"1 mole Na / 23 grams Na", "1 mole H2 / 2 mole Na", h2Mass}},
        {"10 grams of N2 to liters of NH3", 1, 0, UnitKind::Grams, 10.0f, 2, UnitKind::Liters, 16.0f,
         {"28 grams N2 / 1 mole N2", molarVolume, "1 mole N2 / 2 mole NH3", "17 grams NH3 / 1 mole NH3"},
         {"1 mole N2 / 28 grams N2", "2 mole NH3 / 1 mole N2", molarVolume}},
        {"3 moles of reactant H2 to grams of NH3", 1, 1, UnitKind::Moles, 3.0f, 2, UnitKind::Grams, 34.0f,
         {molarVolume, "3 mole H2 / 2 mole NH3", "17 grams NH3 / 1 mole NH3"},
         {"2 mole NH3 / 3 mole H2", "17 grams NH3 / 1 mole NH3"}},
        {"22.4 liters of product H2 to grams of Na", 0, 3, UnitKind::Liters, 22.4f, 0, UnitKind::Grams, 46.0f,
         {h2Mass, molarVolume, "1 mole H2 / 2 mole Na", naMass},
         {"1 mole / 22.4 liters", "2 mole Na / 1 mole H2", naMass}},
        {"9.9 moles of H2O to liters of H2", 0, 1, UnitKind::Moles, 9.9f, 3, UnitKind::Liters, 111.0f,
         {molarVolume, "2 mole H2O / 1 mole H2", h2Mass},
         {"1 mole H2 / 2 mole H2O", molarVolume}},
        {"1 gram of H2O to grams of NaOH, no gas involved", 0, 1, UnitKind::Grams, 1.0f, 2, UnitKind::Grams, 2.22f,
         {"18 grams H2O / 1 mole H2O", "2 mole H2O / 2 mole NaOH", "40 grams NaOH / 1 mole NaOH"},
         {"1 mole H2O / 18 grams H2O", "2 mole NaOH / 2 mole H2O", "40 grams NaOH / 1 mole NaOH"}},
        {"0.217 grams of H2 to moles of it: the calculator shows 0.1085, which rounds up", 0, 3, UnitKind::Grams, 0.217f, 3,
         UnitKind::Moles, 0.109f, {h2Mass, molarVolume, h2Mass}, {"1 mole H2 / 2 grams H2"}},
        {"grams of H2 to liters of the same H2, no mole ratio", 0, 3, UnitKind::Grams, 4.0f, 3, UnitKind::Liters, 44.8f,
         {h2Mass, molarVolume, h2Mass},
         {"1 mole H2 / 2 grams H2", molarVolume}},
    };
    for (const ScenarioRow& row : rows) {
        SCOPED_TRACE(row.name);
        ChooseStart(row.reaction, row.start, row.startUnit, row.startValue);
        ChooseGoal(row.goal, row.goalUnit);
        // Exact equality works because the answer is already rounded to three figures: 9.9 / 2 x
        // 22.4 = 110.88 is expected as 111. In the row with 0.217 grams, the nearest float lies
        // slightly below 0.217, so its exact half is just under 0.1085 and rounding that directly
        // would give 0.108, not the expected 0.109.
        EXPECT_EQ(setup.Answer(), row.answer);
        EXPECT_EQ(Faces(setup.CardsA()), row.pairs);
        EXPECT_EQ(Faces(setup.ExpectedPath()), row.path);

        // The loop below uses one index for both piles, so a difference in size has to stop the
        // test before CardsB is read past its end.
        ASSERT_EQ(setup.CardsB().size(), setup.CardsA().size());
        for (std::size_t i = 0; i < setup.CardsA().size(); ++i) {
            // Card i of one pile and card i of the other form a pair. Which of them lies in the
            // upper row is random, so the check is just that the rows differ.
            const TConvert& a = *setup.CardsA()[i];
            const TConvert& b = *setup.CardsB()[i];
            EXPECT_EQ(Trim(b.NumText) + " / " + Trim(b.DenText), Trim(a.DenText) + " / " + Trim(a.NumText))
                << "the second card of a pair is the inverse of the first";
            EXPECT_NE(a.Row, b.Row) << "one card of a pair in each row";
        }
        // The path must point at the very cards in the piles, not at copies with the same texts,
        // so the search compares addresses. This also tells apart two cards with the same face, as
        // when the H2 molar-mass pair is dealt twice.
        for (const TConvert* card : setup.ExpectedPath()) {
            const auto holds = [card](const TSetup::Cards& cards) {
                return std::any_of(cards.begin(), cards.end(), [card](const auto& c) { return c.get() == card; });
            };
            EXPECT_TRUE(holds(setup.CardsA()) || holds(setup.CardsB()));
        }
    }
}

// The texts are compared untrimmed here, because the blanks that come with the words are part of
// what MakeCard writes.
TEST_F(SetupTest, ACardWritesItsNumbersWordsAndFormulas)
{
    struct Row {
        const char* name;
        // An absent value means that no number is put before the word; the word may then carry its
        // own, as " 1 mole " does.
        std::optional<float> numValue, denValue;
        const char* numWord;
        const char* denWord;
        bool withSubstances;
        const char* numText;
        const char* denText;
    };
    // A face is built as number, blank, word, formula: 23 with "grams " and Na gives "23 grams
    // Na". The blank before the formula comes from the word. A whole number is written without
    // decimals, while 3.1416 is cut to three figures, "3.14".
    const Row rows[] = {
        {"grams per mole", 23.0f, std::nullopt, "grams ", " 1 mole ", true, "23 grams Na", " 1 mole Na"},
        {"moles per gram", std::nullopt, 23.0f, " 1 mole ", "grams ", true, " 1 mole Na", "23 grams Na"},
        {"texts that carry their own numbers", std::nullopt, std::nullopt, " 22.4 liters ", " 1 mole ", false,
         " 22.4 liters ", " 1 mole "},
        {"a number near pi is a number like any other", 3.1416f, std::nullopt, "x", "y", false, "3.14 x", "y"},
    };
    for (const Row& row : rows) {
        TConvert card;
        card.NumValue = row.numValue;
        card.DenValue = row.denValue;
        // Without a substance no formula follows the word, which suits faces such as the molar
        // volume that hold for any gas.
        TChemical* sodium = row.withSubstances ? Substance(0, 0) : nullptr;
        setup.MakeCard(card, row.numWord, row.denWord, sodium, sodium);
        EXPECT_EQ(card.NumText, row.numText) << row.name;
        EXPECT_EQ(card.DenText, row.denText) << row.name;
    }
}
// A scripted source replaces the seeded engine, so each pair's order is known: a draw of 1 puts
// the first card in the upper row, a draw of 0 in the lower. The draws 1, 0, 1 therefore give
// upper, lower, upper.
TEST_F(SetupTest, ADrawOfOnePutsThePairsFirstCardOnTop)
{
    ScriptedRandom scripted;
    TSetup own(scripted);
    own.SetReaction(reactions[0].get());
    own.SetStart(*Substance(0, 1), UnitKind::Grams, 1.0f);  // water: a molar-mass pair and a mole-ratio pair
    own.SetGoal(*Substance(0, 0), UnitKind::Moles);
    // One value for the single pair that the start adds, the molar mass of water. Values are
    // queued just before the call that consumes them.
    scripted.PushIndex(1, 2);
    own.AddStartCards();
    // Two values for the goal's pairs, first the mole ratio and then the molar mass of sodium.
    // Neither substance is a gas, so there is no molar-volume pair to draw for.
    scripted.PushIndex(0, 2);
    scripted.PushIndex(1, 2);
    own.AddGoalCards();
    // A value left over would mean that some pair was placed without a draw.
    EXPECT_EQ(scripted.Left(), 0u) << "one draw per pair";
    ASSERT_EQ(own.CardsA().size(), 3u);
    const CardRow firstRows[] = {CardRow::Upper, CardRow::Lower, CardRow::Upper};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(own.CardsA()[i]->Row, firstRows[i]) << "pair " << i;
        EXPECT_NE(own.CardsB()[i]->Row, firstRows[i]) << "pair " << i;
    }
}

// Complements the scripted test by using the real engine: there the meaning of a draw is checked,
// here that both outcomes turn up in fair numbers.
TEST_F(SetupTest, BothOrdersOfAPairOccurOverManyDraws)
{
    int firstOnTop = 0;
    const int pairs = 400;
    for (int i = 0; i < pairs; ++i) {
        // Choosing the start again deals the sodium molar-mass pair anew, with a fresh draw, so
        // each round counts one independent order.
        ChooseStart(0, 0, UnitKind::Grams, 5.0f);
        firstOnTop += setup.CardsA()[0]->Row == CardRow::Upper;
    }
    // With 400 fair draws about 200 are expected, with a standard deviation of 10. The bounds of
    // 133 and 266 lie more than six deviations away, so they catch a biased draw and not ordinary
    // scatter.
    EXPECT_GT(firstOnTop, pairs / 3);
    EXPECT_LT(firstOnTop, pairs * 2 / 3);
}

TEST_F(SetupTest, AStartInMolesHasNoPairAndOneInLitersOnlyADistractor)
{
    // Moles are where the mole ratio begins, so the start itself needs no conversion and the piles
    // stay empty until a goal adds its pairs.
    ChooseStart(0, 3, UnitKind::Moles, 2.0f);
    EXPECT_TRUE(setup.CardsA().empty());
    // The molar-mass pair of H2 is dealt although liters are not converted by mass. The
    // molar-volume pair that such a start does need comes with the goal's cards.
    ChooseStart(0, 3, UnitKind::Liters, 2.0f);
    EXPECT_EQ(Faces(setup.CardsA()), std::vector<QString>{"2 grams H2 / 1 mole H2"});
    EXPECT_TRUE(setup.ExpectedPath().empty());
}

TEST_F(SetupTest, TheSetupLineGrowsItemByItemAndEndsWithTheAnswer)
{
    ChooseStart(0, 0, UnitKind::Grams, 5.0f);
    ChooseGoal(3, UnitKind::Grams);
    // Feeding the expected path back in imitates a solution without a wrong card. Each call
    // appends two items, the multiplication sign and then the factor.
    for (const TConvert* card : setup.ExpectedPath())
        setup.AddFactorItems(*card);
    TChartValues chart;
    // Must come after the factors, since items are appended in the order of the calls. It also
    // writes the answer into the chart, which this test does not look at.
    setup.AddResultItem(chart);

    const std::vector<TAns>& items = setup.SetupItems();
    using Kind = TAns::ItemKind;
    // The assertion stops the test before the fixed indices below could run past the end.
    ASSERT_EQ(items.size(), 8u);  // start, three times " X " and a factor, the result
    EXPECT_EQ(items[0].Kind, Kind::Start);
    EXPECT_EQ(items[0].NumText, "5.00 grams Na");
    // The start is written as a fraction over 1, so that it lines up with the factors that follow.
    EXPECT_EQ(items[0].DenText, "  1 ");
    // Item 0 is the start, so sign k sits at 1 + 2k and factor k at 2 + 2k. For k = 2 these are
    // items 5 and 6, which leaves 7 for the result.
    for (std::size_t k = 0; k < 3; ++k) {
        const TAns& times = items[1 + 2 * k];
        const TAns& factor = items[2 + 2 * k];
        EXPECT_EQ(times.Kind, Kind::Times);
        EXPECT_EQ(times.MidText, " X ");
        EXPECT_EQ(factor.Kind, Kind::Factor);
        EXPECT_EQ(factor.NumText, setup.ExpectedPath()[k]->NumText);
        EXPECT_EQ(factor.DenText, setup.ExpectedPath()[k]->DenText);
        // Fractions use the numerator and denominator texts, signs and the result just the middle
        // text; the unused texts stay empty.
        EXPECT_TRUE(factor.MidText.isEmpty());
    }
    EXPECT_EQ(items[7].Kind, Kind::Result);
    EXPECT_EQ(items[7].MidText, " = 0.217 grams H2");
    EXPECT_TRUE(items[7].NumText.isEmpty() && items[7].DenText.isEmpty());
}

// The result item writes the answer with its three figures, a whole number among them.
TEST_F(SetupTest, TheResultItemWritesTheAnswerWithThreeFigures)
{
    // Trailing zeros count as figures and leading ones do not. 3 x 2/3 x 17 is written 34.0, 4 / 2
    // is written 2.00, and 0.217 already has three figures after its leading zero.
    const struct {
        int reaction, start;
        UnitKind startUnit;
        float value;
        int goal;
        UnitKind goalUnit;
        const char* result;
    } rows[] = {
        {1, 1, UnitKind::Moles, 3.0f, 2, UnitKind::Grams, " = 34.0 grams NH3"},
        {1, 0, UnitKind::Grams, 10.0f, 2, UnitKind::Liters, " = 16.0 liters NH3"},
        {0, 3, UnitKind::Liters, 22.4f, 0, UnitKind::Grams, " = 46.0 grams Na"},
        {0, 3, UnitKind::Grams, 4.0f, 3, UnitKind::Moles, " = 2.00 moles H2"},
        {0, 0, UnitKind::Grams, 5.0f, 3, UnitKind::Grams, " = 0.217 grams H2"},
    };
    for (const auto& row : rows) {
        ChooseStart(row.reaction, row.start, row.startUnit, row.value);
        ChooseGoal(row.goal, row.goalUnit);
        for (const TConvert* card : setup.ExpectedPath())
            setup.AddFactorItems(*card);
        TChartValues chart;
        setup.AddResultItem(chart);
        // Calling back() on an empty vector is undefined, hence an assertion and not an
        // expectation.
        ASSERT_FALSE(setup.SetupItems().empty());
        EXPECT_EQ(setup.SetupItems().back().Kind, TAns::ItemKind::Result);
        EXPECT_EQ(setup.SetupItems().back().MidText, row.result);
    }
}

// Cards that share one face are different cards: with a coefficient of 1, the ratio card
// "1 mole H2 / 2 mole Na" has the numerator of the molar-mass card "1 mole H2 / 2 grams H2".
TEST_F(SetupTest, CardsAreAlikeOnlyWhenBothFacesAre)
{
    // Going from grams of H2 to grams of Na deals four pairs, eight cards, with no face occurring
    // twice. The pairwise check at the end depends on that; a start and goal of the same substance
    // would deal equal faces and fail it.
    ChooseStart(0, 3, UnitKind::Grams, 4.0f);
    ChooseGoal(0, UnitKind::Grams);
    const TConvert* molarMass = nullptr;
    const TConvert* ratio = nullptr;
    std::vector<const TConvert*> cards;
    // Both piles are searched because the two wanted cards lie in different ones: the molar-mass
    // card is the inverse of its pair's first card, the ratio card is itself a first card.
    for (const auto* pile : {&setup.CardsA(), &setup.CardsB()})
        for (const auto& card : *pile) {
            cards.push_back(card.get());
            if (Face(*card) == "1 mole H2 / 2 grams H2")
                molarMass = card.get();
            if (Face(*card) == "1 mole H2 / 2 mole Na")
                ratio = card.get();
        }
    ASSERT_TRUE(molarMass && ratio) << "cards on show: " << ::testing::PrintToString(Faces(setup.CardsA()));
    // Asked in both directions, since a comparison that looked at one numerator or one denominator
    // alone could still pass in one of them.
    EXPECT_FALSE(SameFace(*molarMass, *ratio));
    EXPECT_FALSE(SameFace(*ratio, *molarMass));
    // A card is alike to itself with other padding, and to no other card on show.
    for (const TConvert* card : cards) {
        // Works on a copy, so the card on show keeps its own text. Trimming first and then adding
        // two blanks before and three after gives a known, uneven padding.
        TConvert padded = *card;
        padded.NumText = "  " + padded.NumText.trimmed() + "   ";
        EXPECT_TRUE(SameFace(*card, padded)) << Face(*card).toStdString();
        for (const TConvert* other : cards)
            if (other != card) {
                EXPECT_FALSE(SameFace(*card, *other)) << Face(*card).toStdString() << " and " << Face(*other).toStdString();
            }
    }
}

// The test adds no factor items, which shows that the result depends on the computed answer and
// not on a completed line.
TEST_F(SetupTest, TheResultGoesIntoTheGoalsCellOfItsUnit)
{
    for (const UnitKind unit : {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters}) {
        SCOPED_TRACE(int(unit));
        // A fresh chart for each unit, otherwise cells filled in an earlier round would break the
        // check that the others are empty.
        TChartValues chart;
        ChooseStart(1, 0, UnitKind::Grams, 10.0f);  // N2(g) + 3 H2(g) -> 2 NH3(g): the goal at position 2
        ChooseGoal(2, unit);
        setup.AddResultItem(chart);
        // Goes through each cell of the three rows, not just the target, so a result written to a
        // second place is noticed as well.
        for (const UnitKind row : {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters})
            for (std::size_t i = 0; i < MaxSubstances; ++i)
                EXPECT_EQ((*chart.ValuesFor(row))[i], row == unit && i == 2 ? std::optional(setup.Answer()) : std::nullopt)
                    << "cell " << i;
    }
}

TEST_F(SetupTest, ClearSetupDiscardsTheSetupAndBackToStartKeepsTheQuestion)
{
    ChooseStart(0, 0, UnitKind::Grams, 5.0f);
    ChooseGoal(3, UnitKind::Grams);
    setup.SetGoalSentence(QString("Your goal is mass of H2(g)"));
    // Moves the set-up off its start, one factor added and one step taken, so that going back has
    // something to undo.
    setup.AddFactorItems(*setup.ExpectedPath()[0]);
    setup.NextStep();

    // Going back drops the factors and resets the step. The start item, path, cards, goal sentence
    // and answer remain, so the same question can be tried again without new draws.
    setup.BackToStart();
    EXPECT_EQ(setup.SetupItems().size(), 1u);
    EXPECT_EQ(setup.Step(), 0);
    EXPECT_EQ(setup.ExpectedPath().size(), 3u);
    EXPECT_EQ(setup.CardsA().size(), 4u);
    EXPECT_EQ(setup.Goal().Text, "Your goal is mass of H2(g)");
    EXPECT_EQ(setup.Answer(), 0.217f);

    setup.AddFactorItems(*setup.ExpectedPath()[0]);
    // Moves the step straight to the length of the path, 3, although just one factor has been
    // added since going back.
    setup.PathDone();
    EXPECT_EQ(setup.Step(), 3);
    // Stored beforehand because the revision number has to change when the set-up is cleared. The
    // check asks for a difference, not for a particular step.
    const unsigned before = setup.Revision();
    setup.ClearSetup();
    EXPECT_NE(setup.Revision(), before);
    EXPECT_TRUE(setup.ExpectedPath().empty());
    EXPECT_TRUE(setup.SetupItems().empty());
    EXPECT_TRUE(setup.CardsA().empty());
    EXPECT_TRUE(setup.CardsB().empty());
    EXPECT_EQ(setup.Goal().Text, "");
    EXPECT_EQ(setup.StartChem(), nullptr);
    EXPECT_EQ(setup.GoalChem(), nullptr);
    EXPECT_EQ(setup.Step(), 0);
    // Clearing removes the question but not the reaction it was asked about, so a new start can be
    // chosen from the same one.
    EXPECT_EQ(setup.Current(), reactions[0].get()) << "the reaction stays on show";
}

TEST(AppendFormula, DropsOnlyTheStateMarker)
{
    struct Row {
        const char* formula;
        const char* withoutMarker;
    };
    // Parentheses also enclose groups, so cutting at the first one would be wrong: "Ca(OH)2(aq)"
    // must keep its OH group and "(NH4)2SO4" would vanish. The marker goes only when a state
    // stands at the very end.
    const Row rows[] = {
        {"Na(s)", "Na"},           {"NaOH(aq)", "NaOH"},    {"H2(g)", "H2"},          {"NH3(g)", "NH3"},
        {"H2O(l)", "H2O"},         {"C(s)", "C"},           {"Ca(OH)2(aq)", "Ca(OH)2"}, {"Fe(OH)3", "Fe(OH)3"},
        {"(NH4)2SO4", "(NH4)2SO4"}, {"H2O", "H2O"},
    };
    for (const Row& row : rows) {
        const TChemical substance(1, Side::Reactant, row.formula);
        // Text already present must survive, which shows that both functions append and do not
        // assign.
        QString text = "of ";
        AppendFormula(text, substance);
        EXPECT_EQ(text, QString("of ") + row.withoutMarker) << row.formula;
        text = "of ";
        AppendFullFormula(text, substance);
        EXPECT_EQ(text, QString("of ") + row.formula);
    }
}
