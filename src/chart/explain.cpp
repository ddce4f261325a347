// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of cards, hints and answers from the units and numbers of the set-up.
#include "chart/explain.h"

#include "calc/calculator_engine.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/numeric_text.h"
#include "platform/translation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A null substance gives the phrase of an empty text, so a quantity whose substance is left open
// needs no test before the call.
TPhrase FormulaOf(const TChemical* substance)
{
    QString formula;
    if (substance)
        AppendFormula(formula, *substance);
    return FormulaPhrase(formula);
}

// A card side matches a quantity when its unit is the same and its substance is the same or
// left open (the 22.4-liter cards hold for whatever gas is at hand).
bool Matches(const Quantity& side, const Quantity& quantity)
{
    // The open substance works one way only: a card side without a substance takes any gas, but a
    // quantity without one matches only a side that is open too.
    return side.unit == quantity.unit && (!side.substance || side.substance == quantity.substance);
}

Quantity Above(const TConvert& card)
{
    return {card.NumUnit, card.NumChem};
}

Quantity Below(const TConvert& card)
{
    return {card.DenUnit, card.DenChem};
}

// The quantity a card turns `from` into.
Quantity Through(const Quantity& from, const TConvert& card)
{
    // The 22.4-liter cards name no substance, so the one at hand is carried along: moles of H2
    // through liters over mole become liters of H2. Without this the later comparison with the
    // goal's substance would fail.
    return {card.NumUnit, card.NumChem ? card.NumChem : from.substance};
}

double Ratio(const TConvert& card)
{
    // The factors are the numbers the card shows, kept apart from its text: 1 mole over 23 grams
    // is 1 / 23, and its partner card is 23.
    return card.NumFactor / card.DenFactor;
}

// The set-up worked out as the calculator works it: the start as shown, times each card's top,
// divided by its bottom.
double Worked(const TSetup& setup)
{
    // The start is read back from its three-digit text, as ComputeAnswer does, so the result
    // follows the digits on show and not the stored float's further digits.
    double value = ReadDecimal(ThreeDigitText(setup.StartValue()).toStdString());
    for (const TConvert* card : setup.ExpectedPath())
        value *= Ratio(*card);
    return value;
}

// A value rounded to three figures as the answer is; 0 for what cannot be rounded.
float ThreeFigures(double value)
{
    // The tests below look at the narrowed value, as a finite double may leave float's range: 1e38
    // times 10^12 is fine as a double but not as a float.
    const float single = float(value);
    if (!std::isfinite(single) || !(single > 0.0f))
        return 0.0f;
    return RoundSig(single, SignificantFigures);
}

// What the next card does, for the hints: the coefficients, 22.4 liters per mole, or a molar mass.
enum class CardDoes { Ratio, Volume, MolarMass };

// The hints, one whole sentence for the first card and for each later one, and for what the card
// does; each names what the set-up holds (%1) and what the card turns it into.
constexpr std::array<std::array<const char*, 3>, 2> Hints{{
    {
        //: Hint for the first card. %1: what the set-up starts from ("grams of Na"); %2: a quantity ("moles of H2").
        QT_TRANSLATE_NOOP("Feedback", "Start from %1: the coefficients of the equation turn them into %2."),
        //: Hint for the first card. %1: what the set-up starts from ("liters of H2"); %2: a unit ("moles").
        QT_TRANSLATE_NOOP("Feedback", "Start from %1: 22.4 liters per mole of a gas turns them into %2."),
        //: Hint for the first card. %1: what the set-up starts from ("grams of Na"); %2: a formula ("Na"); %3: a unit ("moles").
        QT_TRANSLATE_NOOP("Feedback", "Start from %1: the molar mass of %2 turns them into %3."),
    },
    {
        //: Hint for a later card. %1: what the set-up gives ("moles of Na"); %2: a quantity ("moles of H2").
        QT_TRANSLATE_NOOP("Feedback", "The set-up gives %1: the coefficients of the equation turn them into %2."),
        //: Hint for a later card. %1: what the set-up gives ("moles of NH3"); %2: a unit ("liters").
        QT_TRANSLATE_NOOP("Feedback", "The set-up gives %1: 22.4 liters per mole of a gas turns them into %2."),
        //: Hint for a later card. %1: what the set-up gives ("moles of H2"); %2: a formula ("H2"); %3: a unit ("grams").
        QT_TRANSLATE_NOOP("Feedback", "The set-up gives %1: the molar mass of %2 turns them into %3."),
    },
}};

}  // namespace

TPhrase QuantityWords(const Quantity& quantity, QuantityPlace place)
{
    return QuantityPhrase(quantity.unit, place, quantity.substance ? FormulaOf(quantity.substance) : TPhrase());
}

Quantity SetupGives(const TSetup& setup, int cards)
{
    Quantity quantity{setup.StartUnit(), setup.StartChem()};
    // The count is held to the path's length, and zero or less leaves the starting quantity. Grams
    // of Na become moles of Na after a molar mass card, then moles of NaCl after a mole ratio
    // card.
    for (int k = 0; k < cards && k < int(setup.ExpectedPath().size()); ++k)
        quantity = Through(quantity, *setup.ExpectedPath()[std::size_t(k)]);
    return quantity;
}

TPhrase WhyCardIsWrong(const TSetup& setup, const TConvert& card)
{
    const Quantity now = SetupGives(setup, setup.Step());
    if (!Matches(Below(card), now)) {
        if (Matches(Above(card), now)) {
            //: %1: what the set-up has on top ("grams of Na").
            return FilledPhrase(Translated("Feedback", "The set-up has %1 on top already: this card would not cancel them."),
                                {QuantityWords(now, QuantityPlace::Has)});
        }
        //: %1: what the card has below its line ("moles of Na", or "liters" alone); %2: what the set-up gives ("grams of Na").
        return FilledPhrase(Translated("Feedback", "This card has %1 below the line, and the set-up gives %2: they would not cancel."),
                            {QuantityWords(Below(card), QuantityPlace::Has), QuantityWords(now, QuantityPlace::Gives)});
    }
    const Quantity result = Through(now, card);
    if (result.unit == UnitKind::Liters && result.substance && !HasVolumeCell(*result.substance)) {
        //: %1: the formula of a substance that is not a gas ("Na").
        return FilledPhrase(Translated("Feedback", "%1 is not a gas: 22.4 liters per mole holds for gases only."), {FormulaOf(result.substance)});
    }
    const Quantity goal{setup.GoalUnit(), setup.GoalChem()};
    if (result.substance != goal.substance) {
        //: The card leads to another substance than the goal's. %1: what the card gives ("grams of Na"); %2: the goal's formula ("H2").
        return FilledPhrase(QCoreApplication::translate("Feedback", "This card gives %1, and the goal is %2.", "the goal a substance"),
                            {QuantityWords(result, QuantityPlace::Gives), FormulaOf(goal.substance)});
    }
    if (result.unit != goal.unit) {
        //: The card leads to the goal's substance in another unit. %1: what the card gives ("liters of H2"); %2: the goal ("grams of H2").
        return FilledPhrase(QCoreApplication::translate("Feedback", "This card gives %1, and the goal is %2.", "the goal a quantity"),
                            {QuantityWords(result, QuantityPlace::Gives), QuantityWords(goal, QuantityPlace::Goal)});
    }
    return Translated("Feedback", "This card does not lead the set-up to its goal.");
}

TPhrase NextCardHint(const TSetup& setup)
{
    if (setup.Step() < 0 || setup.Step() >= int(setup.ExpectedPath().size()))
        return {};
    const TConvert& next = *setup.ExpectedPath()[std::size_t(setup.Step())];
    const Quantity now = SetupGives(setup, setup.Step());
    const Quantity then = Through(now, next);
    const auto& hints = Hints[setup.Step() == 0 ? 0 : 1];
    const TPhrase holds = QuantityWords(now, setup.Step() == 0 ? QuantityPlace::StartFrom : QuantityPlace::Gives);
    if (next.NumUnit == UnitKind::Moles && next.DenUnit == UnitKind::Moles)
        return FilledPhrase(Translated("Feedback", hints[std::size_t(CardDoes::Ratio)]), {holds, QuantityWords(then, QuantityPlace::TurnsInto)});
    const TPhrase into = QuantityPhrase(then.unit, QuantityPlace::TurnsInto, {});
    if (next.NumUnit == UnitKind::Liters || next.DenUnit == UnitKind::Liters)
        return FilledPhrase(Translated("Feedback", hints[std::size_t(CardDoes::Volume)]), {holds, into});
    return FilledPhrase(Translated("Feedback", hints[std::size_t(CardDoes::MolarMass)]), {holds, FormulaOf(now.substance), into});
}

AnswerDiagnosis DiagnoseAnswer(const TSetup& setup, std::string_view typed)
{
    const float value = TextToValue(typed);
    const double worked = Worked(setup);
    const float rounded = ThreeFigures(value);
    const std::vector<const TConvert*>& path = setup.ExpectedPath();
    // The set-up worked card by card, the running value rounded to three figures after each
    // card whose bit is set in `early`.
    const auto workedRounding = [&](unsigned early) {
        double running = ReadDecimal(ThreeDigitText(setup.StartValue()).toStdString());
        for (std::size_t k = 0; k < path.size(); ++k) {
            running *= Ratio(*path[k]);
            if (early & (1u << k))
                running = double(ThreeFigures(running));
        }
        return running;
    };
    // The worked value with its figures after the third dropped, as the calculator shows it.
    const auto cutOff = [&] {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.9e", worked);
        const std::string text(digits);
        const std::size_t exponent = text.find('e');
        return TextToValue(text.substr(0, 4) + text.substr(exponent));
    };
    if (rounded != 0.0f) {
        // The right value with more or fewer figures: 0.2174 or 0.22 for 0.217.
        bool figures = rounded == setup.Answer();
        const std::string shown = CalculatorEngine::ValueText(worked);
        for (int n = 1; n <= 8 && !figures; ++n)
            figures = n != SignificantFigures && TextToValue(RoundShownFigures(shown, n)) == value;
        if (figures)
            return {AnswerSlip::Figures, Translated("Feedback", "Round to three significant figures.")};
        for (int k = -12; k <= 12; ++k)
            if (k != 0 && ThreeFigures(double(value) * std::pow(10.0, k)) == setup.Answer())
                return {AnswerSlip::PowerOfTen, Translated("Feedback", "Off by a power of ten: check the decimal point and the exponent.")};
        // 8.92 for 8.928.
        if (const float cut = cutOff(); cut != setup.Answer() && cut == value)
            return {AnswerSlip::CutOff,
                    Translated("Feedback", "Round the last figure, do not cut it off: it goes up by one when the figure after it is 5 or more.")};
        // Rounded after a card before the last one: the error grows with every card after it.
        const unsigned lastCard = path.empty() ? 0u : 1u << (path.size() - 1);
        for (unsigned early = 1; early < lastCard; ++early)
            if (const float partWay = ThreeFigures(workedRounding(early)); partWay != setup.Answer() && partWay == rounded)
                return {AnswerSlip::RoundedEarly,
                        Translated("Feedback", "Keep every figure on the calculator until the end: round only the answer.")};
        // Every factor left out is tried before any factor turned over: leaving out a molar mass
        // can give the same number as turning over a ratio whose square it is.
        for (const TConvert* card : path)
            if (Ratio(*card) != 1.0 && ThreeFigures(worked / Ratio(*card)) == rounded)
                return {AnswerSlip::FactorLeftOut,
                        FilledPhrase(Translated("Feedback", "The factor %1 seems left out of your calculation."), {CardPhrase(*card)})};
        for (const TConvert* card : path) {
            const double ratio = Ratio(*card);
            if (ratio != 1.0 && ThreeFigures(worked / (ratio * ratio)) == rounded)
                return {AnswerSlip::FactorTurnedOver,
                        FilledPhrase(Translated("Feedback", "The factor %1 seems turned over: multiply by its top and divide by its bottom."),
                               {CardPhrase(*card)})};
        }
    }
    return {AnswerSlip::Unknown, Translated("Feedback", "Work the set-up again on the calculator.")};
}
