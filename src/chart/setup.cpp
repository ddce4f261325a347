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

// The count whose plural form a shown number takes: a whole number its own value, a number
// with a decimal part or an exponent ("2.5", "1.00", "1.23e+03") that of 2, which is the form
// Spanish ("2.5 gramos") and Russian ("2.5 грамма") give to a fraction.
int PluralCount(const QString& number)
{
    bool whole = false;
    const int count = number.size() <= 9 ? number.toInt(&whole) : 0;
    return whole && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }) ? count : 2;
}

}  // namespace

bool SameFace(const TConvert& a, const TConvert& b)
{
    // The blanks that pad a card to its width are no part of what it says.
    const auto trimmed = [](const QString& text) { return text.trimmed(); };
    return trimmed(a.NumText) == trimmed(b.NumText) && trimmed(a.DenText) == trimmed(b.DenText);
}

QString UnitWord(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Grams: return Translated("Units", "grams");
    case UnitKind::Moles: return Translated("Units", "moles");
    case UnitKind::Liters: return Translated("Units", "liters");
    case UnitKind::None: break;
    }
    return {};
}

QString UnitWordAfter(const QString& number, UnitKind kind)
{
    const int n = PluralCount(number);
    switch (kind) {
    case UnitKind::Grams: return QCoreApplication::translate("Units", "grams", "after a number", n);
    case UnitKind::Moles: return QCoreApplication::translate("Units", "moles", "after a number", n);
    case UnitKind::Liters: return QCoreApplication::translate("Units", "liters", "after a number", n);
    case UnitKind::None: break;
    }
    return {};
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
