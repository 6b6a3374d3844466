#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Root/Npc/Common/EntityController.h"

namespace Engine {
class AudioSource;
}

namespace Root::GasProduction {
class CarFuellerController;
}

namespace Root::Npc::CustomerCar {

/// A car that drives from one station to the next, and at last to the exit. It chooses its body when it
/// starts.
class CustomerCarController : public Common::EntityController {
public:
    struct WrappedCarModel {
        Ref<SceneObject> carModel;
        int minLevel = 1;
        float revenueMultiplier = 1;
        /// Its weight in the draw.
        float probability = 1;
        bool moneyLover = false;
    };

    std::vector<AudioClip> carHornSounds;
    /// At least one must be allowed at level 1.
    std::vector<WrappedCarModel> carModels;
    /// True while fuel flows into the car.
    bool IsActiveFueling = false;

    CustomerCarController();

    /// These two are the chosen model's, from when the car starts.
    const Ref<GasProduction::CarFuellerController>& FuelController() const { return _fuelController; }
    float RevenueMultiplier() const { return _revenueMultiplier; }

    /// The bumpers knock nobody over for the first moments of a move to a new place.
    void MoveToTarget(Vec3 target) override;
    /// While not active, the ground under the car is an obstacle to other cars.
    void SetRoutePartActiveBelowCar(bool active);
    void CarHorn();
    void OnCarRouteUpdated();

private:
    const Common::StateList& States() override { return _states; }
    Common::States::EntityState& IdleState() override { return *_idleState; }
    void OnStart() override;

    static const WrappedCarModel& DrawByWeight(const std::vector<WrappedCarModel>& models);
    void GreetFirstMoneyLover();
    Task<> PauseBumpers();

    Common::StateList _states;
    std::unique_ptr<Common::States::EntityState> _idleState;
    Ref<GasProduction::CarFuellerController> _fuelController;
    float _revenueMultiplier = 1;
    Ref<AudioSource> _audioSource;
    std::vector<Ref<SceneObject>> _knockingBumpers;
};

} // namespace Root::Npc::CustomerCar
