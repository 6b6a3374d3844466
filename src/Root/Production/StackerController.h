#pragma once

#include "Root/Character/EntityCarryController.h"
#include "Root/Production/Producer.h"

namespace Root::Production {

/// Takes items of one type from those who stand in its trigger, and lays them into its producer.
class StackerController : public Component {
public:
    Ref<Producer> producer;
    std::string productType;
    float delayBetweenTake = 0.1f;
    bool canPlayerPut = true;
    bool canWorkerPut = true;
    bool canCustomerPut = true;

private:
    struct AdditionalInfo {
        Ref<Character::EntityCarryController> CarryController;
        bool IsPlayer = false;
        Timer TimeLeft{};
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    bool Serves(const Collider& body) const;
    void TakeFrom(const AdditionalInfo& carrier);

    /// In the order in which they came.
    std::vector<AdditionalInfo> _carriers;
};

} // namespace Root::Production
