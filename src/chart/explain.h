// SPDX-License-Identifier: GPL-3.0-or-later
// Feedback that teaches, worked out from the set-up itself: why a card does not fit, what the
// next card has to do, and the likely slip behind a wrong answer. Every sentence comes from the
// units, substances and numbers of the set-up and its cards, so it holds for any reaction.
#pragma once

#include "chart/setup.h"
#include "chem/formula.h"

#include <QString>

#include <string_view>

// A quantity of the set-up: a unit of one substance (no substance: any gas, as the 22.4-liter
// cards write it).
struct Quantity {
    UnitKind unit = UnitKind::None;
    const TChemical* substance = nullptr;
};

// Each sentence below comes as drawn and as spoken, its formulas spelt out in the spoken one.

// "grams of Na" in its place of a sentence; the unit alone without a substance.
TPhrase QuantityWords(const Quantity& quantity, QuantityPlace place);

// What the set-up line gives after the first `cards` cards of the expected path: the starting
// quantity, turned by each card into what stands above its line.
Quantity SetupGives(const TSetup& setup, int cards);

// Why a card that is not the next one of the expected path does not fit there, in one sentence:
// it would not cancel what the set-up gives, or it leads away from the goal.
TPhrase WhyCardIsWrong(const TSetup& setup, const TConvert& card);

// What the next card of the expected path has to do ("Start from grams of Na: the molar mass
// of Na turns them into moles."); empty when the path is complete.
TPhrase NextCardHint(const TSetup& setup);

// The slips tried against a wrong answer, in this order.
enum class AnswerSlip {
    Figures,           // the right value, rounded to other figures
    PowerOfTen,        // the right figures, off by a power of ten
    CutOff,            // the value cut off after three figures instead of rounded
    RoundedEarly,      // the value rounded to three figures part-way through, not only at the end
    FactorLeftOut,     // the value without one factor of the set-up
    FactorTurnedOver,  // the value with one factor turned upside down
    Unknown,
};
struct AnswerDiagnosis {
    AnswerSlip slip;
    TPhrase text;  // what to do about it; never the answer
};
// The likely slip behind a typed answer that is not Answer, computed from the complete set-up.
AnswerDiagnosis DiagnoseAnswer(const TSetup& setup, std::string_view typed);
