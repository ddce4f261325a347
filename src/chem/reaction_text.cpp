// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_text.h"

#include "chem/balancer.h"

#include <QCoreApplication>

namespace {

// Reads "2 H2O" or "2H2O" or "H2O" into a term; false with the reason when it does not read.
bool ReadTerm(QStringView text, bool isReactant, bool& coefficientWritten, TReactionTerm& term, QString& error)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        error = QCoreApplication::translate("ReactionLine", "a substance is missing beside a + or the arrow");
        return false;
    }
    // Only ASCII digits count, since QChar::isDigit also accepts the digits of other scripts. In
    // "2H2O" the scan stops at the H with digits at 1, so the later 2 stays in the formula.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    coefficientWritten = digits > 0;
    if (digits > 0) {
        const QStringView number = text.first(digits);
        if (number.startsWith(u'0')) {
            error = QCoreApplication::translate("ReactionLine", "a coefficient of %1: coefficients start from 1").arg(number.toString());
            return false;
        }
        // The length is tested first because toInt gives 0 for a number too large for an int, and
        // 0 would pass the comparison with MaxCoefficient.
        if (digits > 4 || number.toInt() > MaxCoefficient) {
            error = QCoreApplication::translate("ReactionLine", "a coefficient over %1").arg(MaxCoefficient);
            return false;
        }
        term.Coefficient = number.toInt();
        text = text.sliced(digits).trimmed();
    }
    term.IsReactant = isReactant;
    term.Formula = ParseFormula(text);
    if (!term.Formula.Ok()) {
        error = FormulaErrorText(term.Formula, text);
        return false;
    }
    return true;
}

}  // namespace

// A line that failed to read has no terms left, so it gives false.
bool TReactionLine::HasGas() const
{
    for (const TReactionTerm& term : Terms)
        if (term.Formula.State == u"g")
            return true;
    return false;
}

// Cuts the line at its one arrow, reads the terms from left to right up to the first error, then
// checks or finds the coefficients. Terms are handed back only when Error is empty.
TReactionLine ParseReactionLine(QStringView line)
{
    TReactionLine reaction;
    // With both arrows written as "->", one search finds either. This copy also owns the
    // characters that the views in `sides` point into, so it has to outlive the loop over them.
    const QString text = line.toString().replace(QStringLiteral("\u2192"), QStringLiteral("->"));
    const qsizetype arrow = text.indexOf(u"->");
    if (arrow < 0) {
        reaction.Error = QCoreApplication::translate("ReactionLine", "no arrow (%1 or %2) between the sides")
                             .arg(QStringLiteral("->"), QStringLiteral("\u2192"));
        return reaction;
    }
    if (text.indexOf(u"->", arrow + 2) >= 0) {
        reaction.Error = QCoreApplication::translate("ReactionLine", "more than one arrow");
        return reaction;
    }
    if (text.count(u'+') >= MaxLineSubstances) {
        reaction.Error = QCoreApplication::translate("ReactionLine", "more than %1 substances").arg(MaxLineSubstances);
        return reaction;
    }
    bool anyWritten = false;
    const QStringView sides[2] = {QStringView(text).first(arrow), QStringView(text).sliced(arrow + 2)};
    for (int side = 0; side < 2; ++side) {
        // An empty side, or the gap in "A + + B", still yields an empty part, which ReadTerm
        // refuses. After the loop each side therefore has at least one term.
        for (QStringView part : sides[side].split(u'+')) {
            TReactionTerm term;
            bool written = false;
            if (!ReadTerm(part, side == 0, written, term, reaction.Error)) {
                reaction.Terms.clear();
                return reaction;
            }
            anyWritten = anyWritten || written;
            reaction.Terms.push_back(std::move(term));
        }
    }

    // These entries point at the element lists inside reaction.Terms, so Terms must not grow or be
    // cleared until the balancing is done.
    std::vector<TBalanceTerm> terms;
    for (const TReactionTerm& term : reaction.Terms)
        terms.push_back({&term.Formula.Elements, term.IsReactant, term.Formula.Body});
    // One written number switches the whole line from finding to checking: "2 H2 + O2 -> 2 H2O" is
    // checked as 2, 1, 2, while "H2 + O2 -> H2O" goes to FindCoefficients.
    if (anyWritten) {
        // A coefficient left out where others are written is 1, as in any textbook.
        std::vector<int> coefficients;
        for (const TReactionTerm& term : reaction.Terms)
            coefficients.push_back(term.Coefficient);
        reaction.Error = CheckCoefficients(terms, coefficients);
    } else {
        const TBalance balance = FindCoefficients(terms);
        reaction.Error = balance.Error;
        for (std::size_t j = 0; j < balance.Coefficients.size(); ++j)
            reaction.Terms[j].Coefficient = balance.Coefficients[j];
    }
    if (!reaction.Ok())
        reaction.Terms.clear();
    return reaction;
}
