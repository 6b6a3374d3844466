/*
 * Supplies one shared owner, whose type is local to the function so that other code cannot name
 * it.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Slot.h"

namespace Engine {

const Object& Detached() {
    struct DetachedOwner : Object {};
    return Slot<DetachedOwner>();
}

} // namespace Engine
