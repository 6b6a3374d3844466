#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

class TempBoostItemUIController;

/// The strip of badges for the first three boosts that are running.
class TempBoostsUIController : public Component {
public:
    Template tempBoostItemTemplate;

    void OnTempBoostsUpdate();
    void UpdateTimers();

private:
    void Start() override;
    void Update() override;

    std::vector<Ref<TempBoostItemUIController>> _tempBoostItemUIControllers;
    float _timeLeft = 0;
};

} // namespace Root::UI
