#pragma once

#include "Content/Scenes/SitePlan.h"
#include "Content/Templates/People.h"

/// Where things are on the first map. Rectangles are {west, south, width, depth}.
namespace Content::DesignPlan {

SitePlan Site();

/// The buildings touch the pavement with their east side, which has the door.
inline constexpr Rect UpgradesRoomPlot{-19.5f, -5, 7, 6};
inline const Vec2 ToiletsSouthEast{SitePlan::PavementWest, 4.5f};
inline const Vec2 ShopSouthEast{SitePlan::PavementWest, 18.5f};

/// Where "gas-worker-1" to "gas-worker-3" wait, on the pumps' islands amid their rounds, and where they are
/// hired: on the pavement across the aisle, where no car that turns into a bay looks, and clear of the ad
/// islands, the benches and the upgrades room's door.
inline const Templates::WorkerPlaces GasWorkerPosts[] = {{{-3.8f, 0, -3.1f}, {-11, 0, -6.6f}},
                                                         {{-3.8f, 0, -9.1f}, {-11, 0, -9.5f}},
                                                         {{-3.8f, 0, -21.1f}, {-10.9f, 0, -17.5f}}};

/// Free ground, 2.4 across, that the player often passes and no wall hides. None lies on the plaza or the
/// forecourt, where a player who stops on the way from one pump, the tank or the tanker to the next would
/// be made an offer unasked: the nearest to them is on the pavement across the aisle, north of the toilets'
/// door and beyond where their extension is sold, so that one who stops on it pays for nothing.
inline const Vec3 AdIslandPlaces[] = {{-11.2f, 0, 13.3f}, {-14.4f, 0, 16.2f}, {-14.4f, 0, 33.5f},
                                      {-14.4f, 0, -8.5f}, {-11.1f, 0, -13},   {-11.1f, 0, -22}};

} // namespace Content::DesignPlan
