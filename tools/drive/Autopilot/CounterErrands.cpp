/*
 * Offers the work that is done by standing at a post: serving at tills, packing hot dogs and
 * serving the drive-through. Each kind supplies a worth and a test for work, and `OfferPost` turns
 * them into an errand that lasts until the test fails. The tests are asked long after the offer,
 * so they capture the station's pointer by value.
 */
#include "Root/Cafe/CafeCashierController.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/KitchenProduction/HotDogsBoxingTableController.h"
#include "Root/KitchenProduction/HotDogsBucketController.h"
#include "Root/Production/InteractionPointController.h"
#include "Root/Production/Producer.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"
#include "drive/Autopilot/Errand.h"

namespace Drive {

using namespace Root::KitchenProduction;
using Root::Npc::Customer::Tasks::HotDogsOrder;
using Root::Production::InteractionPointController;

namespace {

/// Has the player stand at the post for as long as there is work, unless someone has been hired for it.
void OfferPost(std::string_view what, const InteractionPointController& post, double worth,
               const std::function<bool()>& hasWork, Errands& errands) {
    // The negated test is what ends the errand. The patience of 15 seconds covers several
    // customers or boxes in one stay.
    if (!post.isAlwaysActive && hasWork())
        errands.push_back({what, post, Errand::Manner::StandIn, worth, std::not_fn(hasWork), 15});
}

template <class TTill>
void OfferTills(const Lot& lot, double worthOfCustomer, Errands& errands) {
    for (const TTill* till : lot.All<TTill>()) {
        const auto canServe = [till] {
            if (till->CurrentCustomers().empty())
                return false;
            // Only the customer in front decides. An order for hot dogs needs some in stock and
            // must not have been handed over yet; other customers can be served at once.
            const auto* order = dynamic_cast<const HotDogsOrder*>(till->CurrentCustomers().front().get());
            return !order || (!order->IsHandedOver() && !till->hotDogsProducer->IsEmpty());
        };
        // Grows with the queue: three customers make 120 at a store till and 75 at a café till.
        OfferPost("serve at a till", *till->interactionPointController,
                  worthOfCustomer * till->GetCurrentCustomersCount(), canServe, errands);
    }
}

bool CanPack(const HotDogsBoxingTableController& table) {
    // A full box needs room among the packed ones, anything else needs hot dogs to go on. A
    // missing bucket counts as not full.
    const bool isBoxFull = table.Bucket() && table.Bucket()->IsFull();
    return isBoxFull ? !table.boxesProducer->IsFull() : !table.hotDogsProducer->IsEmpty();
}

} // namespace

void OfferCounterErrands(const Lot& lot, Errands& errands) {
    if (lot.Hands().CurrentHandItem())
        return;
    OfferTills<Root::ShopProduction::Store::StoreCashierController>(lot, 40, errands);
    OfferTills<Root::Cafe::CafeCashierController>(lot, 25, errands);
    for (const auto* table : lot.All<HotDogsBoxingTableController>())
        OfferPost(
            "pack hot dogs", *table->interactionPoint, 10 + 5 * table->hotDogsProducer->GetUsedSpace(),
            [table] { return CanPack(*table); }, errands);
    for (const auto* window : lot.All<DeliveryTableController>())
        OfferPost(
            "serve the drive-through", *window->interactionPointController, 80,
            [window] { return window->WaitingCar() && !window->boxesProducer->IsEmpty(); }, errands);
}

} // namespace Drive
