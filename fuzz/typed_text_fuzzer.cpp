// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary typed text through the number reading of the entry dialogs: the value must be
// the one an independent reading gives, never NaN, the text refused exactly when more than
// blanks follows its number, and every value the set-up keeps must read back exactly from
// its own three-digit text.
#include "chart/numbers.h"
#include "platform/numeric_text.h"

#include <charconv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace {

[[noreturn]] void Fail(std::string_view text, const char* what, double got, double expected)
{
    std::fprintf(stderr, "typed text \"%.*s\": %s (got %.17g, expected %.17g)\n", int(text.size()), text.data(),
                 what, got, expected);
    std::abort();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal number as a state machine over the grammar blanks* sign? (digits
// [. digits*] | . digits) ([eE] sign? digits)?: the span of the number (without blanks and a
// plus sign, which from_chars does not take) and its end, or an empty span when the text
// does not begin with a number.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

Span LeadingNumber(std::string_view s)
{
    enum State { Blanks, Sign, IntDigits, PointNoDigits, Fraction, ExpMark, ExpSign, ExpDigits };
    State state = Blanks;
    std::size_t begin = 0;
    std::size_t accepted = 0;  // end of the longest accepted prefix, 0 = none
    bool hasAccepted = false;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const char c = i < s.size() ? s[i] : '\0';
        switch (state) {
        case Blanks:
            if (IsBlank(c))
                continue;
            begin = i;
            if (c == '+' || c == '-')
                state = Sign;
            else if (IsDigit(c))
                state = IntDigits;
            else if (c == '.')
                state = PointNoDigits;
            else
                return {};
            break;
        case Sign:
            if (IsDigit(c))
                state = IntDigits;
            else if (c == '.')
                state = PointNoDigits;
            else
                return {};
            break;
        case IntDigits:
        case Fraction:
        case ExpDigits:
            // Every character read so far forms a number.
            accepted = i;
            hasAccepted = true;
            if (IsDigit(c))
                break;
            if (state == IntDigits && c == '.')
                state = Fraction;
            else if (state != ExpDigits && (c == 'e' || c == 'E'))
                state = ExpMark;
            else
                i = s.size();
            break;
        case PointNoDigits:
            if (IsDigit(c))
                state = Fraction;
            else
                return {};
            break;
        case ExpMark:
            if (c == '+' || c == '-')
                state = ExpSign;
            else if (IsDigit(c))
                state = ExpDigits;
            else
                i = s.size();
            break;
        case ExpSign:
            if (IsDigit(c))
                state = ExpDigits;
            else
                i = s.size();
            break;
        }
    }
    if (!hasAccepted)
        return {};
    if (s[begin] == '+')
        ++begin;
    return {begin, accepted};
}

// The same number read by std::from_chars, which knows no locale and shares no code with the
// C library's conversion.
double IndependentValue(std::string_view text, Span span, bool& outOfRange)
{
    outOfRange = false;
    if (span.begin >= span.end)
        return 0.0;
    double value = 0.0;
    const char* first = text.data() + span.begin;
    const char* last = text.data() + span.end;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range)
        outOfRange = true;
    else if (error != std::errc() || end != last)
        Fail(text, "the independent reading did not take the whole number", 0, 0);
    return value;
}

bool SameValue(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A desktop with a decimal comma, where one is installed: the readings must not notice.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double read = ReadDecimal(text);
    if (std::isnan(read))
        Fail(text, "reads as NaN", read, 0);

    const Span span = LeadingNumber(text);
    bool outOfRange = false;
    const double expected = IndependentValue(text, span, outOfRange);
    if (outOfRange) {
        // Beyond the doubles: an infinity for too large a number, at most the smallest normal
        // double for too small a one, with the number's sign either way.
        const bool negative = text[span.begin] == '-';
        if (std::signbit(read) != negative || !(std::isinf(read) || std::abs(read) < DBL_MIN))
            Fail(text, "out of the doubles' range but read as an ordinary number", read, expected);
    } else if (!SameValue(read, expected)) {
        Fail(text, "differs from the independent reading", read, expected);
    }

    // Finite values survive their own shortest exact text.
    if (std::isfinite(read) && !SameValue(ReadDecimal(FormatGeneral(read, 17)), read))
        Fail(text, "does not read back from its 17-digit text", ReadDecimal(FormatGeneral(read, 17)), read);

    // A text is refused when anything but blanks follows the point where the reading stops:
    // with the comma message when that is a comma.
    const bool number = span.end > 0;
    std::size_t next = number ? span.end : 0;
    while (next < text.size() && IsBlank(text[next]))
        ++next;
    TypedFault fault = TypedFault::None;
    if (next < text.size())
        fault = text[next] == ',' ? TypedFault::DecimalComma : number ? TypedFault::TextAfterNumber : TypedFault::None;
    // A unit after the number is refused as text after it is, with a message of its own.
    TypedFault found = FaultOfTyped(text);
    if (found == TypedFault::UnitAfterNumber)
        found = TypedFault::TextAfterNumber;
    if (found != fault)
        Fail(text, "refused or taken against the reading", double(FaultOfTyped(text)), double(fault));

    // The typed value as the set-up keeps it: rounded to three figures it must stay put under
    // rounding and read back exactly from the text the panes show for it.
    const float typed = TextToValue(text);
    if (std::isnan(typed))
        Fail(text, "typed value is NaN", typed, 0);
    if (std::isfinite(typed) && typed > 0.0f) {
        const float rounded = RoundSig(typed, SignificantFigures);
        if (!std::isfinite(rounded) || !(rounded > 0.0f))
            Fail(text, "rounds to no positive finite value", rounded, typed);
        if (RoundSig(rounded, SignificantFigures) != rounded)
            Fail(text, "rounding twice changes the value", RoundSig(rounded, SignificantFigures), rounded);
        const float back = TextToValue(ThreeDigitText(rounded).toStdString());
        if (back != rounded)
            Fail(text, "rounded value does not read back from its three-digit text", back, rounded);
    }
    return 0;
}
