/*
 * Lays the stick's x and y on the ground's x and z, then turns them by the starting rotation.
 */
#include "Root/Character/InputManager.h"

#include "Engine/Input/Stick.h"

namespace Root::Character {

Vec3 InputManager::GetMove() const {
    if (!_isActive)
        return Vec3(0);
    const Vec2 direction = movementStick->Direction();
    return _initRotation * Vec3(direction.x, 0, direction.y);
}

} // namespace Root::Character
