#pragma once

#include "Engine/Text/Picture.h"
#include "Root/StructureUpgrades/ProductionStructureController.h"

namespace Root::Npc::CustomerCar::Tasks {
struct CarPickupTask;
}

namespace Root::Production {
class InteractionPointController;
class MoneyProducerController;
class Producer;
} // namespace Root::Production

namespace Root::UI::SceneUI {
class CounterTableUIController;
}

namespace Root::KitchenProduction {

/// The drive-through counter. It lines cars up and, while it is manned, hands the first one its boxes.
class DeliveryTableController : public StructureUpgrades::ProductionStructureController {
public:
    using PickupTask = Npc::CustomerCar::Tasks::CarPickupTask;

    Ref<Production::Producer> boxesProducer;
    Ref<Production::MoneyProducerController> moneyProducerController;
    Ref<Production::InteractionPointController> interactionPointController;
    /// The first two places of the queue. The others go on by the same step.
    Ref<SceneObject> firstCarPosition;
    Ref<SceneObject> secondCarPosition;
    Ref<SceneObject> counterTablePosition;
    Picture hotDogsSprite;
    bool drawPoint = true;
    int maxQueue = 0;

    bool HaveFreePlace() const { return GetObject().IsActive() && std::ssize(_currentQueue) < maxQueue; }
    /// Queues a task for a car that is about to be made; none when the queue is full.
    std::shared_ptr<PickupTask> TryGetPickupTask();
    /// The car that stands at the counter and waits for boxes, or null.
    const PickupTask* WaitingCar() const;

    void ChangeCounter(const PickupTask* task);
    void GiveBoxToCar();

private:
    void OnStart() override;
    void OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& row) override;
    void Update() override;
    void DrawMarks(Marks& marks) const override;

    void Serve();
    Vec3 QueuePlace(int index) const;

    std::vector<std::shared_ptr<PickupTask>> _currentQueue;
    std::shared_ptr<PickupTask> _currentCarTask;
    Timer _timeLeft;
    Ref<UI::SceneUI::CounterTableUIController> _counterTableUIController;
};

} // namespace Root::KitchenProduction
