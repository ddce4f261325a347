// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of a stoichiometry set-up as the student sees and types them: rounding to
// significant figures in single precision, the three-digit text, and typed text to a value.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Significant figures of every expected answer, typed value and random value.
inline constexpr int SignificantFigures = 3;

// value rounded half up to n significant figures. Every step is rounded to single
// precision, so that the result is the float nearest to the rounded decimal and a student
// who types that decimal produces exactly the same float. Values that are not finite and
// positive are returned unchanged.
float RoundSig(float value, int n);

// A decimal number written as the calculator shows it ("0.1085", "1.5e-05", "1.235 +08")
// rounded to n significant figures as a student rounds the digits shown: halves away from
// zero. The result is a decimal text in exponent form ("0.109e0"); "0" for a zero.
std::string RoundShownFigures(std::string_view shown, int n);

// value with three significant digits in the general format ("23", "0.217", "1.23e+03"),
// the same on every desktop.
QString ThreeDigitText(float value);
// A number as the set-up line and the cards show it (ThreeDigitText), and as the student keys
// it in.
double Shown(float value);

// A measured value as a student writes it down: three significant figures, the zeros that
// count kept ("34.0", "5.00", "0.100", "1.23e+03"). Exact numbers (coefficients, molar
// masses, 22.4) are written with ThreeDigitText instead.
QString MeasuredText(float value);
class TChemical;
// The molar mass of a substance as its cards show it ("23", "18.0", "[129.0]"), and as the
// student keys it into the calculator.
QString MolarMassText(const TChemical& substance);
double MolarMassShown(const TChemical& substance);

// The significant figures a typed number is written with, from the first digit that is not 0 to
// the last one typed. The zeros that end a whole number written without a point may or may not
// count ("110" has two or three), so the count is a range; "2" has one, "16.0" three, "0.0200"
// three, "1.6e1" two. Both are 0 for a text with no digit that is not 0.
struct WrittenFigures {
    int fewest = 0;
    int most = 0;
};
WrittenFigures FiguresWritten(std::string_view text);

// A typed text as a value: the leading decimal number (blanks, sign, digits, point,
// exponent), 0 when the text does not begin with one.
float TextToValue(std::string_view text);

// What keeps a typed text from being taken as the number it begins with: TextToValue would
// stop at the first character that is no part of a number and silently drop the rest.
enum class TypedFault {
    None,             // nothing but blanks after the number, or no number at all (which reads as 0)
    DecimalComma,     // a comma where the reading stops: "2,5" would be read as 2
    UnitAfterNumber,  // a word after the number, as a unit is written: "4.05 g", "12.5 grams"
    TextAfterNumber,  // anything else after the number: "8 9", "0.217€"
};
TypedFault FaultOfTyped(std::string_view text);
