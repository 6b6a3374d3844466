#pragma once

#include "Content/Models/Palette.h"
#include "Engine/Scene/SceneObject.h"

namespace Content::Models {

/// A new child of `parent` that shows the model.
Engine::SceneObject& AddModel(Engine::SceneObject& parent, MeshPtr model, Vec3 position = {},
                              Vec3 euler = {});

/// The same for what lies flat on the ground and so casts no shadow: floors, patches and tinted marks.
Engine::SceneObject& AddFlatModel(Engine::SceneObject& parent, MeshPtr model, Vec3 position = {},
                                  Color tint = {});

} // namespace Content::Models
