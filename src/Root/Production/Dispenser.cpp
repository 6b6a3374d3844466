/*
 * Gives one item at a time from a producer to a body in the trigger, paced by a single timer that
 * all bodies served there share.
 */
#include "Root/Production/Dispenser.h"

#include "Engine/Physics/Collider.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/Common/Tags.h"
#include "Root/Production/HandOver.h"

namespace Root::Production {

void Dispenser::OnTriggerStay(Collider& other) {
    const bool isPlayer = other.HasTag(Tags::Player);
    const bool isServed = isPlayer ? canPlayerTake : canWorkerTake && other.HasTag(Tags::Worker);
    // Bodies that are not served never reach the timer, so they cannot use up a turn.
    if (isServed && _leftTimeFromTake.Tick(delayBetweenTake) && TryHandOut(*producer, productType, other))
        AnnounceHandOver(*this, isPlayer);
}

bool TryHandOut(Producer& producer, std::string_view productType, const Collider& body) {
    auto& carry = body.Get<Character::EntityCarryController>();
    // Stops before FreeObjects, which throws on an empty producer.
    if (carry.CheckCapacity(productType, producer.GetUsedSpace()) <= 0)
        return false;
    carry.Add(productType, *producer.FreeObjects(1).front());
    return true;
}

} // namespace Root::Production
