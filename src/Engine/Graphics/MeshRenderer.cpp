/*
 * Adds a mesh, its pose and its looks to the snapshot, or nothing when the mesh is null.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

void MeshRenderer::AddMesh(Snapshot& snapshot, const MeshPtr& shown, const Mat4& pose) const {
    if (!shown)
        return;
    Solid& solid =
        snapshot.solids.emplace_back(Solid{Serial(), shown, pose, material, castsShadow, showsThrough});
    // This changes the snapshot's copy; the renderer's material stays as it is.
    solid.material.color = color.value_or(material.color);
}

} // namespace Engine
