// SPDX-License-Identifier: GPL-3.0-or-later
// Formula texts with and without the state marker, and cards and items in words.
#include "chart/formula_text.h"

#include "chem/formula.h"
#include "platform/translation.h"

void AppendFormula(QString& text, const TChemical& substance)
{
    const QString& formula = substance.Formula;
    // For "Ca(OH)2(aq)", 11 characters long, this is 7: the parenthesis at 2 is kept and the one
    // at 7 ends the copy. For a formula under four characters it is negative, and any parenthesis
    // counts.
    const int markerFrom = int(formula.size()) - 4;
    for (int i = 0; i < int(formula.size()); ++i) {
        if (formula[i] == '(' && i >= markerFrom)
            break;
        text += formula[i];
    }
}

void AppendFullFormula(QString& text, const TChemical& substance)
{
    text += substance.Formula;
}

QString SpokenWords(const QString& text)
{
    QString words;
    for (const QChar c : text) {
        // Leading blanks and repeats are dropped while copying, so at most one blank can be left
        // at the end and a single chop is enough.
        if (c == ' ' && (words.isEmpty() || words.back() == ' '))
            continue;
        words += c;
    }
    if (!words.isEmpty() && words.back() == ' ')
        words.chop(1);
    return words;
}

namespace {

// A card's or an item's text in words, the formula of `substance` that ends it (as
// AppendFormula wrote it) spelt out in the spoken form.
TPhrase TextPhrase(const QString& text, const TChemical* substance)
{
    // The blanks MakeCard pads a card with must go first, or the text would not end with its
    // formula.
    const QString words = SpokenWords(text);
    if (!substance)
        return words;
    QString formula;
    AppendFormula(formula, *substance);
    const qsizetype from = words.size() - formula.size();
    // The formula must stand as a word of its own, so that "Cl" is not found at the end of "NaCl".
    // The tests run in this order because the index is valid only once the text is known to end
    // with the formula.
    if (formula.isEmpty() || !words.endsWith(formula) || (from > 0 && words[from - 1] != u' '))
        return words;
    // Only the end of the text is spelt out; the number and unit before it read the same in both
    // forms.
    return {words, words.left(from) + SpokenFormula(formula)};
}

TPhrase FractionPhrase(const QString& numerator, const TChemical* numSubstance, const QString& denominator,
                       const TChemical* denSubstance)
{
    return FilledPhrase(Translated("Chart", "%1 over %2"),
                        {TextPhrase(numerator, numSubstance), TextPhrase(denominator, denSubstance)});
}

}  // namespace

TPhrase CardPhrase(const TConvert& card)
{
    return FractionPhrase(card.NumText, card.NumChem, card.DenText, card.DenChem);
}

QString CardWords(const TConvert& card)
{
    return CardPhrase(card).Spoken;
}

QString SetupItemWords(const TAns& item)
{
    const TPhrase mid = TextPhrase(item.MidText, item.MidChem);
    // An item without in-line text is a fraction, as the start and the factors are.
    if (mid.isEmpty())
        return FractionPhrase(item.NumText, item.NumChem, item.DenText, item.DenChem).Spoken;
    // The blanks around the sign are gone by now, so " X " compares as "X". The result item, " = "
    // with a number, unit and formula, takes the spoken form.
    return mid.Shown == "X" ? Translated("Chart", "times") : mid.Spoken;
}
