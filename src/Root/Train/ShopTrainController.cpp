/*
 * Takes the player through the shop tutorial in six steps, 0 to 5, where the step number picks the
 * method that looks at the world in a check. That method either finds its condition met and
 * completes the step, or puts up the camera view and hints behind TakeFirstTime. From start to end
 * the shop is switched off and the warehouse is held to a limit, which starts at 0 and is raised
 * by TakeBoxes alone. The customers made in step 1 stay in _customers, and step 4 waits for the
 * same ones again.
 */
#include "Root/Train/ShopTrainController.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/ShopProduction/Common/FirstMapCustomerManagementController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"

namespace Root::Train {

using Camera::CameraScheduler;

namespace {
/// The customers that come, and so the boxes that they need.
constexpr int CustomerCount = 2;
} // namespace

void ShopTrainController::OnTrainStart() {
    shopController->SetActive(false);
    warehouseController->SetMaxCountToProduce(0);
}

void ShopTrainController::OnTrainEnd() {
    // An empty optional and not 0, since 0 is the very limit that OnTrainStart sets.
    warehouseController->SetMaxCountToProduce(std::nullopt);
    shopController->SetActive(true);
}

void ShopTrainController::CheckCurrentStep() {
    switch (CurrentStep()) {
    case 0:
        // TakeBoxes counts whatever is carried, so two things held from before would give 2 - 2 =
        // 0 missing and end that step without a box.
        if (!player->IsAnyInHands())
            CompleteStep();
        return;
    case 1:
        return BringCustomers();
    case 2:
        return TakeBoxes();
    case 3:
        return StockTable();
    case 4:
        return WaitForCustomers();
    case 5:
        return ServeCustomers();
    }
}

void ShopTrainController::BringCustomers() {
    // The check comes back here while the customers walk, and without this test it would make new
    // ones each time.
    if (_customers.empty())
        _customers = customerManagementController->GenerateTrainShopCustomers(CustomerCount);
    WaitForCustomers();
}

void ShopTrainController::WaitForCustomers() {
    // A customer that is gone counts as arrived, or the step would wait for it forever.
    const auto hasArrived = [](const auto& customer) {
        return !customer || (customer->PathAgent() && customer->IsReachedTarget(1));
    };
    // This holds for an empty list too, so front() below is reached only with a customer in the
    // list.
    if (std::ranges::all_of(_customers, hasArrived)) {
        CameraScheduler::ClearView();
        CompleteStep();
    } else if (TakeFirstTime() && _customers.front()) {
        CameraScheduler::ScheduleView(_customers.front()->GetObject(), 20s);
    }
}

void ShopTrainController::TakeBoxes() {
    // The warehouse makes up for every box that is put down before both are in hand.
    const int missing = CustomerCount - player->CarryController().GetObjectsCountInHands();
    // With one box in hand the limit is 2 - 1 = 1. It is set before the step completes, so with
    // both in hand it is left at 0 for the steps that follow.
    warehouseController->SetMaxCountToProduce(missing);
    if (missing <= 0) {
        CameraScheduler::FreezeView(1s);
        CompleteStep();
    } else if (TakeFirstTime()) {
        ShowStation(*warehouseController, "goals.trains.shop.take-boxes");
    }
}

// The step can end with boxes still in hand, when the table is full.
void ShopTrainController::StockTable() {
    // Boxes that were put down early may have left no room for these.
    if (!player->HaveCarryObjects() || productTableController->GetFreeSpace() == 0)
        CompleteStep();
    else if (TakeFirstTime())
        ShowStation(*productTableController, "goals.trains.shop.move-boxes");
}

void ShopTrainController::ServeCustomers() {
    if (storeCashierController->GetCurrentCustomersCount() == 0) {
        CameraScheduler::FreezeView(1s);
        CompleteTrain();
    } else if (TakeFirstTime()) {
        SceneObject& till = storeCashierController->interactionPointController->GetObject();
        CameraScheduler::ScheduleView(till);
        PointAt(till, "goals.trains.shop.serve-customers");
    }
}

// The arrow is copied onto the station's object, so it follows the station, unlike the one that
// PointAt places.
void ShopTrainController::ShowStation(const Component& station, std::string_view textKey) {
    CameraScheduler::ScheduleView(station.GetObject());
    AddArrow(station.GetObject());
    SetGoal(station.GetObject(), textKey);
}

} // namespace Root::Train
