#pragma once

#include "Content/Scenes/SitePlan.h"
#include "Engine/Navigation/NavigationGraph.h"

namespace Content {

/// Where cars appear and vanish, out of sight.
struct RoadEnds {
    Vec3 entry;
    /// For the tutorials' cars, which may be sent in the same moment as another.
    Vec3 farLaneEntry;
    Vec3 exit;
};

RoadEnds RoadEndsOf(const SitePlan& plan);
/// The crossings over the aisle: one at the plaza, and one at each parking place's island.
std::vector<Rect> CrossingsOf(const SitePlan& plan);

/// A one-way lane through the corners, with the lot's turns. To branch off or merge, it begins or ends on
/// another lane, a `TurnRadius` or more from the corner there.
Lane LaneThrough(const std::vector<Vec2>& corners, bool isBay = false);

/// The plan's lanes and walkable ground. A scene may add its own to the graph's lists while it is built.
NavigationGraph& AddNavigation(SceneObject& root, const SitePlan& plan);

} // namespace Content
