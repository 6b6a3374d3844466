#pragma once

#include "Content/Models/Palette.h"

/// What furnishes the rooms without being a station.
namespace Content::Models {

/// A rug with a border, centred on the origin and below every mark on the floor; round when it is square.
/// It is built anew at every call.
MeshPtr Rug(Vec2 size, Color color);

/// 2 x 0.95 x 0.85.
MeshPtr Sofa(Setting setting);
/// 0.5 x 1.5.
MeshPtr WaterCooler();
/// A golden cup on a plinth, 0.7 x 1.4.
MeshPtr Trophy();
/// A chest of ice creams: 2 x 0.8 x 0.9.
MeshPtr Freezer();
/// Three crates of fruit: 2.1 x 0.8 x 0.8.
MeshPtr FruitStand();
/// Lengthwise along Z: 0.7 x 1 x 1.1.
MeshPtr Trolley();
/// 0.6 x 1.5.
MeshPtr GumballMachine();
/// A narrow steel shelf with pots, plates and sauces: 2.1 x 1.3 x 0.45.
MeshPtr KitchenShelf();

} // namespace Content::Models
