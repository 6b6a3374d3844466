#pragma once

#include "Engine/Canvas/DrawList.h"
#include "Engine/Graphics/View.h"
#include "Engine/Scene/Marks.h"

namespace Engine {

/// Gathers the marks of a lot, and paints them over a picture of it from above, with Z pointing up.
class Overview : public Marks {
public:
    void Sphere(Vec3 center, float radius, Color color) override;
    void Line(Vec3 from, Vec3 to, Color color) override;
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) override;

    /// Shows the marked areas; without any, all the marks; without any, all the meshes.
    View ViewFromAbove() const;
    DrawList Paint(const View& view) const;

private:
    struct Mark {
        std::vector<Vec3> points;
        Color color;
    };

    void Add(std::vector<Mark>& marks, Mark mark);

    std::vector<Mark> _areas;
    std::vector<Mark> _lines;
    std::vector<Mark> _discs;
    Bounds _bounds;
    Bounds _areaBounds;
};

} // namespace Engine
