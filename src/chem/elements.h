// SPDX-License-Identifier: GPL-3.0-or-later
// The 118 elements: symbols, standard atomic weights and boiling points, compiled from the Blue
// Obelisk Data Repository when the program is built.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

inline constexpr int ElementCount = 118;

// Atomic weights are exact decimals in units of 10^-8, as many places as the data carry, so that
// sums of them are exact and rounded once.
inline constexpr std::int64_t MassUnitsPerDalton = 100'000'000;

struct TElement {
    int Number;                 // atomic number, 1..118
    const char* Symbol;         // "H", "Nh"
    const char* OldName;        // the placeholder name the element had before it was named ("Uut"), or ""
    std::int64_t Weight;        // standard atomic weight in 10^-8 units
    bool MassNumberOnly;        // no standard weight: the mass number of its longest-lived isotope
    double BoilingPoint;        // at 1 atm in kelvin, of the element as it stands (Cl2, S8); 0 when unknown
};

// The element of an atomic number 1..118, or null.
const TElement* ElementByNumber(int number);
// The element whose symbol is exactly `symbol` ("Co", never "CO"), or null; the old
// placeholder names (Uut, Uup, Uus, Uuo) are no symbols.
const TElement* ElementBySymbol(QStringView symbol);
const TElement* ElementBySymbol(std::string_view symbol);
// The element that once had the placeholder name `name`, or null.
const TElement* ElementByOldName(QStringView name);
