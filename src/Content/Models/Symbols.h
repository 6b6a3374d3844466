#pragma once

#include "Content/Models/Kit.h"

/// Pictograms for signs and labels. Each is about 1 high, centred on the origin, and faces -Z.
namespace Content::Models::Symbols {

Outline Flame();
Outline Drop();
Outline Bolt();
Outline Heart();
Outline ArrowUp();

/// A flame for red fuel, a drop for blue and for the tanker's, a bolt for yellow.
Shape OfFuel(Fuel fuel, Color color);
Shape Dollar(Color color);
Shape FuelPump(Color color);
Shape Basket(Color color);
Shape Parking(Color color);
Shape Man(Color color);
Shape Woman(Color color);
/// A figure from 0 to 9, as a display of seven bars shows it.
Shape Digit(int digit, Color color);

/// A symbol on a disc of diameter 1.
Shape Badge(const Shape& symbol, Color disc);

} // namespace Content::Models::Symbols
