// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements.h"

#include <array>

namespace {

constexpr std::array<TElement, ElementCount> Elements{{
#include "element_table.inc"
}};

static_assert(Elements.front().Number == 1 && Elements.back().Number == ElementCount);

}  // namespace

const TElement* ElementByNumber(int number)
{
    return number >= 1 && number <= ElementCount ? &Elements[number - 1] : nullptr;
}

const TElement* ElementBySymbol(QStringView symbol)
{
    for (const TElement& element : Elements)
        if (symbol == QLatin1StringView(element.Symbol))
            return &element;
    return nullptr;
}

const TElement* ElementByOldName(QStringView name)
{
    for (const TElement& element : Elements)
        if (*element.OldName && name == QLatin1StringView(element.OldName))
            return &element;
    return nullptr;
}
