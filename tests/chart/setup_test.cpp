// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion-factor model: card texts and padding, the random order of a pair, the
// cards, expected path and answer of a set-up, the set-up line and clearing it.
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "support/scripted.h"
#include "chart/setup.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Only the plain blank is stripped, not other white space. The range from first up to but not
// including last shrinks from both ends; for a text of blanks alone the first loop makes them
// meet, and the result is empty.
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

// The faces keep the order of the cards, so a comparison checks the sequence as well as the texts.
// The padding is trimmed away, which lets the expected faces be written without regard to font
// widths.
std::vector<QString> Faces(const TIArray<TConvert>& cards)
{
    std::vector<QString> faces;
    for (const auto& card : cards)
        faces.push_back(Face(*card));
    return faces;
}

// The expected path holds plain pointers instead of owning its cards, hence a second overload with
// the same result.
std::vector<QString> Faces(const std::vector<TConvert*>& cards)
{
    std::vector<QString> faces;
    for (const TConvert* card : cards)
        faces.push_back(Face(*card));
    return faces;
}

// Widths that are easy to add up: a blank is 4 pixels, every other character 10.
int BlockWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += c == ' ' ? 4 : 10;
    return width;
}

// The stoichiometry catalogue and a set-up over it.
class SetupTest : public ::testing::Test {
protected:
    // The width function decides how many blanks a card text gets. Tests of exact pixels pass
    // BlockWidth through the derived fixture; the others measure with the chart's own function and
    // compare against that same measure.
    explicit SetupTest(TSetup::TextWidthFunction width = ChartTextWidth) : setup(random, std::move(width))
    {
        BuildStoichiometryCatalogue(reactions);
    }

    // Reaction 0: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g); reaction 1: N2(g) + 3 H2(g) -> 2 NH3(g).
    TChemical* Substance(int reaction, int position) { return reactions[reaction]->Chemicals[position].get(); }

    // What the panes do when a start is chosen and then a goal.
    void ChooseStart(int reaction, int position, UnitKind unit, float value)
    {
        // ClearSetup sets StartChem and GoalChem to null, so it has to run before the new start is
        // stored. It leaves Current alone, which is why the reaction can be set first and is still
        // there when the goal is chosen.
        setup.Current = reactions[reaction].get();
        setup.ClearSetup();
        setup.StartChem = Substance(reaction, position);
        setup.StartValue = value;
        setup.StartUnit = unit;
        setup.AddStartItem();
        setup.AddStartCards();
    }
    void ChooseGoal(int position, UnitKind unit)
    {
        // The position counts within the reaction of the last ChooseStart, so that call has to
        // come first. The goal's cards are added to the right of those the start already brought.
        setup.GoalChem = setup.Current->Chemicals[position].get();
        setup.GoalUnit = unit;
        setup.AddGoalCards();
        setup.ComputeAnswer();
    }

    TReactionList reactions;
    ClockRandom random{12345};
    TSetup setup;
};

class BlockSetupTest : public SetupTest {
protected:
    BlockSetupTest() : SetupTest(BlockWidth) {}
};

// The reaction, start and goal are indexes into the catalogue and its substances. The pairs list
// what is offered, the path only what the solution needs, each card turned so that the units
// cancel.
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
    // The answers follow the path and are rounded to three significant figures. 46 grams of Na are
    // 2 moles, which give 1 mole of H2; 10 grams of N2 give 10 / 28 * 2 * 22.4 = 16.0 liters of
    // NH3. The molar-volume pair is offered as soon as a gas is the start or the goal, even when
    // the path has no use for it, and only the water to NaOH row goes without. With H2 as both
    // start and goal its molar-mass pair stands there twice.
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
    const int blank = ChartTextWidth(" ");
    for (const ScenarioRow& row : rows) {
        SCOPED_TRACE(row.name);
        ChooseStart(row.reaction, row.start, row.startUnit, row.startValue);
        ChooseGoal(row.goal, row.goalUnit);
        // This compares floats exactly, so the stored answer must already be rounded: 5 / 23 / 2 *
        // 2 is 0.21739, and only 0.217 itself passes.
        EXPECT_EQ(setup.Answer, row.answer);
        EXPECT_EQ(Faces(setup.CardsA), row.pairs);
        EXPECT_EQ(Faces(setup.ExpectedPath), row.path);

        // The loop below indexes both arrays with the same i, so a mismatch has to end the test
        // here.
        ASSERT_EQ(setup.CardsB.Count(), setup.CardsA.Count());
        int x = FirstCardX;
        for (int i = 0; i < setup.CardsA.Count(); ++i) {
            const TConvert& a = *setup.CardsA[i];
            const TConvert& b = *setup.CardsB[i];
            EXPECT_EQ(Trim(b.NumText) + " / " + Trim(b.DenText), Trim(a.DenText) + " / " + Trim(a.NumText))
                << "the second card of a pair is the inverse of the first";
            EXPECT_EQ(a.Left, x);
            EXPECT_EQ(b.Left, x);
            // The sum puts the two cards in opposite rows, but it would also hold for two cards
            // halfway between them; the next check rules that out.
            EXPECT_EQ(a.Top + b.Top, CardRowTop + CardRowBottom);
            EXPECT_TRUE(a.Top == CardRowTop || a.Top == CardRowBottom);
            for (const TConvert* card : {&a, &b}) {
                const int num = ChartTextWidth(card->NumText), den = ChartTextWidth(card->DenText);
                EXPECT_EQ(card->Bottom, card->Top);
                EXPECT_EQ(card->Right, card->Left + std::max(num, den)) << Face(*card);
                EXPECT_LE(std::abs(num - den), blank) << Face(*card);
            }
            x = a.Right + CardPairGap;
        }
        // The path must point at cards that are on show, not at copies, since a click is matched
        // with a card of the pairs.
        for (const TConvert* card : setup.ExpectedPath)
            EXPECT_TRUE(setup.CardsA.Contains(card) || setup.CardsB.Contains(card));
    }
}

TEST_F(BlockSetupTest, CardTextsArePaddedWithWholeBlanks)
{
    struct Row {
        const char* name;
        float numValue, denValue;
        const char* numWord;
        const char* denWord;
        bool withSubstances;
        const char* numText;  // before the padding
        const char* denText;
        int numBlanks, denBlanks;  // blanks the padding appends
        int width;
    };
    // A zero on one side leaves the number to the other: 23 and 0 give "23 grams" over " 1 mole".
    // When the numerator counts as no number, the denominator's value is not shown either, as the
    // rows with 2.0 and a bare "y" demonstrate. In the last row "3.15 x" is 54 wide and "y" 10, so
    // 44 pixels are filled by exactly 11 blanks.
    const Row rows[] = {
        {"grams per mole pads the denominator", 23.0f, 0.0f, "grams ", " 1 mole ", true, "23 grams Na", " 1 mole Na",
         0, 4, 98},
        {"moles per gram pads the numerator", 0.0f, 23.0f, " 1 mole ", "grams ", true, " 1 mole Na", "23 grams Na",
         4, 0, 98},
        {"the last blank may overshoot", NoNumber, NoNumber, " 22.4 liters ", " 1 mole ", false, " 22.4 liters ",
         " 1 mole ", 0, 13, 114},
        {"equal widths get no blank", NoNumber, NoNumber, " 2 mole ", " 1 mole ", true, " 2 mole Na", " 1 mole Na",
         0, 0, 82},
        {"any value truncating to 3141 thousandths counts as no number", 3.1416f, 2.0f, "x", "y", false, "x", "y", 0,
         0, 10},
        {"so does 3.142, stored as 3.14199996", 3.142f, 2.0f, "x", "y", false, "x", "y", 0, 0, 10},
        {"3.15 is a number", 3.15f, 0.0f, "x", "y", false, "3.15 x", "y", 0, 11, 54},
    };
    TChemical* sodium = Substance(0, 0);
    for (const Row& row : rows) {
        TConvert card(row.numValue, row.denValue);
        // With null for a substance the words stand alone; otherwise its formula is appended
        // without the state marker, as in "23 grams Na" for Na(s).
        setup.MakeCard(card, row.numWord, row.denWord, 40, 250, row.withSubstances ? sodium : nullptr,
                       row.withSubstances ? sodium : nullptr);
        EXPECT_EQ(card.NumText, row.numText + QString(row.numBlanks, ' ')) << row.name;
        EXPECT_EQ(card.DenText, row.denText + QString(row.denBlanks, ' ')) << row.name;
        EXPECT_EQ(card.Left, 40) << row.name;
        EXPECT_EQ(card.Top, 250) << row.name;
        EXPECT_EQ(card.Bottom, 250) << row.name;
        EXPECT_EQ(card.Right, 40 + row.width) << row.name;
    }
}

TEST_F(SetupTest, ADrawOfOnePutsThePairsFirstCardOnTop)
{
    ScriptedRandom scripted;
    // A set-up of its own is needed because the one in the fixture draws from the clock-based
    // source, whose results cannot be scripted.
    TSetup own(scripted, ChartTextWidth);
    own.Current = reactions[0].get();
    own.StartChem = Substance(0, 1);  // water: a molar-mass pair and a mole-ratio pair
    own.StartUnit = UnitKind::Grams;
    own.GoalChem = Substance(0, 0);
    own.GoalUnit = UnitKind::Moles;
    // The draws have to be queued before the cards are made, one for each pair in the order the
    // pairs appear. The start needs one for the molar mass of water.
    scripted.PushIndex(1, 2);
    own.AddStartCards();
    // The goal needs two, for the mole ratio and the molar mass of sodium. Neither substance is a
    // gas, so there is no molar-volume pair to draw for.
    scripted.PushIndex(0, 2);
    scripted.PushIndex(1, 2);
    own.AddGoalCards();
    EXPECT_EQ(scripted.Left(), 0u) << "one draw per pair";
    ASSERT_EQ(own.CardsA.Count(), 3);
    // The draws were 1, 0 and 1, hence top, bottom, top for the first cards; the second card of a
    // pair takes the row that is left.
    const int firstTops[] = {CardRowTop, CardRowBottom, CardRowTop};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(own.CardsA[i]->Top, firstTops[i]) << "pair " << i;
        EXPECT_EQ(own.CardsB[i]->Top, CardRowTop + CardRowBottom - firstTops[i]) << "pair " << i;
    }
}

TEST_F(SetupTest, BothOrdersOfAPairOccurOverManyDraws)
{
    int firstOnTop = 0;
    const int pairs = 400;
    // Each round starts a fresh set-up, so CardsA[0] is a new pair with a new draw.
    for (int i = 0; i < pairs; ++i) {
        ChooseStart(0, 0, UnitKind::Grams, 5.0f);
        firstOnTop += setup.CardsA[0]->Top == CardRowTop;
    }
    // For a fair draw about 200 of the 400 come out on top, with a standard deviation of 10. The
    // limits of 133 and 266 lie more than six deviations away, so only a lopsided draw fails.
    EXPECT_GT(firstOnTop, pairs / 3);
    EXPECT_LT(firstOnTop, pairs * 2 / 3);
}

TEST_F(SetupTest, AStartInMolesHasNoPairAndOneInLitersOnlyADistractor)
{
    // Moles need no conversion before the mole ratio, so the row is still empty and the next card
    // would go to the first column.
    ChooseStart(0, 3, UnitKind::Moles, 2.0f);
    EXPECT_EQ(setup.CardsA.Count(), 0);
    EXPECT_EQ(setup.NextCardX(), FirstCardX);
    ChooseStart(0, 3, UnitKind::Liters, 2.0f);
    EXPECT_EQ(Faces(setup.CardsA), std::vector<QString>{"2 grams H2 / 1 mole H2"});
    // Liters convert through the molar volume, which comes only with the goal. The molar-mass pair
    // offered now is not part of the solution, so the path is still empty.
    EXPECT_TRUE(setup.ExpectedPath.empty());
    EXPECT_EQ(setup.NextCardX(), setup.CardsA[0]->Right + CardPairGap);
}

TEST_F(BlockSetupTest, TheSetupLineGrowsItemByItemAndEndsWithTheAnswer)
{
    ChooseStart(0, 0, UnitKind::Grams, 5.0f);
    ChooseGoal(3, UnitKind::Grams);
    for (const TConvert* card : setup.ExpectedPath)
        setup.AddFactorItems(*card);
    // The result closes the line, so it is added after the last factor and takes its place from
    // that item's right edge.
    setup.AddResultItem();

    const TIArray<TAns>& items = setup.SetupItems;
    ASSERT_EQ(items.Count(), 8);  // start, three times " X " and a factor, the result
    const TAns& start = *items[0];
    // A start spans its numerator of 118, ending at 123. With a gap of 5 the " X ", 18 wide,
    // begins at 128 and the factor at 151.
    EXPECT_EQ(start.X, 5);
    EXPECT_EQ(start.NumText, "5.00 grams Na");
    EXPECT_EQ(start.DenText, "  1 ");
    EXPECT_EQ(start.Right, 5 + 118);
    EXPECT_EQ((std::vector<int>{start.LineX1, start.LineY1, start.LineX2, start.LineY2}),
              (std::vector<int>{5, 370, 123, 370}));

    const TAns& times = *items[1];
    EXPECT_EQ(times.X, 128);
    EXPECT_EQ(times.MidText, " X ");
    EXPECT_EQ(times.Right, 128 + 18);
    EXPECT_EQ((std::vector<int>{times.LineX1, times.LineY1, times.LineX2, times.LineY2}),
              (std::vector<int>{0, 0, 0, 0}));

    const TAns& factor = *items[2];
    EXPECT_EQ(factor.X, 151);
    // The padded texts are copied from the card, so the factor is as wide as the card it was
    // picked from: 98.
    EXPECT_EQ(factor.NumText, setup.ExpectedPath[0]->NumText);
    EXPECT_EQ(factor.DenText, setup.ExpectedPath[0]->DenText);
    EXPECT_EQ(factor.Right, 151 + 98);
    EXPECT_EQ((std::vector<int>{factor.LineX1, factor.LineY1, factor.LineX2, factor.LineY2}),
              (std::vector<int>{151, 370, 249, 370}));

    for (int i = 1; i < items.Count(); ++i) {
        EXPECT_EQ(items[i]->X, items[i - 1]->Right + 5) << "item " << i;
        EXPECT_EQ(items[i]->Y, 350) << "item " << i;
    }
    EXPECT_EQ(items[7]->MidText, " = 0.217 grams H2");
    // The result is one line of text, so neither half of a fraction may be filled.
    EXPECT_TRUE(items[7]->NumText.isEmpty() && items[7]->DenText.isEmpty());
}

TEST_F(SetupTest, TheResultGoesIntoTheGoalsCellOfItsUnit)
{
    for (const UnitKind unit : {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters}) {
        SCOPED_TRACE(int(unit));
        // Choosing a start clears the set-up but not the chart, so the result of the previous unit
        // would still be in its table and fail the check for zeros.
        for (float* table : {setup.MassValues, setup.MoleValues, setup.VolumeValues})
            std::fill(table, table + MaxSubstances, 0.0f);
        ChooseStart(1, 0, UnitKind::Grams, 10.0f);  // N2(g) + 3 H2(g) -> 2 NH3(g): the goal at position 2
        ChooseGoal(2, unit);
        setup.AddResultItem();
        for (float* table : {setup.MassValues, setup.MoleValues, setup.VolumeValues})
            for (int i = 0; i < MaxSubstances; ++i)
                EXPECT_EQ(table[i], table == setup.ValuesFor(unit) && i == 2 ? setup.Answer : 0.0f)
                    << "cell " << i;
    }
}

TEST_F(SetupTest, ClearSetupDiscardsEverythingButTheChart)
{
    ChooseStart(0, 0, UnitKind::Grams, 5.0f);
    ChooseGoal(3, UnitKind::Grams);
    // The goal text, a factor, the step and a chart value are set by hand, so that each check
    // below finds something that could have been left behind.
    setup.Goal.Text = "Your goal is mass of H2(g)";
    setup.AddFactorItems(*setup.ExpectedPath[0]);
    setup.Step = 1;
    setup.MassValues[0] = 5.0f;

    setup.ClearSetup();
    EXPECT_TRUE(setup.ExpectedPath.empty());
    EXPECT_EQ(setup.SetupItems.Count(), 0);
    EXPECT_EQ(setup.CardsA.Count(), 0);
    EXPECT_EQ(setup.CardsB.Count(), 0);
    // The goal line loses its text and stands at its initial position.
    EXPECT_EQ(setup.Goal.Text, "");
    EXPECT_EQ(setup.Goal.X, 5);
    EXPECT_EQ(setup.Goal.Y, 315);
    EXPECT_EQ(setup.StartChem, nullptr);
    EXPECT_EQ(setup.GoalChem, nullptr);
    EXPECT_EQ(setup.Step, 0);
    // The typed value belongs to the chart, which outlasts the single exercise.
    EXPECT_EQ(setup.MassValues[0], 5.0f);
    EXPECT_EQ(setup.NextCardX(), FirstCardX);
}

TEST(AppendFormula, DropsOnlyTheStateMarker)
{
    struct Row {
        const char* formula;
        const char* withoutMarker;
    };
    // A closing parenthesis alone does not make a marker: Ca(OH)2(aq) loses only its last group,
    // while Fe(OH)3 and (NH4)2SO4 stay whole. C(s) shows that a one-letter symbol survives.
    const Row rows[] = {
        {"Na(s)", "Na"},           {"NaOH(aq)", "NaOH"},    {"H2(g)", "H2"},          {"NH3(g)", "NH3"},
        {"H2O(l)", "H2O"},         {"C(s)", "C"},           {"Ca(OH)2(aq)", "Ca(OH)2"}, {"Fe(OH)3", "Fe(OH)3"},
        {"(NH4)2SO4", "(NH4)2SO4"}, {"H2O", "H2O"},
    };
    for (const Row& row : rows) {
        const TChemical substance(1, Side::Reactant, row.formula);
        // The text starts with something in it to show that the formula is appended and does not
        // replace what was there.
        QString text = "of ";
        AppendFormula(text, substance);
        EXPECT_EQ(text, QString("of ") + row.withoutMarker) << row.formula;
        text = "of ";
        AppendFullFormula(text, substance);
        EXPECT_EQ(text, QString("of ") + row.formula);
    }
}
