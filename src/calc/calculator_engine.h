// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the pocket scientific calculator: keys in, display text out, with the
// display text itself serving as the entry buffer.
#pragma once

#include <optional>
#include <string>

// One key per push button of the calculator, the ten digits first and in order.
enum class CalcKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Plus,
    Minus,
    Times,
    Divide,
    Equals,
    Clear,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Square,
    SquareRoot,
    Point,
    ClearEntry,
    Exponent,
    ChangeSign,
    Reciprocal,
};
inline constexpr int CalcKeyCount = int(CalcKey::Reciprocal) + 1;

// A calculator that chains +, -, x and / from left to right without precedence, with square,
// square root, reciprocal, sign change, exponent entry and trigonometry in degrees. Every key
// reads the display text, works on it and writes it back; there is no other copy of the entry.
// The engine makes no sound: Press reports whether the key called for a warning beep.
class CalculatorEngine {
public:
    // Applies one key; true when the key was refused or ended in an error and so beeps.
    bool Press(CalcKey key);

    // The C key: nothing pending, no entry, an empty display.
    void ClearAll();

    const std::string& Display() const { return display_; }
    // The display text of a result: eight significant digits from 1e-07 to 99999999, four
    // with a blank for the exponent letter outside ("1.235 +08").
    static std::string ValueText(double v);

    bool AddPending() const { return addPending_; }
    bool SubtractPending() const { return subtractPending_; }
    bool MultiplyPending() const { return multiplyPending_; }
    bool DividePending() const { return dividePending_; }
    bool StartNew() const { return startNew_; }
    bool ExponentEntry() const { return exponentEntry_; }
    bool Finished() const { return finished_; }
    double Accumulator() const { return accumulator_; }

    // The display control hands out at most this many characters of its text.
    static constexpr std::size_t DisplayCapacity = 19;

private:
    enum class Operator { Add, Subtract, Multiply, Divide };

    std::string Text() const;
    void SetText(std::string text);
    void Beep();

    std::optional<double> ReadDisplay() const;
    void ShowValue(double v);
    void ShowUnchecked(double operand, double result);
    bool CheckRange(double r);
    void RangeError();
    bool BeginEntry();
    bool ApplyPending(double v);
    void ApplyOperator(Operator op);
    void ShiftExponentDigit(char digit);

    void Digit(char digit);
    void Zero();
    void PointKey();
    void EqualsKey();
    void Unary(CalcKey key);
    void ExponentKey();
    void ChangeSignKey();
    void ReciprocalKey();
    void DomainError();
    void ClearPending();
    bool AnyPending() const;

    std::string display_;
    bool addPending_ = false;
    bool subtractPending_ = false;
    bool multiplyPending_ = false;
    bool dividePending_ = false;
    bool startNew_ = false;
    bool exponentEntry_ = false;
    bool finished_ = false;
    double accumulator_ = 0.0;
    bool beeped_ = false;
};
