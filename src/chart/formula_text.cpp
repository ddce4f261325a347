// SPDX-License-Identifier: GPL-3.0-or-later
// Formula texts with and without the state marker, and cards and items in words.
#include "chart/formula_text.h"

#include "platform/translation.h"

void AppendFormula(QString& text, const TChemical& substance)
{
    const QString& formula = substance.Formula;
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
        if (c == ' ' && (words.isEmpty() || words.back() == ' '))
            continue;
        words += c;
    }
    if (!words.isEmpty() && words.back() == ' ')
        words.chop(1);
    return words;
}

namespace {

QString FractionWords(const QString& numerator, const QString& denominator)
{
    return Filled(Translated("Chart", "%1 over %2"), {SpokenWords(numerator), SpokenWords(denominator)});
}

}  // namespace

QString CardWords(const TConvert& card)
{
    return FractionWords(card.NumText, card.DenText);
}

QString SetupItemWords(const TAns& item)
{
    const QString mid = SpokenWords(item.MidText);
    if (mid.isEmpty())
        return FractionWords(item.NumText, item.DenText);
    return mid == "X" ? Translated("Chart", "times") : mid;
}
