// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding, formatting and reading of the set-up's numbers.
#include "numbers.h"

#include "numeric_text.h"

#include <cmath>

namespace {

// 10^k as a double: exact for every k the program reaches (k <= 22).
double PowerOfTen(int k)
{
    double power = 1.0;
    for (int i = 0; i < k; ++i)
        power *= 10.0;
    return power;
}

}  // namespace

float RoundSig(float value, int n)
{
    if (!std::isfinite(value) || !(value > 0.0f))
        return value;
    const double low = PowerOfTen(n - 1);
    const double high = PowerOfTen(n);
    float x = value;
    int k = 0;
    // Each assignment to x stores the step in single precision before the next one.
    if (double(x) <= high) {
        while (low > double(x)) {
            x = float(double(x) * 10.0);
            ++k;
        }
        x = float(double(x) + 0.5);
        x = std::floor(x);
        x = float(double(x) / PowerOfTen(k));
    } else {
        while (high < double(x)) {
            x = float(double(x) / 10.0);
            ++k;
        }
        x = float(double(x) + 0.5);
        x = std::floor(x);
        x = float(double(x) * PowerOfTen(k));
    }
    return x;
}

std::string ThreeDigitText(float value)
{
    return FormatGeneral(double(value), SignificantFigures);
}

float TextToValue(std::string_view text)
{
    return float(ReadDecimal(text));
}

TypedFault FaultOfTyped(std::string_view text)
{
    const std::size_t end = DecimalEnd(text);
    const std::size_t next = text.find_first_not_of(DecimalBlanks, end);
    if (next == std::string_view::npos)
        return TypedFault::None;
    if (text[next] == ',')
        return TypedFault::DecimalComma;
    const std::size_t start = text.find_first_not_of(DecimalBlanks);
    return end > start ? TypedFault::TextAfterNumber : TypedFault::None;
}
