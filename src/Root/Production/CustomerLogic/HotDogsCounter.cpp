/*
 * Passes hot dogs one at a time from the producer to a customer's stack, and keeps the widget in
 * step with what the order still lacks. CreateCounter has to run before ChangeCounter or
 * HandOverHotDog, because both use the widget it makes.
 */
#include "Root/Production/CustomerLogic/HotDogsCounter.h"

#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/Production/CashierDesk.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/Producer.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/UI/SceneUI/CounterTableUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::Production::CustomerLogic {

void HotDogsCounter::CreateCounter() {
    _counterTableUIController = UI::SceneUI::SceneUIController::Instance().CreateCounterTable(
        0, hotDogsSprite, *counterTablePosition);
}

void HotDogsCounter::ChangeCounter(const Order* order) {
    _counterTableUIController->ShowRemaining(order ? order->Remaining() : 0);
}

void HotDogsCounter::HandOverHotDog(const CashierDesk& desk, Order& order,
                                    Npc::Customer::CustomerController& customer) {
    if (hotDogsProducer->IsEmpty())
        return;
    // Counted first, since the widget and the check for payment below both read the order.
    ++order.AlreadyTakenCount;
    customer.CarryController().Add(ItemTypes::HotDog, *hotDogsProducer->FreeObjects(1).front(), true);
    VibrateForPlayer(desk);
    ChangeCounter(&order);
    // Nothing is paid for part of an order: with a MoneyCount of 10 and 3 hot dogs, the third
    // brings 30 at once.
    if (order.IsHandedOver())
        desk.moneyProducerController->Produce(double(desk.CurrentUpgrade()->MoneyCount) * order.HotDogsCount);
}

void HotDogsCounter::VibrateForPlayer(const CashierDesk& desk) {
    if (desk.interactionPointController->IsPlayerInside())
        ToSdk::VibrationsManagerNew::VibrateMedium();
}

} // namespace Root::Production::CustomerLogic
