#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// A stepped display of two bays, each with three places: 2.6 x 1.6 x 1.4. Four colours.
MeshPtr ShopShelf(int variant = 0);
/// The place `place` (0 to 2, front to back) of the bay `bay` (0 or 1).
Vec3 ShelfPlacePoint(int bay, int place);

/// A rack full of cartons: 3 x 2.3 x 1.
MeshPtr WarehouseRack();
/// 1.5 x 0.2 x 1.3: room for two by two cartons, which lie at `PalletTopPoint`.
MeshPtr Pallet();
inline const Vec3 PalletTopPoint{0, 0.2f, 0};

/// The height of every counter's top.
inline constexpr float CounterHeight = 0.85f;

/// A counter of 2.8 x 1 with a till on its left, at level 1 or 2. Customers stand at -Z, the cashier at +Z.
MeshPtr Till(Setting setting, int level);
/// The middle of a tray of 1.5 x 0.8 on the counter, for hot dogs.
inline const Vec3 TillTrayPoint{0.55f, CounterHeight + 0.03f, 0};

/// A cooler full of drinks: 1.3 x 2 x 0.8.
MeshPtr DrinksCooler(Setting setting);

} // namespace Content::Models
