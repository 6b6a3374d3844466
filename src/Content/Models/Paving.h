#pragma once

#include "Content/Models/Kit.h"
#include "Engine/Navigation/Track.h"

/// The flat surfaces of a lot, given by their places on the ground (x, z). They lie in thin layers just below
/// y = 0, so that whatever stands or lies on the ground shows above them.
namespace Content::Models::Paving {

using Engine::Rect;

/// From the bottom up.
enum class Level { Land, Shoulder, Asphalt, Kerb, Island, Inlay, Paint };

/// The rectangle with these opposite corners.
Rect Between(Vec2 a, Vec2 b);
/// The rectangle with each side moved inward.
Rect Shrunk(const Rect& area, float by);

/// A rectangle with round corners.
Shape Slab(const Rect& area, float corner, Color color, Level level);
/// The same with a hole in it.
Shape Surround(const Rect& area, const Rect& hole, float corner, Color color, Level level);
/// A strip along a track.
Shape Ribbon(const Engine::Track& track, float width, Color color, Level level);

/// Asphalt with a pale shoulder. Pieces that overlap make one surface with one shoulder around it.
Shape Tarmac(const Rect& area, float corner);
Shape Tarmac(const Engine::Track& track, float width);
/// Paving stones within a kerb.
Shape Footway(const Rect& area, float corner);
/// Grass or sand within a kerb.
Shape Bed(const Rect& area, float corner, Setting setting);

Shape Line(Vec2 from, Vec2 to, Color color = Marking);
Shape DashedLine(Vec2 from, Vec2 to, Color color = Marking);
/// The outline of a place for one car, lengthwise along X.
Shape BayOutline(Vec2 center, Color color);
/// A crossing over a lane that runs along Z.
Shape Zebra(const Rect& area);
/// A strip of studded yellow slabs along Z, where a footway meets a lane.
Shape Studs(Vec2 at, float length);
/// A round iron cover, 1 across.
Shape Manhole(Vec2 at);
/// Signs of use on asphalt: an oil stain, a mended patch or a crack, by the seed.
Shape Wear(Vec2 at, int seed);
/// The station's emblem in coloured stones, 4 across.
Shape Mosaic(Vec2 at, Setting setting);
/// An upright symbol, laid on the asphalt.
Shape Painted(const Shape& symbol, Vec2 at, float yaw = 0);
/// A long arrow; at a yaw of 0 it points along Z.
Shape Arrow(Vec2 at, float yaw);

} // namespace Content::Models::Paving
