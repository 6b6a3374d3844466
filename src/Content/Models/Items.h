#pragma once

#include "Content/Models/Palette.h"

/// What is carried and stacked. Each lies on its origin and has an underside; the size beside it is that of
/// the collider with which it stacks without gaps.
namespace Content::Models {

MeshPtr Banknote(Setting setting);
inline const Vec3 BanknoteSize{0.72f, 0.12f, 0.4f};

/// A taped carton, as the warehouse gives it.
MeshPtr ProductBox();
inline const Vec3 ProductBoxSize{0.6f, 0.42f, 0.5f};

/// What a carton becomes on a shelf: soda, milk, crisps, apples, cereal or a melon.
MeshPtr Goods(int variant);
inline constexpr int GoodsCount = 6;
inline const Vec3 GoodsSize{0.45f, 0.5f, 0.4f};

/// Lengthwise along X.
MeshPtr HotDog();
inline const Vec3 HotDogSize{0.7f, 0.2f, 0.3f};

/// An open, striped tray for four hot dogs.
MeshPtr HotDogBox();
inline const Vec3 HotDogBoxSize{0.8f, 0.34f, 0.62f};
/// Where the hot dog `index` (0 to 3) lies in its box: turned by a yaw of 90, at `HotDogInBoxScale`.
inline Vec3 HotDogInBoxPoint(int index) {
    return {0.18f * float(index) - 0.27f, 0.2f, 0};
}
inline constexpr float HotDogInBoxScale = 0.7f;

/// A used plate with a crust, a napkin and stains.
MeshPtr Leftovers();
inline const Vec3 LeftoversSize{0.56f, 0.18f, 0.56f};

/// A knotted rubbish bag.
MeshPtr ToiletTrash();
inline const Vec3 ToiletTrashSize{0.56f, 0.55f, 0.56f};

MeshPtr ToiletPaper();
inline const Vec3 ToiletPaperSize{0.36f, 0.3f, 0.36f};

} // namespace Content::Models
