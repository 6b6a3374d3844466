#pragma once

#include "Root/Npc/Customer/Tasks/CustomerToiletTask.h"

namespace Root::Production {
class MoneyProducerController;
class Producer;
} // namespace Root::Production

namespace Root::UI::SceneUI {
class ActionIndicatorUIController;
}

namespace Root::ToiletProduction {

class TargetInsideCheckController;

enum class ToiletStallStatus { Free, Busy, Dirty, PlayerInside };
enum class ToiletStallDoorStatus { Open, Closed, LittleOpen };

/// A stall that earns with each use, and now and then is dirty until its trash has been carried off.
class ToiletStallController : public Component {
public:
    Ref<ToiletController> toiletController;
    /// Both look for the player: in the stall, and in front of its door.
    Ref<TargetInsideCheckController> insideZoneChecker;
    Ref<TargetInsideCheckController> outsideZoneChecker;
    /// Keeps the player out, unless the stall is the player's.
    Ref<SceneObject> playerBlockCollider;
    /// Shown while the stall is dirty.
    std::vector<Ref<SceneObject>> trashObjects;
    Ref<Production::Producer> trashProducer;
    Ref<Production::MoneyProducerController> moneyProducer;
    double moneyGenerationCount = 10;
    int shitCountBeforeDirty = 2;
    Ref<SceneObject> shitPosition;
    Ref<SceneObject> door;
    Ref<SceneObject> cleanProgressPosition;
    float indicatorScale = 1.3f;
    Ref<SceneObject> workerCleanPosition;
    float customerDistanceToOpen = 5;

    std::shared_ptr<Npc::Customer::Tasks::CustomerToiletTask> CurrentTask;
    ToiletStallStatus Status = ToiletStallStatus::Free;

    bool IsDirty() const { return Status == ToiletStallStatus::Dirty; }
    ToiletStallDoorStatus DoorStatus() const { return _doorStatus; }
    void ChangeDoorState(ToiletStallDoorStatus doorStatus);
    /// The indicator is hidden at 1.
    void ChangeShitProgress(float progress);
    /// The customer's time is up.
    void EndShit();

private:
    void Start() override;
    void Update() override;

    void CheckPlayer();
    void CheckCustomer();
    void CheckDirt();
    void ShowDirt(bool isDirty);
    Task<> SwingDoorBack(ToiletStallDoorStatus to);

    ToiletStallDoorStatus _doorStatus = ToiletStallDoorStatus::Closed;
    Ref<UI::SceneUI::ActionIndicatorUIController> _cleanProgressIndicator;
    int _shitCount = 0;
};

} // namespace Root::ToiletProduction
