/*
 * Turns the use of an unset or dead handle into an exception that names the type.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

namespace Engine {

void ThrowMissingReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    // Drops the star that ends a pointer type's name.
    name.pop_back();
    throw MissingReferenceError(wasSet ? fmt::format("The {} has been destroyed but is still in use.", name)
                                       : fmt::format("A reference to a {} has not been set.", name));
}

} // namespace Engine
