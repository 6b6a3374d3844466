#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// From the humblest to the dearest. The limousine, always golden, is the money lover's.
enum class CarBody { Hatchback, Saloon, Pickup, Camper, OffRoader, Sports, Limousine };
inline constexpr int CarBodyCount = 7;
inline constexpr int CarPaintCount = 6;

/// Every body fits this box, but for what it carries on its roof.
inline const Vec3 CarSize{1.9f, 1.8f, 4};
/// The fuel hole, on the left side of every body.
inline const Vec3 CarFuelHolePoint{-0.95f, 0.76f, -0.5f};
/// Where a nozzle sits in the hole, and its Euler angles there.
inline const Vec3 CarNozzlePoint{-1.33f, 1.13f, -0.65f};
inline const Vec3 CarNozzleAngles{30, 70, 0};
inline const Vec3 CarFrontBumperPoint{0, 0.45f, 1.95f};
inline const Vec3 CarTopPoint{0, 2.4f, 0};
/// The hub of the front right wheel; the others are its reflections.
inline const Vec3 CarWheelPoint{0.82f, 0.4f, 1.2f};

/// A car without its wheels. `BuildCar` gives a whole one that moves.
MeshPtr CarShell(CarBody body, int paint);
/// A right wheel about its hub.
MeshPtr CarWheel();
/// A car with its wheels in one mesh, for scenery.
MeshPtr ParkedCar(CarBody body, int paint);

/// The tanker lorry, wheels and all: 2.5 x 3.2 x 7.
MeshPtr Tanker(Setting setting);

/// 1.5 x 0.9 x 2.1. Its driver sits as on a chair whose foot is at `KartDriverPoint`.
MeshPtr Kart();
inline const Vec3 KartDriverPoint{0, -0.12f, -0.2f};
inline const Vec3 KartStackPoint{0, 0.6f, 0.75f};

} // namespace Content::Models
