#pragma once

namespace Root::GasProduction {

/// `Global` is the tanker's fuel, which only the station's tank takes.
enum class CarFuelType { Red, Blue, Yellow, Global };

} // namespace Root::GasProduction
