#pragma once

#include "Content/Models/Palette.h"

/// What livens up the forecourt, its lawns and the road's verges.
namespace Content::Models {

/// A string of flags along X, centred, between two masts 4.4 high. It is built anew at every call.
MeshPtr Bunting(float length, Setting setting);
/// Three balloons tied to a weight, 1.2 x 2.6.
MeshPtr Balloons(Setting setting);
/// The column for air and water, with its coiled hose: 0.8 x 1.4 x 0.6.
MeshPtr AirPump();
/// A bucket of suds with a squeegee, 0.5 x 0.9.
MeshPtr WashBucket(Setting setting);
/// A bed within a ring of stones, 2.4 across: flowers in one of three colours, or cacti.
MeshPtr RoundBed(Setting setting, int variant = 0);
/// A clipped hedge along X: 2.4 x 0.7 x 0.7.
MeshPtr Hedge();
/// Four flat stones in a line along X, 3.6 long.
MeshPtr SteppingStones(Setting setting);
/// A stone basin with a jet of water, 2.6 x 1.3. The water rises from `FountainJetPoint`.
MeshPtr Fountain();
inline const Vec3 FountainJetPoint{0, 1.2f, 0};
/// A hoarding that shows a pump or a hot dog and points west: 4.2 x 3.8.
MeshPtr Billboard(Setting setting);

} // namespace Content::Models
