// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the reaction on show as values: the known grams, moles and liters of each
// substance, and the last number the student typed.
#pragma once

#include "chart/setup.h"
#include "chem/chemistry.h"

#include <algorithm>
#include <array>
#include <optional>

struct TChartValues {
    // One row of the chart, by the substance's position in the reaction; an empty cell is blank.
    using Row = std::array<std::optional<float>, MaxSubstances>;

    Row MassValues{};
    Row MoleValues{};
    Row VolumeValues{};
    float TypedValue = 0.0f;  // the last number the student typed

    // The row of a kind, or null for None.
    Row* ValuesFor(UnitKind unit)
    {
        switch (unit) {
        case UnitKind::Grams: return &MassValues;
        case UnitKind::Moles: return &MoleValues;
        case UnitKind::Liters: return &VolumeValues;
        case UnitKind::None: break;
        }
        return nullptr;
    }
    const Row* ValuesFor(UnitKind unit) const { return const_cast<TChartValues*>(this)->ValuesFor(unit); }

    // Every cell blank.
    void Clear() { MassValues = MoleValues = VolumeValues = Row{}; }
    bool Empty() const
    {
        for (const Row* row : {&MassValues, &MoleValues, &VolumeValues})
            if (std::any_of(row->begin(), row->end(), [](const std::optional<float>& cell) { return cell.has_value(); }))
                return false;
        return true;
    }
};
