#pragma once

#include "Platform/StoreReview.h"

namespace Desktop {

/// Every request answers that there is no store.
class NoStoreReview : public Platform::StoreReview {
public:
    std::unique_ptr<Platform::ReviewManager> CreateManager() override;
};

} // namespace Desktop
