/*
 * Keeps a list of the carriers standing in the trigger and, on a timer, takes an item from each
 * and throws it at the target. The enter and exit events maintain the list, Update works through
 * it, and Swallow applies the effects of a single item.
 */
#include "Root/Production/TrashController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/Production/HandOver.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/ToSdk/AchievementsManager.h"

namespace Root::Production {

using Character::EntityCarryController;
using Statistic::StatisticEventType;
using Statistic::StatisticHubManager;

namespace {

// One hot dog moves all seven achievements on by 1.
void CountWastedHotDog() {
    for (const char* achievement :
         {"hot-dog-to-trash-1", "hot-dog-to-trash-10", "hot-dog-to-trash-20", "hot-dog-to-trash-30",
          "hot-dog-to-trash-50", "hot-dog-to-trash-60", "hot-dog-to-trash-100"})
        ToSdk::AchievementsManager::IncreaseProgress(achievement, 1);
}

} // namespace

void TrashController::Awake() {
    _player = Scenes::FindFirst<Character::Player>();
}

void TrashController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player) || other.HasTag(Tags::Worker))
        _carryControllers.emplace_back(other.Get<EntityCarryController>());
}

void TrashController::OnTriggerExit(Collider& other) {
    // Entries whose controller is gone are dropped here too, whoever is leaving.
    std::erase_if(_carryControllers,
                  [&](const auto& carry) { return !carry || &carry->GetObject() == &other.GetObject(); });
}

// The carriers share one timer, so three of them can lose three items on the same tick. The marker
// is refreshed on a tick as well, and may lag by up to the delay.
void TrashController::Update() {
    if (!_timeLeft.Tick(delayBetweenTakeItem))
        return;
    // An entry can be empty here, because the list is purged only when something leaves.
    for (const auto& carry : _carryControllers)
        if (carry)
            for (const auto& item : carry->FreeObjects(ItemTypes::Any, 1))
                Swallow(item, carry->HasTag(Tags::Player));
    interactionPoint->SetActive(_player->HaveCarryObjects());
}

void TrashController::Swallow(const Character::WrappedCarryObject& item, bool isPlayer) {
    if (item.Type == ItemTypes::HotDog)
        CountWastedHotDog();
    // Toilet trash brought by a worker flies into the bin as well, but is not counted.
    if (item.Type == ItemTypes::ToiletTrash && isPlayer)
        StatisticHubManager::PropagateEvent(StatisticEventType::CleanToilet, 1);
    GasProduction::Helpers::AnimationHelper::ThrowAway(*item.Item, trashTarget->Position(), 2);
    AnnounceHandOver(*this, isPlayer);
}

} // namespace Root::Production
