#pragma once

#include "Engine/Graphics/MeshRenderer.h"

#include <functional>

namespace Engine {

struct TubePoint {
    /// In the world.
    Vec3 position{0};
    float radius = 0;

    bool operator==(const TubePoint&) const = default;
};

/// Draws a hose or a cable in its material's colour, as a smooth tube through a row of points.
class TubeRenderer : public MeshRenderer {
public:
    /// Gives the points. It is only asked when a picture is drawn, and must change nothing.
    std::function<std::vector<TubePoint>()> trace;

    void AddTo(Snapshot& snapshot) const override;

private:
    // A hose at rest keeps its mesh.
    mutable std::vector<TubePoint> _points;
    mutable MeshPtr _tube;
};

} // namespace Engine
