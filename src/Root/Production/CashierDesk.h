#pragma once

#include "Root/Production/InteractionPointController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/StructureUpgrades/ProductionStructureController.h"

namespace Engine {
class AudioSource;
}

namespace Root::Production {

/// What every cashier has, whatever its customers come for: a counter, and the places of a line before it.
class CashierDesk : public StructureUpgrades::ProductionStructureController {
public:
    int maxQueue = 5;
    /// The place at the counter.
    Ref<SceneObject> firstCustomersPosition;
    /// The second place. The others go on by the same step.
    Ref<SceneObject> secondCustomersPosition;
    Ref<MoneyProducerController> moneyProducerController;
    Ref<InteractionPointController> interactionPointController;
    /// What the first customer faces.
    Ref<SceneObject> lookPosition;
    Ref<Engine::AudioSource> cashRegisterSong;
    bool drawPoint = false;

    virtual int GetCurrentCustomersCount() const = 0;
    int GetFreeSpaceInQueue() const { return maxQueue - GetCurrentCustomersCount(); }
    Vec3 GetLastPosition() const { return PlaceAt(maxQueue - 1); }

protected:
    /// A level with an employee mans the counter for good.
    void OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& upgrade) override;

    Vec3 PlaceAt(int index) const;
    /// What the customer at that place faces.
    Vec3 LookPointAt(int index) const;
    bool IsAtCounter(Vec3 position) const;
    void RingUp() const;

private:
    void DrawMarks(Engine::Marks& marks) const override;
};

} // namespace Root::Production
