#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene's switch for input to the documents, once they have been tied to it. Presses reach canvases, and
/// documents that are tied to none, without one.
class InputEventSystem : public Component {};

} // namespace Engine
