/*
 * Offers the carrying of goods and rubbish: fetching from dispensers and the warehouse, and
 * putting down at counters, shelves or bins. Fetching is limited by the room that `Wanted` finds
 * at the places to deliver to, so that goods are not picked up without a use. A load in the hands
 * brings its delivery errands first, but dispensers are still offered, so a round can go on before
 * it is brought away. Counts are taken at the time of the offer and fixed in the conditions that
 * end it.
 */
#include "Root/Character/EntityCarryController.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/Producer.h"
#include "Root/Production/StackerController.h"
#include "Root/Production/TrashController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/Train/ShopTrainController.h"
#include "drive/Autopilot/Errand.h"

namespace Drive {

using namespace Engine;
using namespace Root::Production;
using Root::ShopProduction::Store::ProductTableController;
using enum Errand::Manner;
namespace ItemTypes = Root::ItemTypes;

namespace {

/// Getting rid of a load comes before nearly everything, since full hands can do so little.
constexpr double DeliveryWorth = 100;

bool IsRubbish(std::string_view type) {
    return type == ItemTypes::ToiletTrash || type == ItemTypes::FoodTrash;
}

double WorthOfOne(std::string_view type) {
    return type == ItemTypes::HotDog ? 10 : type == ItemTypes::FoodTrash ? 12 : 35;
}

std::vector<const StackerController*> CountersWithRoom(const Lot& lot, std::string_view type) {
    return Filtered(lot.All<StackerController>(), [&](const StackerController* counter) {
        return counter->canPlayerPut && counter->productType == type && !counter->producer->IsFull();
    });
}

std::vector<const ProductTableController*> ShelvesWithRoom(const Lot& lot, std::string_view type) {
    return Filtered(lot.All<ProductTableController>(), [&](const ProductTableController* shelf) {
        return shelf->storeType == type && shelf->GetFreeSpace() > 0;
    });
}

/// How many more the player can carry, and has somewhere to put.
int Wanted(const Lot& lot, std::string_view type) {
    // Rubbish can go into a bin, so it does not depend on counters or shelves; a whole load is
    // room enough.
    int room = IsRubbish(type) ? lot.Hands().capacity : 0;
    for (const auto* counter : CountersWithRoom(lot, type))
        room += counter->producer->GetFreeSpace();
    for (const auto* shelf : ShelvesWithRoom(lot, type))
        room += shelf->GetFreeSpace();
    // What is already carried will need part of the room. Four places at a counter and three on a
    // shelf, with two in hand, leave 5 to ask the capacity for.
    return lot.Hands().CheckCapacity(type, room - lot.Hands().GetObjectsCountInHands());
}

Until HasTaken(const Lot& lot, int count, const Producer& source) {
    // The goal is a total and includes what was held at the start. An empty source ends the wait
    // early, as others may take from it too.
    return [&hands = lot.Hands(), &source, goal = lot.Hands().GetObjectsCountInHands() + count] {
        return hands.GetObjectsCountInHands() >= goal || source.IsEmpty();
    };
}

void OfferDispenser(const Lot& lot, const Dispenser& source, Errands& errands) {
    // With 5 wanted and 3 in the dispenser the errand is for 3.
    const int count = std::min(Wanted(lot, source.productType), source.producer->GetUsedSpace());
    if (!source.canPlayerTake || count <= 0)
        return;
    // Rubbish already in hand makes the next piece worth 200 against 100 for the bin, so at equal
    // distance and wait the player collects more before going to empty the hands.
    const bool isOnRound = IsRubbish(source.productType) && lot.Hands().HaveCarryObjects();
    errands.push_back({IsRubbish(source.productType) ? "clear rubbish away" : "fetch food", source, StandIn,
                       isOnRound ? 2 * DeliveryWorth : count * WorthOfOne(source.productType),
                       HasTaken(lot, count, *source.producer)});
}

/// While the shop's tutorial runs, the warehouse is open in one step only, which needs two boxes in hand.
int BoxesWanted(const Lot& lot, std::string_view type) {
    constexpr int TakingStep = 2, TutorialBoxes = 2;
    const auto* tutorial = lot.First<Root::Train::ShopTrainController>();
    // Outside the tutorial, boxes are fetched with empty hands only.
    if (!tutorial || !tutorial->IsTrainInProgress())
        return lot.Hands().IsAnyInHands() ? 0 : Wanted(lot, type);
    // With one box in hand one more is missing; with two the count is 0 and no errand is made.
    const int missing = TutorialBoxes - lot.Hands().GetObjectsCountInHands();
    return tutorial->CurrentStep() == TakingStep ? lot.Hands().CheckCapacity(type, missing) : 0;
}

void OfferWarehouse(const Lot& lot, const WarehouseManufacturerController& source, Errands& errands) {
    const int count = BoxesWanted(lot, source.productType);
    if (count <= 0)
        return;
    const auto hasAll = [&hands = lot.Hands(), goal = lot.Hands().GetObjectsCountInHands() + count] {
        return hands.GetObjectsCountInHands() >= goal;
    };
    // Both worth and patience grow with the number: three boxes are worth 180 and get 5 seconds.
    errands.push_back({"fetch boxes", source, StandIn, 60.0 * count, hasAll, 2.0 + count});
}

void OfferPlacesFor(const Lot& lot, const std::string& type, Errands& errands) {
    // Copied into the conditions below, which are asked after this function has returned.
    const auto isRid = [&lot] { return !lot.Hands().HaveCarryObjects(); };
    const std::size_t offered = errands.size();
    // The emptier the counter, the more it is worth: 300 with nothing on it, 100 with four things.
    for (const auto* counter : CountersWithRoom(lot, type))
        errands.push_back({"stock a counter", counter, StandIn,
                           DeliveryWorth * 6 / (2 + counter->producer->GetUsedSpace()),
                           [=] { return isRid() || counter->producer->IsFull(); }});
    // Worth 100 for each free place, so a shelf with three comes level with an empty counter.
    for (const auto* shelf : ShelvesWithRoom(lot, type))
        errands.push_back({"stock a shelf", shelf, StandIn, DeliveryWorth * shelf->GetFreeSpace(),
                           [=] { return isRid() || shelf->GetFreeSpace() == 0; }});
    // Bins are offered only when no counter or shelf had room, or goods that could still be sold
    // might be thrown away.
    if (errands.size() == offered)
        for (const auto* bin : lot.All<TrashController>())
            errands.push_back({"throw things away", bin, StandIn, DeliveryWorth, isRid, 8});
}

} // namespace

void OfferHaulingErrands(const Lot& lot, Errands& errands) {
    // The last object carried gives the type for the whole load.
    if (lot.Hands().HaveCarryObjects())
        OfferPlacesFor(lot, lot.Hands().CarryObjects().back().Type, errands);
    for (const auto* source : lot.All<Dispenser>())
        OfferDispenser(lot, *source, errands);
    for (const auto* source : lot.All<WarehouseManufacturerController>())
        OfferWarehouse(lot, *source, errands);
}

} // namespace Drive
