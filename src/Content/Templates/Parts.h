#pragma once

#include "Content/Models/Palette.h"
#include "Content/Prelude.h"

/// What the rules are played on: models, colliders and components, wired together. Places are local to the
/// parent, and things show their front to -Z unless they are turned.
namespace Content::Templates {

using Models::Setting;

/// Gives the object a solid box that stands on `foot`.
SceneObject& AddSolid(SceneObject& object, Vec3 size, Vec3 foot = {});
/// Gives the object a trigger, as high as a person, over that much ground (x, z) around `foot`.
SceneObject& AddTrigger(SceneObject& object, Vec2 size, Vec3 foot = {});
/// A new child that shows the model and cannot be walked through.
SceneObject& AddProp(SceneObject& parent, MeshPtr model, Vec3 position, float yaw = 0);

/// Something that is carried and stacked. The size is what it takes up in a stack or a grid.
Template Item(std::string name, MeshPtr model, Vec3 size);
/// An arrow that bobs and spins over the place where it is put.
Template HintArrow();

} // namespace Content::Templates
