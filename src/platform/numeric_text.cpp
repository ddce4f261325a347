// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <system_error>

// Turns doubles into text and back without regard to the process locale. Writing goes through
// to_chars. Reading first measures the number with NumberLength, then hands just those characters
// to strtod_l, so that ReadDecimal and DecimalEnd agree on where a number stops.
std::string FormatGeneral(double value, int precision)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of s, 0 when there is none.
std::size_t NumberLength(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    // ".5" and "5." count as numbers; "-." does not.
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        // An exponent counts only with a digit: "3e-2" has length 4, "3e" length 1.
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

}  // namespace

std::size_t DecimalEnd(std::string_view text)
{
    // Text of blanks alone gives npos, which min turns into the size so that substr cannot throw.
    const std::size_t start = std::min(text.find_first_not_of(DecimalBlanks), text.size());
    return start + NumberLength(text.substr(start));
}

double ReadDecimal(std::string_view text)
{
    const std::size_t start = std::min(text.find_first_not_of(DecimalBlanks), text.size());
    const std::size_t end = DecimalEnd(text);
    if (end == start)
        return 0.0;
    // The copy ends the text for strtod_l, which would read all of "0x1A" as hexadecimal; here it
    // gets "0".
    const std::string number(text.substr(start, end - start));
    return strtod_l(number.c_str(), nullptr, CLocale());
}
