#pragma once

#include "Content/Models/Palette.h"

/// What shows the player where to go. Flat marks lie just above y = 0 and are white, to be tinted; they
/// should cast no shadow.
namespace Content::Models {

/// A fat yellow arrow, 1.3 high, that points down at its origin.
MeshPtr HintArrow();

/// The dashed outline of a square of 2 x 2.
MeshPtr BuyFrame();
/// The rounded square within `BuyFrame`, just below it: the plate behind the icon and the price.
MeshPtr BuyPlate();
/// Four corners around a square of 2 x 2: where things are put down, picked up or paid.
MeshPtr CornerMarks();

/// Where to stand before a nozzle holder: a rounded pad of 0.7 x 0.5 with a bright rim.
MeshPtr HolderPad();

/// The pad that a pile of banknotes lies on, 1.75 x 1.5, in the colour of the map's money.
MeshPtr MoneyPad(Setting setting);
/// The pad of a pile of two stacks, 1.02 x 0.9.
MeshPtr NarrowMoneyPad(Setting setting);

/// A big padlock on a striped barrier: 2 x 2.1 x 0.6.
MeshPtr LockSign();

/// The round purple stage of an offer: 2.2 x 0.2. Its prize floats at `AdIslandPrizePoint`.
MeshPtr AdIsland();
inline const Vec3 AdIslandPrizePoint{0, 0.35f, 0};
/// The prize of a money offer: a sack among wads and coins, 1.4 x 1.2.
MeshPtr MoneyPrize(Setting setting);
/// The prize of a speed offer: a pair of winged boots, 1.3 x 1. (`Kart` is the other, at a scale of 0.75.)
MeshPtr BootsPrize();

} // namespace Content::Models
