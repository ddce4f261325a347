// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to three figures, the three-digit text and typed text, on any desktop locale.
#include "chart/numbers.h"
#include "platform/numeric_text.h"
#include "platform/random.h"
#include "chart/setup.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct RoundRow {
    const char* name;
    float value;
    float rounded;
};

// A value is kept when its three-digit text, typed back, gives the same float, so the
// answer check can compare floats exactly.
bool ReadsBackExactly(float value)
{
    // The comparison is meant to be exact, with no tolerance: a text that gives even the
    // neighbouring float counts as a failure.
    return TextToValue(ThreeDigitText(value).toStdString()) == value;
}

// Switches the C library to a desktop locale with a decimal comma for one test.
class GermanLocale {
public:
    // Called with nullptr, setlocale only reports the current locale. Its name is copied into a
    // string because the next call may overwrite the buffer it points to. If the German locale is
    // missing, the second call returns null and changes nothing.
    GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) { active_ = std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    // The locale belongs to the whole process, so it is put back here, also when an ASSERT leaves
    // the test early.
    ~GermanLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool Active() const { return active_ != nullptr; }

private:
    std::string saved_;
    // Only compared with null, never read as text, since a later setlocale call may change what it
    // points to.
    const char* active_;
};

}  // namespace

TEST(RoundSig, RoundsHalfUpToThreeFigures)
{
    // The sodium row is 5 grams of Na: 5 / 23 moles of Na, half as many moles of H2, times 2 grams
    // per mole gives 0.2173913, which rounds to 0.217. For 9999 the dropped 9 carries through all
    // the others and gives 10000.
    const RoundRow rows[] = {
        {"digits past the third are dropped", 1.2345f, 1.23f},
        {"a half in the fourth digit rounds up", 1.235f, 1.24f},
        {"a small value keeps three figures", 0.0123456f, 0.0123f},
        {"a large value gets zeros", 12345.0f, 12300.0f},
        {"just below the band carries into a fifth digit", 9999.0f, 10000.0f},
        {"999.5 becomes a thousand", 999.5f, 1000.0f},
        {"a thousand itself keeps its four digits", 1000.0f, 1000.0f},
        {"a half stays", 0.5f, 0.5f},
        {"two figures stay", 0.015f, 0.015f},
        {"the sodium to hydrogen answer", 0.2173913f, 0.217f},
        {"the water to hydrogen volume", 110.88f, 111.0f},
        {"the water to lye mass", 2.2222223f, 2.22f},
    };
    // The floats are compared exactly, so the rounding has to land on the same float as the
    // decimal literal, not just close to it.
    for (const RoundRow& row : rows)
        EXPECT_EQ(RoundSig(row.value, 3), row.rounded) << row.name;
}

TEST(RoundSig, ReturnsValuesOutsideItsDomainUnchanged)
{
    // These would never leave the scaling loops.
    EXPECT_EQ(RoundSig(0.0f, 3), 0.0f);
    // A negative value is handed back as it came, like zero, infinity and NaN.
    EXPECT_EQ(RoundSig(-5.0f, 3), -5.0f);
    EXPECT_EQ(RoundSig(std::numeric_limits<float>::infinity(), 3), std::numeric_limits<float>::infinity());
    // NaN is not equal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundSig(std::numeric_limits<float>::quiet_NaN(), 3)));
}

TEST(RoundSig, RoundedValuesReadBackFromTheirTextAcrossTheWholeRange)
{
    // From the smallest answer (a hundredth of a gram of lye to moles of hydrogen) well past
    // the largest (9999 moles of lye to grams, or hydrogen to liters).
    std::vector<float> failures;
    // Multiplying instead of adding spreads the values evenly over the decades, about 276,000 of
    // them over twelve decades. The running value is a double so that the small steps are not lost
    // in float rounding; it becomes a float only for the call.
    for (double x = 1e-5; x < 1e7; x *= 1.0001) {
        const float rounded = RoundSig(float(x), 3);
        if (!ReadsBackExactly(rounded))
            failures.push_back(float(x));
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector. Collecting the failures gives one message instead of thousands.
    EXPECT_TRUE(failures.empty()) << failures.size() << " values, the first " << failures.front();
}

TEST(RoundSig, EveryThreeDigitValueIsItsOwnRoundingAndReadsBack)
{
    // Every value a student can type to three figures from 1.00e-5 to 9.99e+06.
    std::vector<std::string> failures;
    // Twelve exponents with 900 mantissas each give 10,800 values.
    for (int exponent = -5; exponent <= 6; ++exponent)
        for (int mantissa = 100; mantissa <= 999; ++mantissa) {
            // The mantissa is a whole number of three digits, hence the exponent less 2: mantissa
            // 217 with exponent -1 gives "217e-3", which is 0.217. The ends are "100e-7" and
            // "999e4".
            const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent - 2);
            const float typed = TextToValue(text);
            // Two things are required: rounding leaves a three-figure value as it is, and its text
            // gives the same float. Otherwise a correctly typed answer could differ from the
            // computed one.
            if (RoundSig(typed, 3) != typed || !ReadsBackExactly(typed))
                failures.push_back(text);
        }
    EXPECT_TRUE(failures.empty()) << failures.size() << " values, the first " << failures.front();
}

TEST(AppendNumber, WritesThreeDigitsInTheGeneralFormatAndOneBlank)
{
    struct Row {
        const char* name;
        float value;
        const char* text;
    };
    // The general format drops zeros at the end, so 16.0 becomes "16". With three digits it
    // changes to the exponent form from 1000 up and below 0.0001.
    const Row rows[] = {
        {"a whole number has no point", 23.0f, "23"},
        {"three decimals", 0.217f, "0.217"},
        {"a rounded answer", 16.0f, "16"},
        {"four digits take the exponent form", 1230.0f, "1.23e+03"},
        {"a half", 0.5f, "0.5"},
        {"small values stay plain down to 1e-4", 0.000123f, "0.000123"},
        {"and take the exponent form below", 0.0000123f, "1.23e-05"},
        {"more digits are rounded", 2.2222223f, "2.22"},
    };
    ClassicRandEngine random;
    TSetup setup(random);
    for (const Row& row : rows) {
        // The "x" shows that the number is added to the text and doesn't replace it.
        QString text = "x";
        setup.AppendNumber(text, row.value);
        EXPECT_EQ(text, QString("x") + row.text + " ") << row.name;
        // NumberText gives the number last appended, without the blank that follows it in the
        // text.
        EXPECT_EQ(setup.NumberText(), row.text) << row.name;
    }
}

TEST(MeasuredText, KeepsTheZerosThatCountAsFigures)
{
    struct Row {
        const char* name;
        float value;
        const char* text;
    };
    // Each text has exactly three figures, counted from the first digit that is not zero: 0.015
    // becomes "0.0150" with 1, 5 and 0, and 1000 needs the exponent form to show its two zeros as
    // figures.
    const Row rows[] = {
        {"a whole answer gains its tenths", 34.0f, "34.0"},
        {"a typed whole value", 5.0f, "5.00"},
        {"a tenth", 0.1f, "0.100"},
        {"a half", 0.5f, "0.500"},
        {"three figures already", 0.217f, "0.217"},
        {"leading zeros are no figures", 0.015f, "0.0150"},
        {"a whole number of three figures", 111.0f, "111"},
        {"the exponent form as before", 1230.0f, "1.23e+03"},
        {"a round thousand", 1000.0f, "1.00e+03"},
        {"small values in exponent form", 0.00002f, "2.00e-05"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MeasuredText(row.value), row.text) << row.name;
        // The text reads back as the very value it shows.
        EXPECT_EQ(TextToValue(MeasuredText(row.value).toStdString()), row.value) << row.name;
    }
}

TEST(TextToValue, ReadsTheLeadingDecimalNumber)
{
    struct Row {
        const char* text;
        float value;
    };
    // Reading stops at the first character that can't continue a decimal number: "0x10" gives the
    // 0 before the x, and "1,5" gives 1. Text without a number at its start gives 0, and so do
    // "inf" and "nan", which strtod would accept.
    const Row rows[] = {
        {"12.5", 12.5f}, {"12.5 grams", 12.5f}, {"1.25e1", 12.5f}, {"  0.217", 0.217f}, {"0.2170", 0.217f},
        {"16.0", 16.0f}, {"1.6e1", 16.0f},      {"115e-2", 1.15f}, {"-5", -5.0f},       {".5", 0.5f},
        {"grams", 0.0f}, {"", 0.0f},            {"0x10", 0.0f},    {"inf", 0.0f},       {"nan", 0.0f},
        {"1,5", 1.0f},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TextToValue(row.text), row.value) << '"' << row.text << '"';
    // This is too large even for a double. Overflow gives infinity, not the 0 that stands for
    // unreadable text.
    EXPECT_TRUE(std::isinf(TextToValue("1e999")));
    // 1e39 still fits a double but is above the largest float, about 3.4e38, so the step down to
    // float must give infinity as well.
    EXPECT_TRUE(std::isinf(TextToValue("1e39"))) << "beyond the float range";
}

// The zeros at the end of a whole number may or may not count: the fewest and the most figures.
TEST(FiguresWritten, CountsFromTheFirstDigitThatIsNotZeroToTheLastTyped)
{
    struct Row {
        const char* text;
        int fewest;
        int most;
    };
    // In "1600" the zeros may only be place holders, so it has between two and four figures; the
    // point in "110." settles that all three count. Digits of the exponent are not counted, and a
    // text with no digit other than zero has no figures.
    const Row rows[] = {
        {"2", 1, 1},       {"2.00", 3, 3},   {"16", 2, 2},      {"16.0", 3, 3},   {"0.217", 3, 3},  {"0.2170", 4, 4},
        {".22", 2, 2},     {"0.0200", 3, 3}, {"110", 2, 3},     {"1600", 2, 4},   {"110.", 3, 3},   {"1.6e1", 2, 2},
        {"115e-2", 3, 3},  {"1.00E+3", 3, 3}, {"  -2.50 ", 3, 3}, {"100e-2", 1, 3}, {"0", 0, 0},     {"abc", 0, 0},
    };
    for (const Row& row : rows) {
        const WrittenFigures figures = FiguresWritten(row.text);
        EXPECT_EQ(figures.fewest, row.fewest) << '"' << row.text << '"';
        EXPECT_EQ(figures.most, row.most) << '"' << row.text << '"';
    }
}

TEST(FaultOfTyped, RefusesWhatTheReadingWouldDrop)
{
    struct Row {
        const char* text;
        TypedFault fault;
    };
    const TypedFault none = TypedFault::None;
    const TypedFault comma = TypedFault::DecimalComma;
    const TypedFault after = TypedFault::TextAfterNumber;
    const TypedFault unit = TypedFault::UnitAfterNumber;
    // None doesn't mean that a number was found: the empty text, "grams", "nan" and "+-1" have no
    // number at the start, so there is nothing after it to complain about. A comma is reported
    // even with a blank before it or no digit beside it on one side. Letters count as a unit only
    // if they look like one: "4.05g" does, "2.5e" and "0x10" don't.
    const Row rows[] = {
        {"12.5", none},         {"  12.5  ", none},    {"12.5\t\n", none},  {"1.6e1", none},
        {"-5", none},           {"", none},             {"   ", none},         {"grams", none},
        {"nan", none},          {"2,5", comma},         {"5,0", comma},        {"0,217", comma},
        {"1 ,5", comma},        {",5", comma},          {"2,", comma},         {"12.5 grams", unit},
        {"8\n9", after},        {"8 9", after},         {"0.217\u20ac", after}, {"0x10", after},
        {"2.5e", after},        {"1e5e5", after},       {"1.2.3", after},      {"+-1", none},
        {"4.05 g", unit},       {"4.05g", unit},        {"34 mol", unit},      {"0.5 \u00b5g", unit},
        {"2 moles of Na", unit}, {"5 - 3", after},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FaultOfTyped(row.text), row.fault) << '"' << row.text << '"';
}

TEST(NumberText, IsTheSameUnderADesktopLocaleWithADecimalComma)
{
    // Has to come before the conversions and live to the end of the test, since they must run
    // while the decimal comma is in force.
    GermanLocale german;
    // Without the locale the checks below would run under the old one and pass without showing
    // anything, so the test fails instead.
    ASSERT_TRUE(german.Active()) << "the de_DE.UTF-8 locale is not installed (scripts/install-deps makes it)";
    EXPECT_EQ(TextToValue("12.5"), 12.5f);
    // The comma is not taken as a decimal point even here; reading stops after the 0.
    EXPECT_EQ(TextToValue("0,217"), 0.0f);
    ClassicRandEngine random;
    TSetup setup(random);
    QString text;
    setup.AppendNumber(text, 0.217f);
    setup.AppendNumber(text, 1230.0f);
    EXPECT_EQ(text, "0.217 1.23e+03 ");
}

TEST(MolarMassText, IsTheCardsFormAndTheNumberKeyedIn)
{
    // MassText is left unset, so the text for sodium has to come from the mass itself, and 23.0
    // becomes "23".
    TChemical sodium(2, Side::Reactant, "Na(s)");
    sodium.MolarMass = 23.0f;  // a built-in mass: the three-figure form
    TChemical salt(1, Side::Product, "NaCl(s)");
    salt.MolarMass = 58.4f;
    salt.MassText = "58.4";
    TChemical oxide(1, Side::Product, "TcO2(s)");  // technetium has a mass number only
    oxide.MolarMass = 129.0f;
    oxide.MassText = "[129.0]";
    EXPECT_EQ(MolarMassText(sodium), "23");
    EXPECT_EQ(MolarMassText(salt), "58.4");
    EXPECT_EQ(MolarMassText(oxide), "[129.0]");
    EXPECT_EQ(MolarMassShown(sodium), 23.0);
    // 58.4 is a double here, and 58.4f widened to double is not equal to it. The check therefore
    // holds only for a number in double precision, as the mass text gives it.
    EXPECT_EQ(MolarMassShown(salt), 58.4);
    // The brackets belong to the text only; the number is the 129.0 between them.
    EXPECT_EQ(MolarMassShown(oxide), 129.0);
}
