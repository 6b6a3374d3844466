#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// A green bin with its lid thrown back: 1 x 0.95 x 0.9 without the lid. Rubbish flies to `BinMouthPoint`.
MeshPtr Bin();
inline const Vec3 BinMouthPoint{0, 0.9f, 0};

/// 3.9 high; its lamp reaches towards -Z and shines from `StreetLightLampPoint`.
MeshPtr StreetLight();
inline const Vec3 StreetLightLampPoint{0, 3.4f, -0.95f};

/// The station's sign with the prices of its three fuels: 2.2 x 5.4 x 0.9.
MeshPtr PricePylon(Setting setting);

enum class RoadSignKind { Parking, Fuel, Arrow, NoEntry, Warning };
/// 0.9 x 2.4.
MeshPtr RoadSign(RoadSignKind kind);

/// 0.55 x 0.7.
MeshPtr TrafficCone();
/// 0.6 x 0.85.
MeshPtr Hydrant();
/// 1.8 x 1 x 0.7.
MeshPtr Bench();
/// A picnic table under a parasol: 2.4 x 2.6.
MeshPtr PicnicTable(Setting setting);
/// A trough of flowers, or of cacti: 1.8 x 0.8 x 0.7.
MeshPtr Planter(Setting setting);
/// A wooden mast with a cross-arm, 5 high.
MeshPtr TelegraphPole();

/// A fence between two points (x, z) of the ground: white rails in the country, rough ones in the desert.
/// It is built anew at every call.
MeshPtr Fence(Vec2 from, Vec2 to, Setting setting);

} // namespace Content::Models
