/*
 * Gathers discs, lines and triangles in world space and grows bounds around them as they come.
 * ViewFromAbove derives a view straight down from these bounds, so the marks have to be in before
 * it is called. Paint projects the marks through a view into a single batch without a bitmap:
 * areas first, then lines, then discs, so that the smaller marks stay visible on top.
 */
#include "Engine/Graphics/Drawing/Overview.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

namespace {

constexpr float LongerSidePixels = 1800;
constexpr float Margin = 3;
constexpr float EyeHeight = 40;
constexpr float LinePixels = 2;
constexpr int DiscCorners = 20;

Bounds BoundsOfMeshes() {
    // Not empty from the start, so that a scene without meshes still gives a view with a size.
    Bounds bounds = Bounds::Around({}, Vec3(1));
    for (const MeshRenderer* renderer : Scenes::FindAll<MeshRenderer>())
        if (const MeshPtr& mesh = renderer->mesh)
            bounds.Add(Bounds{mesh->Min(), mesh->Max()}.Transformed(renderer->GetObject().Matrix()));
    return bounds;
}

// A fan around the first corner, so the shape must be convex: four corners give 0 1 2 and 0 2 3.
// Fewer than three give nothing.
void FillConvex(DrawList& list, const std::vector<Vec2>& corners, Color color) {
    const auto first = std::uint32_t(list.vertices.size());
    for (const Vec2& corner : corners)
        list.vertices.push_back({corner, Vec2(0), Vec4(color.r, color.g, color.b, 1) * color.a});
    for (std::uint32_t i = first + 2; i < list.vertices.size(); ++i)
        list.indices.insert(list.indices.end(), {first, i - 1, i});
}

// From (0, 0) to (10, 0) the strip reaches from -1 to 1 in y.
std::vector<Vec2> Widened(Vec2 from, Vec2 to) {
    const Vec2 aside = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (LinePixels / 2);
    return {from - aside, to - aside, to + aside, from + aside};
}

} // namespace

void Overview::Sphere(Vec3 center, float radius, Color color) {
    Mark disc{{}, color};
    for (int corner = 0; corner < DiscCorners; ++corner)
        disc.points.push_back(center + FromYaw(360.f * float(corner) / DiscCorners) * Axis::Forward * radius);
    Add(_discs, std::move(disc));
}

void Overview::Line(Vec3 from, Vec3 to, Color color) {
    Add(_lines, {{from, to}, color});
}

void Overview::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Add(_areas, {{a, b, c}, color});
}

void Overview::Add(std::vector<Mark>& marks, Mark mark) {
    for (const Vec3& point : mark.points) {
        _bounds.Add(point);
        if (&marks == &_areas)
            _areaBounds.Add(point);
    }
    marks.push_back(std::move(mark));
}

View Overview::ViewFromAbove() const {
    const Bounds marked = _areaBounds.IsEmpty() ? _bounds : _areaBounds;
    const Bounds lot = (marked.IsEmpty() ? BoundsOfMeshes() : marked).Grown(2 * Margin);
    const Vec2 size(lot.Size().x, lot.Size().z);
    const Lens lens{.orthographic = true, .orthographicSize = size.y / 2, .farClip = 2 * EyeHeight};
    // The longer side gets all the pixels: 60 by 30 becomes 1800 by 900.
    return {Flat(lot.Center()) + Axis::Up * EyeHeight, FromEuler({90, 0, 0}), lens,
            glm::ceil(size / std::max(size.x, size.y) * LongerSidePixels)};
}

DrawList Overview::Paint(const View& view) const {
    DrawList list;
    for (const std::vector<Mark>* marks : {&_areas, &_lines, &_discs}) {
        for (const Mark& mark : *marks) {
            std::vector<Vec2> corners;
            for (const Vec3& point : mark.points)
                corners.emplace_back(view.ToScreen(point));
            // Lines are widened after projection, so they stay equally thick at any scale.
            FillConvex(list, marks == &_lines ? Widened(corners[0], corners[1]) : corners, mark.color);
        }
    }
    list.batches.push_back({nullptr, {0, 0, view.Pixels()}, 0, std::uint32_t(list.indices.size())});
    return list;
}

} // namespace Engine
