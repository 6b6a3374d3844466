#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// A pump on its island, without its holders: 3 x 2 x 1.1.
MeshPtr Pump(Setting setting);
/// Where the holder `index` of `count` (1 to 3) stands on a pump.
Vec3 PumpHolderPoint(int index, int count);
inline const Vec3 PumpTopPoint{0, 2.8f, 0};

/// The middle of the face of a pump's display, which looks to -Z, and its Euler angles. The display is
/// 0.86 x 0.4, and dark.
inline const Vec3 PumpDisplayPoint{0, 1.53f, 0.06f};
inline const Vec3 PumpDisplayAngles{25.6f, 0, 0};
/// A glowing figure from 0 to 9, 0.15 x 0.26, that faces -Z.
MeshPtr PumpDigit(int digit);
/// The decimal point of the display.
MeshPtr PumpDisplayDot();
/// The drop that lights while fuel flows, 0.2 high.
MeshPtr PumpFlowSign();

/// A column in the fuel's colour with its symbol: 0.86 x 1.6 x 0.6. It also stands alone, by the tanker.
MeshPtr NozzleHolder(Fuel fuel);
/// Where a nozzle rests on its holder, and its Euler angles there.
inline const Vec3 HolderNozzlePoint{0, 0.66f, -0.42f};
inline const Vec3 HolderNozzleAngles{-50, 90, 0};
/// Where the hose leaves the holder.
inline const Vec3 HolderHosePoint{0.24f, 0.3f, -0.32f};

/// 0.85 long. The origin is in its grip, and its spout points to +Z.
MeshPtr Nozzle(Fuel fuel);
inline const Vec3 NozzleHosePoint{0, -0.07f, -0.3f};

/// The station's tank at level 1, 2 or 3, on a slab of 4 x 3.2: one drum, two, or two silos.
MeshPtr StationTank(Setting setting, int level);
/// Where a nozzle sits in the tank's inlet, towards the slab's east end, and its Euler angles there.
inline const Vec3 TankNozzlePoint{1.3f, 1.12f, -1.78f};
inline const Vec3 TankNozzleAngles{25, 0, 0};
inline const Vec3 TankTopPoint{0, 3, 0};

/// A steel drum, 0.7 x 0.95, in one of three colours.
MeshPtr OilDrum(int variant = 0);
/// Three tyres on top of each other, 0.9 x 0.8.
MeshPtr TyreStack();

} // namespace Content::Models
