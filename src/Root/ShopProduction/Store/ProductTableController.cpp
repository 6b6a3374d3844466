/*
 * Runs a shop table whose slots each hold three goods or none. A player or worker in the trigger
 * hands over one box at a time, which is unpacked and spread over an empty slot. TryTakeItem goes
 * the other way and merges the three goods of a filled slot into one product. Neither path touches
 * isFree, which tracks customers' bookings and not stock.
 */
#include "Root/ShopProduction/Store/ProductTableController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Origin.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/Common/Tags.h"
#include "Root/Production/HandOver.h"
#include "Root/Production/Producer.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/ShopManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::ShopProduction::Store {

using TarvexSdk::ListExtensions::RandomOrDefault;

namespace {

constexpr int GoodsInSlot = 3;

} // namespace

bool ProductTableSlot::IsEmpty() const {
    return producer->IsEmpty();
}

int ProductTableController::GetFreeSpace() const {
    return int(std::ranges::count_if(slots, &ProductTableSlot::IsEmpty));
}

int ProductTableController::GetFreeCustomerSlots() const {
    return int(std::ranges::count_if(slots, &ProductTableSlot::isFree));
}

void ProductTableController::Start() {
    for (ProductTableSlot& slot : slots)
        slot.isFree = true;
    ShopManager::FindShop(shopId).RegisterTable(*this);
}

void ProductTableController::OnTriggerStay(Collider& other) {
    const bool isPlayer = other.HasTag(Tags::Player);
    // The order matters: the timer ticks for players and workers alone, so other colliders in the
    // trigger do not use up the delay.
    if ((!isPlayer && !other.HasTag(Tags::Worker)) || !_timeLeft.Tick(delayBetweenTake) ||
        GetFreeSpace() == 0)
        return;
    for (const auto& box : other.Get<Character::EntityCarryController>().FreeObjects(storeType, 1)) {
        if (isPlayer)
            Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::ProductTableFill,
                                                           1);
        FillSlot(Unpack(*box.Item));
        Production::AnnounceHandOver(*this, false);
    }
}

void ProductTableController::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player))
        _timeLeft.Reset();
}

SceneObject& ProductTableController::Unpack(SceneObject& box) const {
    if (!transformOriginalModel || transformModels.empty())
        return box;
    // The copy takes its place from the box, so it has to be made before the box is destroyed.
    SceneObject& goods = RandomOrDefault(transformModels).Copy(box.Position(), box.Rotation());
    box.SetActive(false).Destroy();
    return goods;
}

void ProductTableController::FillSlot(SceneObject& product) {
    // Needs at least one empty slot, as the search result is used unchecked. OnTriggerStay makes
    // sure of it through GetFreeSpace.
    Production::Producer& shelf = *std::ranges::find_if(slots, &ProductTableSlot::IsEmpty)->producer;
    const auto places = shelf.ReserveSpace(GoodsInSlot);
    for (Production::ProducerSlot* place : places)
        shelf.Receive(*place, place == places.back() ? product : product.Get<Origin>().Duplicate());
}

SceneObject* ProductTableController::TryTakeItem() {
    if (GetProductsCount() == 0)
        return nullptr;
    const auto slot = RandomOrDefault(Filtered(slots, std::not_fn(&ProductTableSlot::IsEmpty)));
    const auto goods = slot.producer->FreeObjects(GoodsInSlot);
    SceneObject& product = *goods[1];
    for (const auto& other : {goods[0], goods[2]}) {
        // The parent comes before the move: the tween runs in local space, where zero is the
        // centre of the middle product. The outer two slide into it for half a second and are then
        // destroyed.
        other->SetParent(product);
        Tweens::Move(*other, Vec3(0), 0.5f, Space::Local).OnComplete(other.Get(), [other] {
            other->Destroy();
        });
    }
    return &product;
}

} // namespace Root::ShopProduction::Store
