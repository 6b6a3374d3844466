#pragma once

#include "Engine/Graphics/OffscreenContext.h"
#include "Engine/Graphics/Renderer.h"

#include <string>

namespace Drive {

/// What the last picture cost, and what was wrong with it.
struct ShotFigures {
    int drawCalls = 0;
    int triangles = 0;
    double drawMs = 0;
    int badLabels = 0;
};

/// Takes pictures of the running game with no display.
class Photographer {
public:
    /// Draws the screen, and names each bad label on standard error.
    ShotFigures Shoot();
    void ShootOverview() { _renderer.DrawOverview(); }
    /// Writes the last picture as a PNG file. Throws `CommandError`.
    void Save(const std::string& file) const;

private:
    Engine::OffscreenContext _context;
    Engine::Renderer _renderer;
    bool _isWarm = false;
};

} // namespace Drive
