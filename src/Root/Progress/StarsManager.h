#pragma once

#include "Root/Prelude.h"

namespace Root::Progress {

/// The stars of each map, which purchases grant and which open its levels.
class StarsManager {
public:
    static Event<>& StarsCountChangeEvent();

    static int GetStarsCountByMap(const std::string& mapId);

    /// Adds and saves. A negative number subtracts.
    static void AddStars(int newStars, const std::string& mapId);
};

} // namespace Root::Progress
