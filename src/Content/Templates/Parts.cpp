#include "Content/Templates/Parts.h"

#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Root/Train/TrainArrowController.h"

namespace Content::Templates {

namespace {

Collider& AddBox(SceneObject& object, Vec3 size, Vec3 foot) {
    return object.Add<Collider>().SetBox(size, foot + Axis::Up * (size.y / 2));
}

} // namespace

SceneObject& AddSolid(SceneObject& object, Vec3 size, Vec3 foot) {
    return AddBox(object, size, foot).GetObject();
}

SceneObject& AddTrigger(SceneObject& object, Vec2 size, Vec3 foot) {
    return AddBox(object, {size.x, 2, size.y}, foot).SetTrigger(true).GetObject();
}

SceneObject& AddProp(SceneObject& parent, MeshPtr model, Vec3 position, float yaw) {
    return AddSolid(Models::AddModel(parent, model, position, {0, yaw, 0}), model->Size(),
                    Flat(model->Center()));
}

Template Item(std::string name, MeshPtr model, Vec3 size) {
    return {std::move(name), [=](SceneObject& item) {
                item.Add<MeshRenderer>(model);
                // Only its size is wanted.
                AddBox(item, size, {}).SetEnabled(false);
            }};
}

Template HintArrow() {
    return {
        "HintArrow", [](SceneObject& arrow) {
            auto& controller = arrow.Add<Root::Train::TrainArrowController>();
            controller.minHeight = 1.5f;
            controller.maxHeight = 2.2f;
            controller.moveSpeed = 0.5f;
            controller.rotateSpeed = 3;
            // The controller turns its object upside down.
            auto& model = Models::AddModel(arrow, Models::HintArrow(), {}, {0, 0, 180}).Get<MeshRenderer>();
            model.material.glow = 0.5f;
        }};
}

} // namespace Content::Templates
