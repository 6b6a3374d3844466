#include "Root/GasProduction/GasPumpHolderController.h"

#include "Engine/Graphics/TubeRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/GasProduction/RopeSettings/RopeSolverDisabler.h"
#include "Root/Production/HandOver.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::GasProduction {

using Character::EntityCarryController;
using TarvexSdk::Metrics::MetricsManager;

void GasPumpHolderController::Start() {
    ReturnNozzle();
    nozzle->SetHolder(*this);
    _defaultMaterial = cableRenderer->material;
}

void GasPumpHolderController::Update() {
    if (!_isBreakable)
        return;
    const bool isPulled = _currentPlayerCarryController && nozzle->IsBusy;
    const float distance = isPulled ? Distance(nozzle->Position(), defaultPosition->Position()) : 0;
    if (distance < breakDistance)
        cableRenderer->material = distance < warningDistance ? _defaultMaterial : warningMaterial;
    else
        ReleaseNozzle();
}

void GasPumpHolderController::OnTriggerEnter(Collider& other) {
    if (_isBlocked || !other.HasTag(Tags::Player))
        return;
    // A visit too soon after the last counts as served, so that it is not answered later from inside.
    _isPlayerServed = true;
    if (WasJustUsed())
        return;
    auto& carry = other.Get<EntityCarryController>();
    ReleaseAnotherNozzleInHands(carry);
    _lastUseTime = Clock::UtcNow();
    const bool wasBusy = nozzle->IsBusy;
    TakeOrReleaseGasNozzle(carry, true);
    _isPlayerServed = nozzle->IsBusy != wasBusy;
}

void GasPumpHolderController::OnTriggerStay(Collider& other) {
    // A player who came in while the holder was locked, or while its nozzle was away, is served once
    // it can be done; but only once a visit, or a nozzle just taken would go straight back. A car that
    // comes for this fuel serves a player who waits here with empty hands once more.
    const bool isOffered = _isOffered && !nozzle->IsBusy;
    if (_isBlocked || (_isPlayerServed && !isOffered) || !other.HasTag(Tags::Player) || WasJustUsed())
        return;
    auto& carry = other.Get<EntityCarryController>();
    if (!CanServe(carry))
        return;
    _isPlayerServed = true;
    _lastUseTime = Clock::UtcNow();
    TakeOrReleaseGasNozzle(carry, true);
}

void GasPumpHolderController::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player))
        _isPlayerServed = false;
}

bool GasPumpHolderController::CanServe(const EntityCarryController& carry) const {
    return nozzle->IsBusy ? nozzle == GasNozzleController::HeldBy(carry) : !carry.IsAnyInHands();
}

bool GasPumpHolderController::WasJustUsed() const {
    // Either way round, or a clock that is set back would lock the holder for as long.
    return _lastUseTime && std::chrono::abs(Clock::UtcNow() - *_lastUseTime) < 1s;
}

void GasPumpHolderController::ReleaseAnotherNozzleInHands(const EntityCarryController& carry) {
    const GasNozzleController* held = GasNozzleController::HeldBy(carry);
    if (held && !nozzle->IsBusy)
        held->Holder()->ReleaseNozzle();
}

void GasPumpHolderController::TakeOrReleaseGasNozzle(EntityCarryController& carry, bool isPlayer) {
    if (!CanServe(carry))
        return;
    _isOffered = false;
    if (nozzle->IsBusy)
        TakeNozzleBack(carry, isPlayer);
    else
        GiveNozzle(carry, isPlayer);
}

void GasPumpHolderController::GiveNozzle(EntityCarryController& carry, bool isPlayer) {
    if (_currentTrainArrow)
        std::exchange(_currentTrainArrow, nullptr)->Destroy();
    carry.AddObjectToSingleHand(nozzle->GetObject());
    nozzle->SetAnimation(false);
    nozzle->IsBusy = true;
    Production::AnnounceHandOver(*this, isPlayer);
    if (!isPlayer)
        return;
    RememberPlayer(carry);
    MetricsManager::AddEvent("TakeNozzleFromGasHolder");
}

void GasPumpHolderController::TakeNozzleBack(EntityCarryController& carry, bool isPlayer) {
    carry.ReleaseSingleHandObject();
    ReturnNozzle();
    Production::AnnounceHandOver(*this, isPlayer);
    if (isPlayer)
        MetricsManager::AddEvent("PutNozzleToGasHolder");
}

void GasPumpHolderController::ReleaseNozzle() {
    constexpr float SpringBackSeconds = 4;
    cableDisabler->SetTimeActive(SpringBackSeconds);
    if (const auto carry = std::exchange(_currentPlayerCarryController, nullptr))
        TakeOrReleaseGasNozzle(*carry, true);
}

void GasPumpHolderController::ReturnNozzle() {
    nozzle->SetAnimation(false);
    nozzle->IsBusy = false;
    MoveNozzleToDefaultPosition();
}

void GasPumpHolderController::MoveNozzleToDefaultPosition() {
    Helpers::AnimationHelper::Dock(nozzle->GetObject(), GetObject(), *defaultPosition, 1);
}

void GasPumpHolderController::EnableTrainArrow() {
    if (!_currentTrainArrow && !nozzle->IsBusy)
        _currentTrainArrow = arrowTemplate.Copy(defaultPosition->Position());
}

} // namespace Root::GasProduction
