#pragma once

#include "Root/Ads/AdIslandContent.h"

namespace Root::Ads {

/// A pad that makes its offer to the player who stands still on it, once in each stay.
class AdIslandController : public Component {
public:
    struct AdIslandObjectWrapper {
        AdIslandType type;
        Ref<SceneObject> unlockObject;
    };

    /// The island's look for each content.
    std::vector<AdIslandObjectWrapper> unlockObjects;
    /// Run when the island goes.
    std::function<void()> CloseAction;

    /// The island keeps the content as it is now, so that it grants what it has shown.
    void Init(const AdIslandContent& content);
    /// Opens the offer, which stays good when the island goes meanwhile.
    void Activate();
    void DestroyWithDelay(Seconds delay) { Run(DestroyAfter(delay)); }

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;
    Task<> DestroyAfter(Seconds delay);

    AdIslandContent _currentContent;
    bool _activated = false;
};

} // namespace Root::Ads
