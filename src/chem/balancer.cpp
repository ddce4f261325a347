// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/balancer.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Finds a reaction's coefficients in exact 128-bit integers and checks coefficients that were
// written. FindCoefficients first refuses an element that stands on one side, then has NullSpaceOf
// eliminate the element matrix, and accepts a solution space of dimension 1 whose entries can all
// be made positive. CheckCoefficients runs the same search first, so a reaction that cannot be
// balanced is reported as such before the written numbers are compared. Arithmetic that might
// leave 128 bits is tested and comes back as a refusal, not as a wrong number.
__extension__ typedef __int128 Wide;

Wide Abs(Wide v)
{
    return v < 0 ? -v : v;
}

// Euclid's algorithm on the magnitudes, so signs do not matter. Gcd(0, x) is the magnitude of x,
// which lets callers gather a divisor over a whole row starting from 0.
Wide Gcd(Wide a, Wide b)
{
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// a * b - c * d, or nothing when it leaves 128 bits.
std::optional<Wide> CrossDifference(Wide a, Wide b, Wide c, Wide d)
{
    Wide ab, cd, result;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd) || __builtin_sub_overflow(ab, cd, &result))
        return std::nullopt;
    return result;
}

// Overflow must be tested before the other fields: when elimination breaks off, Dimension is still
// 0, which would otherwise read as a reaction with no balance.
struct NullSpace {
    int Dimension = 0;
    std::vector<Wide> Basis;  // when Dimension is 1: the one solution, in lowest terms
    bool Overflow = false;
};

// The null space of the element matrix (elements as rows, substances as columns, products
// negative), by fraction-free Gauss-Jordan elimination with every row kept in lowest terms.
NullSpace NullSpaceOf(const std::vector<TBalanceTerm>& terms)
{
    std::vector<int> elements;
    for (const TBalanceTerm& term : terms)
        for (const TElementCount& e : *term.Elements)
            if (std::find(elements.begin(), elements.end(), e.Number) == elements.end())
                elements.push_back(e.Number);
    const int n = int(terms.size());
    std::vector<std::vector<Wide>> rows;
    for (int number : elements) {
        // An element that a substance lacks keeps its 0. The entry is assigned, not added, so each
        // composition must list an element once, as the formula parser does by merging repeats.
        std::vector<Wide> row(n, 0);
        for (int j = 0; j < n; ++j)
            for (const TElementCount& e : *terms[j].Elements)
                if (e.Number == number)
                    row[j] = terms[j].IsReactant ? e.Count : -Wide(e.Count);
        rows.push_back(std::move(row));
    }

    NullSpace space;
    std::vector<int> pivotColumn;
    std::size_t rank = 0;
    for (int col = 0; col < n && rank < rows.size(); ++col) {
        // Looks for a row at or below rank with a nonzero entry in this column. When there is none
        // the column stays free and rank does not move, so the next column tries the same row.
        std::size_t pivot = rank;
        while (pivot < rows.size() && rows[pivot][col] == 0)
            ++pivot;
        if (pivot == rows.size())
            continue;
        std::swap(rows[rank], rows[pivot]);
        const std::vector<Wide>& p = rows[rank];
        // Rows above the pivot are cleared as well as those below. In the end each pivot column is
        // nonzero in its own row alone, and the solution can be read off without back
        // substitution.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (r == rank || rows[r][col] == 0)
                continue;
            // Copied before the row changes: the loop below sets this very entry to 0 when j
            // reaches col, and the later columns still need the old value.
            const Wide factor = rows[r][col];
            Wide divisor = 0;
            for (int j = 0; j < n; ++j) {
                // Row r becomes row r times the pivot, minus the pivot row times factor. At j ==
                // col the two products are equal and cancel, and no fraction arises.
                const std::optional<Wide> v = CrossDifference(rows[r][j], p[col], p[j], factor);
                if (!v) {
                    space.Overflow = true;
                    return space;
                }
                rows[r][j] = *v;
                divisor = Gcd(divisor, *v);
            }
            // A divisor of 0 means the whole row became zero, and 1 that it is already in lowest
            // terms; neither needs a division. Reducing the rows here slows the growth of their
            // entries.
            if (divisor > 1)
                for (Wide& v : rows[r])
                    v /= divisor;
        }
        pivotColumn.push_back(col);
        ++rank;
    }
    space.Dimension = n - int(rank);
    if (space.Dimension != 1)
        return space;

    int free = 0;
    // With Dimension 1 exactly one column has no pivot, so the search ends before it passes the
    // last column.
    while (std::find(pivotColumn.begin(), pivotColumn.end(), free) != pivotColumn.end())
        ++free;
    // x[free] = the product of the pivots' common multiple; each pivot column follows from its row.
    Wide multiple = 1;
    for (std::size_t i = 0; i < rank; ++i) {
        const Wide pivot = Abs(rows[i][pivotColumn[i]]);
        Wide product;
        // Least common multiple of the pivots so far. Dividing before multiplying is exact and
        // keeps the intermediate value small.
        if (__builtin_mul_overflow(multiple / Gcd(multiple, pivot), pivot, &product)) {
            space.Overflow = true;
            return space;
        }
        multiple = product;
    }
    space.Basis.assign(n, 0);
    space.Basis[free] = multiple;
    for (std::size_t i = 0; i < rank; ++i) {
        Wide value;
        // Row i says pivot * x[pivot column] + entry * x[free] = 0, and the multiple divides
        // evenly by the pivot. For H2 + O2 -> H2O the rows are 2 0 -2 and 0 2 -1: the multiple is
        // 2, x[free] is 2, and the others become 2 and 1, giving 2, 1, 2.
        if (__builtin_mul_overflow(-rows[i][free], multiple / rows[i][pivotColumn[i]], &value)) {
            space.Overflow = true;
            return space;
        }
        space.Basis[pivotColumn[i]] = value;
    }
    // The free entry is at least 1, so the divisor cannot end at 0.
    Wide divisor = 0;
    for (Wide v : space.Basis)
        divisor = Gcd(divisor, v);
    for (Wide& v : space.Basis)
        v /= divisor;
    return space;
}

// The first element that is written on one side only, or none.
QString OneSidedElement(const std::vector<TBalanceTerm>& terms, bool& onLeft)
{
    for (const TBalanceTerm& term : terms)
        for (const TElementCount& e : *term.Elements) {
            // Looks for the element among the substances of the opposite side; onLeft is written
            // when it is missing there, and otherwise keeps the caller's value.
            bool other = false;
            for (const TBalanceTerm& t : terms)
                if (t.IsReactant != term.IsReactant)
                    for (const TElementCount& f : *t.Elements)
                        other = other || f.Number == e.Number;
            if (!other) {
                onLeft = term.IsReactant;
                return e.Symbol();
            }
        }
    return {};
}

}  // namespace

TBalance FindCoefficients(const std::vector<TBalanceTerm>& terms)
{
    TBalance result;
    bool onLeft = false;
    const QString oneSided = OneSidedElement(terms, onLeft);
    if (!oneSided.isEmpty()) {
        result.Error = onLeft ? QCoreApplication::translate("Balancer", "cannot be balanced: %1 is only on the left").arg(oneSided)
                              : QCoreApplication::translate("Balancer", "cannot be balanced: %1 is only on the right").arg(oneSided);
        return result;
    }
    const NullSpace space = NullSpaceOf(terms);
    if (space.Overflow) {
        result.Error = QCoreApplication::translate("Balancer", "cannot be balanced: its numbers are too large");
        return result;
    }
    if (space.Dimension == 0) {
        result.Error = QCoreApplication::translate("Balancer", "cannot be balanced: no coefficients make every element balance");
        return result;
    }
    if (space.Dimension > 1) {
        result.Error = QCoreApplication::translate("Balancer", "balances in more than one independent way: it mixes reactions that should be written apart");
        return result;
    }
    // Of the two signs of the solution, the one that leaves most substances where they are
    // written, so that the message names the few that are not.
    const auto below = std::count_if(space.Basis.begin(), space.Basis.end(), [](Wide v) { return v < 0; });
    const auto above = std::count_if(space.Basis.begin(), space.Basis.end(), [](Wide v) { return v > 0; });
    // A solution 2, -1, -1 has two entries below zero and one above, so it is turned into -2, 1, 1
    // and the message names the first substance alone. On a tie the first substance is made
    // positive.
    const bool negative = below > above || (below == above && space.Basis.front() < 0);
    for (std::size_t j = 0; j < terms.size(); ++j) {
        const Wide v = negative ? -space.Basis[j] : space.Basis[j];
        if (v == 0) {
            result.Error = QCoreApplication::translate("Balancer", "cannot be balanced: %1 would take no part in it").arg(terms[j].Name);
            return result;
        }
        if (v < 0) {
            result.Error = QCoreApplication::translate("Balancer", "cannot be balanced: %1 would have to be on the other side").arg(terms[j].Name);
            return result;
        }
        // This limit also makes the narrowing from 128 bits to int below exact.
        if (v > MaxCoefficient) {
            result.Error = QCoreApplication::translate("Balancer", "cannot be balanced with coefficients up to %1").arg(MaxCoefficient);
            return result;
        }
    }
    for (std::size_t j = 0; j < terms.size(); ++j)
        result.Coefficients.push_back(int(negative ? -space.Basis[j] : space.Basis[j]));
    return result;
}

QString CheckCoefficients(const std::vector<TBalanceTerm>& terms, const std::vector<int>& coefficients)
{
    // The coefficients are indexed by term further down, so the caller must pass at least one for
    // each term.
    const TBalance found = FindCoefficients(terms);
    if (!found.Ok())
        return found.Error;
    // Element by element, in the order they first appear, so that the message names the first
    // that does not balance.
    for (std::size_t j = 0; j < terms.size(); ++j)
        for (const TElementCount& e : *terms[j].Elements) {
            long long left = 0, right = 0;
            for (std::size_t k = 0; k < terms.size(); ++k)
                for (const TElementCount& f : *terms[k].Elements)
                    if (f.Number == e.Number)
                        (terms[k].IsReactant ? left : right) += static_cast<long long>(f.Count) * coefficients[k];
            if (left != right)
                return QCoreApplication::translate("Balancer", "%1 does not balance: %2 on the left, %3 on the right")
                    .arg(e.Symbol())
                    .arg(left)
                    .arg(right);
        }
    // For H2 + O2 -> H2O, the coefficients 4, 2, 4 balance every element, but their common divisor
    // is 2, so they are refused here.
    const int divisor = std::accumulate(coefficients.begin(), coefficients.end(), 0, [](int g, int c) { return std::gcd(g, c); });
    if (divisor > 1)
        return QCoreApplication::translate("Balancer", "the coefficients are not the smallest whole numbers: each can be divided by %1").arg(divisor);
    return {};
}
