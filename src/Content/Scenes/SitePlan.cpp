/*
 * Derives the parking rows, the lot and the plaza from the plan's fields anew on each call, so
 * they follow its edits.
 */
#include "Content/Scenes/SitePlan.h"

#include "Content/Models/Paving.h"

namespace Content {

using Models::Paving::Between;

std::vector<float> SitePlan::ParkingRows() const {
    std::vector<float> rows;
    for (const Parking& block : parking)
        rows.insert(rows.end(), block.rows.begin(), block.rows.end());
    return rows;
}

Rect SitePlan::Lot() const {
    Bounds bounds;
    for (const Vec2& corner : fence)
        bounds.Add(AtHeight(corner));
    return Between(OnGround(bounds.min), OnGround(bounds.max));
}

// Needs at least one pump. With the first at 0 and the entrance at 15, it spans z from 1.6 to
// 13.3.
Rect SitePlan::Plaza() const {
    return Between({IslandWest, pumps.front().row + 1.6f}, {IslandEast, entranceRow - 1.7f});
}

} // namespace Content
