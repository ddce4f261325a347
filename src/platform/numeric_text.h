// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers to text and back, the same on every desktop whatever its locale: a point for the
// decimal separator, the C library's general format, and plain decimal numbers only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// value in general notation with at most `precision` significant digits, as C's "%.*g"
// writes it: trailing zeros and a trailing point dropped, exponent form (1.23e+03) when the
// decimal exponent is below -4 or at least the precision.
std::string FormatGeneral(double value, int precision);

// Reads the longest leading decimal number of text: blanks skipped, an optional sign,
// digits with an optional point, an optional exponent (e or E, optional sign, digits).
// Anything else, hexadecimal, "inf" and "nan" included, ends the number; a text that does
// not begin with one gives 0. Too large a number gives an infinity, as C's strtod does.
double ReadDecimal(std::string_view text);

// Where the reading of ReadDecimal stops in text: the index just past its leading blanks and
// the number after them (past the blanks alone when no number follows them).
std::size_t DecimalEnd(std::string_view text);

// The blanks that ReadDecimal skips before a number.
inline constexpr std::string_view DecimalBlanks = " \t\n\v\f\r";
