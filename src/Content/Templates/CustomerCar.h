#pragma once

#include "Content/Prelude.h"

namespace Content::Templates {

/// A customer's car with all its bodies, of which it chooses one when it starts.
Template CustomerCar();

} // namespace Content::Templates
