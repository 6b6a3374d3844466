#pragma once

namespace Drive {

/// All that the player owns on the loaded map, counted from what stands in the scene and not from the save.
struct Holdings {
    /// Throws when the scene is no map.
    static Holdings Count();

    /// What the wallet would hold with every banknote in it.
    double Money() const { return wallet + (lying + flying) * incomeMultiplier; }
    /// Play never lowers this: it only turns money into other things.
    double Worth() const { return Money() + invested; }

    double wallet = 0;
    double lying = 0;
    double flying = 0;
    double incomeMultiplier = 1;
    /// The prices of all that has been bought, and what has been paid towards more.
    double invested = 0;
    /// Levels of structures and of stats that have cost money.
    int purchases = 0;
};

} // namespace Drive
