#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// A place, a turn and a size. A scale of 0 on an axis is legal.
struct Transform {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                Vec4(position, 1)};
    }

    /// The local point that lies at the given one; 0 along an axis that has been flattened.
    Vec3 InversePoint(Vec3 point) const {
        return Unscaled(glm::conjugate(rotation) * (point - position), Vec3(0));
    }

    /// The vector divided by the scale, with `fallback` along an axis that has been flattened.
    Vec3 Unscaled(Vec3 vector, Vec3 fallback) const {
        for (int axis = 0; axis < 3; ++axis)
            vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : fallback[axis];
        return vector;
    }
};

} // namespace Engine
