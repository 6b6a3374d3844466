/*
 * Flips a component's switch, telling the stage only of a real change after waking, since the
 * first refresh reads the flag anyway.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Slot.h"
#include "Engine/Scene/Stage.h"

#include <fmt/format.h>

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) != enabled && _isAwake)
        Slot<Stage>().Refresh(*this);
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", _object->Name(), TypeName(typeid(*this)));
}

} // namespace Engine
