/*
 * Takes items one by one from the stacks of those in the trigger and sends them to a producer.
 * Enter and exit keep the list of carriers, and each carrier has its own timer, so several can
 * unload side by side.
 */
#include "Root/Production/StackerController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Common/Tags.h"
#include "Root/Production/HandOver.h"
#include "Root/Statistic/StatisticHubManager.h"

namespace Root::Production {

using Character::EntityCarryController;
using Statistic::StatisticEventType;
using Statistic::StatisticHubManager;

void StackerController::OnTriggerEnter(Collider& other) {
    auto* carry = Serves(other) ? other.Find<EntityCarryController>() : nullptr;
    if (!carry)
        return;
    // Removes an earlier entry of the same object, which would otherwise be listed twice and
    // unload at double pace.
    OnTriggerExit(other);
    _carriers.push_back({carry, other.HasTag(Tags::Player)});
}

void StackerController::OnTriggerExit(Collider& other) {
    std::erase_if(_carriers, [&](const AdditionalInfo& carrier) {
        // Entries whose reference has become empty go too, whichever body is leaving.
        return !carrier.CarryController || &carrier.CarryController->GetObject() == &other.GetObject();
    });
}

bool StackerController::Serves(const Collider& body) const {
    return (canPlayerPut && body.HasTag(Tags::Player)) || (canWorkerPut && body.HasTag(Tags::Worker)) ||
           (canCustomerPut && body.HasTag(Tags::Customer));
}

void StackerController::Update() {
    // In long frames everyone is due every time, so one with nothing to give must not end the round.
    for (AdditionalInfo& carrier : _carriers)
        if (carrier.CarryController && carrier.TimeLeft.Tick(delayBetweenTake) && !producer->IsFull())
            TakeFrom(carrier);
}

void StackerController::TakeFrom(const AdditionalInfo& carrier) {
    // Relies on Update having found room, as the item leaves the stack before a place is reserved.
    const auto taken = carrier.CarryController->FreeObjects(productType, 1);
    if (taken.empty())
        return;
    if (carrier.IsPlayer && productType == ItemTypes::HotDog)
        StatisticHubManager::PropagateEvent(StatisticEventType::MoveHotDog, 1);
    producer->Receive(*producer->ReserveSpace(1).front(), *taken.front().Item);
    AnnounceHandOver(*this, carrier.IsPlayer);
}

} // namespace Root::Production
