#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"

#include <optional>

namespace Engine {

/// Draws a mesh in its object's pose. Renderers share draw calls whatever their meshes and materials, and
/// nothing has to be marked as static.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
        : mesh(std::move(mesh)), material(material) {}

    MeshPtr mesh;
    Material material;
    /// Takes the place of the material's colour on this renderer alone, whichever material it has.
    std::optional<Color> color;
    bool castsShadow = true;
    /// Where something else hides it, it shows through as a flat silhouette: for what the eye must never
    /// lose.
    bool showsThrough = false;

    void AddTo(Snapshot& snapshot) const override { AddMesh(snapshot, mesh, GetObject().Matrix()); }

protected:
    void AddMesh(Snapshot& snapshot, const MeshPtr& shown, const Mat4& pose) const;
};

} // namespace Engine
