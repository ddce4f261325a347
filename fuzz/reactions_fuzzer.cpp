// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a teacher's reaction file and as one formula: nothing may crash or hang,
// every good line must come out balanced atom for atom with positive coefficients in lowest
// terms and no substance twice, every bad one must be reported with its line, every notice
// with its file, and a formula that parses must give a
// composition of positive counts, parts that make up its body, and a body that parses to the
// same composition again; a text that is no formula is said as it is written.
#include "chem/formula.h"
#include "chem/reaction_file.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

void CheckBalanced(const TReactionLine& reaction)
{
    if (reaction.Terms.size() < 2)
        Fail("a good line with fewer than two substances", reaction.Error);
    std::map<int, long long> atoms;
    int divisor = 0;
    bool reactant = false, product = false;
    for (const TReactionTerm& term : reaction.Terms) {
        if (term.Coefficient < 1)
            Fail("a coefficient below 1", term.Formula.Written());
        divisor = std::gcd(divisor, term.Coefficient);
        (term.IsReactant ? reactant : product) = true;
        for (const TElementCount& e : term.Formula.Elements)
            atoms[e.Number] += (term.IsReactant ? 1LL : -1LL) * e.Count * term.Coefficient;
    }
    for (std::size_t a = 0; a < reaction.Terms.size(); ++a)
        for (std::size_t b = a + 1; b < reaction.Terms.size(); ++b)
            if (reaction.Terms[a].Formula.Body == reaction.Terms[b].Formula.Body)
                Fail("a good line with one substance twice", reaction.Terms[a].Formula.Body);
    if (!reactant || !product)
        Fail("a good line without both sides", reaction.Terms.front().Formula.Written());
    if (divisor != 1)
        Fail("coefficients not in lowest terms", reaction.Terms.front().Formula.Written());
    for (const auto& [number, balance] : atoms)
        if (balance != 0)
            Fail("a good line that does not balance", reaction.Terms.front().Formula.Written());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TReactionFile file = ReadReactionText(QStringLiteral("fuzz"), bytes);
    for (const TReactionLine& reaction : file.Reactions)
        CheckBalanced(reaction);
    for (const QString& problem : file.Problems)
        if (!problem.startsWith(QStringLiteral("fuzz:")))
            Fail("a problem without its file and line", problem);
    for (const QString& notice : file.Notices)
        if (!notice.startsWith(QStringLiteral("fuzz:")))
            Fail("a notice without its file", notice);
    if (file.Reactions.empty() && !file.Notices.isEmpty())
        Fail("a notice of a file with no good line", file.Notices.front());

    const QString text = QString::fromUtf8(bytes);
    const TFormula formula = ParseFormula(text);
    if (formula.Ok()) {
        if (formula.Elements.empty())
            Fail("a formula without elements", text);
        for (const TElementCount& e : formula.Elements)
            if (e.Count < 1 || e.Count > MaxAtomsPerElement || e.Symbol().isEmpty())
                Fail("an element count out of range", text);
        // The parts a screen reader is told are the body, cut where the parser read it.
        if (formula.Parts.join(QString()) != formula.Body)
            Fail("the parts do not make up the body", text);
        const TFormula again = ParseFormula(formula.Written());
        if (!again.Ok() || again.Elements != formula.Elements)
            Fail("the written form does not parse to the same composition", formula.Written());
    } else if (formula.ErrorAt < 0 || formula.ErrorAt > text.size()) {
        Fail("an error placed outside the formula", text);
    } else if (SpokenFormula(text) != text) {
        Fail("a text that is no formula is not said as written", text);
    }
    return 0;
}
