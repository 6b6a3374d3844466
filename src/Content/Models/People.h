#pragma once

#include "Content/Models/Palette.h"

namespace Content::Models {

/// Who a figure is. The customers come last.
enum class Person {
    Player,
    FuelWorker,
    CleaningWorker,
    ShopWorker,
    CafeWorker,
    Cashier,
    Cook,
    Granny,
    Cowboy,
    Tourist,
    Businessman,
    Girl,
    Punk,
    MusicFan,
    Hiker,
};
inline constexpr int PersonCount = 15;
inline constexpr int CustomerCount = 8;

/// The customer of a number from 0 to `CustomerCount` - 1.
constexpr Person CustomerNumber(int number) {
    return static_cast<Person>(PersonCount - CustomerCount + number);
}

/// The parts of a figure, each about its joint. `BuildFigure` puts them together.
struct PersonParts {
    MeshPtr body, head, arm, leg;
};
PersonParts PartsOf(Person person);

/// The joints of the right side. Hip and waist are measured from the ground, the others from the waist.
inline const Vec3 WaistJoint{0, 0.5f, 0};
inline const Vec3 HipJoint{0.14f, 0.5f, 0};
inline const Vec3 ShoulderJoint{0.33f, 0.43f, 0};
inline const Vec3 NeckJoint{0, 0.5f, 0};

/// A winged boot that covers the foot of a leg, about the same joint.
MeshPtr FlashBoot(bool isLeft);

} // namespace Content::Models
