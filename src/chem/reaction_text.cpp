// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_text.h"

#include "chem/balancer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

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

namespace {

// Arrows a teacher may type that the tutor does not read, longest first, so that "-->" is named
// before the "->" inside it is taken.
const char16_t* const OtherArrows[] = {u"<=>", u"<->", u"-->", u"==>", u"=>", u"\u21D2", u"\u27F6", u"\u21CC", u"="};

QString OtherArrowIn(const QString& text)
{
    // One pass for the signs they are made of, as nearly every line has none of them.
    const auto sign = [](QChar c) { return c == u'=' || c == u'<' || c == u'\u21D2' || c == u'\u27F6' || c == u'\u21CC'; };
    if (std::none_of(text.begin(), text.end(), sign) && !text.contains(u"-->"))
        return {};
    for (const char16_t* arrow : OtherArrows)
        if (text.contains(QStringView(arrow)))
            return QString::fromUtf16(arrow);
    return {};
}

// A sign of charge written after a formula: "Na+ ", "Cl-", "Fe3+", "SO4²⁻". A "+" between two
// formulas without blanks ("H2+O2") is no charge; it reads as the plus it is.
bool HasCharges(const QString& text)
{
    for (qsizetype k = 1; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'\u207A' || c == u'\u207B')
            return true;
        if (c != u'+' && c != u'-')
            continue;
        const QChar before = text[k - 1];
        const bool afterFormula = before.isLetterOrNumber() || before == u')' || before == u']';
        const QChar after = k + 1 < text.size() ? text[k + 1] : QChar(u' ');
        const bool beforeArrow = c == u'-' && after == u'>';
        if (afterFormula && !beforeArrow && (after.isSpace() || after == u'+' || (c == u'+' && after == u'-')))
            return true;
    }
    return false;
}

// True for a term that is only a number, as "5" or "12".
bool IsNumberAlone(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit() && !c.isSpace() && !(c >= u'\u2080' && c <= u'\u2089'))
            return false;
    return true;
}

// The first substance written twice: on both sides (a change of state, or one that takes no part)
// or twice on one side. Substances are the same when their formulas without the state are.
QString Repeated(const std::vector<TReactionTerm>& terms)
{
    for (std::size_t a = 0; a < terms.size(); ++a) {
        for (std::size_t b = a + 1; b < terms.size(); ++b) {
            if (terms[a].Formula.Body != terms[b].Formula.Body)
                continue;
            const QString& name = terms[a].Formula.Body;
            if (terms[a].IsReactant != terms[b].IsReactant)
                return QCoreApplication::translate("ReactionLine", "%1 is on both sides of the arrow: a substance that only changes "
                                                                   "its state, or takes no part, is no reaction to balance")
                    .arg(name);
            return QCoreApplication::translate("ReactionLine", "%1 is written twice on one side: write it once, with its coefficient")
                .arg(name);
        }
    }
    return {};
}

TReactionLine ReadLine(const QString& text)
{
    TReactionLine reaction;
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
        for (QStringView part : sides[side].split(u'+')) {
            TReactionTerm term;
            bool written = false;
            if (IsNumberAlone(part)) {
                reaction.Error = QCoreApplication::translate("ReactionLine", "%1 is a number alone: a number is no formula")
                                     .arg(part.trimmed().toString());
                reaction.Terms.clear();
                return reaction;
            }
            if (!ReadTerm(part, side == 0, written, term, reaction.Error)) {
                reaction.Terms.clear();
                return reaction;
            }
            anyWritten = anyWritten || written;
            reaction.Terms.push_back(std::move(term));
        }
    }
    reaction.Error = Repeated(reaction.Terms);
    if (!reaction.Ok()) {
        reaction.Terms.clear();
        return reaction;
    }

    std::vector<TBalanceTerm> terms;
    for (const TReactionTerm& term : reaction.Terms)
        terms.push_back({&term.Formula.Elements, term.IsReactant, term.Formula.Body});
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

// For a line that does not read: the formula written with a zero where the letter O makes the
// line read ("H20" for "H2O"), as "H20: did you mean H2O, with the letter O?"; empty when none does.
QString ZeroForO(const QString& text)
{
    static const QRegularExpression formulaWithZero(QStringLiteral("[A-Z][A-Za-z0-9\u2080-\u2089()\\[\\]]*[0\u2080][A-Za-z0-9\u2080-\u2089()\\[\\]]*"));
    QRegularExpressionMatchIterator matches = formulaWithZero.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString written = match.captured();
        QString mended = written;
        mended.replace(u'0', u'O').replace(u'\u2080', u'O');
        QString line = text;
        line.replace(match.capturedStart(), match.capturedLength(), mended);
        if (ReadLine(line).Ok())
            return QCoreApplication::translate("ReactionLine", "%1: did you mean %2, with the letter O?").arg(written, mended);
    }
    return {};
}

}  // namespace

TReactionLine ParseReactionLine(QStringView line)
{
    const QString text = line.toString().replace(QStringLiteral("\u2192"), QStringLiteral("->"));
    if (const QString arrow = OtherArrowIn(text); !arrow.isEmpty()) {
        TReactionLine reaction;
        reaction.Error = QCoreApplication::translate("ReactionLine", "%1 is no arrow the tutor reads: write %2 or %3 between the sides")
                             .arg(arrow, QStringLiteral("->"), QStringLiteral("\u2192"));
        return reaction;
    }
    TReactionLine reaction = ReadLine(text);
    if (reaction.Ok())
        return reaction;
    if (HasCharges(text))
        reaction.Error = QCoreApplication::translate("ReactionLine", "charges are not taken: write the neutral compound, as NaCl "
                                                                     "for Na+ and Cl-");
    else if (const QString zero = ZeroForO(text); !zero.isEmpty())
        reaction.Error = zero;
    return reaction;
}
