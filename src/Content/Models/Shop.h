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

/// The end of a till's counter where the register stands, and the cashier with it: -1 for the left (-X), 1
/// for the right. The tray for hot dogs takes the other end.
enum class RegisterEnd { Left = -1, Right = 1 };

/// A counter of 2.8 x 1 with a register at one end, at level 1 or 2. Customers stand at -Z, the cashier at
/// +Z.
MeshPtr Till(Setting setting, int level, RegisterEnd end = RegisterEnd::Left);
/// The middle of a tray of 1.5 x 0.8 on the counter, for hot dogs.
inline Vec3 TillTrayPoint(RegisterEnd end = RegisterEnd::Left) {
    return {-0.55f * float(end), CounterHeight + 0.03f, 0};
}

/// A cooler full of drinks: 1.3 x 2 x 0.8.
MeshPtr DrinksCooler(Setting setting);

} // namespace Content::Models
