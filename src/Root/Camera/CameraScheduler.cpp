/*
 * Runs a queue of timed looks that callers fill and the camera drains by asking TryGetTarget. One
 * look runs at a time in _currentSchedule, and the next leaves the queue when its time is used up.
 * While a block reason is held, TryGetTarget gives no target and leaves all of this untouched.
 */
#include "Root/Camera/CameraScheduler.h"

#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"

namespace Root::Camera {
namespace {

using StructureUpgrades::ProductionStructureUnlockController;

struct State {
    std::deque<CameraSchedule> queue;
    std::vector<std::string> blockReasons;
    // Stays set after its time has run out, until the next look replaces it or ClearView drops it.
    std::optional<CameraSchedule> _currentSchedule;
    std::function<void()> _onScheduleEnd;
};

} // namespace

const std::deque<CameraSchedule>& CameraScheduler::Queue() {
    return Slot<State>().queue;
}

const std::vector<std::string>& CameraScheduler::BlockReasons() {
    return Slot<State>().blockReasons;
}

void CameraScheduler::ScheduleView(Ref<SceneObject> target, Seconds duration, bool force) {
    if (force)
        ClearView();
    ScheduleView(CameraSchedule{std::move(target), float(duration.count())});
}

void CameraScheduler::ScheduleView(const CameraSchedule& schedule) {
    Slot<State>().queue.push_back(schedule);
}

void CameraScheduler::ScheduleViewOnStructure(std::string_view structureId, Seconds duration) {
    const auto* site =
        FirstWhere(Scenes::FindAll<ProductionStructureUnlockController>(Inactive::Include),
                   [&](const auto* candidate) { return candidate->structureId == structureId; });
    if (site)
        ScheduleView(site->buyPoint ? site->buyPoint->GetObject() : site->GetObject(), duration);
    else
        Log::Error("Tarvex",
                   fmt::format("Camera scheduler. Structure with id <{}> was not found.", structureId));
}

void CameraScheduler::ClearView() {
    // Block reasons and the end action survive a clear.
    Slot<State>().queue.clear();
    Slot<State>()._currentSchedule.reset();
}

void CameraScheduler::FreezeView(Seconds duration) {
    // A look without a target still uses up its time, so looks queued after it wait, while
    // TryGetTarget returns false.
    ScheduleView(nullptr, duration, true);
}

void CameraScheduler::Block(std::string reason) {
    Slot<State>().blockReasons.push_back(std::move(reason));
}

void CameraScheduler::Unblock(std::string_view reason) {
    RemoveFirst(Slot<State>().blockReasons, reason);
}

void CameraScheduler::SetOnScheduleEnd(std::function<void()> action) {
    Slot<State>()._onScheduleEnd = std::move(action);
}

bool CameraScheduler::TryGetTarget(Ref<SceneObject>& target) {
    State& state = Slot<State>();
    target = nullptr;
    if (!state.blockReasons.empty())
        return false;

    // The time is tested before it is reduced, and the frame that starts a look costs nothing. A
    // look of 1 second at 0.4 seconds a frame is shown in four frames, with 1, 0.6, 0.2 and -0.2
    // left.
    if (state._currentSchedule && state._currentSchedule->Duration > 0) {
        state._currentSchedule->Duration -= Clock::Delta();
        target = state._currentSchedule->Transform;
    } else if (!state.queue.empty()) {
        state._currentSchedule = state.queue.front();
        state.queue.pop_front();
        target = state._currentSchedule->Transform;
    } else if (const auto onEnd = std::exchange(state._onScheduleEnd, nullptr)) {
        onEnd();
    }
    return bool(target);
}

} // namespace Root::Camera
