// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding, formatting and reading of the set-up's numbers.
#include "chart/numbers.h"

#include "chem/chemistry.h"
#include "platform/numeric_text.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 10^k as a double: exact for every k the program reaches (k <= 22).
double PowerOfTen(int k)
{
    // A k of 0 or less gives 1, which RoundSig relies on for its lower bound when n is 1.
    double power = 1.0;
    for (int i = 0; i < k; ++i)
        power *= 10.0;
    return power;
}

}  // namespace

float RoundSig(float value, int n)
{
    // Zero must leave here, since multiplying it by ten would never reach the lower bound and the
    // loop below would not end. Negative values, infinities and NaN also come back unchanged.
    if (!std::isfinite(value) || !(value > 0.0f))
        return value;
    // The value is scaled to lie between these bounds, rounded to a whole number and scaled back.
    // With n = 3 they are 100 and 1000: 0.21739 becomes 217.39 in three steps, then 217, then
    // 0.217.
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
        // Large values go the other way: 12345 becomes 123.45 in two steps, then 123, then 12300.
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

// Rounding works on the decimal digits of the text, so no binary error can tip a half. For
// "0.21739" and n = 2 the digits become "21739" with scale 0, the 7 rounds them up to "22", and
// the result is "0.22e0".
std::string RoundShownFigures(std::string_view shown, int n)
{
    std::size_t i = 0;
    std::string sign;
    if (i < shown.size() && (shown[i] == '-' || shown[i] == '+')) {
        if (shown[i] == '-')
            sign = "-";
        ++i;
    }
    // The number is 0.digits x 10^scale.
    std::string digits;
    int point = -1;
    for (; i < shown.size() && ((shown[i] >= '0' && shown[i] <= '9') || shown[i] == '.'); ++i) {
        if (shown[i] == '.')
            point = int(digits.size());
        else
            digits += shown[i];
    }
    int scale = point < 0 ? int(digits.size()) : point;
    // A blank may stand in for the exponent letter: "6.02 23" has scale 1 from its point plus 23,
    // which gives 0.602 x 10^24.
    if (i < shown.size() && (shown[i] == 'e' || shown[i] == 'E' || shown[i] == ' '))
        scale += std::atoi(std::string(shown.substr(i + 1)).c_str());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos || n < 1)
        return "0";
    // Each leading zero dropped lowers the scale by one: "0.00217" starts with scale 1, loses
    // three zeros and ends as 0.217 x 10^-2.
    digits.erase(0, first);
    scale -= int(first);

    if (digits.size() > std::size_t(n)) {
        // Only the first dropped digit decides, so a 5 rounds up whatever follows it. A text with
        // n digits or fewer skips this block and is not padded.
        const bool up = digits[std::size_t(n)] >= '5';
        digits.resize(std::size_t(n));
        int k = n - 1;
        // The carry turns trailing nines into zeros and stops at the first other digit; k ends at
        // -1 only when every kept digit was a 9.
        for (; up && k >= 0 && digits[std::size_t(k)] == '9'; --k)
            digits[std::size_t(k)] = '0';
        if (up && k >= 0) {
            ++digits[std::size_t(k)];
        } else if (up) {
            // 999 rounds up to 1000, one more place in front.
            digits.insert(0, "1");
            digits.resize(std::size_t(n));
            ++scale;
        }
    }
    return sign + "0." + digits + "e" + std::to_string(scale);
}

QString ThreeDigitText(float value)
{
    return QString::fromStdString(FormatGeneral(double(value), SignificantFigures));
}

double Shown(float value)
{
    // Going through the text gives the number as it is displayed, not the stored float with its
    // further digits.
    return ReadDecimal(ThreeDigitText(value).toStdString());
}

QString MeasuredText(float value)
{
    const std::string text = ThreeDigitText(value).toStdString();
    const std::size_t exponent = text.find('e');
    std::string mantissa = text.substr(0, exponent);
    const std::string rest = exponent == std::string::npos ? std::string() : text.substr(exponent);
    // The significant digits run from the first digit that is not 0.
    int figures = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c < '0' || c > '9')
            continue;
        if (c != '0')
            leading = false;
        if (!leading)
            ++figures;
    }
    // A zero has no significant digit to count from and stays as it is; a text with enough figures
    // needs no padding.
    if (figures == 0 || figures >= SignificantFigures)
        return QString::fromStdString(text);
    // Zeros added without a point would change the value: "28" has to become "28.0", not "280".
    // The exponent was split off above so that they go in before it.
    if (mantissa.find('.') == std::string::npos)
        mantissa += '.';
    mantissa.append(std::size_t(SignificantFigures - figures), '0');
    return QString::fromStdString(mantissa + rest);
}

WrittenFigures FiguresWritten(std::string_view text)
{
    // For a blank text the search returns npos; the minimum turns that into the text's end, as
    // substr would throw on a start beyond it.
    const std::size_t start = std::min(text.size(), text.find_first_not_of(DecimalBlanks));
    const std::string_view number = text.substr(start, DecimalEnd(text) - start);
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    int figures = 0;
    int trailingZeros = 0;
    for (const char c : mantissa) {
        if (c < '0' || c > '9' || (c == '0' && figures == 0))
            continue;
        ++figures;
        trailingZeros = c == '0' ? trailingZeros + 1 : 0;
    }
    const bool point = mantissa.find('.') != std::string_view::npos;
    // Zeros at the end of a number without a point may or may not count, so the pair gives the
    // fewest and the most figures: "1200" gives 2 and 4, "12.00" gives 4 and 4.
    return {point ? figures : figures - trailingZeros, figures};
}

float TextToValue(std::string_view text)
{
    // Narrowing to float puts typed and computed values in the same precision, which the equality
    // tests of DiagnoseAnswer depend on.
    return float(ReadDecimal(text));
}

TypedFault FaultOfTyped(std::string_view text)
{
    const std::size_t end = DecimalEnd(text);
    const std::size_t next = text.find_first_not_of(DecimalBlanks, end);
    if (next == std::string_view::npos)
        return TypedFault::None;
    // The comma is tested before the check for a missing number, so it is reported even where no
    // digits precede it.
    if (text[next] == ',')
        return TypedFault::DecimalComma;
    // This search cannot fail, because a character other than a blank was already found at next.
    const std::size_t start = text.find_first_not_of(DecimalBlanks);
    if (end <= start)
        return TypedFault::None;
    // The typed text is UTF-8: letters beyond ASCII ("µg") count as words too, signs ("€") do not.
    const QString rest = QString::fromUtf8(text.data() + next, qsizetype(std::min<std::size_t>(4, text.size() - next)));
    // Four bytes are the longest UTF-8 character, so the first one is decoded whole; a later one
    // may be cut, but only the front is looked at.
    bool word = !rest.isEmpty() && rest.front().isLetter();
    // A letter stuck to the number before a digit or a sign ("0x10", "1e5e5"), or a lone
    // exponent letter ("2.5e"), is a number written wrong, not a unit.
    if (word && next == end) {
        // This applies only without a blank in between: "5 m2" still counts as a unit after the
        // number, while "5m2" does not.
        const char following = next + 1 < text.size() ? text[next + 1] : '\0';
        const bool exponentLetter = text[next] == 'e' || text[next] == 'E';
        if ((following >= '0' && following <= '9') || following == '+' || following == '-'
            || (exponentLetter && following == '\0'))
            word = false;
    }
    return word ? TypedFault::UnitAfterNumber : TypedFault::TextAfterNumber;
}

QString MolarMassText(const TChemical& substance)
{
    return substance.MassText.isEmpty() ? ThreeDigitText(substance.MolarMass) : substance.MassText;
}

double MolarMassShown(const TChemical& substance)
{
    const std::string text = MolarMassText(substance).toStdString();
    // The view points into the local string, which therefore has to outlive the call to
    // ReadDecimal. Only an opening bracket is skipped, as a number cannot start with it.
    return ReadDecimal(text.front() == '[' ? std::string_view(text).substr(1) : std::string_view(text));
}
