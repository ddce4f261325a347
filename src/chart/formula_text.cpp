// SPDX-License-Identifier: GPL-3.0-or-later
// Formula texts with and without the state marker, and cards and items in words.
#include "chart/formula_text.h"

#include "chart/setup.h"
#include "chem/formula.h"
#include "platform/translation.h"

#include <QStringList>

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

// A unit as a screen reader says it after a number, in the plural form of the number (`count`,
// as PluralCount gives it), for the unit as a card or the set-up line writes it in the language
// loaded ("g", "mol", or the English words); empty for any other text.
QString SpokenUnit(const QString& written, int count)
{
    // The words are texts of their own: a language that writes symbols on the cards has them
    // read out as words, and one that writes words, as English does, hears what it reads.
    if (written == Translated("CardUnits", "grams"))
        //: A card's or the set-up line's "grams" (written as the language writes it there, "g" perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number ("28.0 grams N 2 over 1 mole N 2"). A formula follows, spelt out.
        return QCoreApplication::translate("CardWords", "grams", "read after a number", count);
    if (written == Translated("CardUnits", "moles"))
        //: The set-up line's "moles" (written as the language writes it there, "mol" perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number ("3.00 moles H 2"). A formula follows, spelt out.
        return QCoreApplication::translate("CardWords", "moles", "read after a number", count);
    if (written == Translated("CardUnits", "mole"))
        //: A card's "mole" (written as the language writes it there, "mol" perhaps) as a screen reader reads it after the card's number: in the plural form of that number, the form that follows a number ("1 mole N 2 over 28.0 grams N 2", "2 mole N H 3"). A formula may follow, spelt out. English keeps the card's own word.
        return QCoreApplication::translate("CardWords", "mole", "read after a number", count);
    if (written == Translated("CardUnits", "liters"))
        //: A card's or the set-up line's "liters" (written as the language writes it there, "L" perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number ("22.4 liters over 1 mole").
        return QCoreApplication::translate("CardWords", "liters", "read after a number", count);
    return {};
}

// Words as read out, each unit that follows a number said as a word.
QString SpokenUnits(const QString& words)
{
    QStringList parts = words.split(u' ');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool number = false;
        parts[i - 1].toDouble(&number);
        if (!number)
            continue;
        if (const QString unit = SpokenUnit(parts[i], PluralCount(parts[i - 1])); !unit.isEmpty())
            parts[i] = unit;
    }
    return parts.join(u' ');
}

// A card's or an item's text in words, its units said as words and the formula of `substance`
// that ends it (as AppendFormula wrote it) spelt out in the spoken form.
TPhrase TextPhrase(const QString& text, const TChemical* substance)
{
    const QString words = SpokenWords(text);
    QString formula;
    if (substance)
        AppendFormula(formula, *substance);
    const qsizetype from = words.size() - formula.size();
    if (formula.isEmpty() || !words.endsWith(formula) || (from > 0 && words[from - 1] != u' '))
        return {words, SpokenUnits(words)};
    return {words, SpokenUnits(words.left(from)) + SpokenFormula(formula)};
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
