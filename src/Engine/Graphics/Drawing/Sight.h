#pragma once

#include "Engine/Graphics/Frustum.h"
#include "Engine/Graphics/Snapshot.h"

namespace Engine {

/// Decides what is worth drawing, for the eye and for the shadow map. The ground is taken to lie at height 0.
class Sight {
public:
    explicit Sight(const Snapshot& snapshot)
        : _frustum(snapshot.frustum), _viewpoint(snapshot.view.Viewpoint()), _toSun(-snapshot.sun.direction),
          _fallPerHeight(snapshot.sun.direction / std::max(_toSun.y, 0.1f)) {}

    bool Sees(const Bounds& box) const { return _frustum.Touches(box); }
    bool SeesShadowOf(const Bounds& box) const {
        return box.max.y > GroundThickness && _frustum.Touches(box.Grown(Blur), _fallPerHeight * box.max.y);
    }

    bool FacesEye(const Vec4& plane) const { return dot(plane, _viewpoint) > 0; }
    bool FacesSun(const Vec4& plane) const { return dot(Vec3(plane), _toSun) > 0; }

private:
    /// What is no higher than this is part of the ground, and has nothing to throw a shadow on.
    static constexpr float GroundThickness = 0.06f;
    static constexpr float Blur = 0.3f;

    Frustum _frustum;
    Vec4 _viewpoint;
    Vec3 _toSun;
    Vec3 _fallPerHeight;
};

} // namespace Engine
