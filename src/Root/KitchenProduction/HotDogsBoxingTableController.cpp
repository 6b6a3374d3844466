/*
 * Each tick does one thing: it moves a full box to the box producer, or packs one more hot dog
 * into the box on the table, which is made when the first hot dog for it is there.
 */
#include "Root/KitchenProduction/HotDogsBoxingTableController.h"

#include "Root/KitchenProduction/HotDogsBucketController.h"
#include "Root/Production/InteractionPointController.h"
#include "Root/Production/Producer.h"

namespace Root::KitchenProduction {

void HotDogsBoxingTableController::OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& row) {
    if (row.HaveEmployee)
        interactionPoint->SetAlwaysActive(true);
    boxesProducer->SetCapacity(row.Capacity);
}

void HotDogsBoxingTableController::Update() {
    if (CurrentUpgrade() && interactionPoint->IsActive() && _timeLeft.Tick(CurrentUpgrade()->Speed))
        HandleHotDog();
}

void HotDogsBoxingTableController::HandleHotDog() {
    // A full box comes first and uses up the tick. While there is no room for it, packing waits,
    // so a box never gets more hot dogs than it has placeholders.
    if (_bucketController && _bucketController->IsFull()) {
        MoveBucket();
        return;
    }
    if (hotDogsProducer->IsEmpty())
        return;
    if (!_bucketController)
        _bucketController =
            boxTemplate.Copy(GetObject(), boxGenerationPoint->Position(), boxGenerationPoint->Rotation())
                .Get<HotDogsBucketController>();
    _bucketController->AddHotDog(*hotDogsProducer->FreeObjects(1).front());
}

void HotDogsBoxingTableController::MoveBucket() {
    if (boxesProducer->IsFull())
        return;
    boxesProducer->Receive(*boxesProducer->ReserveSpace(1).front(), _bucketController->GetObject());
    // Letting go of the box here makes the next hot dog start a new one.
    _bucketController = nullptr;
}

} // namespace Root::KitchenProduction
