#pragma once

#include "Engine/Text/Picture.h"
#include "Root/UI/SceneUI/EmojiType.h"
#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Engine {
class Image;
}

namespace Root::UI::SceneUI {

/// An emoji that rises over someone's head and fades.
class EmojiUIController : public PinnedWidget {
public:
    struct WrappedEmoji {
        EmojiType type;
        std::vector<Engine::Picture> sprites;
    };

    /// On a child of the widget.
    Ref<Engine::Image> image;
    float duration = 3;
    /// How far it rises, in canvas units.
    float yDiff = 90;
    /// Every type needs an entry.
    std::vector<WrappedEmoji> emojis;

    /// Does nothing while another one is rising.
    void ShowEmoji(EmojiType type);

private:
    Engine::Picture DrawPicture(EmojiType type) const;

    Tween _currentAnimation;
};

} // namespace Root::UI::SceneUI
