#pragma once

#include "Desktop/AdSupply.h"
#include "Desktop/DemoAdScreen.h"
#include "Platform/Services.h"

namespace Desktop {

struct ServiceOptions {
    /// False for a game that a script drives: it opens no browser, and writes numbers the same everywhere.
    bool hasPlayer = true;
    AdSupply ads = AdSupply::Ready;
    /// For the demo ad's texts.
    Translator translate;
};

/// This computer, and its answer to each of the outside services.
Platform::Services MakeServices(const ServiceOptions& options);

} // namespace Desktop
