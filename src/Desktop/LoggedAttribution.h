#pragma once

#include "Platform/Attribution.h"

namespace Desktop {

/// Writes what it is asked for to the log, but for the API key, and sends nothing.
class LoggedAttribution : public Platform::Attribution, private Platform::AttributionClient {
public:
    Platform::AttributionClient& InstanceFor(const std::string&) override { return *this; }

private:
    void SetCustomerUserId(const std::string& userId) override;
    void SetEventCaching(bool enabled) override;
    void SetAppStore(Platform::AppStore store) override;
    void Connect() override;
};

} // namespace Desktop
