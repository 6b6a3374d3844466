#pragma once

#include "Root/Prelude.h"

namespace Root::Ads {

/// True when an offer has never been shown, or was last shown more than that long ago.
inline bool HasRested(std::optional<UtcTime> lastShow, Seconds minDelay) {
    return !lastShow || Clock::UtcNow() - *lastShow > minDelay;
}

} // namespace Root::Ads
