// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas drawn character by character, with the atom counts lowered by 5 pixels.
#include "platform/fonts.h"
#include "chart/formula_drawing.h"
#include "support/recording_canvas.h"
#include "support/text_print.h"
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The drawn characters as a pattern: '_' on the base line, 'v' lowered by the subscript
// drop, '?' anywhere else. Also checks that each call drew one character and that each
// character starts where the one before it ended.
std::string Lowering(const std::vector<DrawCall>& texts, int baseY, int startX)
{
    std::string pattern;
    int x = startX;
    // An empty list gives an empty pattern and no failure, so a caller that needs output has to
    // check for it separately.
    for (const DrawCall& call : texts) {
        EXPECT_EQ(call.text.size(), 1) << '"' << call.text << '"';
        EXPECT_EQ(call.x, x) << "at '" << call.text << "'";
        // The next position is counted from where this character really stands, not from where it
        // was expected, so one misplaced character doesn't make all the later ones fail too. The
        // width is taken in the font recorded with the call.
        x = call.x + Fonts::TextWidth(call.font, call.text);
        // With baseY 200 and the 5-pixel drop, y 200 gives '_', 205 gives 'v' and 204 gives '?',
        // which no expected pattern contains. Each call adds one mark, so a mark's index is also
        // the index of its character in the text.
        pattern += call.y == baseY ? '_' : call.y == baseY + SubscriptDrop ? 'v' : '?';
    }
    return pattern;
}

QString Joined(const std::vector<DrawCall>& texts)
{
    // The texts are joined in drawing order, so comparing the result with the source text shows a
    // character that was lost, repeated or drawn out of turn.
    QString joined;
    for (const DrawCall& call : texts)
        joined += call.text;
    return joined;
}

std::vector<DrawCall> Slice(const std::vector<DrawCall>& calls, std::size_t from, std::size_t count)
{
    // Nothing is checked here: from + count must not exceed calls.size(). The tests that slice
    // assert the number of calls first.
    return {calls.begin() + std::ptrdiff_t(from), calls.begin() + std::ptrdiff_t(from + count)};
}

}  // namespace

TEST(DrawSubstance, LowersEveryCountOfTheFormula)
{
    struct Row {
        const char* name;
        int coefficient;
        const char* formula;
        // Covers the formula alone; the coefficient is checked and removed before the pattern is
        // compared.
        const char* pattern;
    };
    // In "(NH4)2SO4" the 4 follows a letter, the 2 a parenthesis and the last 4 a letter, so all
    // three are lowered. In "CuSO4·5H2O" the 5 follows the dot and stays on the line, while the 2
    // after H is lowered again.
    const Row rows[] = {
        {"ammonia", 2, "NH3(g)", "__v___"},
        {"lye has no count", 2, "NaOH(aq)", "________"},
        {"water", 2, "H2O(l)", "_v____"},
        {"hydrogen without a coefficient", 1, "H2(g)", "_v___"},
        {"a digit after a digit or a parenthesis too", 1, "(NH4)2SO4", "___v_v__v"},
        {"counts of every digit", 1, "C6H12O6", "_v_vv_v"},
        {"not a hydrate's count", 1, "CuSO4·5H2O", "____v___v_"},
        {"nor a digit at the start", 3, "2H", "__"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas dc;
        dc.SelectFont(Fonts::WithCellHeight(20));
        const TChemical substance(std::int16_t(row.coefficient), Side::Reactant, row.formula);
        // DrawSubstance takes x by reference and moves it, so the starting 100 is written out
        // again in the checks below.
        int x = 100;
        DrawSubstance(dc, x, 40, substance);

        std::vector<DrawCall> texts = dc.Texts();
        // The gap of one blank is there even when the coefficient is 1 and not drawn. With a
        // coefficient of 2 the formula starts at 100 plus the width of "2" plus that blank. The
        // blank itself is not drawn, since the joined texts must equal the formula.
        int formulaX = 100 + dc.TextWidth(" ");
        if (row.coefficient != 1) {
            // Stops the test before texts[0] is read from an empty list.
            ASSERT_FALSE(texts.empty());
            const QString digits = QString::number(row.coefficient);
            // The coefficient is expected as one call with all its digits, unlike the formula,
            // which is drawn one character per call.
            EXPECT_EQ(texts[0].text, digits);
            EXPECT_EQ(texts[0].x, 100);
            EXPECT_EQ(texts[0].y, 40) << "the coefficient stays on the line";
            formulaX += dc.TextWidth(digits);
            // Lowering and Joined must see the formula only; a leading coefficient would shift
            // every mark of the pattern by one.
            texts.erase(texts.begin());
        }
        EXPECT_EQ(Joined(texts), row.formula);
        EXPECT_EQ(Lowering(texts, 40, formulaX), row.pattern);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(x, texts.back().x + dc.TextWidth(texts.back().text)) << "x moves past the formula";
    }
}

TEST(DrawRun, LowersTheCountsOfFormulasAndNoOtherNumber)
{
    struct Row {
        const char* text;
        const char* pattern;
    };
    // A digit after a digit behaves like the one before it: both digits of "H12" are lowered, but
    // in " 22.4 liters " the second 2 stays on the line because the first one does. A digit after
    // a blank, a point, a bracket or the hydrate dot also stays.
    const Row rows[] = {
        {" 1 mole H2", "_________v"},
        {" 22.4 liters ", "_____________"},
        {"17 grams NH3", "___________v"},
        {"23 grams Na", "___________"},
        {"Ca(OH)2", "______v"},
        {"H12", "_vv"},
        {"H5O", "_v_"},
        {"249.7 grams CuSO4·5H2O", "________________v___v_"},
        {"[129.0] grams TcO2", "_________________v"},
        {"1H", "__"},
        {"", ""},
    };
    for (const Row& row : rows) {
        // A new canvas for each row keeps the calls of earlier rows out of the list.
        RecordingCanvas dc;
        int x = 30;
        DrawRun(dc, x, 200, row.text);
        const std::vector<DrawCall> texts = dc.Texts();
        EXPECT_EQ(Joined(texts), row.text);
        EXPECT_EQ(Lowering(texts, 200, 30), row.pattern) << '"' << row.text << '"';
        // For the empty text nothing is drawn and x has to stay at 30; back() must not be called
        // on an empty vector.
        EXPECT_EQ(x, texts.empty() ? 30 : texts.back().x + dc.TextWidth(texts.back().text)) << "x moves past the text";
    }
}

TEST(DrawReactionLine, SpacesEachSubstanceAndJoinsThemWithTheirSeparators)
{
    TReactionList reactions;
    BuildBalancingCatalogue(reactions);
    const TEquation& carbonate = *reactions[1];  // CaCO3 + 2 HCl -> CO2 + CaCl2 + H2O
    // Stands in for the character-by-character drawing: one call for each formula and no
    // coefficient, which is why "HCl" appears below without its 2. It has to advance x itself, as
    // the spans are measured from that.
    const auto whole = [](Canvas& dc, int& x, int y, const TChemical& substance) {
        dc.DrawTextAt(x, y, substance.Formula);
        x += dc.TextWidth(substance.Formula);
    };
    RecordingCanvas dc;
    dc.SelectFont(Fonts::WithCellHeight(30));
    LineSpan spans[MaxSubstances];
    int x = 15;
    // The checks below read spans[0] to spans[4], so the test ends here if fewer were filled.
    ASSERT_EQ(DrawReactionLine(dc, x, 100, carbonate, whole, spans), 5);

    std::vector<QString> texts;
    for (const DrawCall& call : dc.Texts()) {
        EXPECT_EQ(call.y, 100) << call.text;
        texts.push_back(call.text);
    }
    EXPECT_EQ(texts, (std::vector<QString>{"CaCO3", PlusSeparator, "HCl", ArrowSeparator, "CO2", PlusSeparator, "CaCl2",
                                           PlusSeparator, "H2O"}));
    EXPECT_EQ(spans[0].left, 15);
    for (int i = 0; i < 5; ++i) {
        const TChemical& substance = *carbonate.Chemicals[std::size_t(i)];
        // A span is three blanks wider than its formula. Those blanks are only room: they don't
        // appear among the drawn texts above.
        EXPECT_EQ(spans[i].right, spans[i].left + dc.TextWidth("  ") + dc.TextWidth(substance.Formula) + dc.TextWidth(" "))
            << substance.Formula;
        if (i + 1 < 5) {
            // The separator's width lies between two spans and belongs to neither. The last
            // substance has no span after it to compare with.
            EXPECT_EQ(spans[i + 1].left, spans[i].right + dc.TextWidth(SeparatorAfter(carbonate, i)))
                << "the separator stands at the end of the span before it";
        }
    }
    EXPECT_EQ(x, spans[4].right) << "nothing follows the last substance";

    // Clear drops the calls of the first drawing, which contained "CO2", and x is put back because
    // that drawing moved it to the end of the line.
    dc.Clear();
    x = 15;
    // With room for two spans the drawing stops after CaCO3 and HCl, so CO2, the third substance,
    // must not show up.
    EXPECT_EQ(DrawReactionLine(dc, x, 100, carbonate, whole, std::span(spans, 2)), 2) << "as many as the spans hold";
    EXPECT_FALSE(dc.AllText().contains("CO2"));
}

TEST(DrawCard, DrawsTheBoxThenNumeratorThenDenominatorThenTheLine)
{
    Card card;
    card.Left = 20;
    card.Top = 250;
    card.Right = 120;
    card.NumText = " 1 mole H2";
    card.DenText = "2 grams H2";
    RecordingCanvas dc;
    dc.SetTextColor(Colors::Blue);
    DrawCard(dc, card);

    const std::vector<DrawCall>& calls = dc.Calls();
    // One box, ten characters for each of the two texts and one line make 22 calls. The slices
    // below depend on this count, so it is asserted.
    ASSERT_EQ(calls.size(), 1 + card.NumText.size() + card.DenText.size() + 1);
    const DrawCall& box = calls.front();
    EXPECT_EQ(box.kind, DrawCall::Kind::Rectangle);
    // The box reaches 3 pixels past the card on both sides, 20 - 3 = 17 and 120 + 3 = 123, and is
    // 45 pixels high.
    EXPECT_EQ((std::vector<int>{box.x, box.y, box.x2, box.y2}), (std::vector<int>{17, 250, 123, 295}));

    const std::vector<DrawCall> numerator = Slice(calls, 1, card.NumText.size());
    EXPECT_EQ(Joined(numerator), card.NumText);
    EXPECT_EQ(Lowering(numerator, 250, 20), "_________v");
    // Skips the box and the ten numerator characters, so it covers calls 11 to 20.
    const std::vector<DrawCall> denominator = Slice(calls, 1 + card.NumText.size(), card.DenText.size());
    EXPECT_EQ(Joined(denominator), card.DenText);
    EXPECT_EQ(Lowering(denominator, 275, 20), "_________v") << "25 pixels below the numerator";
    for (const DrawCall& text : dc.Texts())
        EXPECT_EQ(text.color, Colors::Blue) << "the caller's colour";

    const DrawCall& line = calls.back();
    EXPECT_EQ(line.kind, DrawCall::Kind::Line);
    // The line runs from Left to Right without the box's margin, 20 pixels below the card's top.
    EXPECT_EQ((std::vector<int>{line.x, line.y, line.x2, line.y2}), (std::vector<int>{20, 270, 120, 270}))
        << "between the two texts";
}

TEST(DrawSetupItem, DrawsAFractionWithItsLineAndAnInlineTextWithoutOne)
{
    SetupItem fraction;
    fraction.X = 5;
    fraction.Y = 350;
    fraction.NumText = "5 grams Na";
    fraction.DenText = "  1 ";
    fraction.Right = 93;
    // The item carries the ends of its own line, whereas a card's line follows from its Left,
    // Right and Top.
    fraction.LineX1 = 5;
    fraction.LineY1 = 370;
    fraction.LineX2 = 93;
    fraction.LineY2 = 370;
    RecordingCanvas dc;
    DrawSetupItem(dc, fraction);
    const std::vector<DrawCall>& calls = dc.Calls();
    // Blanks are drawn as characters too, so "  1 " counts as four calls. There is no box, which
    // is why the numerator starts at call 0.
    ASSERT_EQ(calls.size(), 10u + 4u + 1u);
    EXPECT_EQ(Lowering(Slice(calls, 0, 10), 350, 5), "__________");
    EXPECT_EQ(Lowering(Slice(calls, 10, 4), 375, 5), "____") << "the 1 after blanks stays on the line";
    EXPECT_EQ(calls.back().kind, DrawCall::Kind::Line);
    EXPECT_EQ((std::vector<int>{calls.back().x, calls.back().y, calls.back().x2, calls.back().y2}),
              (std::vector<int>{5, 370, 93, 370}));

    // Only the middle text is set; numerator, denominator and line ends keep their defaults, and
    // that has to result in no line.
    SetupItem result;
    result.X = 200;
    result.Y = 350;
    result.MidText = " = 0.217 grams H2";
    dc.Clear();
    DrawSetupItem(dc, result);
    EXPECT_EQ(dc.Calls().size(), result.MidText.size()) << "texts only, no line";
    EXPECT_EQ(Joined(dc.Texts()), result.MidText);
    EXPECT_EQ(Lowering(dc.Texts(), 360, 200), "________________v") << "in line, 10 below the item's top";
}

TEST(DrawGoal, DrawsTheSentenceAtItsPlaceWithSubscripts)
{
    TGoal goal;
    goal.Text = "How many grams of H2O(l) react with 10 grams of Na ?";
    RecordingCanvas dc;
    DrawGoal(dc, goal);
    std::string expected(std::size_t(goal.Text.size()), '_');
    // "H2" starts at index 18 of this sentence, so the mark at 19 becomes 'v'. The 10 before
    // "grams" stays on the line.
    expected[std::size_t(goal.Text.indexOf("H2")) + 1] = 'v';
    EXPECT_EQ(Joined(dc.Texts()), goal.Text);
    EXPECT_EQ(Lowering(dc.Texts(), 315, 5), expected);
}

// A language beyond Latin-1 gets its sentence as it is written: the places filled in, every
// character drawn one at a time, and the formula's digit still lowered.
TEST(DrawGoal, DrawsASentenceInAnyScriptCharacterByCharacter)
{
    TGoal goal;
    goal.Text = Filled(QStringLiteral("Сколько граммов %1 получится из %2 г %3 ?"), {"H2O(ж)", "10", "Na(тв)"});
    // The expected pattern is built from goal.Text itself, so a wrongly filled sentence would go
    // unnoticed without this check.
    ASSERT_EQ(goal.Text, QStringLiteral("Сколько граммов H2O(ж) получится из 10 г Na(тв) ?"));
    RecordingCanvas dc;
    DrawGoal(dc, goal);
    // The size counts QChars, not bytes: a Cyrillic letter is one QChar but two bytes in UTF-8, so
    // marks and drawn characters stay in step.
    std::string expected(std::size_t(goal.Text.size()), '_');
    expected[std::size_t(goal.Text.indexOf("H2")) + 1] = 'v';
    EXPECT_EQ(Joined(dc.Texts()), goal.Text);
    EXPECT_EQ(Lowering(dc.Texts(), 315, 5), expected);
}
