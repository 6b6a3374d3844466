#pragma once

namespace Desktop {

/// What the desktop's ad service does when it is asked for an ad.
enum class AdSupply { Ready, None, Fail };

} // namespace Desktop
