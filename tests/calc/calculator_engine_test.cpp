// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's arithmetic driven by key sequences: what the display shows, which keys
// beep, and the state left behind.
#include "calc/calculator_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Key sequences are written as on the keys, separated by blanks: "6 . 0 2 EE 2 3 x 2 =".
std::vector<CalcKey> Keys(const std::string& sequence)
{
    // Built once and shared by all calls. The blanks matter: "1/x" is the reciprocal key, whereas
    // "1 / x" is three keys, and "+/-" is likewise one word.
    static const std::map<std::string, CalcKey> names = {
        {"0", CalcKey::Digit0}, {"1", CalcKey::Digit1}, {"2", CalcKey::Digit2}, {"3", CalcKey::Digit3},
        {"4", CalcKey::Digit4}, {"5", CalcKey::Digit5}, {"6", CalcKey::Digit6}, {"7", CalcKey::Digit7},
        {"8", CalcKey::Digit8}, {"9", CalcKey::Digit9}, {"+", CalcKey::Plus}, {"-", CalcKey::Minus},
        {"x", CalcKey::Times}, {"/", CalcKey::Divide}, {"=", CalcKey::Equals}, {"C", CalcKey::Clear},
        {"sin", CalcKey::Sin}, {"cos", CalcKey::Cos}, {"tan", CalcKey::Tan}, {"sin-1", CalcKey::ArcSin},
        {"cos-1", CalcKey::ArcCos}, {"tan-1", CalcKey::ArcTan}, {"sq", CalcKey::Square},
        {"sqrt", CalcKey::SquareRoot}, {".", CalcKey::Point}, {"CE", CalcKey::ClearEntry},
        {"EE", CalcKey::Exponent}, {"+/-", CalcKey::ChangeSign}, {"1/x", CalcKey::Reciprocal},
    };
    std::vector<CalcKey> keys;
    std::istringstream words(sequence);
    for (std::string word; words >> word;) {
        const auto found = names.find(word);
        // An unknown word fails the test without stopping it; the word is skipped and the
        // remaining keys are still pressed.
        if (found == names.end())
            ADD_FAILURE() << "no key named " << word;
        else
            keys.push_back(found->second);
    }
    return keys;
}

// Presses the keys and returns how many of them beeped.
int PressAll(CalculatorEngine& engine, const std::string& sequence)
{
    // The engine is the caller's and is not reset, so a second call carries on from the state the
    // first one left.
    int beeps = 0;
    for (CalcKey key : Keys(sequence))
        beeps += engine.Press(key) ? 1 : 0;
    return beeps;
}

// The set flags as letters: A, S, M, D for the pending operators, N StartNew, X ExponentEntry,
// F Finished.
std::string Flags(const CalculatorEngine& engine)
{
    // The letters are added in a fixed order, so callers can compare whole strings: a pending plus
    // with StartNew is "AN", not "NA". With no flag set the result is empty.
    std::string flags;
    if (engine.AddPending())
        flags += 'A';
    if (engine.SubtractPending())
        flags += 'S';
    if (engine.MultiplyPending())
        flags += 'M';
    if (engine.DividePending())
        flags += 'D';
    if (engine.StartNew())
        flags += 'N';
    if (engine.ExponentEntry())
        flags += 'X';
    if (engine.Finished())
        flags += 'F';
    return flags;
}

// Not a letter that Flags() writes, so it cannot be mistaken for a real state. It differs from "",
// which demands that no flag is set.
constexpr const char* AnyFlags = "?";

struct KeyCase {
    const char* name;
    const char* keys;
    const char* display;
    // Beeps over the whole sequence, not just for the last key.
    int beeps;
    const char* flags = AnyFlags;  // as Flags() writes them, when the row is about them
};

// Each row starts from a new engine. In "5 + EE 3 =" the shown 5 becomes 5 +03, so 5 + 5000 gives
// 5005. In "2 EE 3 sqrt 5" exponent entry is still on, so the 5 shifts into the last two
// characters and 44.72136 turns into 44.72165. The square of 1 +99 would be 1e198, which a double
// can hold but the display's two exponent digits cannot, hence -Error-. A domain error zeroes the
// running value yet keeps the operator, so "5 + 2 sin-1 3 =" adds 3 to 0.
const KeyCase KeyCases[] = {
    // Chaining, left to right without precedence.
    {"ChainAddsTypedNumbers", "1 2 + 3 =", "15", 0, "F"},
    {"OperatorShowsRunningResult", "2 x 3 +", "6", 0, "AN"},
    {"NoPrecedenceOverChain", "2 x 3 + 4 =", "10", 0, "F"},
    {"EqualsReusesShownRunningResult", "5 + =", "10", 0},
    {"SecondOperatorInARowIsIgnored", "5 + x", "5", 0, "AN"},
    {"IgnoredOperatorKeepsFirstPending", "5 + x 3 =", "8", 0},
    {"SubtractionToZeroShowsZero", "5 - 5 =", "0", 0, "F"},
    {"PointsToZeroShowsZero", ". 5 - . 5 =", "0", 0},
    {"NegativeZeroShowsAsZero", ". x 5 +/- =", "0", 0},
    {"DivisionShowsEightDigits", "2 / 3 =", "0.66666667", 0},
    {"OperatorAfterEqualsTakesShownValue", "5 + 3 = x 2 =", "16", 0},
    {"DigitAfterEqualsStartsAfresh", "5 + 3 = 2", "2", 0, ""},
    {"EqualsWithoutOperatorKeepsText", "7 =", "7", 0, "F"},
    {"OperatorOnEmptyDisplayDoesNothing", "+", "", 0, ""},
    {"EqualsWithoutOperandBeepsAndKeepsPending", "5 + CE =", "", 1, "AN"},
    {"ClearEntryKeepsPendingOperator", "5 + 3 CE 4 =", "9", 0},

    // Entry.
    {"LeadingZeroBeeps", "0", "", 1, ""},
    {"PointThenDigit", ". 5", ".5", 0},
    {"ZerosAfterADigit", "1 0 0", "100", 0},
    {"ZerosAfterAPoint", ". 0 0", ".00", 0},
    {"SecondPointIsIgnoredSilently", "1 . 2 .", "1.2", 0},
    {"TenthDigitBeeps", "1 2 3 4 5 6 7 8 9 1", "123456789", 1},
    {"PointCountsTowardsNine", "1 2 3 4 5 6 7 8 . 9", "12345678.", 1},
    {"DigitAfterFunctionIsAppended", "4 sq 1", "161", 0},
    {"DigitAfterReciprocalIsAppended", "4 1/x 1", "0.251", 0},

    // Display format.
    {"EightNinesStayPlain", "9 9 9 9 9 9 9 9 x 1 =", "99999999", 0},
    {"NineDigitsShowFourWithExponent", "1 2 3 4 5 6 7 8 9 x 1 =", "1.235 +08", 0},
    {"SmallValueKeepsExponentLetter", ". 0 0 0 0 1 2 3 4 x 1 =", "1.234e-05", 0},
    {"TenMillionthIsPlain", ". 0 0 0 0 0 0 1 x 1 =", "1e-07", 0},
    {"BelowTenMillionthShowsFourDigits", ". 0 0 0 0 0 0 0 9 x 1 =", "9 -08", 0},
    {"NegativeThird", "3 +/- 1/x", "-0.33333333", 0},

    // Exponent entry.
    {"ExponentEntry", "6 . 0 2 EE 2 3", "6.02 +23", 0, "X"},
    {"ExponentDigitsKeepShifting", "6 . 0 2 EE 1 2 3", "6.02 +23", 0},
    {"ExponentValueInAChain", "6 . 0 2 EE 2 3 x 2 =", "1.204 +24", 0, "F"},
    {"NegativeExponent", "2 EE +/- 3", "2 -03", 0, "X"},
    {"NegativeExponentReadsAsThousandth", "2 EE +/- 3 x 1 =", "0.002", 0},
    {"SignChangeTwiceRestoresExponent", "2 EE +/- +/-", "2 +00", 0},
    {"ExponentOnFiveCharactersBeeps", "1 2 . 3 4 EE", "12.34", 1, ""},
    {"ExponentOnEmptyDisplayBeeps", "EE", "", 1, ""},
    {"ExponentOnZeroBeeps", ". EE", ".", 1, ""},
    {"SecondExponentBeeps", "2 EE EE", "2 +00", 1, "X"},
    {"ClearEntryEndsExponentEntry", "2 EE CE 3", "3", 0, ""},
    {"FunctionDuringExponentEntryKeepsIt", "2 EE 3 sqrt", "44.72136", 0, "X"},
    {"DigitAfterFunctionInExponentEntryShifts", "2 EE 3 sqrt 5", "44.72165", 0, "X"},
    {"ExponentOnRunningResultEditsIt", "5 + EE 3 =", "5005", 0},
    {"PointAfterOperatorInExponentEntry", "5 + EE .", ".", 0, "AX"},
    {"ExponentDigitOnTooShortTextBeeps", "5 + EE . 3", ".", 1, "AX"},
    {"ExponentSignOnTooShortTextBeeps", "5 + EE . +/-", ".", 1, "AX"},

    // Functions, in degrees.
    {"SineOfThirty", "3 0 sin", "0.5", 0},
    {"CosineOfSixty", "6 0 cos", "0.5", 0},
    {"TangentOfFortyFive", "4 5 tan", "1", 0},
    {"TangentOfNinety", "9 0 tan", "1.633 +16", 0},
    {"SineOfOneEighty", "1 8 0 sin", "1.225 -16", 0},
    {"SineOfPointIsZero", ". sin", "0", 0},
    {"InverseCosineOfHalf", ". 5 cos-1", "60", 0},
    {"InverseSineOfHalf", ". 5 sin-1", "30", 0},
    {"InverseSineOfOne", "1 sin-1", "90", 0},
    {"InverseCosineOfZero", ". cos-1", "90", 0},
    {"InverseCosineOfOne", "1 cos-1", "0", 0},
    {"InverseTangentOfOne", "1 tan-1", "45", 0},
    {"SquareRootOfTwo", "2 sqrt", "1.4142136", 0},
    {"SquareOfNegative", "3 +/- sq", "9", 0},
    {"SquareRootOfNegativeBeeps", "4 +/- sqrt", "-4", 1, ""},
    {"FunctionOnEmptyDisplayBeeps", "sin", "", 1, ""},
    {"FunctionKeepsPendingOperator", "2 + 9 sqrt =", "5", 0},
    {"ReciprocalOfZeroBeeps", ". 1/x", ".", 1},
    {"SignChangeOfZeroBeeps", ". +/-", ".", 1},

    // Errors.
    {"InverseSineAboveOne", "1 . 5 sin-1", "-Error-", 1, "F"},
    {"InverseSineOfNegative", ". 5 +/- sin-1", "-Error-", 1, "F"},
    {"InverseCosineAboveOne", "2 cos-1", "-Error-", 1, "F"},
    {"DomainErrorKeepsPendingOperator", "5 + 2 sin-1", "-Error-", 1, "AF"},
    {"DomainErrorKeepsExponentEntry", "2 EE 3 cos-1", "-Error-", 1, "XF"},
    {"PendingOperatorAfterDomainErrorStartsFromZero", "5 + 2 sin-1 3 =", "3", 1},
    {"SquareOutOfRangeEndsExponentEntry", "1 EE 9 9 sq", "-Error-", 1, "F"},
    {"RunningResultOutOfRange", "9 9 9 9 EE 9 9 +", "-Error-", 1, "F"},
    {"RangeErrorKeepsStartNew", "5 + EE 9 9 sq", "-Error-", 1, "NF"},
    {"TooSmallResultOutOfRange", "1 EE +/- 9 9 sq", "-Error-", 1, "F"},
    {"SineOfUnreducibleAngle", "1 EE 1 8 sin", "-Error-", 1, "F"},
    {"TangentOfUnreducibleAngle", "9 9 9 9 EE 9 9 tan", "-Error-", 1, "F"},
    {"DivisionByPointClearsAll", "8 / . =", "", 1, ""},
    {"DivisionByZeroWithOperatorClearsAll", "8 / . +", "", 1, ""},
    {"EqualsAfterErrorDoesNothing", "1 EE 9 9 sq =", "-Error-", 1, "F"},
    {"OperatorOnErrorDoesNothing", "1 EE 9 9 sq +", "-Error-", 1, "F"},
    {"FunctionOnErrorBeeps", "1 EE 9 9 sq sin", "-Error-", 2, "F"},
    {"DigitAfterErrorStartsFresh", "1 EE 9 9 sq 7", "7", 1, ""},
    {"ChainAfterErrorStartsFresh", "1 EE 9 9 sq 7 + 1 =", "8", 1},
    {"PointAfterDomainErrorStartsFresh", "5 + 2 sin-1 .", ".", 1, "A"},

    {"SignChangeOfNumberBeyondTheDoublesIsAnError", "9 9 9 9 9 9 9 9 9 +/- 3 4 +/-", "-Error-", 1, "F"},
    {"ReciprocalBeyondTheDoublesIsAnError", ". 0 0 0 0 0 0 0 1 sq sq 1 1/x", "-Error-", 1, "F"},
    {"ReciprocalOfNumberBeyondTheDoublesIsAnError", "9 9 9 9 9 9 9 9 9 +/- 3 4 1/x", "-Error-", 1, "F"},

    // C from every state.
    {"ClearDuringEntry", "1 2 C", "", 0, ""},
    {"ClearWithOperatorPending", "5 + C", "", 0, ""},
    {"ClearDuringExponentEntry", "2 EE 3 C", "", 0, ""},
    {"ClearAfterEquals", "5 + 3 = C", "", 0, ""},
    {"ClearAfterError", "2 sin-1 C", "", 1, ""},
    {"ClearAfterPendingDomainError", "5 x 2 sin-1 C", "", 1, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KeyCase& row, std::ostream* out)
{
    *out << '"' << row.keys << '"';
}

// Holds no state of its own; the engine is local to the test body.
class KeySequences : public testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, ShowTheirDisplay)
{
    const KeyCase& row = GetParam();
    CalculatorEngine engine;
    // These are EXPECT checks, so a wrong beep count still lets the display and the flags be
    // reported.
    EXPECT_EQ(PressAll(engine, row.keys), row.beeps) << row.keys;
    EXPECT_EQ(engine.Display(), row.display) << row.keys;
    // Compared as strings, because comparing the two char pointers would test addresses and not
    // text.
    if (std::string(row.flags) != AnyFlags) {
        EXPECT_EQ(Flags(engine), row.flags) << row.keys;
    }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Calculator, KeySequences, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(CalculatorEngine, AccumulatorHoldsTheRunningResultUntilTheChainEnds)
{
    CalculatorEngine engine;
    // The plus completes 2 x 3 and leaves 6 waiting for the next operand.
    PressAll(engine, "2 x 3 +");
    EXPECT_EQ(engine.Accumulator(), 6.0);
    // Continues on the same engine: 6 + 4 ends the chain, and with no operator pending the
    // accumulator goes back to zero.
    PressAll(engine, "4 =");
    EXPECT_EQ(engine.Accumulator(), 0.0);
    // The 5 is stored by the plus, then the inverse sine of 2 is a domain error. That drops the 5
    // but leaves the plus pending, so a zero accumulator does not by itself mean that no chain is
    // open.
    PressAll(engine, "5 + 2 sin-1");
    EXPECT_EQ(engine.Accumulator(), 0.0);
    EXPECT_TRUE(engine.AddPending());
}

TEST(CalculatorEngine, ClearAllReturnsToTheStartFromAPendingChain)
{
    CalculatorEngine engine;
    // Leaves an operator pending, a stored 5 and exponent entry switched on, so ClearAll has all
    // three to undo as well as the text.
    PressAll(engine, "5 + 2 EE 3");
    engine.ClearAll();
    EXPECT_EQ(engine.Display(), "");
    EXPECT_EQ(Flags(engine), "");
    EXPECT_EQ(engine.Accumulator(), 0.0);
}

// Near the largest angle that can be reduced the functions still give a proper result.
TEST(CalculatorEngine, LargeReducibleAnglesStillHaveASine)
{
    CalculatorEngine engine;
    // 1 +17 degrees is still accepted, while the table above expects -Error- for the sine of 1
    // +18.
    PressAll(engine, "1 EE 1 7 sin");
    EXPECT_NE(engine.Display(), "-Error-");
    // An error would also set Finished, as the error rows of the table show.
    EXPECT_FALSE(engine.Finished());
}

// Long random key sequences never break the invariants of the state or overfill the display.
TEST(CalculatorEngine, RandomKeysKeepTheInvariants)
{
    std::vector<CalcKey> keys;
    // Depends on the CalcKey values running from 0 without gaps.
    for (int key = 0; key < CalcKeyCount; ++key)
        keys.push_back(static_cast<CalcKey>(key));
    // Catches an added or removed key; the name table in Keys() lists 29 as well and has to keep
    // up.
    ASSERT_EQ(keys.size(), 29u);
    // Takes the first ten enumerators to be the digits, so their position in CalcKey matters.
    const std::vector<CalcKey> digits(keys.begin(), keys.begin() + 10);

    // Fixed seeds, 20 runs of 5000 keys. The standard fixes the output of mt19937, and the plain
    // remainder used below avoids library-specific distributions, so a failure can be repeated
    // from its seed and key index.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        CalculatorEngine engine;
        for (int i = 0; i < 5000; ++i) {
            // Half the keys are digits, so that long entries and exponents occur.
            const bool digit = random() % 2 == 0;
            // The full set contains the digits too, so about two keys in three are digits: 1/2 +
            // 1/2 x 10/29.
            const std::vector<CalcKey>& from = digit ? digits : keys;
            const CalcKey key = from[random() % from.size()];
            // The beep is ignored, since random sequences contain many refused keys; only the
            // state afterwards counts.
            engine.Press(key);
            // The flags are added as 0 or 1, giving the number of operators pending at once.
            const int pending = engine.AddPending() + engine.SubtractPending() + engine.MultiplyPending() +
                                engine.DividePending();
            // Checked after each key and fatal, so the message names the first key that broke the
            // rule.
            ASSERT_LE(engine.Display().size(), CalculatorEngine::DisplayCapacity)
                << "seed " << seed << " key " << i << " display " << engine.Display();
            ASSERT_LE(pending, 1) << "seed " << seed << " key " << i;
            // Only this direction holds: a pending operator may go with a zero accumulator, for
            // instance after a domain error.
            if (pending == 0) {
                ASSERT_EQ(engine.Accumulator(), 0.0) << "seed " << seed << " key " << i;
            }
        }
    }
}

}  // namespace
