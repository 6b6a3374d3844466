#pragma once

#include "App/Options.h"
#include "Engine/Scene/Runtime.h"

namespace App {

/// The engine, the desktop's services and the content, put together and about to load the first scene.
class Game {
public:
    /// Throws when the game cannot start.
    explicit Game(const Options& options);

    /// Throws when the game cannot go on.
    void Frame(double realSeconds);
    void Quit() { _runtime.Quit(); }

private:
    Engine::Runtime _runtime;
};

} // namespace App
