// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/elements.h"

#include <array>

namespace {

// Holds the table of elements and finds an entry by number, by symbol or by former placeholder
// name. The pointers handed out lead into this constant table, so they stay valid while the
// program runs and are not the caller's to delete.
constexpr std::array<TElement, ElementCount> Elements{{
#include "element_table.inc"
}};

// ElementByNumber indexes by number - 1, so the table must be in order without gaps; this checks
// its two ends.
static_assert(Elements.front().Number == 1 && Elements.back().Number == ElementCount);

}  // namespace

const TElement* ElementByNumber(int number)
{
    return number >= 1 && number <= ElementCount ? &Elements[number - 1] : nullptr;
}

// The elements by their symbol's letters: [first - 'A'][second - 'a' + 1], 0 for none.
struct SymbolTable {
    const TElement* bySymbol[26][27] = {};
    SymbolTable()
    {
        for (const TElement& element : Elements) {
            const std::string_view symbol(element.Symbol);
            // A one-letter symbol takes second index 0, so "C" is at [2][0] and "Co" at [2][15].
            bySymbol[symbol[0] - 'A'][symbol.size() > 1 ? symbol[1] - 'a' + 1 : 0] = &element;
        }
    }
};

const TElement* ElementBySymbol(std::string_view symbol)
{
    static const SymbolTable table;
    if (symbol.empty() || symbol.size() > 2 || symbol[0] < 'A' || symbol[0] > 'Z')
        return nullptr;
    if (symbol.size() == 1)
        return table.bySymbol[symbol[0] - 'A'][0];
    if (symbol[1] < 'a' || symbol[1] > 'z')
        return nullptr;
    return table.bySymbol[symbol[0] - 'A'][symbol[1] - 'a' + 1];
}

const TElement* ElementBySymbol(QStringView symbol)
{
    if (symbol.size() > 2)
        return nullptr;
    char letters[2];
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        // Refused before the narrowing to char, which could otherwise turn a foreign letter into a
        // Latin one.
        if (symbol[i].unicode() > 127)
            return nullptr;
        letters[i] = char(symbol[i].unicode());
    }
    return ElementBySymbol(std::string_view(letters, std::size_t(symbol.size())));
}

const TElement* ElementByOldName(QStringView name)
{
    // Elements without an old name are skipped, so an empty name finds nothing.
    for (const TElement& element : Elements)
        if (*element.OldName && name == QLatin1StringView(element.OldName))
            return &element;
    return nullptr;
}
