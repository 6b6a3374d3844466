#pragma once

#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Root::UI::SceneUI {

/// A sign that never changes: "MAX", no fuel, no seats.
class SceneFollowUIController : public PinnedWidget {};

} // namespace Root::UI::SceneUI
