// SPDX-License-Identifier: GPL-3.0-or-later
// The reactions of the built-in catalogues by their place, as the tests pose them.
#pragma once

// BuildBalancingCatalogue's.
namespace BalancingReactions {
inline constexpr int Sodium = 0;     // Na + H2O -> NaOH + H2, balanced 2, 2, 2, 1
inline constexpr int Carbonate = 1;  // CaCO3 + HCl -> CO2 + CaCl2 + H2O, balanced 1, 2, 1, 1, 1
}  // namespace BalancingReactions

// BuildStoichiometryCatalogue's.
namespace StoichiometryReactions {
inline constexpr int Sodium = 0;    // 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g); only H2 is a gas
inline constexpr int Nitrogen = 1;  // N2(g) + 3 H2(g) -> 2 NH3(g)
}  // namespace StoichiometryReactions
