#pragma once

#include "Root/Prelude.h"

namespace Root::Helpers {

/// A mark on an object, with no behaviour of its own.
class RecorderHelper : public Component {};

} // namespace Root::Helpers
