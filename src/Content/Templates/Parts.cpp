/*
 * Supplies the colliders, props and templates that larger assemblies are put together from. Boxes
 * go through one helper that measures from a point on the ground, so callers pass a foot and not a
 * centre.
 */
#include "Content/Templates/Parts.h"

#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Root/Train/TrainArrowController.h"

namespace Content::Templates {

namespace {

Collider& AddBox(SceneObject& object, Vec3 size, Vec3 foot) {
    // SetBox takes the centre: a box 2 high with its foot at y 0 is centred at y 1.
    return object.Add<Collider>().SetBox(size, foot + Axis::Up * (size.y / 2));
}

void BuildHintArrow(SceneObject& arrow) {
    auto& controller = arrow.Add<Root::Train::TrainArrowController>();
    controller.minHeight = 1.3f;
    controller.maxHeight = 1.9f;
    controller.moveSpeed = 0.5f;

    auto& model = Models::AddModel(arrow, Models::HintArrow()).Get<MeshRenderer>();
    model.material.glow = 0.4f;
    model.castsShadow = false;
    // It spins about an axis that leans back: upright, the camera would see little but its top.
    arrow.Add<Animator>().poser = [&arrow, &model](Animator&) {
        // The heading is applied first and the lean after it, so the axis keeps leaning the same
        // way while the arrow turns.
        model.GetObject().SetRotation(FromEuler({42, 0, 0}) * FromYaw(YawOf(arrow.Forward())));
    };
}

} // namespace

SceneObject& AddSolid(SceneObject& object, Vec3 size, Vec3 foot) {
    return AddBox(object, size, foot).GetObject();
}

SceneObject& AddTrigger(SceneObject& object, Vec2 size, Vec3 foot) {
    return AddBox(object, {size.x, 2, size.y}, foot).SetTrigger(true).GetObject();
}

SceneObject& AddProp(SceneObject& parent, MeshPtr model, Vec3 position, float yaw) {
    // The centre's height is dropped because AddBox lifts the box by itself; a model that is off
    // its origin still gets its box around it.
    return AddSolid(Models::AddModel(parent, model, position, {0, yaw, 0}), model->Size(),
                    Flat(model->Center()));
}

Template Item(std::string name, MeshPtr model, Vec3 size) {
    // Captures copies, since the template can be built after this call has returned.
    return {std::move(name), [=](SceneObject& item) {
                item.Add<MeshRenderer>(model);
                // Only its size is wanted.
                AddBox(item, size, {}).SetEnabled(false);
            }};
}

Template HintArrow() {
    return {"HintArrow", BuildHintArrow};
}

} // namespace Content::Templates
