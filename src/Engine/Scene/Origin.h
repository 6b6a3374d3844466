#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {

/// Remembers the template that its object is a copy of.
class Origin : public Component {
public:
    explicit Origin(Template original) : _original(std::move(original)) {}

    /// Another copy of that template, beside this one and in the same place.
    SceneObject& Duplicate() const { return _original.Copy(*GetObject().Parent(), Position(), Rotation()); }

private:
    Template _original;
};

} // namespace Engine
