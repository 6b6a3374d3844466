#pragma once

#include "Engine/Core/Math.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Drive {

/// An outline on the ground, in world x and z, convex and counter-clockwise seen from above.
using Outline = std::vector<Engine::Vec2>;

/// A place on the ground that invites the player to step on it or walk up to it: what is drawn there, and
/// the footprint of the trigger that serves it. The two are found apart, the one from the renderers and
/// the other from the collider, so that they can be held against each other.
struct Mark {
    std::string kind;
    std::string name;
    Outline drawn;
    Outline trigger;
};

/// Whether marks that the game hides for now (a bin's corners while the hands hold no trash, the tank's
/// stand while no nozzle is out) count as well.
enum class Hidden { Skip, Include };

/// The marks of the loaded map; none when the scene is no map.
std::vector<Mark> SurveyMarks(Hidden hidden = Hidden::Skip);
/// Within this distance of a trigger's footprint the character's centre puts its body inside. 0 with no
/// player.
float PlayerReach();

/// The ground that a trigger covers, never more.
Outline FootprintOf(const Engine::Collider& collider);
/// The smallest convex outline around the points, counter-clockwise.
Outline HullOf(std::vector<Engine::Vec2> points);
/// How far the point lies outside the convex outline; 0 on it or within.
float DistanceOutside(const Outline& outline, Engine::Vec2 point);
Engine::Vec2 MiddleOf(const Outline& outline);

/// The command `marks`: one line of JSON.
void PrintMarks(Driver& driver, Arguments& arguments);

} // namespace Drive
