/*
 * Hangs a model in the scene by adding a child named "Model" under a parent and giving it a
 * MeshRenderer that takes over the mesh pointer.
 */
#include "Content/Models/Placing.h"

#include "Content/Prelude.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace Content::Models {

SceneObject& AddModel(SceneObject& parent, MeshPtr model, Vec3 position, Vec3 euler) {
    SceneObject& object = parent.AddChild("Model", position, euler);
    object.Add<MeshRenderer>(std::move(model));
    return object;
}

SceneObject& AddFlatModel(SceneObject& parent, MeshPtr model, Vec3 position, Color tint) {
    SceneObject& object = parent.AddChild("Model", position);
    // Tint and zero gloss travel in the Material; the shadow flag is set on the renderer that Add
    // returns.
    object.Add<MeshRenderer>(std::move(model), Material{.color = tint, .gloss = 0}).castsShadow = false;
    return object;
}

} // namespace Content::Models
