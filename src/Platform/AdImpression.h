#pragma once

#include <string_view>

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded, Other };

/// Who supplied an ad.
enum class AdNetwork { House, Partner };

/// Why an ad did not load.
enum class AdError { Internal, NoConnection, NoFill };

std::string_view NameOf(AdNetwork network);
std::string_view NameOf(AdError error);

struct AdImpression {
    /// In US dollars.
    double revenue = 0;
    AdNetwork network = AdNetwork::House;
    AdFormat format = AdFormat::Other;
};

} // namespace Platform
