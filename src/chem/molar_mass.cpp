// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/molar_mass.h"

#include "chem/elements.h"

namespace {

constexpr std::int64_t UnitsPerTenth = MassUnitsPerDalton / 10;

}  // namespace

std::int64_t TMolarMass::Tenths() const
{
    return (Exact + UnitsPerTenth / 2) / UnitsPerTenth;
}

float TMolarMass::Rounded() const
{
    return static_cast<float>(Tenths()) / 10.0f;
}

QString TMolarMass::Text() const
{
    const std::int64_t tenths = Tenths();
    const QString number = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    return MassNumberOnly ? u'[' + number + u']' : number;
}

// A formula holds at most MaxAtomsPerElement atoms of each of the 118 elements, so the sum stays
// far below the range of 64 bits (1e6 x 300 x 1e8 x 118 < 4e18).
TMolarMass MolarMassOf(const TComposition& composition)
{
    TMolarMass mass;
    for (const TElementCount& e : composition) {
        const TElement* element = ElementByNumber(e.Number);
        mass.Exact += element->Weight * e.Count;
        mass.MassNumberOnly = mass.MassNumberOnly || element->MassNumberOnly;
    }
    return mass;
}
