// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numeric_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

// Checks number formatting and reading against tables of exact results, then repeats a few of them
// under a locale that writes a decimal comma.
struct FormatRow {
    double value;
    int precision;
    const char* text;
};

TEST(FormatGeneral, WritesTheGeneralFormat)
{
    // The precision counts significant digits. 999.5 at 3 rounds to 1000, whose exponent 3 is no
    // longer below the precision, so it is written 1e+03. At the small end 0.00012 stays plain,
    // while 0.0000123, with exponent -5, does not.
    const FormatRow rows[] = {
        {23.0, 3, "23"},       {0.217, 3, "0.217"},  {16.0, 3, "16"},          {1230, 3, "1.23e+03"},
        {0.5, 3, "0.5"},       {0.00012, 3, "0.00012"}, {0.0000123, 3, "1.23e-05"}, {2.0 / 3, 8, "0.66666667"},
        {123456789, 4, "1.235e+08"}, {0.0, 4, "0"}, {-1.0 / 3, 8, "-0.33333333"}, {999.5, 3, "1e+03"},
    };
    for (const FormatRow& row : rows)
        EXPECT_EQ(FormatGeneral(row.value, row.precision), row.text) << row.value;
}

struct ReadRow {
    const char* text;
    double value;
};

TEST(ReadDecimal, ReadsOnlyTheLeadingDecimalNumber)
{
    // Reading stops where the number does: "1e" has no exponent digits and gives 1, "0x10" gives
    // the 0 before the x.
    const ReadRow rows[] = {
        {"12.5", 12.5}, {"12.5 grams", 12.5}, {"1.25e1", 12.5}, {"  -3", -3}, {"+4.", 4}, {".5", 0.5},
        {"abc", 0}, {"", 0}, {".", 0}, {"0x10", 0}, {"inf", 0}, {"nan", 0}, {"-", 0}, {"1e", 1},
        {"2e+", 2}, {"6.02e+23", 6.02e23}, {"1,5", 1}, {"115e-2", 1.15},
    };
    for (const ReadRow& row : rows)
        EXPECT_EQ(ReadDecimal(row.text), row.value) << '"' << row.text << '"';
    EXPECT_TRUE(std::isinf(ReadDecimal("1e999")));
}

TEST(NumericText, IgnoresTheDesktopLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string returned.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(FormatGeneral(0.217, 3), "0.217");
    EXPECT_EQ(ReadDecimal("0.217"), 0.217);
    EXPECT_EQ(ReadDecimal("0,217"), 0.0);
    std::setlocale(LC_ALL, saved.c_str());
}
