// SPDX-License-Identifier: GPL-3.0-or-later
// Formula texts with and without the state marker, and cards and items in words.
#include "formula_text.h"

#include "translation.h"

void AppendFormula(std::string& text, const TChemical& substance)
{
    const std::string& formula = substance.Formula;
    const int markerFrom = int(formula.size()) - 4;
    for (int i = 0; i < int(formula.size()); ++i) {
        if (formula[std::size_t(i)] == '(' && i >= markerFrom)
            break;
        text += formula[std::size_t(i)];
    }
}

void AppendFullFormula(std::string& text, const TChemical& substance)
{
    text += substance.Formula;
}

std::string SpokenWords(std::string_view text)
{
    std::string words;
    for (const char c : text) {
        if (c == ' ' && (words.empty() || words.back() == ' '))
            continue;
        words += c;
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

namespace {

std::string FractionWords(std::string_view numerator, std::string_view denominator)
{
    return Filled(Translated("Chart", "%1 over %2"), {SpokenWords(numerator), SpokenWords(denominator)});
}

}  // namespace

std::string CardWords(const TConvert& card)
{
    return FractionWords(card.NumText, card.DenText);
}

std::string SetupItemWords(const TAns& item)
{
    const std::string mid = SpokenWords(item.MidText);
    if (mid.empty())
        return FractionWords(item.NumText, item.DenText);
    return mid == "X" ? Translated("Chart", "times") : mid;
}
