#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk {

/// A scene component whose work begins once the SDK is initialised.
class TarvexSdkController : public Component {
protected:
    virtual void AfterStart() {}
    /// Runs once. An error that leaves it is reported, and keeps no other controller from its own.
    virtual void Init() = 0;
    virtual void AfterDestroy() {}

private:
    void Start() final;
    void OnDestroy() final { AfterDestroy(); }

    void InnerInit();
    void ReportFailure(const std::exception& error, std::string_view logText) const;
};

} // namespace TarvexSdk
