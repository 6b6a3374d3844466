#pragma once

#include <stdexcept>

namespace Engine {

/// The machine cannot draw the game. The message is one line, meant for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
