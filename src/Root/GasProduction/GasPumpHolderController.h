#pragma once

#include "Engine/Graphics/Material.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/GasProduction/GasNozzleController.h"

namespace Engine {
class TubeRenderer;
}

namespace Root::GasProduction {

namespace RopeSettings {
class RopeSolverDisabler;
}

/// Keeps one nozzle. The player takes it, and puts it back, by walking into the holder's trigger.
class GasPumpHolderController : public Component {
public:
    Ref<GasNozzleController> nozzle;
    /// Where the nozzle rests.
    Ref<SceneObject> defaultPosition;
    Template arrowTemplate;
    /// A nozzle that the player carries this far from its rest springs back.
    float breakDistance = 14;
    float warningDistance = 11;
    Engine::Material warningMaterial;
    Ref<Engine::TubeRenderer> cableRenderer;
    Ref<RopeSettings::RopeSolverDisabler> cableDisabler;

    /// Takes the nozzle back from a carrier who holds it, or gives it to one whose hands are empty.
    void TakeOrReleaseGasNozzle(Character::EntityCarryController& carry, bool isPlayer);
    /// Pulls the nozzle out of the player's hand, if it is there.
    void ReleaseNozzle();
    /// While this holder's nozzle is here, any other that the carrier holds goes back to its own.
    void ReleaseAnotherNozzleInHands(const Character::EntityCarryController& carry);
    void MoveNozzleToDefaultPosition();
    /// The nozzle, which nobody holds, is the holder's again and flies back to it.
    void ReturnNozzle();
    /// The player has the nozzle in this stack's hand: from now on the hose can be overstretched.
    void RememberPlayer(Character::EntityCarryController& carry) { _currentPlayerCarryController = carry; }
    /// An arrow shows over the holder until the nozzle is taken.
    void EnableTrainArrow();
    /// A car has come for this holder's fuel: a player who stands in the trigger with empty hands, having
    /// put the nozzle back, is handed it again.
    void OfferNozzle() { _isOffered = true; }

    /// A blocked holder takes no notice of the player.
    bool IsBlocked() const { return _isBlocked; }
    void SetBlocked(bool isBlocked) { _isBlocked = isBlocked; }
    void SetBreakable(bool isBreakable) { _isBreakable = isBreakable; }

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool WasJustUsed() const;
    /// The holder would act for this carrier now: it holds this nozzle, or has empty hands while the
    /// nozzle rests here.
    bool CanServe(const Character::EntityCarryController& carry) const;
    void GiveNozzle(Character::EntityCarryController& carry, bool isPlayer);
    void TakeNozzleBack(Character::EntityCarryController& carry, bool isPlayer);

    Ref<SceneObject> _currentTrainArrow;
    Engine::Material _defaultMaterial;
    bool _isBreakable = true;
    bool _isBlocked = false;
    std::optional<Engine::UtcTime> _lastUseTime;
    /// The player's trigger has acted, or was ignored as too soon, since the player last came in.
    bool _isPlayerServed = false;
    /// Set from a car's arrival until the nozzle next goes out or comes back.
    bool _isOffered = false;
    Ref<Character::EntityCarryController> _currentPlayerCarryController;
};

} // namespace Root::GasProduction
