// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary key sequences on the calculator, one key per input byte: after every key the
// display fits its control and shows only what the calculator writes, at most one operator
// is pending, and with none pending the accumulator is 0.
#include "calc/calculator_engine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::array Keys = {
    CalcKey::Digit0, CalcKey::Digit1,  CalcKey::Digit2,     CalcKey::Digit3,     CalcKey::Digit4,
    CalcKey::Digit5, CalcKey::Digit6,  CalcKey::Digit7,     CalcKey::Digit8,     CalcKey::Digit9,
    CalcKey::Plus,   CalcKey::Minus,   CalcKey::Times,      CalcKey::Divide,     CalcKey::Equals,
    CalcKey::Clear,  CalcKey::Sin,     CalcKey::Cos,        CalcKey::Tan,        CalcKey::ArcSin,
    CalcKey::ArcCos, CalcKey::ArcTan,  CalcKey::Square,     CalcKey::SquareRoot, CalcKey::Point,
    CalcKey::ClearEntry, CalcKey::Exponent, CalcKey::ChangeSign, CalcKey::Reciprocal,
};
static_assert(Keys.size() == std::size_t(CalcKeyCount), "every key of the calculator");

// The characters of entries, results in either exponent form, and "-Error-".
constexpr std::string_view DisplayAlphabet = "0123456789.+- eError";

[[noreturn]] void Fail(const std::uint8_t* data, std::size_t pressed, const CalculatorEngine& engine, const char* what)
{
    std::fprintf(stderr, "after key %zu of", pressed);
    for (std::size_t i = 0; i < pressed; ++i)
        std::fprintf(stderr, " %d", static_cast<int>(Keys[data[i] % Keys.size()]));
    std::fprintf(stderr, ": %s (display \"%s\", accumulator %.17g)\n", what, engine.Display().c_str(),
                 engine.Accumulator());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CalculatorEngine engine;
    for (std::size_t i = 0; i < size; ++i) {
        engine.Press(Keys[data[i] % Keys.size()]);
        const std::string& display = engine.Display();
        if (display.size() > CalculatorEngine::DisplayCapacity)
            Fail(data, i + 1, engine, "display longer than its control holds");
        if (display.find_first_not_of(DisplayAlphabet) != std::string::npos)
            Fail(data, i + 1, engine, "display shows a character the calculator never writes");
        const int pending = engine.AddPending() + engine.SubtractPending() + engine.MultiplyPending() +
                            engine.DividePending();
        if (pending > 1)
            Fail(data, i + 1, engine, "more than one operator pending");
        if (pending == 0 && engine.Accumulator() != 0.0)
            Fail(data, i + 1, engine, "accumulator not 0 with nothing pending");
        if (!std::isfinite(engine.Accumulator()))
            Fail(data, i + 1, engine, "accumulator is not a finite number");
    }
    return 0;
}
