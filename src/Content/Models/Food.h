#pragma once

#include "Content/Models/Kit.h"

/// Shapes of goods that are also built into furniture and signs.
namespace Content::Models::Food {

/// Of `HotDogSize`.
Shape Sausage();
/// Of `ProductBoxSize`.
Shape Carton();
/// 0.2 x 0.5.
Shape Bottle(Color drink, Color cap);
/// A red and a yellow bottle side by side, 0.36 x 0.35.
Shape Sauces();

} // namespace Content::Models::Food
