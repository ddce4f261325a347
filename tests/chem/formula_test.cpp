// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/elements.h"
#include "chem/formula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Ca:1 C:1 O:3" for the composition of CaCO3, in the order of the result.
std::string CompositionText(const TComposition& composition)
{
    // The blank goes before each entry except the first, so the text has none at its end and can
    // be compared directly.
    std::string text;
    for (const TElementCount& e : composition)
        text += (text.empty() ? "" : " ") + e.Symbol().toStdString() + ':' + std::to_string(e.Count);
    return text;
}

// Body is the formula in normalised spelling without its state, and state is the bare word without
// parentheses, empty if none was written.
struct GoodFormula {
    const char* text;
    const char* composition;
    const char* body;
    const char* state;
};

class GoodFormulas : public testing::TestWithParam<GoodFormula> {};

TEST_P(GoodFormulas, GiveTheirCompositionInFirstAppearanceOrder)
{
    const GoodFormula& row = GetParam();
    const TFormula formula = ParseFormula(QString::fromUtf8(row.text));
    // Asserted with the parser's message, since the remaining fields mean little after a failed
    // parse.
    ASSERT_TRUE(formula.Ok()) << row.text << ": " << formula.Error.toStdString();
    EXPECT_EQ(CompositionText(formula.Elements), row.composition);
    EXPECT_EQ(formula.Body.toStdString(), row.body);
    EXPECT_EQ(formula.State.toStdString(), row.state);
}

// Counts multiply through groups and add up by element: Fe4[Fe(CN)6]3 has 4 + 3 = 7 Fe and 6 x 3 =
// 18 each of C and N. A number after the hydrate dot multiplies what follows, so CuSO4·5H2O has 4
// + 5 = 9 O. Subscripts become plain digits, an asterisk becomes the dot and the state is
// lower-cased.
INSTANTIATE_TEST_SUITE_P(
    Formulas, GoodFormulas,
    testing::Values(GoodFormula{"H2O", "H:2 O:1", "H2O", ""},
                    GoodFormula{"Co", "Co:1", "Co", ""},
                    GoodFormula{"CO", "C:1 O:1", "CO", ""},
                    GoodFormula{"NaOH(aq)", "Na:1 O:1 H:1", "NaOH", "aq"},
                    GoodFormula{"CH3COOH(l)", "C:2 H:4 O:2", "CH3COOH", "l"},
                    GoodFormula{"Ca3(PO4)2(s)", "Ca:3 P:2 O:8", "Ca3(PO4)2", "s"},
                    GoodFormula{"K4[Fe(CN)6]", "K:4 Fe:1 C:6 N:6", "K4[Fe(CN)6]", ""},
                    GoodFormula{"Fe4[Fe(CN)6]3(s)", "Fe:7 C:18 N:18", "Fe4[Fe(CN)6]3", "s"},
                    GoodFormula{"CuSO4·5H2O(s)", "Cu:1 S:1 O:9 H:10", "CuSO4·5H2O", "s"},
                    GoodFormula{"CuSO4*5H2O", "Cu:1 S:1 O:9 H:10", "CuSO4·5H2O", ""},
                    GoodFormula{"CaSO4·H2O", "Ca:1 S:1 O:5 H:2", "CaSO4·H2O", ""},
                    GoodFormula{"H₂O(g)", "H:2 O:1", "H2O", "g"},
                    GoodFormula{"C₁₂H₂₂O₁₁", "C:12 H:22 O:11", "C12H22O11", ""},
                    // every subscript digit, the first and the last of their run among them
                    GoodFormula{"C₉H₂₀(l)", "C:9 H:20", "C9H20", "l"},
                    GoodFormula{"C₃H₈", "C:3 H:8", "C3H8", ""},
                    GoodFormula{"H₄₅₆C₇", "H:456 C:7", "H456C7", ""},
                    GoodFormula{"CuSO₄·5H₂O(S)", "Cu:1 S:1 O:9 H:10", "CuSO4·5H2O", "s"},
                    GoodFormula{"NH₃(G)", "N:1 H:3", "NH3", "g"},
                    GoodFormula{"HCl(Aq)", "H:1 Cl:1", "HCl", "aq"},
                    GoodFormula{"(NH4)2SO4", "N:2 H:8 S:1 O:4", "(NH4)2SO4", ""},
                    GoodFormula{"Og", "Og:1", "Og", ""},
                    GoodFormula{"Lv2", "Lv:2", "Lv2", ""}));

struct BadFormula {
    const char* text;
    const char* error;
    int at;  // 0-based character
};

class BadFormulas : public testing::TestWithParam<BadFormula> {};

TEST_P(BadFormulas, SayWhatIsWrongAndWhere)
{
    const BadFormula& row = GetParam();
    const TFormula formula = ParseFormula(QString::fromUtf8(row.text));
    // The checks below read the error fields, which describe something only when parsing has
    // failed.
    ASSERT_FALSE(formula.Ok()) << row.text;
    EXPECT_EQ(formula.Error.toStdString(), row.error) << row.text;
    EXPECT_EQ(formula.ErrorAt, row.at) << row.text;
    // A failed parse must not leave the elements read before the error, as in "H2Xx", where H2 was
    // readable.
    EXPECT_TRUE(formula.Elements.empty());
}

// The position names the character to correct. For an unclosed group that is its opening bracket,
// for a mismatched one the closing bracket: "Ca(OH2" gives 2 and "Ca(OH]2" gives 5. A count is
// reported at its first digit. In lower case (x) is taken for a state, while (X) is taken for a
// group with an unknown element.
INSTANTIATE_TEST_SUITE_P(
    Formulas, BadFormulas,
    testing::Values(
        BadFormula{"", "an empty formula", 0},
        BadFormula{"H2Xx", "unknown element Xx", 2},
        BadFormula{"Uuo", "Uuo is the old name of element 118: write Og", 0},
        BadFormula{"UutCl", "Uut is the old name of element 113: write Nh", 0},
        BadFormula{"C02", "a count that starts with 0 (the letter O typed as a zero?)", 1},
        BadFormula{"H0", "a count of 0", 1},
        BadFormula{"Ca(OH2", "unclosed parenthesis", 2},
        BadFormula{"K4[Fe(CN)6", "unclosed bracket", 2},
        BadFormula{"Ca(OH]2", "( closed by ]", 5},
        BadFormula{"NaOH)", "a closing parenthesis without its opening one", 4},
        BadFormula{"Na()", "an empty group", 2},
        BadFormula{"2H2O", "a count before the formula", 0},
        BadFormula{"h2o", "an element symbol must begin with a capital letter", 0},
        BadFormula{"H2 O", "a blank inside the formula", 2},
        BadFormula{"H2O(x)", "unknown state (x): write (s), (l), (g) or (aq)", 4},
        BadFormula{"H2O(g)O", "something after the state", 6},
        BadFormula{"CuSO4·", "nothing after the hydrate dot", 5},
        BadFormula{"CuSO4·(s)", "nothing after the hydrate dot", 5},
        BadFormula{"Ca(SO4·H2O)", "a hydrate dot inside a group", 6},
        BadFormula{"H1000", "a count over 999", 1},
        BadFormula{"H₂O€", "unexpected character €", 3},
        BadFormula{"H2\u00A0O", "a no-break space (U+00A0), which does not show: delete it, or type a plain blank", 2},
        BadFormula{"H2O\u00AD", "a soft hyphen (U+00AD), which does not show: delete it, or type a plain blank", 3},
        BadFormula{"H\u2009Cl", "an invisible character (U+2009), which does not show: delete it, or type a plain blank", 1},
        BadFormula{"H2O(X)", "unknown element X", 4},  // no state: a group
        BadFormula{"😀H", "unexpected character 😀", 0},
        BadFormula{"H😀2", "unexpected character 😀", 1}));

// The limit has to be applied while multiplying, not to the finished total. H999 taken 999 times
// is 998001 and still fits under a million; the next group would make it about 997 million.
TEST(Formula, NestingAndHugeCountsAreRefusedNotOverflowed)
{
    // 999^4 hydrogen atoms would overflow a 32-bit count.
    EXPECT_EQ(ParseFormula(u"(((H999)999)999)999").Error.toStdString(), "more than 1000000 atoms of one element");
    // Forty levels around one atom are well formed, so the depth is the sole reason to refuse
    // them.
    QString deep;
    for (int i = 0; i < 40; ++i)
        deep += u'(';
    deep += u'H';
    for (int i = 0; i < 40; ++i)
        deep += u')';
    const TFormula nested = ParseFormula(deep);
    // Sixteen levels are accepted, so the error falls on the seventeenth opening parenthesis,
    // which has index 16.
    EXPECT_EQ(nested.Error.toStdString(), "groups nested more than 16 deep");
    EXPECT_EQ(nested.ErrorAt, 16);
}

TEST(Formula, ErrorTextSaysWhatAndWhereFromOne)
{
    // The parser counts characters from 0 and the message from 1: Xx starts at index 2 and is
    // reported as character 3.
    const QString text = u"H2Xx"_qs;
    EXPECT_EQ(FormulaErrorText(ParseFormula(text), text).toStdString(), "unknown element Xx at character 3 of \"H2Xx\"");
}

TEST(Formula, WrittenFormPutsTheStateBack)
{
    // Written returns the normalised spelling and not the typed one, with the state put back in
    // parentheses if there is one.
    EXPECT_EQ(ParseFormula(u"CuSO₄*5H₂O(s)").Written().toStdString(), "CuSO4·5H2O(s)");
    EXPECT_EQ(ParseFormula(u"H2").Written().toStdString(), "H2");
}

TEST(Formula, IsSpokenPartByPartAsTheParserReadsIt)
{
    struct Row {
        const char* written;
        const char* spoken;
    };
    // Symbols, counts and brackets are spoken as separate words, and a state as its full name.
    // Round and square brackets sound the same. The last four rows do not parse, and their text
    // comes back unchanged, so ordinary words pass through unharmed.
    const Row rows[] = {
        {"C3H8", "C 3 H 8"},
        {"NaOH(aq)", "Na O H aqueous"},
        // Two letters are one symbol only where the parser reads one element.
        {"Co", "Co"},
        {"CO", "C O"},
        {"CoCl2", "Co Cl 2"},
        {"F2(g)", "F 2 gas"},
        {"H2O(l)", "H 2 O liquid"},
        {"Na(s)", "Na solid"},
        {"Ca3(PO4)2", "Ca 3 open bracket P O 4 close bracket 2"},
        {"K4[Fe(CN)6]", "K 4 open bracket Fe open bracket C N close bracket 6 close bracket"},
        {"CuSO4\u00B75H2O(s)", "Cu S O 4 dot 5 H 2 O solid"},
        {"CuSO4*5H2O", "Cu S O 4 dot 5 H 2 O"},
        {"H\u2082O", "H 2 O"},
        {"Fe12", "Fe 12"},
        // What is no formula is said as written.
        {"Xx2", "Xx2"},
        {"C02", "C02"},
        {"F2 key", "F2 key"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SpokenFormula(QString::fromUtf8(row.written)).toStdString(), row.spoken) << row.written;
}

TEST(Formula, APhraseFillsItsPlacesShownAndSpoken)
{
    // Places are filled by number and not by order of appearance: %2 comes first in the text but
    // takes the second phrase, CH4. The third argument is a plain string, so it has no separate
    // spoken form.
    const TPhrase phrase = FilledPhrase(QStringLiteral("%2 reacts with %1 (%3)"),
                                        {FormulaPhrase(QStringLiteral("O2")), FormulaPhrase(QStringLiteral("CH4")),
                                         QStringLiteral("F2")});
    EXPECT_EQ(phrase.Shown.toStdString(), "CH4 reacts with O2 (F2)");
    // A plain place, a key name for one, stays as written in the spoken form too.
    EXPECT_EQ(phrase.Spoken.toStdString(), "C H 4 reacts with O 2 (F2)");
}

// Looking up an element by number and then by its symbol must lead back to the same table entry,
// which is why addresses are compared.
TEST(Elements, AreKeyedByAtomicNumberWithTheCurrentSymbols)
{
    for (int number = 1; number <= ElementCount; ++number) {
        const TElement* element = ElementByNumber(number);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Number, number);
        EXPECT_EQ(ElementBySymbol(QString::fromLatin1(element->Symbol)), element);
    }
    EXPECT_EQ(ElementByNumber(0), nullptr);  // bodr's dummy atom Xx
    EXPECT_EQ(ElementBySymbol(u"Xx"), nullptr);
    EXPECT_STREQ(ElementByNumber(114)->Symbol, "Fl");
    EXPECT_STREQ(ElementByNumber(116)->Symbol, "Lv");  // bodr's atom id for it is "Fl"
    // These four symbols are not accepted as elements, so a plain symbol lookup returns null. A
    // separate lookup leads from them to the current element, and that is what allows a helpful
    // error instead of an unknown symbol.
    const struct { int number; const char* symbol; const char* old; } renamed[] = {
        {113, "Nh", "Uut"}, {115, "Mc", "Uup"}, {117, "Ts", "Uus"}, {118, "Og", "Uuo"}};
    for (const auto& row : renamed) {
        EXPECT_STREQ(ElementByNumber(row.number)->Symbol, row.symbol);
        EXPECT_EQ(ElementBySymbol(QString::fromLatin1(row.old)), nullptr);
        EXPECT_EQ(ElementByOldName(QString::fromLatin1(row.old)), ElementByNumber(row.number));
    }
}

TEST(Elements, ThirtyFourHaveOnlyAMassNumber)
{
    // Counted over the whole table, so a flag wrongly set or lost on any element changes the
    // total.
    int massNumberOnly = 0;
    for (int number = 1; number <= ElementCount; ++number) {
        const TElement* element = ElementByNumber(number);
        if (element->MassNumberOnly) {
            ++massNumberOnly;
            // Weights are whole numbers of a fraction of a dalton. A bare mass number is a whole
            // number of daltons, so dividing by the units per dalton leaves no remainder.
            EXPECT_EQ(element->Weight % MassUnitsPerDalton, 0) << element->Symbol;
        }
    }
    EXPECT_EQ(massNumberOnly, 34);
    EXPECT_TRUE(ElementByNumber(43)->MassNumberOnly);  // technetium
    EXPECT_FALSE(ElementByNumber(92)->MassNumberOnly); // uranium has a standard weight
}

}  // namespace
