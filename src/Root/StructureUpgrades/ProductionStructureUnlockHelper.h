#pragma once

#include "Root/Prelude.h"

namespace Root::Train {
class IBaseTrainController;
}

namespace Root::Train {
class ToiletTrainController;
}

namespace Root::StructureUpgrades {

class BuyPointController;
struct BuyPointChangeStateEventArgs;

/// Points at a buy point that the player can afford: soon, and with arrows, until the toilet tutorial is
/// passed; after that seldom, and only with the camera.
class ProductionStructureUnlockHelper : public Component {
public:
    Template arrowTemplate;

private:
    void Start() override;
    void Update() override;

    bool IsToiletTrainPassed() const;
    void LookForTarget();
    void ActivateHint();
    void ShowArrows();
    void OnTargetChangeState(const BuyPointChangeStateEventArgs& payment);

    std::vector<Ref<BuyPointController>> _buyPoints;
    std::vector<Train::IBaseTrainController*> _trains;
    Ref<Train::ToiletTrainController> _toiletTrain;
    Ref<BuyPointController> _target;
    Ref<SceneObject> _arrow;
    Timer _time;
};

} // namespace Root::StructureUpgrades
