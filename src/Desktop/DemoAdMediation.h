#pragma once

#include "Desktop/AdSupply.h"
#include "Desktop/DemoAdScreen.h"
#include "Platform/AdMediation.h"

namespace Desktop {

/// Ad mediation with one network: the game's own demo ad, which earns nothing.
class DemoAdMediation : public Platform::AdMediation {
public:
    DemoAdMediation(AdSupply supply, Translator translate)
        : _supply(supply), _translate(std::move(translate)) {}

    /// Nothing about the player is ever passed on, whatever the settings allow.
    void SetPrivacy(const Platform::AdPrivacySettings&) override {}
    std::shared_ptr<Platform::AdManager> BuildManager(const Extras& extras,
                                                      InitializationListener listener) override;

private:
    AdSupply _supply;
    Translator _translate;
};

} // namespace Desktop
