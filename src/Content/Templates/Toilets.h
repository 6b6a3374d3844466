#pragma once

#include "Content/Templates/People.h"
#include "Content/Templates/Structure.h"
#include "Root/ToiletProduction/ToiletController.h"

namespace Content::Templates {

/// The toilet block, for its scene to give it workers and a tutorial.
struct Toilets {
    static constexpr float Depth = 8;
    static constexpr float Width = 7.8f;
    static constexpr float ExtensionWidth = 5.8f;

    Root::ToiletProduction::ToiletController& zone;
    /// The building, with its origin in the middle of its floor. What is under it comes with it.
    SceneObject& room;
    /// A free spot in it, where a worker waits, and where the worker is hired: outside the door, since the
    /// floor inside is all queue, stalls' doorsteps and money.
    WorkerPlaces workerPost;
    /// On the floor before the first stalls, between their doorsteps: where the goal sends whoever is to
    /// clean them.
    SceneObject& cleaningSpot;
    /// Those of "toilet-room-1".
    std::vector<Ref<Root::ToiletProduction::ToiletStallController>> firstStalls;
};

enum class Extension { Without, With };

/// The structures "toilet-area", "toilet-room-1" and "toilet-room-2", in a building whose south-east corner
/// is at (x, z) and which is sold outside its door on the east. The extension lies to the west, and adds
/// "toilet-area-2", "toilet-room-3" and "toilet-room-4".
Toilets AddToilets(SceneObject& parent, Vec2 southEast, Setting setting, Extension extension);

} // namespace Content::Templates
