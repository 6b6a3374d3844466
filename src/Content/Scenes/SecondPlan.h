#pragma once

#include "Content/Scenes/SitePlan.h"
#include "Content/Templates/Diner.h"
#include "Content/Templates/People.h"

/// Where things are on the second map. Rectangles are {west, south, width, depth}.
namespace Content::SecondPlan {

SitePlan Site();

inline constexpr Rect UpgradesRoomPlot{-19.5f, 2, 7, 6};
inline const Vec2 ToiletsSouthEast{SitePlan::PavementWest, 13};
inline const Vec2 DinerSouthEast{SitePlan::PavementWest, 24.5f};

/// The drive-through is a loop north of the diner: west from the road, and back east past the counter. It
/// meets the road again before the first parking place.
inline const float CounterRow =
    DinerSouthEast.y + Templates::Diner::Depth + Templates::DriveThroughLaneOffset;
inline const float LoopRow = CounterRow + 2 * SitePlan::TurnRadius;
inline constexpr float LoopWest = -32;

/// Where "gas-worker-1" and "gas-worker-2" wait, on the pumps' islands, and are hired, on the pavement across
/// the aisle, as on the first map.
inline const Templates::WorkerPlaces GasWorkerPosts[] = {{{-3.8f, 0, -3.1f}, {-11, 0, -1.5f}},
                                                         {{-3.8f, 0, -9.1f}, {-10.9f, 0, -18}}};

/// Free ground, 2.4 across, that the player often passes and no wall hides; off the plaza and the forecourt,
/// as on the first map.
inline const Vec3 AdIslandPlaces[] = {
    {-14.4f, 0, -0.8f}, {-11.2f, 0, 11}, {-11.2f, 0, 23}, {-11.2f, 0, 36}, {-11.2f, 0, -8}};

} // namespace Content::SecondPlan
