#pragma once

#include "Content/Templates/Parts.h"
#include "Root/Character/Player.h"

#include <span>

namespace Content::Templates {

/// What brings notification cards onto the screen, and ad islands onto those places of the ground.
void AddAdOffers(SceneObject& parent, Root::Character::Player& player, std::span<const Vec3> islandPlaces,
                 Setting setting);

} // namespace Content::Templates
