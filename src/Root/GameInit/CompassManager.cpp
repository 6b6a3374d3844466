/*
 * Gathers up to three looks from the scene and queues them with the camera, but does nothing while
 * its queue still holds any.
 */
#include "Root/GameInit/CompassManager.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"

namespace Root::GameInit {
namespace {

using Camera::CameraSchedule;
using Camera::CameraScheduler;

constexpr std::size_t MostLooks = 3;
constexpr float LookDuration = 1.5f;

template <class Sight>
void CollectLooks(std::vector<CameraSchedule>& looks) {
    for (const Sight* sight : Scenes::FindAll<Sight>())
        if (looks.size() < MostLooks)
            looks.push_back({sight->GetObject(), LookDuration});
}

} // namespace

void CompassManager::ShowNextUpdates() {
    if (!CameraScheduler::Queue().empty())
        return;
    std::vector<CameraSchedule> looks;
    // Buy points go first and lock indicators take only the places left: with two buy points, one
    // indicator is shown.
    CollectLooks<StructureUpgrades::BuyPointController>(looks);
    CollectLooks<StructureUpgrades::LockIndicatorController>(looks);
    for (const CameraSchedule& look : looks)
        CameraScheduler::ScheduleView(look);
}

} // namespace Root::GameInit
