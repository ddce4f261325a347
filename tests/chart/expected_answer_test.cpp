// SPDX-License-Identifier: GPL-3.0-or-later
// The expected answer is the one the program's own calculator gives: for every set-up of the
// stoichiometry catalogue and many starting values, the set-up's numbers keyed into the
// calculator engine, its display rounded to three figures as a student rounds it.
#include "calc/calculator_engine.h"
#include "chart/numbers.h"
#include "platform/random.h"
#include "chart/setup.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The keys that type a number as it is shown: digits and point, and for an exponent form
// ("1.23e+03") the mantissa, EE, the sign and the two exponent digits.
void Type(CalculatorEngine& calculator, const std::string& shown)
{
    const std::size_t e = shown.find('e');
    for (const char c : shown.substr(0, e)) {
        if (c == '.')
            calculator.Press(CalcKey::Point);
        else
            calculator.Press(CalcKey(int(CalcKey::Digit0) + (c - '0')));
    }
    if (e == std::string::npos)
        return;
    calculator.Press(CalcKey::Exponent);
    if (shown[e + 1] == '-')
        calculator.Press(CalcKey::ChangeSign);
    for (const char c : shown.substr(e + 2))
        calculator.Press(CalcKey(int(CalcKey::Digit0) + (c - '0')));
}

// The number a card's text begins with, as the student reads it off the card.
std::string LeadingNumber(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return text.substr(first, text.find(' ', first) - first);
}

// A display text rounded to three significant figures, halves away from zero, worked out in
// whole numbers: the digits shown as an integer and a power of ten.
float RoundedByHand(std::string display)
{
    for (char& c : display)
        if (c == ' ')
            c = 'e';
    const std::size_t e = display.find('e');
    int exponent = e == std::string::npos ? 0 : std::stoi(display.substr(e + 1));
    std::int64_t digits = 0;
    bool afterPoint = false;
    for (const char c : display.substr(0, e)) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (afterPoint)
            --exponent;
    }
    std::int64_t scale = 1;
    int places = 0;
    while (digits / scale >= 1000) {
        scale *= 10;
        ++places;
    }
    std::int64_t kept = digits / scale;
    if (2 * (digits % scale) >= scale)
        ++kept;
    return TextToValue(std::to_string(kept) + "e" + std::to_string(exponent + places));
}

struct Cell {
    int substance;
    UnitKind unit;
};

}  // namespace

TEST(ExpectedAnswer, IsTheCalculatorsResultForTheSetupRoundedAsAStudentRoundsIt)
{
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    ClassicRandEngine random{77};
    TSetup setup(random);

    // Every value that value entry can give (three figures from 0.01 to 9990, a sample of
    // each decade), and the given quantities of the word problems.
    std::vector<float> values;
    for (int decade = -2; decade <= 1; ++decade)
        for (int mantissa = 100; mantissa <= 999; mantissa += decade == -1 ? 1 : 7)
            values.push_back(TextToValue(std::to_string(mantissa) + "e" + std::to_string(decade)));
    for (int whole = 1; whole <= 100; ++whole)
        values.push_back(float(whole));
    for (int tenths = 1; tenths <= 50; ++tenths)
        values.push_back(float(tenths) / 10.0f);

    int setups = 0;
    int checked = 0;
    for (int r = 0; r < int(reactions.size()); ++r) {
        TEquation& reaction = *reactions[r];
        std::vector<Cell> cells;
        for (int i = 0; i < int(reaction.Chemicals.size()); ++i) {
            cells.push_back({i, UnitKind::Grams});
            cells.push_back({i, UnitKind::Moles});
            if (reaction.Chemicals[i]->IsGas)
                cells.push_back({i, UnitKind::Liters});
        }
        for (const Cell& start : cells) {
            for (const Cell& goal : cells) {
                if (start.substance == goal.substance && start.unit == goal.unit)
                    continue;
                ++setups;
                setup.SetReaction(&reaction);
                setup.SetStart(*reaction.Chemicals[start.substance], start.unit, 0.0f);
                setup.AddStartCards();
                setup.SetGoal(*reaction.Chemicals[goal.substance], goal.unit);
                setup.AddGoalCards();
                for (const float value : values) {
                    setup.SetStart(*reaction.Chemicals[start.substance], start.unit, value);
                    setup.ComputeAnswer();
                    CalculatorEngine calculator;
                    Type(calculator, ThreeDigitText(value).toStdString());
                    for (const TConvert* card : setup.ExpectedPath()) {
                        calculator.Press(CalcKey::Times);
                        Type(calculator, LeadingNumber(card->NumText.toStdString()));
                        calculator.Press(CalcKey::Divide);
                        Type(calculator, LeadingNumber(card->DenText.toStdString()));
                    }
                    calculator.Press(CalcKey::Equals);
                    const std::string display = calculator.Display();
                    ASSERT_EQ(setup.Answer(), RoundedByHand(display))
                        << AmountPhrase(ThreeDigitText(value), start.unit, FormulaPhrase(setup.StartChem()->Formula)).Shown << " to "
                        << QuantityPhrase(goal.unit, QuantityPlace::Goal, FormulaPhrase(setup.GoalChem()->Formula)).Shown
                        << ": the calculator shows " << display;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(setups, 2 * 9 * 8);
    EXPECT_GT(checked, 100000);
}

TEST(RoundShownFigures, RoundsTheDigitsShownHalvesAwayFromZero)
{
    struct Row {
        const char* shown;
        const char* rounded;
    };
    const Row rows[] = {
        {"0.1085", "0.109e0"},       // a half rounds up, though 0.1085 is no double
        {"0.10849999", "0.108e0"},   // just below the half
        {"0.2173913", "0.217e0"},    {"110.88", "0.111e3"},     {"16", "0.16e2"},
        {"46", "0.46e2"},            {"0.99951", "0.100e1"},      {"999.5", "0.100e4"},
        {"9995", "0.100e5"},           {"1.2345e-05", "0.123e-4"}, {"1.235 +08", "0.124e9"},
        {"-2.345", "-0.235e1"},      {"0.0001205", "0.121e-3"}, {".5", "0.5e0"},
        {"0", "0"},                  {"0.00", "0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RoundShownFigures(row.shown, 3), row.rounded) << row.shown;
}
