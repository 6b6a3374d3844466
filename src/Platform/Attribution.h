#pragma once

#include <string>

namespace Platform {

enum class AppStore { Unspecified, AndroidStore };

/// The attribution service's instance for one API key.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetEventCaching(bool enabled) = 0;
    virtual void SetAppStore(AppStore store) = 0;
    virtual void Connect() = 0;
};

/// The service that tells which install campaign brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The instance lives as long as the service.
    virtual AttributionClient& InstanceFor(const std::string& apiKey) = 0;
};

} // namespace Platform
