#pragma once

#include "Content/Templates/Parts.h"
#include "Engine/Input/Stick.h"
#include "Root/Character/Player.h"

namespace Content::Templates {

/// The player, on foot and in the kart, facing +Z. They need solid ground to stand on.
Root::Character::Player& AddPlayer(SceneObject& parent, Vec3 position, std::string playerId, Stick& stick);

/// The main camera, which follows the player from 50 degrees above and shows 13 units across on any screen.
void AddFollowCamera(SceneObject& parent, Root::Character::Player& player);

} // namespace Content::Templates
