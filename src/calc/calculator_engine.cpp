// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's keys as operations on the display text and a handful of flags.
#include "calc/calculator_engine.h"

#include "platform/numeric_text.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.141592653589793;

// Beyond 2^53 radians (about 5.2e17 degrees) neighbouring arguments lie more than a whole
// radian apart, so no sine or cosine can be said to belong to the angle typed.
constexpr double LargestReducibleRadians = 9007199254740992.0;

constexpr double LargestMagnitude = 9.999e+99;
constexpr double SmallestMagnitude = 1e-99;

const std::string ErrorText = "-Error-";

// The longest entry the digit and point keys build.
constexpr std::size_t EntryLength = 9;
// EE appends " +00" only to a mantissa of at most this many characters.
constexpr std::size_t ExponentMantissaLength = 4;

// The angle for sin, cos and tan. One too large to reduce becomes no number, so that its
// result fails the range check like any other that the display cannot show.
double ReducibleRadians(double degrees)
{
    const double radians = degrees * Pi / 180;
    if (!(std::abs(radians) <= LargestReducibleRadians))
        return std::numeric_limits<double>::quiet_NaN();
    return radians;
}

double RadiansToDegrees(double radians)
{
    return radians * 180 / Pi;
}

}  // namespace

bool CalculatorEngine::Press(CalcKey key)
{
    beeped_ = false;
    switch (key) {
    case CalcKey::Digit0:
        Zero();
        break;
    case CalcKey::Digit1:
    case CalcKey::Digit2:
    case CalcKey::Digit3:
    case CalcKey::Digit4:
    case CalcKey::Digit5:
    case CalcKey::Digit6:
    case CalcKey::Digit7:
    case CalcKey::Digit8:
    case CalcKey::Digit9:
        Digit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(CalcKey::Digit0))));
        break;
    case CalcKey::Plus:
        ApplyOperator(Operator::Add);
        break;
    case CalcKey::Minus:
        ApplyOperator(Operator::Subtract);
        break;
    case CalcKey::Times:
        ApplyOperator(Operator::Multiply);
        break;
    case CalcKey::Divide:
        ApplyOperator(Operator::Divide);
        break;
    case CalcKey::Equals:
        EqualsKey();
        break;
    case CalcKey::Clear:
        ClearAll();
        break;
    case CalcKey::Sin:
    case CalcKey::Cos:
    case CalcKey::Tan:
    case CalcKey::ArcSin:
    case CalcKey::ArcCos:
    case CalcKey::ArcTan:
    case CalcKey::Square:
    case CalcKey::SquareRoot:
        Unary(key);
        break;
    case CalcKey::Point:
        PointKey();
        break;
    case CalcKey::ClearEntry:
        SetText({});
        exponentEntry_ = false;
        break;
    case CalcKey::Exponent:
        ExponentKey();
        break;
    case CalcKey::ChangeSign:
        ChangeSignKey();
        break;
    case CalcKey::Reciprocal:
        ReciprocalKey();
        break;
    }
    return beeped_;
}

void CalculatorEngine::ClearAll()
{
    ClearPending();
    startNew_ = false;
    exponentEntry_ = false;
    finished_ = false;
    accumulator_ = 0.0;
    SetText({});
}

// What a read of the display control yields: its text, cut to the control's read limit.
std::string CalculatorEngine::Text() const
{
    return display_.substr(0, DisplayCapacity);
}

void CalculatorEngine::SetText(std::string text)
{
    display_ = std::move(text);
}

void CalculatorEngine::Beep()
{
    beeped_ = true;
}

// The shown number; none when the display is empty or shows the error. The display writes
// a blank for the exponent letter, and a lone point reads as 0.
std::optional<double> CalculatorEngine::ReadDisplay() const
{
    std::string text = Text();
    if (text.empty() || text == ErrorText)
        return std::nullopt;
    for (char& c : text)
        if (c == ' ')
            c = 'e';
    return ReadDecimal(text);
}

// Eight significant digits where they fit the display, four with a blank for the exponent
// letter otherwise. Floating point gives -0 for zero times a negative number; it shows as 0.
std::string CalculatorEngine::ValueText(double v)
{
    if (v == 0)
        v = 0.0;
    const double magnitude = std::abs(v);
    if (magnitude >= 1e-07 && magnitude <= 99999999)
        return FormatGeneral(v, 8);
    std::string text = FormatGeneral(v, 4);
    for (char& c : text)
        if (c == 'e')
            c = ' ';
    return text;
}

void CalculatorEngine::ShowValue(double v)
{
    SetText(ValueText(v));
}

// 1/x and +/- show their result without the range check. Digits typed after a result in
// exponent form lengthen its exponent, so the display can hold a number beyond the doubles
// ("-1 +0934") or one so small that its reciprocal is: neither has a value to show, and the key
// ends the chain with "-Error-" as a result out of range does, instead of showing "inf" or 0.
void CalculatorEngine::ShowUnchecked(double operand, double result)
{
    if (std::isfinite(operand) && std::isfinite(result))
        ShowValue(result);
    else
        RangeError();
}

// A result the display cannot show (non-zero and below 1e-99, above 9.999e+99, or no number
// at all) ends the chain with "-Error-". An exact zero is a proper result.
bool CalculatorEngine::CheckRange(double r)
{
    const double magnitude = std::abs(r);
    if (r == 0 || (magnitude >= SmallestMagnitude && magnitude <= LargestMagnitude))
        return true;
    RangeError();
    return false;
}

void CalculatorEngine::RangeError()
{
    SetText(ErrorText);
    Beep();
    ClearPending();
    exponentEntry_ = false;
    finished_ = true;
    accumulator_ = 0.0;
}

// Before a typed digit or point: a shown result gives way to the new entry, and after '=' or
// an error the chain starts afresh. False (with a beep) when the entry is already full.
bool CalculatorEngine::BeginEntry()
{
    if (startNew_) {
        SetText({});
        startNew_ = false;
    }
    if (finished_) {
        SetText({});
        accumulator_ = 0.0;
        finished_ = false;
    }
    if (Text().size() >= EntryLength) {
        Beep();
        return false;
    }
    return true;
}

// Folds v into the accumulator with the pending operator (addition when none is pending, which
// starts a chain). A division by zero beeps, clears everything and returns false.
bool CalculatorEngine::ApplyPending(double v)
{
    if (subtractPending_) {
        accumulator_ -= v;
    } else if (multiplyPending_) {
        accumulator_ *= v;
    } else if (dividePending_) {
        if (v == 0) {
            Beep();
            ClearAll();
            return false;
        }
        accumulator_ /= v;
    } else {
        accumulator_ += v;
    }
    return true;
}

// An operator key completes the pending operation and shows the running result; a second
// operator in a row is ignored, and without a number on the display the key does nothing.
void CalculatorEngine::ApplyOperator(Operator op)
{
    if (startNew_)
        return;
    const std::optional<double> v = ReadDisplay();
    if (!v)
        return;
    if (!ApplyPending(*v) || !CheckRange(accumulator_))
        return;
    startNew_ = true;
    ClearPending();
    finished_ = false;
    exponentEntry_ = false;
    switch (op) {
    case Operator::Add:
        addPending_ = true;
        break;
    case Operator::Subtract:
        subtractPending_ = true;
        break;
    case Operator::Multiply:
        multiplyPending_ = true;
        break;
    case Operator::Divide:
        dividePending_ = true;
        break;
    }
    ShowValue(accumulator_);
}

// During exponent entry the last two characters are the exponent's digits: the new digit
// comes in on the right and pushes the tens digit out. A text too short to hold two digits
// is left as it is.
void CalculatorEngine::ShiftExponentDigit(char digit)
{
    std::string text = Text();
    const std::size_t n = text.size();
    if (n < 2) {
        Beep();
        return;
    }
    text[n - 2] = text[n - 1];
    text[n - 1] = digit;
    SetText(std::move(text));
}

void CalculatorEngine::Digit(char digit)
{
    if (exponentEntry_) {
        ShiftExponentDigit(digit);
        return;
    }
    if (BeginEntry())
        SetText(Text() + digit);
}

// A zero is refused at the start of an entry: the entry would then read 0.
void CalculatorEngine::Zero()
{
    if (exponentEntry_) {
        ShiftExponentDigit('0');
        return;
    }
    if (!BeginEntry())
        return;
    const std::string text = Text();
    if (text.find('.') == std::string::npos && ReadDecimal(text) == 0) {
        Beep();
        return;
    }
    SetText(text + '0');
}

void CalculatorEngine::PointKey()
{
    if (!BeginEntry())
        return;
    const std::string text = Text();
    if (text.find('.') == std::string::npos)
        SetText(text + '.');
}

// '=' completes the pending operation, if any, and ends the chain; after '=' or an error it
// does nothing. A pending operator without a number to apply it to is refused and kept.
void CalculatorEngine::EqualsKey()
{
    if (finished_)
        return;
    if (AnyPending()) {
        const std::optional<double> v = ReadDisplay();
        if (!v) {
            Beep();
            return;
        }
        if (!ApplyPending(*v))
            return;
        if (CheckRange(accumulator_))
            ShowValue(accumulator_);
    }
    ClearPending();
    startNew_ = false;
    exponentEntry_ = false;
    finished_ = true;
    accumulator_ = 0.0;
}

// The function keys replace the shown number by their result and leave every flag as it
// was, so a pending operator stays pending and exponent entry goes on.
void CalculatorEngine::Unary(CalcKey key)
{
    const std::optional<double> read = ReadDisplay();
    if (!read) {
        Beep();
        return;
    }
    const double v = *read;
    double r = 0.0;
    switch (key) {
    case CalcKey::Sin:
        r = std::sin(ReducibleRadians(v));
        break;
    case CalcKey::Cos:
        r = std::cos(ReducibleRadians(v));
        break;
    case CalcKey::Tan: {
        const double angle = ReducibleRadians(v);
        r = std::sin(angle) / std::cos(angle);
        break;
    }
    case CalcKey::ArcSin:
    case CalcKey::ArcCos: {
        if (v < 0 || v > 1) {
            DomainError();
            return;
        }
        // The arctangent of the ratio of the sides; atan2 gives the quarter turn where the
        // adjacent side is zero without dividing by it.
        const double other = std::sqrt(1 - v * v);
        r = RadiansToDegrees(key == CalcKey::ArcSin ? std::atan2(v, other) : std::atan2(other, v));
        break;
    }
    case CalcKey::ArcTan:
        r = RadiansToDegrees(std::atan(v));
        break;
    case CalcKey::Square:
        r = v * v;
        break;
    case CalcKey::SquareRoot:
        if (v < 0) {
            Beep();
            return;
        }
        r = std::sqrt(v);
        break;
    default:
        return;
    }
    if (CheckRange(r))
        ShowValue(r);
}

// An argument outside 0..1 for the inverse sine or cosine: unlike a result out of range it
// keeps the pending operator and the entry state.
void CalculatorEngine::DomainError()
{
    SetText(ErrorText);
    Beep();
    finished_ = true;
    accumulator_ = 0.0;
}

// EE starts the exponent of a short non-zero mantissa.
void CalculatorEngine::ExponentKey()
{
    const std::optional<double> v = ReadDisplay();
    const std::string text = Text();
    if (exponentEntry_ || !v || *v == 0 || text.size() > ExponentMantissaLength) {
        Beep();
        return;
    }
    SetText(text + " +00");
    exponentEntry_ = true;
}

// During exponent entry +/- flips the exponent's sign, the third character from the end;
// otherwise it negates the shown number.
void CalculatorEngine::ChangeSignKey()
{
    if (exponentEntry_) {
        std::string text = Text();
        const std::size_t n = text.size();
        if (n < 3) {
            Beep();
            return;
        }
        text[n - 3] = text[n - 3] == '+' ? '-' : '+';
        SetText(std::move(text));
        return;
    }
    const std::optional<double> v = ReadDisplay();
    if (!v || *v == 0) {
        Beep();
        return;
    }
    ShowUnchecked(*v, -*v);
}

void CalculatorEngine::ReciprocalKey()
{
    const std::optional<double> v = ReadDisplay();
    if (!v || *v == 0) {
        Beep();
        return;
    }
    ShowUnchecked(*v, 1 / *v);
}

void CalculatorEngine::ClearPending()
{
    addPending_ = false;
    subtractPending_ = false;
    multiplyPending_ = false;
    dividePending_ = false;
}

bool CalculatorEngine::AnyPending() const
{
    return addPending_ || subtractPending_ || multiplyPending_ || dividePending_;
}
