#pragma once

#include "Content/Templates/Parts.h"
#include "Root/ToiletProduction/ToiletStallController.h"

namespace Content::Templates {

/// Where a stall is cleaned from, in front of its door: the middle of the mark that a dirty stall shows
/// there.
inline const Vec3 StallDoorstep{0, 0, -1.6f};

/// A stall of `Models::StallSize` with its door to -Z. It is cleaned from in front of the door.
Root::ToiletProduction::ToiletStallController&
AddToiletStall(SceneObject& parent, Vec3 position, Root::ToiletProduction::ToiletController& zone,
               Root::Production::MoneyProducerController& pile);

} // namespace Content::Templates
