#pragma once

#include "Content/Templates/Parts.h"
#include "Root/ToiletProduction/ToiletStallController.h"

namespace Content::Templates {

/// A stall of `Models::StallSize` with its door to -Z. It is cleaned from in front of the door.
Root::ToiletProduction::ToiletStallController&
AddToiletStall(SceneObject& parent, Vec3 position, Root::ToiletProduction::ToiletController& zone,
               Root::Production::MoneyProducerController& pile);

} // namespace Content::Templates
