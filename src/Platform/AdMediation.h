#pragma once

#include "Platform/AdManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

struct AdPrivacySettings {
    /// The user's status under California's privacy law.
    bool optedOutOfSale = false;
    bool consentAccepted = false;
    bool allowInterstitialsWhenVideoCostIsLower = false;

    bool operator==(const AdPrivacySettings&) const = default;
};

/// The service that gathers ads from many networks.
class AdMediation {
public:
    /// Options that are passed on to single networks.
    using Extras = std::map<std::string, std::string>;
    using InitializationListener = std::function<void(bool success, const std::string& error)>;

    /// The extra that tells the partner network how it may process the player's data.
    static constexpr std::string_view PartnerDataProcessing = "partner_data_processing";

    virtual ~AdMediation() = default;

    /// Holds for the managers that are built afterwards.
    virtual void SetPrivacy(const AdPrivacySettings& settings) = 0;
    /// Returns at once. The listener is called later, from any thread.
    virtual std::shared_ptr<AdManager> BuildManager(const Extras& extras,
                                                    InitializationListener listener) = 0;
};

} // namespace Platform
