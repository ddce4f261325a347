// SPDX-License-Identifier: GPL-3.0-or-later
// Filing the cards, fixing the expected path, computing the answer and laying out the
// set-up line.
#include "chart/setup.h"

#include "calc/calculator_engine.h"
#include "platform/fonts.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/numeric_text.h"
#include "platform/translation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int TextCellHeight = 14;

std::int16_t Pixels(int value)
{
    return std::int16_t(value);
}

// A fraction item spans `width` from its left edge, its line 20 below its top.
void SetFraction(TAns& item, int width)
{
    item.Right = Pixels(item.X + width);
    item.LineX1 = item.X;
    item.LineX2 = item.Right;
    item.LineY1 = Pixels(item.Y + 20);
    item.LineY2 = item.LineY1;
}

// The card's texts carry their own numbers; truncation keeps any value 3.141.. marked.
bool IsNoNumber(float value)
{
    return std::trunc(double(value) * 1000.0) == 3141.0;
}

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

// A number as the set-up line and the cards show it, and as the student keys it in.
double Shown(float value)
{
    return ReadDecimal(ThreeDigitText(value).toStdString());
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

const QFont& ChartTextFont()
{
    static const QFont font = Fonts::WithCellHeight(TextCellHeight);
    return font;
}

int ChartTextWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += Fonts::TextWidth(ChartTextFont(), QString(c));
    return width;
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

TSetup::TSetup(Random& random, TextWidthFunction textWidth) : random_(random), textWidth_(std::move(textWidth)) {}

float* TSetup::ValuesFor(UnitKind unit)
{
    switch (unit) {
    case UnitKind::Grams: return MassValues;
    case UnitKind::Moles: return MoleValues;
    case UnitKind::Liters: return VolumeValues;
    case UnitKind::None: break;
    }
    return nullptr;
}

const float* TSetup::ValuesFor(UnitKind unit) const
{
    return const_cast<TSetup*>(this)->ValuesFor(unit);
}

void TSetup::AppendNumber(QString& text, float value)
{
    NumberText = ThreeDigitText(value);
    text += NumberText;
    text += ' ';
}

void TSetup::AppendMeasured(QString& text, float value)
{
    NumberText = MeasuredText(value);
    text += NumberText;
    text += u' ';
}

void TSetup::MakeCard(TConvert& card, const QString& numWord, const QString& denWord, int x, int y,
                      const TChemical* numChem, const TChemical* denChem)
{
    if (!IsNoNumber(card.NumValue)) {
        if (card.NumValue != 0.0f)
            AppendNumber(card.NumText, card.NumValue);
        if (card.DenValue != 0.0f)
            AppendNumber(card.DenText, card.DenValue);
    }
    card.NumText += numWord;
    card.DenText += denWord;
    if (numChem && denChem) {
        AppendFormula(card.NumText, *numChem);
        AppendFormula(card.DenText, *denChem);
    }
    card.Left = Pixels(x);
    card.Top = Pixels(y);
    card.Bottom = Pixels(y);

    // Pad the narrower text with whole blanks until it is at least as wide as the other.
    const bool numeratorWider = Width(card.NumText) > Width(card.DenText);
    QString& narrow = numeratorWider ? card.DenText : card.NumText;
    const int target = Width(numeratorWider ? card.NumText : card.DenText);
    while (Width(narrow) < target && std::size_t(narrow.size()) < MaxTextLength)
        narrow += ' ';
    card.Right = Pixels(x + Width(narrow));
}

int TSetup::NextCardX() const
{
    const TConvert* last = CardsA.Last();
    return last ? last->Right + CardPairGap : FirstCardX;
}

TSetup::CardPair TSetup::FilePair(const CardFace& first)
{
    const CardFace second{first.DenValue, first.NumValue, first.DenWord, first.NumWord, first.DenChem, first.NumChem,
                          first.Kind,     first.DenUnit,  first.NumUnit,  first.DenFactor, first.NumFactor};
    const int x = NextCardX();
    // A fresh draw per pair, so the student cannot tell the right card by its row.
    const bool firstOnTop = random_.Below(2) == 1;
    auto a = std::make_unique<TConvert>(first.NumValue, first.DenValue);
    MakeCard(*a, first.NumWord, first.DenWord, x, firstOnTop ? CardRowTop : CardRowBottom, first.NumChem,
             first.DenChem);
    auto b = std::make_unique<TConvert>(second.NumValue, second.DenValue);
    MakeCard(*b, second.NumWord, second.DenWord, x, firstOnTop ? CardRowBottom : CardRowTop, second.NumChem,
             second.DenChem);
    for (const auto& [card, face] : {std::pair{a.get(), &first}, std::pair{b.get(), &second}}) {
        card->Kind = face->Kind;
        card->NumUnit = face->NumUnit;
        card->DenUnit = face->DenUnit;
        card->NumChem = face->NumChem;
        card->DenChem = face->DenChem;
        card->NumFactor = face->NumFactor;
        card->DenFactor = face->DenFactor;
    }
    const CardPair pair{a.get(), b.get()};
    CardsA.Add(std::move(a));
    CardsB.Add(std::move(b));
    return pair;
}

// Grams per mole of the substance; moles per gram of it. The card carries the mass as written
// ("23 grams Na", "58.4 grams NaCl"), which is the three-figure form only for whole numbers.
TSetup::CardPair TSetup::FileMolarMassPair(const TChemical& substance)
{
    return FilePair({NoNumber, NoNumber, MolarMassText(substance) + ' ' + UnitWithBlank(UnitKind::Grams), MolesOnCard(1),
                     &substance, &substance, FactorKind::MolarMass, UnitKind::Grams, UnitKind::Moles,
                     MolarMassShown(substance), 1.0});
}

void TSetup::AddStartCards()
{
    if (!StartChem)
        return;
    if (StartUnit == UnitKind::Grams)
        ExpectedPath.push_back(FileMolarMassPair(*StartChem).Second);
    else if (StartUnit == UnitKind::Liters)
        FileMolarMassPair(*StartChem);
}

void TSetup::AddGoalCards()
{
    if (!StartChem || !GoalChem)
        return;
    const TChemical& start = *StartChem;
    const TChemical& goal = *GoalChem;

    TConvert* litersPerMole = nullptr;
    if (HasVolumeCell(start) || HasVolumeCell(goal)) {
        const CardPair volume = FilePair({NoNumber, NoNumber, " 22.4 " + UnitWithBlank(UnitKind::Liters), MolesOnCard(1),
                                          nullptr, nullptr, FactorKind::MolarVolume, UnitKind::Liters, UnitKind::Moles,
                                          MolarVolume, 1.0});
        if (StartUnit == UnitKind::Liters)
            ExpectedPath.push_back(volume.Second);
        litersPerMole = volume.First;
    }
    if (&start != &goal) {
        ExpectedPath.push_back(
            FilePair({NoNumber, NoNumber, MolesOnCard(start.Coefficient), MolesOnCard(goal.Coefficient), &start, &goal,
                      FactorKind::MoleRatio, UnitKind::Moles, UnitKind::Moles, double(start.Coefficient),
                      double(goal.Coefficient)})
                .Second);
    }
    const CardPair goalMass = FileMolarMassPair(goal);
    if (GoalUnit == UnitKind::Grams)
        ExpectedPath.push_back(goalMass.First);
    if (GoalUnit == UnitKind::Liters && litersPerMole)
        ExpectedPath.push_back(litersPerMole);
}

void TSetup::ComputeAnswer()
{
    if (!StartChem || !GoalChem)
        return;
    // What the student gets with the calculator beside the set-up: the start and each card's
    // numbers as shown, multiplied by the numerators and divided by the denominators from
    // left to right in double precision, read off the display and rounded to three figures.
    const TChemical& start = *StartChem;
    const TChemical& goal = *GoalChem;
    double value = Shown(StartValue);
    if (StartUnit == UnitKind::Grams)
        value /= MolarMassShown(start);
    else if (StartUnit == UnitKind::Liters)
        value /= MolarVolume;
    if (&start != &goal) {
        value *= goal.Coefficient;
        value /= start.Coefficient;
    }
    if (GoalUnit == UnitKind::Grams)
        value *= MolarMassShown(goal);
    else if (GoalUnit == UnitKind::Liters)
        value *= MolarVolume;
    // The rounded decimal read as a typed answer is read, so that typing it matches exactly.
    Answer = TextToValue(RoundShownFigures(CalculatorEngine::ValueText(value), SignificantFigures));
}

void TSetup::ClearSetup()
{
    ExpectedPath.clear();  // first: it refers to the cards deleted below
    SetupItems.Flush();
    Goal.SetSentence({});
    CardsA.Flush();
    CardsB.Flush();
    StartChem = nullptr;
    GoalChem = nullptr;
    Step = 0;
}

void TSetup::AddStartItem()
{
    if (!StartChem)
        return;
    auto item = std::make_unique<TAns>(SetupLineX, SetupLineY);
    AppendMeasured(item->NumText, StartValue);
    item->NumText += UnitWithBlank(StartUnit);
    AppendFormula(item->NumText, *StartChem);
    item->NumChem = StartChem;
    item->DenText = "  1 ";
    SetFraction(*item, Width(item->NumText));
    SetupItems.Add(std::move(item));
}

void TSetup::AddFactorItems(const TConvert& card)
{
    const TAns* last = SetupItems.Last();
    if (!last)
        return;
    auto times = std::make_unique<TAns>(last->Right + 5, last->Y);
    times->MidText = " X ";
    times->Right = Pixels(times->X + Width(times->MidText));
    auto factor = std::make_unique<TAns>(times->Right + 5, last->Y);
    factor->NumText = card.NumText;
    factor->DenText = card.DenText;
    factor->NumChem = card.NumChem;
    factor->DenChem = card.DenChem;
    SetFraction(*factor, std::max(Width(factor->NumText), Width(factor->DenText)));
    SetupItems.Add(std::move(times));
    SetupItems.Add(std::move(factor));
}

void TSetup::AddResultItem()
{
    const TAns* last = SetupItems.Last();
    if (!last || !GoalChem)
        return;
    if (Current) {
        float* cells = ValuesFor(GoalUnit);
        for (int i = 0; cells && i < int(Current->Chemicals.size()) && i < MaxSubstances; ++i)
            if (Current->Chemicals[i].get() == GoalChem)
                cells[i] = Answer;
    }
    auto result = std::make_unique<TAns>(last->Right + 5, last->Y);
    result->MidText = " = ";
    AppendMeasured(result->MidText, Answer);
    result->MidText += UnitWithBlank(GoalUnit);
    AppendFormula(result->MidText, *GoalChem);
    result->MidChem = GoalChem;
    result->Right = Pixels(result->X + Width(result->MidText));
    SetupItems.Add(std::move(result));
}
