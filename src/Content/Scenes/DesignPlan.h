#pragma once

#include "Content/Scenes/SitePlan.h"

/// Where things are on the first map. Rectangles are {west, south, width, depth}.
namespace Content::DesignPlan {

SitePlan Site();

/// The buildings touch the pavement with their east side, which has the door.
inline constexpr Rect UpgradesRoomPlot{-19.5f, -5, 7, 6};
inline const Vec2 ToiletsSouthEast{SitePlan::PavementWest, 4.5f};
inline const Vec2 ShopSouthEast{SitePlan::PavementWest, 18.5f};

/// Where "gas-worker-1" to "gas-worker-3" are hired and wait: on the pumps' islands, each amid its rounds.
inline const Vec3 GasWorkerPosts[] = {{-3.8f, 0, -3.1f}, {-3.8f, 0, -9.1f}, {-3.8f, 0, -21.1f}};

/// Free ground, 2.4 across, that the player often passes and no wall hides.
inline const Vec3 AdIslandPlaces[] = {{3.1f, 0, 6.3f},    {-14.4f, 0, 16.2f}, {-14.4f, 0, 33.5f},
                                      {-14.4f, 0, -8.5f}, {-11.1f, 0, -13},   {-11.1f, 0, -22}};

} // namespace Content::DesignPlan
