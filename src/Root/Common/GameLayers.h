#pragma once

#include "Engine/Scene/Layer.h"

/// The layers that the game adds to the engine's.
namespace Root::GameLayers {

/// A car that stands at a pump, and that other cars drive around.
inline constexpr Engine::Layer Car{8, "Car"};

} // namespace Root::GameLayers
