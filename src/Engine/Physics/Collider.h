#pragma once

#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RigidBody;

/// Two solid colliders that touch, as one of them is told of it.
struct Collision {
    Collider& other;
};

/// A box, sphere or capsule that moves, turns and scales with its object. A fresh one is a solid unit cube.
///
///     zone.Add<Collider>().SetBox({2, 1, 2}, {0, 0.5f, 0}).SetTrigger(true);
///
/// Two colliders meet when at least one has a `RigidBody` on or above its object, they do not share it, and
/// their layers meet. When either is a trigger, the components on both their objects hear of enter, of stay
/// in every step, and of exit. Two solid ones tell of a collision when a body that is not kinematic takes
/// part.
class Collider : public Component {
public:
    ~Collider() override;

    Collider& SetBox(Vec3 size, Vec3 center = {});
    Collider& SetSphere(float radius, Vec3 center = {});
    /// Upright. The height counts the caps.
    Collider& SetCapsule(float radius, float height, Vec3 center = {});

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);

    /// These two are right at once after a change, and also while the collider is disabled or inactive.
    Volume WorldVolume() const;
    Engine::Bounds Bounds() const { return WorldVolume().Extent(); }

    /// The nearest body on or above the object; null when there is none, or it is disabled.
    RigidBody* Body() const;

private:
    friend class ColliderSet;

    void Awake() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override { OnMoved(); }
    void OnMoved() override;
    void DrawMarks(Marks& marks) const override;

    Collider& SetVolume(const Volume& local);

    Volume _local = Volume::Box({}, Vec3(1));
    bool _isTrigger = false;
    /// Its place in the `ColliderSet`, from when it is first enabled.
    int _number = -1;
};

} // namespace Engine
