// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cards and the set-up line stand: card texts padded with whole blanks, the pairs
// left to right in their rows, the items of the set-up line one after the other, and a layout
// that follows the set-up as it changes.
#include "chart/chart_values.h"
#include "chart/setup.h"
#include "chart/setup_layout.h"
#include "support/scripted.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Widths that are easy to add up: a blank is 4 pixels, every other character 10.
int BlockWidth(const QString& text)
{
    int width = 0;
    // "23 grams Na" has nine characters and two blanks, so it is 90 + 8 = 98 wide. The expected
    // widths below are added up in this way.
    for (const QChar c : text)
        width += c == ' ' ? 4 : 10;
    return width;
}

class SetupLayoutTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each one starts with a fresh catalogue and
    // an empty set-up.
    SetupLayoutTest() { BuildStoichiometryCatalogue(reactions); }

    // Reaction 0: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g); reaction 1: N2(g) + 3 H2(g) -> 2 NH3(g).
    void Build(int reaction, int start, UnitKind startUnit, float value, int goal, UnitKind goalUnit)
    {
        setup.SetReaction(reactions[reaction].get());
        // Start and goal are indices into Chemicals, which runs through both sides of the
        // equation: in reaction 0, 0 is Na, 1 is H2O, 2 is NaOH and 3 is H2.
        setup.SetStart(*reactions[reaction]->Chemicals[start], startUnit, value);
        // This puts the first item on the set-up line, the only one there after Build.
        setup.AddStartItem();
        setup.AddStartCards();
        setup.SetGoal(*reactions[reaction]->Chemicals[goal], goalUnit);
        setup.AddGoalCards();
        setup.ComputeAnswer();
    }

    TReactionList reactions;
    ClassicRandEngine random{12345};
    // Declared last, so the random engine exists when the constructor takes it, and destroyed
    // first, before the reactions whose pointers Build hands to it.
    TSetup setup{random};
};

}  // namespace

TEST(SetupLayoutPlace, PadsTheNarrowerTextWithWholeBlanks)
{
    struct Row {
        const char* name;
        const char* numText;
        const char* denText;
        int numBlanks, denBlanks;  // blanks the padding appends
        int width;
    };
    // " 22.4 liters " is 112 wide and " 1 mole " 62. The missing 50 pixels are 12.5 blanks, so 13
    // are added and the card becomes 62 + 52 = 114 wide, 2 more than its numerator.
    const Row rows[] = {
        {"a wider numerator pads the denominator", "23 grams Na", " 1 mole Na", 0, 4, 98},
        {"a wider denominator pads the numerator", " 1 mole Na", "23 grams Na", 4, 0, 98},
        {"the last blank may overshoot", " 22.4 liters ", " 1 mole ", 0, 13, 114},
        {"equal widths get no blank", " 2 mole Na", " 1 mole Na", 0, 0, 82},
    };
    // The layout measures texts with the function it is given, so these numbers don't depend on a
    // font.
    const SetupLayout layout(BlockWidth);
    for (const Row& row : rows) {
        const TConvert card{{}, {}, row.numText, row.denText};
        const Card placed = layout.Place(card, 40, CardRowBottom);
        // The placed card points back to the card it was made from, which therefore has to outlive
        // it.
        EXPECT_EQ(placed.Factor, &card) << row.name;
        EXPECT_EQ(placed.NumText, row.numText + QString(row.numBlanks, ' ')) << row.name;
        EXPECT_EQ(placed.DenText, row.denText + QString(row.denBlanks, ' ')) << row.name;
        EXPECT_EQ(placed.Left, 40) << row.name;
        EXPECT_EQ(placed.Top, CardRowBottom) << row.name;
        EXPECT_EQ(placed.Right, 40 + row.width) << row.name;
        EXPECT_EQ(card.NumText, row.numText) << "the card itself keeps its texts";
    }
}

TEST_F(SetupLayoutTest, PairsStandLeftToRightInTheRowsOfTheirCards)
{
    struct Case {
        const char* name;
        int reaction, start;
        UnitKind startUnit;
        int goal;
        UnitKind goalUnit;
        std::size_t pairs;
    };
    const Case cases[] = {
        {"grams of Na to grams of H2", 0, 0, UnitKind::Grams, 3, UnitKind::Grams, 4},
        {"moles of H2 to grams of NH3", 1, 1, UnitKind::Moles, 2, UnitKind::Grams, 3},
        {"liters of H2 to grams of Na", 0, 3, UnitKind::Liters, 0, UnitKind::Grams, 4},
    };
    const int blank = ChartTextWidth(" ");
    // One layout and one set-up serve all the cases, so the size checks also show that the cards
    // of the case before are gone.
    SetupLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.reaction, c.start, c.startUnit, 5.0f, c.goal, c.goalUnit);
        layout.LayOut(setup);
        ASSERT_EQ(layout.CardsA().size(), c.pairs);
        ASSERT_EQ(layout.CardsB().size(), c.pairs);
        int x = FirstCardX;
        for (std::size_t i = 0; i < c.pairs; ++i) {
            const Card& a = layout.CardsA()[i];
            const Card& b = layout.CardsB()[i];
            EXPECT_EQ(a.Factor, setup.CardsA()[i].get());
            EXPECT_EQ(b.Factor, setup.CardsB()[i].get());
            EXPECT_EQ(a.Left, x);
            EXPECT_EQ(b.Left, x);
            for (const Card* card : {&a, &b}) {
                const int num = ChartTextWidth(card->NumText), den = ChartTextWidth(card->DenText);
                // The height follows from the card's own Row, not from whether it is in list A or
                // B.
                EXPECT_EQ(card->Top, card->Factor->Row == CardRow::Upper ? CardRowTop : CardRowBottom);
                EXPECT_EQ(card->Right, card->Left + std::max(num, den)) << card->NumText;
                // Padding in whole blanks can't always meet the wider text exactly, but what is
                // left is at most one blank.
                EXPECT_LE(std::abs(num - den), blank) << card->NumText;
                // The addresses are compared: Find returns the stored card itself, not a copy.
                EXPECT_EQ(layout.Find(card->Factor), card);
            }
            // Both cards of the next pair start from the right edge of this A card.
            x = a.Right + CardPairGap;
        }
    }
    // A factor that was never laid out has no card, and Find answers with nullptr.
    const TConvert stranger;
    EXPECT_EQ(layout.Find(&stranger), nullptr);
}

TEST_F(SetupLayoutTest, TheSetupLineStandsItemAfterItemAndFollowsTheSetup)
{
    SetupLayout layout(BlockWidth);
    Build(0, 0, UnitKind::Grams, 5.0f, 3, UnitKind::Grams);
    layout.LayOut(setup);
    ASSERT_EQ(layout.Items().size(), 1u);

    // Each factor adds two items, a " X " and the fraction. The path goes from grams of Na to
    // moles of Na, to moles of H2, to grams of H2, so three factors with the start and the result
    // make 1 + 6 + 1 = 8 items.
    for (const TConvert* card : setup.ExpectedPath())
        setup.AddFactorItems(*card);
    TChartValues chart;
    setup.AddResultItem(chart);
    layout.LayOut(setup);
    const std::vector<SetupItem>& items = layout.Items();
    ASSERT_EQ(items.size(), 8u);

    const SetupItem& start = items[0];
    EXPECT_EQ(start.X, SetupLineX);
    EXPECT_EQ(start.NumText, "5.00 grams Na");
    // Unlike a card's text, the start's denominator is not padded to the width of the numerator.
    EXPECT_EQ(start.DenText, "  1 ");
    EXPECT_EQ(start.Right, 5 + 118) << "a start spans its numerator";
    // "5.00 grams Na" has eleven characters and two blanks, 110 + 8 = 118, so the line ends at 5 +
    // 118 = 123.
    EXPECT_EQ((std::vector<int>{start.LineX1, start.LineY1, start.LineX2, start.LineY2}), (std::vector<int>{5, 370, 123, 370}));

    const SetupItem& times = items[1];
    // The start ends at 123 and the gap between items is 5 pixels.
    EXPECT_EQ(times.X, 128);
    EXPECT_EQ(times.MidText, " X ");
    EXPECT_EQ(times.Right, 128 + 18);
    // Line ends that are all zero mark an item without a fraction line.
    EXPECT_EQ((std::vector<int>{times.LineX1, times.LineY1, times.LineX2, times.LineY2}), (std::vector<int>{0, 0, 0, 0}));

    // A picked card's copy is padded and as wide as the card.
    const SetupItem& factor = items[2];
    const Card& card = *layout.Find(setup.ExpectedPath()[0]);
    // The " X " ends at 128 + 18 = 146, and the gap of 5 follows.
    EXPECT_EQ(factor.X, 151);
    EXPECT_EQ(factor.NumText, card.NumText);
    EXPECT_EQ(factor.DenText, card.DenText);
    EXPECT_EQ(factor.Right, 151 + (card.Right - card.Left));
    EXPECT_EQ(factor.Right, 151 + 98);
    EXPECT_EQ((std::vector<int>{factor.LineX1, factor.LineY1, factor.LineX2, factor.LineY2}), (std::vector<int>{151, 370, 249, 370}));

    // Starts at 1 because each item is measured from the one before it.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i].X, items[i - 1].Right + 5) << "item " << i;
        EXPECT_EQ(items[i].Y, SetupLineY) << "item " << i;
    }
    EXPECT_EQ(items[7].MidText, " = 0.217 grams H2");
    EXPECT_EQ(items[7].Right, items[7].X + BlockWidth(" = 0.217 grams H2"));

    // LayOut is called again after each change and has to replace what it held: eight items go
    // down to one, then to none.
    setup.BackToStart();
    layout.LayOut(setup);
    EXPECT_EQ(layout.Items().size(), 1u);
    setup.ClearSetup();
    layout.LayOut(setup);
    EXPECT_TRUE(layout.Items().empty());
    EXPECT_TRUE(layout.CardsA().empty());
}
