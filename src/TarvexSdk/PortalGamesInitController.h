#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk {

/// There is no game portal on this platform. It is kept so that scenes that hold it work.
class PortalGamesInitController : public Component {};

} // namespace TarvexSdk
