#pragma once

#include "Content/Templates/Structure.h"
#include "Root/Cafe/CafeZoneController.h"

namespace Content::Templates {

/// A table for two in the structure: 3.2 along X with its chairs. It is cleared from any side.
void AddCafeTable(Structure& structure, Root::Cafe::CafeZoneController& zone, Setting setting);

} // namespace Content::Templates
