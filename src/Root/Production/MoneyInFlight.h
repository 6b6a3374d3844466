#pragma once

#include <string_view>

namespace Root::Production {

/// The value of the banknotes that have left their pile and not yet reached the wallet. It is saved for each
/// map, so that neither the end of a scene nor that of the game loses any of it.
class MoneyInFlight {
public:
    static void Add(std::string_view mapId, double value);
    /// Pays that much of it into the wallet, if the map is still the current one.
    static void Land(std::string_view mapId, double value, float incomeMultiplier);
    /// The same for all of it.
    static void LandAll(std::string_view mapId, float incomeMultiplier);
};

} // namespace Root::Production
