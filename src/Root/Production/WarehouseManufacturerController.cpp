/*
 * Runs two separate timers against one producer: Update adds an item while there is room, and
 * OnTriggerStay hands items out.
 */
#include "Root/Production/WarehouseManufacturerController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/HandOver.h"

namespace Root::Production {

void WarehouseManufacturerController::Update() {
    if (!producer->IsFull() && _leftTimeFromProduce.Tick(delayBetweenProduce))
        producer->Produce(1);
}

void WarehouseManufacturerController::OnTriggerStay(Collider& other) {
    // An unset limit reads as 1 and so passes; a limit of 0 stops the handing out.
    if ((!other.HasTag(Tags::Player) && !other.HasTag(Tags::Worker)) || _maxCountToProduce.value_or(1) <= 0)
        return;
    if (!_leftTimeFromTake.Tick(delayBetweenTake) || !TryHandOut(*producer, productType, other))
        return;
    // Reached only after a successful hand-out, so failed attempts don't use up the limit.
    if (_maxCountToProduce)
        --*_maxCountToProduce;
    AnnounceHandOver(*this, false);
}

} // namespace Root::Production
