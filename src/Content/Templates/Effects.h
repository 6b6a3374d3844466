#pragma once

#include "Content/Prelude.h"

namespace Root::Character {
class Player;
}

/// Puffs, sparkles and confetti. They only watch the game: no rule knows of them.
namespace Content::Templates {

/// Confetti over the player and dust around what was built at each purchase, and stars at each new level.
void AddCelebrations(SceneObject& parent, Root::Character::Player& player);

/// A burst of sparkles at that place of `parent` whenever `isDirty` turns false.
void AddSparkleWhenCleaned(SceneObject& parent, Vec3 position, std::function<bool()> isDirty);

// These go on for as long as their parent is active.
void AddSmoke(SceneObject& parent, Vec3 position, Vec3 euler = {});
void AddTwinkle(SceneObject& parent, Vec3 position);
void AddFlies(SceneObject& parent, Vec3 position);
void AddWaterJet(SceneObject& parent, Vec3 position);

} // namespace Content::Templates
