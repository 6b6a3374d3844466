#pragma once

#include "Engine/Text/Picture.h"
#include "Root/Npc/Customer/Tasks/HotDogsOrder.h"
#include "Root/Prelude.h"

namespace Root::Npc::Customer {
class CustomerController;
}

namespace Root::Production {
class CashierDesk;
class Producer;
} // namespace Root::Production

namespace Root::UI::SceneUI {
class CounterTableUIController;
}

namespace Root::Production::CustomerLogic {

/// The hot dogs at a cashier's, and the widget that shows how many the first customer still waits for.
class HotDogsCounter {
public:
    using Order = Npc::Customer::Tasks::HotDogsOrder;

    Ref<Producer> hotDogsProducer;
    Picture hotDogsSprite;
    Ref<SceneObject> counterTablePosition;

    /// Hidden with no order, and with one that has been handed over.
    void ChangeCounter(const Order* order);

protected:
    void CreateCounter();
    /// Hands over one hot dog, if there is any. With the last one the desk is paid for the whole order.
    void HandOverHotDog(const CashierDesk& desk, Order& order, Npc::Customer::CustomerController& customer);
    /// A player who mans the desk feels each sale.
    static void VibrateForPlayer(const CashierDesk& desk);

private:
    Ref<UI::SceneUI::CounterTableUIController> _counterTableUIController;
};

} // namespace Root::Production::CustomerLogic
