/*
 * Declares the toilet tutorial, which keeps the task of its car from one step to the next.
 */
#pragma once

#include "Root/Production/TrashController.h"
#include "Root/Train/BaseTrainController.h"

namespace Root::Npc::CustomerCar::Tasks {
struct CarParkingTask;
}

namespace Root::ToiletProduction {
class ToiletStallController;
}

namespace Root::Train {

/// Brings two passengers to the toilets, and has the player clean up after them.
class ToiletTrainController : public BaseTrainController<ToiletTrainController> {
public:
    Ref<Production::TrashController> trash;
    // Needs at least one stall, as HavePassengersFinished reads the front one.
    std::vector<Ref<ToiletProduction::ToiletStallController>> toiletStalls;
    Ref<SceneObject> toiletRoom;
    Ref<Character::Player> player;
    // Becomes the maxSpeed of the passengers' path agents when WaitForDirt first runs.
    float customersSpeed = 4;

    std::string_view TrainStructureId() const override { return "train-toilet"; }

private:
    void OnTrainStart() override;
    void CheckCurrentStep() override;
    void OnTrainEnd() override;

    void WaitForCar();
    void WaitForDirt();
    void CleanStalls();
    void ThrowTrashAway();

    int DirtyCount() const;
    bool HavePassengersFinished() const;

    // Empty until WaitForCar first runs, and replaced there when a car's task is completed before
    // the step is.
    std::shared_ptr<Npc::CustomerCar::Tasks::CarParkingTask> _carParkingTask;
};

} // namespace Root::Train
