// SPDX-License-Identifier: GPL-3.0-or-later
// Filing the cards, fixing the expected path, computing the answer and building the set-up
// line.
#include "chart/setup.h"

#include "calc/calculator_engine.h"
#include "chart/chart_values.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/translation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The unit as cards and the set-up line write it, followed by one blank. A language may
// write symbols there ("g", "mol", "L") and words in the questions, so it is a text of its own.
QString UnitWithBlank(UnitKind unit)
{
    switch (unit) {
    case UnitKind::Grams: return Translated("CardUnits", "grams") + ' ';
    case UnitKind::Moles: return Translated("CardUnits", "moles") + ' ';
    case UnitKind::Liters: return Translated("CardUnits", "liters") + ' ';
    case UnitKind::None: break;
    }
    return {};
}

// A card's word for one mole: " 1 mole ", " 2 mole ".
QString MolesOnCard(int count)
{
    return ' ' + QString::number(count) + ' ' + Translated("CardUnits", "mole") + ' ';
}

}  // namespace

int PluralCount(const QString& number)
{
    // A fraction takes the form of 2, as Spanish ("2.5 gramos") and Russian ("2.5 грамма") write it.
    bool whole = false;
    const int count = number.size() <= 9 ? number.toInt(&whole) : 0;
    return whole && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }) ? count : 2;
}

bool SameFace(const TConvert& a, const TConvert& b)
{
    // The blanks that pad a card to its width are no part of what it says.
    const auto trimmed = [](const QString& text) { return text.trimmed(); };
    return trimmed(a.NumText) == trimmed(b.NumText) && trimmed(a.DenText) == trimmed(b.DenText);
}

namespace {

// A quantity's phrase for each unit, grams, moles and liters, with a formula and alone; a place
// that never names a unit of no one substance has no phrase alone and takes that of Has.
struct Text {
    const char* source;
    const char* disambiguation;
};
struct PlacePhrases {
    Text withFormula[3];
    Text alone[3];
};

// In the order of QuantityPlace. The disambiguation names the place, so that each language
// translates the same English phrase once for each place.
constexpr std::array<PlacePhrases, 7> Places{{
    {{
         //: After "How many" in a question: "How many grams of N2(g) react with 10.0 grams of Na ?". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "how many"),
         //: After "How many" in a question: "How many moles of H2 are needed to produce ...?". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "how many"),
         //: After "How many" in a question: "How many liters of NH3(g) can be made from ...?". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "how many"),
     },
     {}},
    {{
         //: What a set-up or a card has: "The set-up has grams of Na on top already", "This card has grams of Na below the line". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "has"),
         //: What a set-up or a card has: "The set-up has moles of H2 on top already", "This card has moles of Na below the line". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "has"),
         //: What a set-up or a card has: "The set-up has liters of H2 on top already", "This card has liters of H2 below the line". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "has"),
     },
     {
         //: What a card has, of no one substance: "This card has grams below the line".
         QT_TRANSLATE_NOOP3("Quantities", "grams", "has"),
         //: What a card has, of no one substance: "This card has moles below the line" (the 22.4-liter card).
         QT_TRANSLATE_NOOP3("Quantities", "moles", "has"),
         //: What a card has, of no one substance: "This card has liters below the line" (the 22.4-liter card).
         QT_TRANSLATE_NOOP3("Quantities", "liters", "has"),
     }},
    {{
         //: What a card or the set-up gives: "This card gives grams of Na", "The set-up gives grams of Na: ...". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "gives"),
         //: What a card or the set-up gives: "This card gives moles of Na", "The set-up gives moles of Na: ...". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "gives"),
         //: What a card or the set-up gives: "This card gives liters of H2", "The set-up gives liters of H2: ...". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "gives"),
     },
     {}},
    {{
         //: The goal of the set-up: "This card gives liters of H2, and the goal is grams of H2." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "goal"),
         //: The goal of the set-up: "This card gives grams of H2, and the goal is moles of H2." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "goal"),
         //: The goal of the set-up: "This card gives grams of NH3, and the goal is liters of NH3." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "goal"),
     },
     {}},
    {{
         //: What the set-up starts from: "Start from grams of Na: the molar mass of Na turns them into moles." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "start from"),
         //: What the set-up starts from: "Start from moles of H2: the coefficients ... turn them into moles of NH3." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "start from"),
         //: What the set-up starts from: "Start from liters of H2: 22.4 liters per mole of a gas turns them into moles." %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "start from"),
     },
     {}},
    {{
         //: What a card turns the set-up's quantity into: "the coefficients of the equation turn them into grams of H2". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "turns into"),
         //: What a card turns the set-up's quantity into: "the coefficients of the equation turn them into moles of H2". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "turns into"),
         //: What a card turns the set-up's quantity into: "the coefficients of the equation turn them into liters of H2". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "turns into"),
     },
     {
         //: What a card turns the set-up's quantity into: "the molar mass of H2 turns them into grams."
         QT_TRANSLATE_NOOP3("Quantities", "grams", "turns into"),
         //: What a card turns the set-up's quantity into: "the molar mass of Na turns them into moles."
         QT_TRANSLATE_NOOP3("Quantities", "moles", "turns into"),
         //: What a card turns the set-up's quantity into: "22.4 liters per mole of a gas turns them into liters."
         QT_TRANSLATE_NOOP3("Quantities", "liters", "turns into"),
     }},
    {{
         //: A quantity on its own, as a button names it: "grams of NaOH(aq)". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "grams of %1", "label"),
         //: A quantity on its own, as a button names it: "moles of NaOH(aq)". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "moles of %1", "label"),
         //: A quantity on its own, as a button names it: "liters of H2(g)". %1 is the formula.
         QT_TRANSLATE_NOOP3("Quantities", "liters of %1", "label"),
     },
     {}},
}};

// The index of a unit in the tables above; -1 for None.
int UnitIndex(UnitKind unit)
{
    switch (unit) {
    case UnitKind::Grams: return 0;
    case UnitKind::Moles: return 1;
    case UnitKind::Liters: return 2;
    case UnitKind::None: break;
    }
    return -1;
}

}  // namespace

TPhrase QuantityPhrase(UnitKind unit, QuantityPlace place, const TPhrase& formula)
{
    const int index = UnitIndex(unit);
    if (index < 0)
        return {};
    const PlacePhrases& phrases = Places[std::size_t(place)];
    if (formula.isEmpty()) {
        const Text& own = phrases.alone[std::size_t(index)];
        const Text& alone = own.source ? own : Places[std::size_t(QuantityPlace::Has)].alone[std::size_t(index)];
        return QCoreApplication::translate("Quantities", alone.source, alone.disambiguation);
    }
    const Text& text = phrases.withFormula[std::size_t(index)];
    return FilledPhrase(QCoreApplication::translate("Quantities", text.source, text.disambiguation), {formula});
}

TPhrase AmountPhrase(const QString& number, UnitKind unit, const TPhrase& formula)
{
    const int n = PluralCount(number);
    QString amount;
    switch (unit) {
    case UnitKind::Grams:
        //: An amount: the number (%1), the unit in the plural form of the number, the formula (%2): "1 gram of Na", "10.0 grams of Na". At the end of a question ("... react with 10.0 grams of Na ?") and in the record of work.
        amount = QCoreApplication::translate("Quantities", "%1 grams of %2", "after a number", n);
        break;
    case UnitKind::Moles:
        //: An amount: the number (%1), the unit in the plural form of the number, the formula (%2): "1 mole of H2", "2.50 moles of H2". At the end of a question and in the record of work.
        amount = QCoreApplication::translate("Quantities", "%1 moles of %2", "after a number", n);
        break;
    case UnitKind::Liters:
        //: An amount: the number (%1), the unit in the plural form of the number, the formula (%2): "1 liter of NH3(g)", "22.4 liters of NH3(g)". At the end of a question and in the record of work.
        amount = QCoreApplication::translate("Quantities", "%1 liters of %2", "after a number", n);
        break;
    case UnitKind::None: return {};
    }
    return FilledPhrase(amount, {number, formula});
}

TSetup::TSetup(Random& random) : random_(random) {}

void TSetup::SetReaction(TEquation* reaction)
{
    ClearSetup();
    current_ = reaction;
}

void TSetup::SetStart(TChemical& substance, UnitKind unit, float value)
{
    startChem_ = &substance;
    startUnit_ = unit;
    startValue_ = value;
}

void TSetup::SetGoal(TChemical& substance, UnitKind unit)
{
    goalChem_ = &substance;
    goalUnit_ = unit;
}

void TSetup::AppendNumber(QString& text, float value)
{
    numberText_ = ThreeDigitText(value);
    text += numberText_;
    text += ' ';
}

void TSetup::AppendMeasured(QString& text, float value)
{
    numberText_ = MeasuredText(value);
    text += numberText_;
    text += u' ';
}

void TSetup::MakeCard(TConvert& card, const QString& numWord, const QString& denWord, const TChemical* numChem,
                      const TChemical* denChem)
{
    if (card.NumValue)
        AppendNumber(card.NumText, *card.NumValue);
    if (card.DenValue)
        AppendNumber(card.DenText, *card.DenValue);
    card.NumText += numWord;
    card.DenText += denWord;
    if (numChem && denChem) {
        AppendFormula(card.NumText, *numChem);
        AppendFormula(card.DenText, *denChem);
    }
}

TSetup::CardPair TSetup::FilePair(const CardFace& first)
{
    const CardFace second{first.DenWord, first.NumWord, first.DenChem,   first.NumChem,  first.Kind,
                          first.DenUnit, first.NumUnit, first.DenFactor, first.NumFactor};
    // A fresh draw per pair, so the student cannot tell the right card by its row.
    const bool firstOnTop = random_.Below(2) == 1;
    const auto make = [this](const CardFace& face, CardRow row) {
        auto card = std::make_unique<TConvert>();
        MakeCard(*card, face.NumWord, face.DenWord, face.NumChem, face.DenChem);
        card->Row = row;
        card->Kind = face.Kind;
        card->NumUnit = face.NumUnit;
        card->DenUnit = face.DenUnit;
        card->NumChem = face.NumChem;
        card->DenChem = face.DenChem;
        card->NumFactor = face.NumFactor;
        card->DenFactor = face.DenFactor;
        return card;
    };
    cardsA_.push_back(make(first, firstOnTop ? CardRow::Upper : CardRow::Lower));
    cardsB_.push_back(make(second, firstOnTop ? CardRow::Lower : CardRow::Upper));
    ++revision_;
    return {cardsA_.back().get(), cardsB_.back().get()};
}

// Grams per mole of the substance; moles per gram of it. The card carries the mass as written
// ("23 grams Na", "58.4 grams NaCl"), which is the three-figure form only for whole numbers.
TSetup::CardPair TSetup::FileMolarMassPair(const TChemical& substance)
{
    return FilePair({MolarMassText(substance) + ' ' + UnitWithBlank(UnitKind::Grams), MolesOnCard(1),
                     &substance, &substance, FactorKind::MolarMass, UnitKind::Grams, UnitKind::Moles,
                     MolarMassShown(substance), 1.0});
}

void TSetup::AddStartCards()
{
    if (!startChem_)
        return;
    if (startUnit_ == UnitKind::Grams)
        expectedPath_.push_back(FileMolarMassPair(*startChem_).Second);
    else if (startUnit_ == UnitKind::Liters)
        FileMolarMassPair(*startChem_);
}

void TSetup::AddGoalCards()
{
    if (!startChem_ || !goalChem_)
        return;
    const TChemical& start = *startChem_;
    const TChemical& goal = *goalChem_;

    const TConvert* litersPerMole = nullptr;
    if (HasVolumeCell(start) || HasVolumeCell(goal)) {
        const CardPair volume = FilePair({" 22.4 " + UnitWithBlank(UnitKind::Liters), MolesOnCard(1),
                                          nullptr, nullptr, FactorKind::MolarVolume, UnitKind::Liters, UnitKind::Moles,
                                          MolarVolume, 1.0});
        if (startUnit_ == UnitKind::Liters)
            expectedPath_.push_back(volume.Second);
        litersPerMole = volume.First;
    }
    if (&start != &goal) {
        expectedPath_.push_back(
            FilePair({MolesOnCard(start.Coefficient), MolesOnCard(goal.Coefficient), &start, &goal,
                      FactorKind::MoleRatio, UnitKind::Moles, UnitKind::Moles, double(start.Coefficient),
                      double(goal.Coefficient)})
                .Second);
    }
    const CardPair goalMass = FileMolarMassPair(goal);
    if (goalUnit_ == UnitKind::Grams)
        expectedPath_.push_back(goalMass.First);
    if (goalUnit_ == UnitKind::Liters && litersPerMole)
        expectedPath_.push_back(litersPerMole);
}

void TSetup::ComputeAnswer()
{
    if (!startChem_ || !goalChem_)
        return;
    // What the student gets with the calculator beside the set-up: the start and each card's
    // numbers as shown, multiplied by the numerators and divided by the denominators from
    // left to right in double precision, read off the display and rounded to three figures.
    const TChemical& start = *startChem_;
    const TChemical& goal = *goalChem_;
    double value = Shown(startValue_);
    if (startUnit_ == UnitKind::Grams)
        value /= MolarMassShown(start);
    else if (startUnit_ == UnitKind::Liters)
        value /= MolarVolume;
    if (&start != &goal) {
        value *= goal.Coefficient;
        value /= start.Coefficient;
    }
    if (goalUnit_ == UnitKind::Grams)
        value *= MolarMassShown(goal);
    else if (goalUnit_ == UnitKind::Liters)
        value *= MolarVolume;
    // The rounded decimal read as a typed answer is read, so that typing it matches exactly.
    answer_ = TextToValue(RoundShownFigures(CalculatorEngine::ValueText(value), SignificantFigures));
}

void TSetup::ClearSetup()
{
    expectedPath_.clear();  // first: it refers to the cards deleted below
    setupItems_.clear();
    goal_.SetSentence({});
    cardsA_.clear();
    cardsB_.clear();
    startChem_ = nullptr;
    goalChem_ = nullptr;
    step_ = 0;
    ++revision_;
}

void TSetup::AddStartItem()
{
    if (!startChem_)
        return;
    TAns item;
    item.Kind = TAns::ItemKind::Start;
    AppendMeasured(item.NumText, startValue_);
    item.NumText += UnitWithBlank(startUnit_);
    AppendFormula(item.NumText, *startChem_);
    item.NumChem = startChem_;
    item.DenText = "  1 ";
    setupItems_.push_back(std::move(item));
    ++revision_;
}

void TSetup::AddFactorItems(const TConvert& card)
{
    if (setupItems_.empty())
        return;
    TAns times;
    times.Kind = TAns::ItemKind::Times;
    times.MidText = " X ";
    TAns factor;
    factor.Kind = TAns::ItemKind::Factor;
    factor.NumText = card.NumText;
    factor.DenText = card.DenText;
    factor.NumChem = card.NumChem;
    factor.DenChem = card.DenChem;
    setupItems_.push_back(std::move(times));
    setupItems_.push_back(std::move(factor));
    ++revision_;
}

void TSetup::AddResultItem(TChartValues& chart)
{
    if (setupItems_.empty() || !goalChem_)
        return;
    if (current_) {
        TChartValues::Row* cells = chart.ValuesFor(goalUnit_);
        for (int i = 0; cells && i < int(current_->Chemicals.size()) && i < MaxSubstances; ++i)
            if (current_->Chemicals[std::size_t(i)].get() == goalChem_)
                (*cells)[std::size_t(i)] = answer_;
    }
    TAns result;
    result.Kind = TAns::ItemKind::Result;
    result.MidText = " = ";
    AppendMeasured(result.MidText, answer_);
    result.MidText += UnitWithBlank(goalUnit_);
    AppendFormula(result.MidText, *goalChem_);
    result.MidChem = goalChem_;
    setupItems_.push_back(std::move(result));
    ++revision_;
}

void TSetup::BackToStart()
{
    if (setupItems_.size() > 1)
        setupItems_.resize(1);
    step_ = 0;
    ++revision_;
}
