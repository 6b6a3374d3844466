#pragma once

#include "Platform/OnlineServices.h"

namespace Desktop {

/// A desktop has no online services to wait for.
class NoOnlineServices : public Platform::OnlineServices {
public:
    void Initialize(Completion done) override { done(std::nullopt); }
};

} // namespace Desktop
