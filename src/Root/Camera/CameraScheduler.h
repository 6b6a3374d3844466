#pragma once

#include "Root/Prelude.h"

namespace Root::Camera {

/// One look of the camera.
struct CameraSchedule {
    /// With none, the camera stays on the player.
    Ref<SceneObject> Transform;
    /// Seconds; counted down while the look runs.
    float Duration = 0;
};

/// The queue of things that the camera shows before it returns to the player. It outlives the scene.
class CameraScheduler {
public:
    /// The looks that have not begun.
    static const std::deque<CameraSchedule>& Queue();
    static const std::vector<std::string>& BlockReasons();

    /// With `force`, the running look and the queued ones are dropped first.
    static void ScheduleView(Ref<SceneObject> target, Seconds duration = Seconds(1), bool force = false);
    static void ScheduleView(const CameraSchedule& schedule);

    /// Looks at the structure's buy point, or at the structure when it has none.
    static void ScheduleViewOnStructure(std::string_view structureId, Seconds duration);

    static void ClearView();

    /// Drops every look, and keeps the camera on the player for that long.
    static void FreezeView(Seconds duration);

    /// While any reason is held, no look begins or runs down. Each Block needs its own Unblock.
    static void Block(std::string reason);
    static void Unblock(std::string_view reason);

    /// The action runs once, when the camera next finds nothing to look at.
    static void SetOnScheduleEnd(std::function<void()> action);

    /// What to look at in this frame. It counts the look down, so only the camera calls it.
    static bool TryGetTarget(Ref<SceneObject>& target);
};

} // namespace Root::Camera
