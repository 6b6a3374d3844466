#pragma once

#include "Platform/Device.h"

#include <memory>

namespace Platform {

/// The device and the outside services, as whoever starts the engine provides them.
struct Services {
    Device device;
};

} // namespace Platform
