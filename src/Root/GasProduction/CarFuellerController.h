#pragma once

#include "Engine/Text/Picture.h"
#include "Root/GasProduction/GasNozzleController.h"

namespace Root::Npc::CustomerCar {
class CustomerCarController;
namespace Tasks {
struct CarFuelTask;
}
} // namespace Root::Npc::CustomerCar

namespace Root::UI::SceneUI {
class ActionIndicatorUIController;
}

namespace Root::GasProduction {

/// A car's fuel hole. It takes a nozzle of the right fuel, fills the car from the station's tank, and gives
/// the nozzle back when the car is full. Its children are shown while a nozzle is in it and until the car
/// leaves.
class CarFuellerController : public Component {
public:
    struct WrappedColor {
        CarFuelType fuelType;
        Color color;
        /// When set, it stands for this fuel in place of `fuelIcon`.
        Engine::Picture icon{};
    };

    Ref<Npc::CustomerCar::CustomerCarController> car;
    /// Where a nozzle sits.
    Ref<SceneObject> nozzlePosition;
    /// Where the tutorial's arrows point.
    Ref<SceneObject> arrowPosition;
    /// One for each fuel that a car can ask for.
    std::vector<WrappedColor> colors;
    Color completeColor;
    float sizeScale = 1;
    Ref<SceneObject> actionIndicatorPosition;
    Engine::Picture fuelIcon;
    Engine::Picture completeIcon;

    bool IsBusy() const { return bool(_nozzle); }
    /// The nozzle in the hole, or none.
    const Ref<GasNozzleController>& Nozzle() const { return _nozzle; }

    /// Takes the carrier's nozzle, or hands that of a full car to a carrier whose hands are empty.
    void TakeOrReleaseGasNozzle(Character::EntityCarryController& carry, bool isPlayer);
    void SetUpNozzle(GasNozzleController& nozzle);

private:
    using CarFuelTask = Npc::CustomerCar::Tasks::CarFuelTask;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// The car's current task if it is to be fuelled, else null.
    CarFuelTask* FuelTask() const;
    /// The carrier would be served now: it holds the right nozzle for an empty hole, or has empty hands
    /// at a full car.
    bool CanServe(const CarFuelTask& task, const Character::EntityCarryController& carry) const;
    bool TryTakeNozzle(const CarFuelTask& task, Character::EntityCarryController& carry, bool isPlayer);
    bool TryGiveNozzle(const CarFuelTask& task, Character::EntityCarryController& carry, bool isPlayer);
    void Refuse(const CarFuelTask& task, const GasNozzleController& nozzle);
    void ShowProgress(const CarFuelTask& task);
    void Fill(CarFuelTask& task);
    void SetVisible(bool isVisible);

    Ref<GasNozzleController> _nozzle;
    bool _isVisible = false;
    /// The car has stopped at its pump and asked the holder of its fuel for the nozzle.
    bool _hasAsked = false;
    Ref<UI::SceneUI::ActionIndicatorUIController> _actionIndicator;
};

} // namespace Root::GasProduction
