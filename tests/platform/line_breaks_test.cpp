// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One unit of width a character, so that the cases read as columns.
int Characters(const QString& text) { return int(text.size()); }

struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class LineBreaks : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreaks, KeepWithinTheWidthWhereTheTextAllowsIt)
{
    const Case& c = GetParam();
    std::vector<std::string> lines;
    for (const QString& line : WrappedLines(QString::fromUtf8(c.text), c.width, Characters))
        lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    ::testing::Values(
        Case{"", 10, {}},
        Case{"fits on one line", 40, {"fits on one line"}},
        Case{"each line as long as fits", 14, {"each line as", "long as fits"}},
        // A count keeps its numbers and signs with its symbol: no break before "2" or "|".
        Case{"Na 1 | 2 *, H 2 | 3 *", 12, {"Na 1 | 2 *,", "H 2 | 3 *"}},
        // Nor before a number that ends a sentence's quantity.
        Case{"gives 2.50 moles", 8, {"gives 2.50", "moles"}},
        // A word wider than the width stands alone.
        Case{"a hydrogencarbonate ion", 6, {"a", "hydrogencarbonate", "ion"}},
        Case{"the card (2 mole NaOH)", 10, {"the card", "(2 mole", "NaOH)"}}));

}  // namespace
