/*
 * Measures generated shapes by summing over the triangles of their meshes, which shows holes,
 * overlaps and wrongly turned faces that a count of vertices would not. Coarse shapes with four
 * sides keep the expected volumes easy to work out by hand. The remaining tests compare turns with
 * those of scene objects and make sure that broken index lists are refused.
 */
#include "Engine/Graphics/Solids.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Solids;

namespace {

constexpr Color Paint = Color::Hex(0x336699);
// An L of area 2 + 1 = 3 whose inner corner at (1, 1) defeats a plain fan of triangles.
const Outline Elbow{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

template <class Measure>
float SumOverTriangles(const Shape& shape, Measure measure) {
    const MeshPtr mesh = shape.ToMesh();
    const auto corner = [&](std::size_t i) { return mesh->Vertices()[mesh->Indices()[i]]; };
    float sum = 0;
    for (std::size_t i = 0; i < mesh->Indices().size(); i += 3)
        sum += measure(corner(i), corner(i + 1), corner(i + 2));
    return sum;
}

// Points along the face the triangle is wound to, and is twice as long as its area.
Vec3 Winding(const Vertex& a, const Vertex& b, const Vertex& c) {
    return cross(b.position - a.position, c.position - a.position);
}

/// Away from the origin this comes out right only for a closed skin that faces outward.
float Volume(const Shape& shape) {
    // Each triangle spans a signed tetrahedron with the origin, a sixth of the triple product. For
    // a closed skin the shift cancels out, while a hole or a flipped face would change the sum.
    return SumOverTriangles(shape.At(3, 2, 1),
                            [](auto a, auto b, auto c) { return dot(a.position, Winding(a, b, c)) / 6; });
}

float TrianglesLitFromBehind(const Shape& shape) {
    // Counts triangles whose first corner's normal disagrees with the winding. Those without any
    // area count too, since their product is 0.
    return SumOverTriangles(
        shape, [](auto a, auto b, auto c) { return dot(a.normal, Winding(a, b, c)) <= 0 ? 1.f : 0.f; });
}

TEST(ShapeTest, SolidsAreClosedAndFaceOutward) {
    // With four sides a circle of radius 1 is a square of area 2: the cylinder holds 2 * 2 = 4,
    // the cup 8 * 2 - 2 * 1 = 14, and the ball is an octahedron of 4 / 3. The rounded box has flat
    // bevels: 0.512 + 0.384 + 0.048 + 0.0013 = 0.9453. Mirroring keeps the original beside its
    // image, hence 12, and copies count in full even where they overlap, hence 2 * 3 = 6.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, Paint), 6},
        {"rounded box", RoundedBox({1, 1, 1}, 0.1f, Paint), 0.9453f},
        {"pyramid", Loft(Paint, {{0, 2, 2}, {3, 0, 0}}), 4},
        {"cylinder", Cylinder(1, 2, Paint, 4), 4},
        {"cup", Lathe(Paint, 4, {{2, 0}, {2, 2}, {1, 2}, {1, 1}}), 14},
        {"ball", Ball(1, Paint, 4), 4.f / 3},
        {"concave extrusion", Extrusion(Elbow, 2, Paint), 6},
        {"tube along x", Tube({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1, Paint, 4), 6},
        {"turned and reflected", Box({1, 2, 3}, Paint).Yaw(30).At(4, 0, 0).Mirrored(), 12},
        {"repeated", Box({1, 1, 1}, Paint).Row(2, {2, 0, 0}).Around(3), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, 2e-3f) << name;
        EXPECT_EQ(TrianglesLitFromBehind(shape), 0) << name;
    }
}

TEST(ShapeTest, AConcaveDecalCoversItsOutlineOnceFromWhicheverCornerItStarts) {
    Outline outline = Elbow;
    for (std::size_t start = 0; start < outline.size(); ++start) {
        // Turning the list before each build lets all six corners have a turn at being first.
        std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        const Shape decal = Decal(outline, Paint);
        EXPECT_FLOAT_EQ(
            SumOverTriangles(decal, [](auto a, auto b, auto c) { return Length(Winding(a, b, c)) / 2; }), 3);
        // The plain areas add up to 3 and the signed ones to -3, so the triangles all face towards
        // negative z and none doubles back over another.
        EXPECT_FLOAT_EQ(
            SumOverTriangles(decal, [](auto a, auto b, auto c) { return Winding(a, b, c).z / 2; }), -3);
    }
}

TEST(ShapeTest, TurnsAgreeWithThoseOfSceneObjects) {
    const Vec3 point{1, 2, 3};
    // A tiny ball stands in for the point. The turns are applied as roll, then pitch, then yaw,
    // which must match angles given together as (pitch, yaw, roll).
    const Vec3 turned = Ball(0.01f, Paint).At(point).Roll(20).Pitch(30).Yaw(40).ToMesh()->Center();
    EXPECT_LT(Distance(turned, FromEuler({30, 40, 20}) * point), 0.01f);
}

TEST(ShapeTest, AMeshRefusesIndicesThatAreNoTriangles) {
    // Two indices do not make a triangle, and below, index 3 lies past the last of three vertices.
    EXPECT_THROW(Mesh(std::vector<Vertex>(3), {0, 1}), std::invalid_argument);
    EXPECT_THROW(Mesh(std::vector<Vertex>(3), {0, 1, 3}), std::invalid_argument);
}

} // namespace
