#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/Mesh.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A model in the making: coloured polygons that are moved, repeated and joined, and at last become a
/// `Mesh`. Solids.h gives the shapes to start from. Every operation returns a changed copy, so that a model
/// reads as one description: `Shape{top, leg.At(1, 0, 1).Mirrored().MirroredZ()}`.
class Shape {
public:
    Shape() = default;
    Shape(std::initializer_list<Shape> parts);

    /// Adds a flat-shaded polygon, convex or not, whose corners run clockwise when seen from outside.
    /// Repeated corners are dropped, and so is a polygon without area.
    void AddFace(const std::vector<Vec3>& points, Color color);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Up(float y) const { return At({0, y, 0}); }

    /// Turns about the origin, in degrees: yaw takes +Z to +X, pitch +Y to +Z, and roll +X to +Y.
    Shape Yaw(float degrees) const;
    Shape Pitch(float degrees) const;
    Shape Roll(float degrees) const;
    /// Lays an upright picture on its back, to face up with its top towards +Z.
    Shape Laid() const { return Pitch(90); }

    /// No factor may be zero. A negative one reflects the shape, which still faces outward.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }

    /// The shape together with its reflection from right to left.
    Shape Mirrored() const { return *this + Scaled({-1, 1, 1}); }
    /// The shape together with its reflection from front to back.
    Shape MirroredZ() const { return *this + Scaled({1, 1, -1}); }
    /// Copies that are a step apart, centred on the shape.
    Shape Row(int count, Vec3 step) const;
    /// Copies spread evenly about the vertical axis.
    Shape Around(int count) const;

    /// Shades each polygon on its own, as a facet.
    Shape Flat() const;
    /// Shades across the edges that bend by less than the angle. Large polygons stay flat, so a narrow bevel
    /// between them looks round.
    Shape Smooth(float degrees = 62) const;
    /// Pushes every point aside by up to the amount along each axis; the same seed gives the same dents.
    Shape Dented(float amount, int seed = 0) const;
    /// Multiplies the colours by `shade` at height `bottom`, fading to no change at `top`.
    Shape Shaded(float shade, float bottom, float top) const;
    /// Gives the colour to the polygons whose normal is within the angle of the direction.
    Shape PaintedFacing(Vec3 direction, Color color, float degrees = 20) const;
    /// Leaves out the polygons whose normal is within the angle of the direction.
    Shape Without(Vec3 direction, float degrees = 20) const;

    MeshPtr ToMesh() const;

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    using Face = std::vector<Corner>;

    static Vec3 AreaNormal(const Face& face);
    static bool Faces(const Face& face, Vec3 direction, float degrees);
    Shape Transformed(const glm::mat3& matrix) const;
    template <class Change>
    Shape WithCorners(Change change) const;

    std::vector<Face> _faces;
};

} // namespace Engine
