#pragma once

#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Engine {
class Image;
}

namespace Root::UI::SceneUI {

/// A picture over a table.
class ImageTableUIController : public PinnedWidget {
public:
    Ref<Engine::Image> imageElement;
};

} // namespace Root::UI::SceneUI
