/*
 * Plays one emoji at a time: it picks a random picture of the type, lets it rise and fade, then
 * hides the widget.
 */
#include "Root/UI/SceneUI/EmojiUIController.h"

#include "Engine/Canvas/Image.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::UI::SceneUI {

void EmojiUIController::ShowEmoji(EmojiType type) {
    constexpr float OpaqueSeconds = 1;
    if (_currentAnimation.IsPlaying())
        return;
    image->picture = DrawPicture(type);
    // A fade left from before would go on thinning the colour that is reset next.
    Tweens::Kill(*image);
    image->color = Colors::White;
    image->GetObject().SetLocalPosition(Vec3(0));
    Show();
    _currentAnimation =
        Tweens::MoveY(image->GetObject(), yDiff, duration, Space::Local).OnComplete(this, [this] { Hide(); });
    // With a duration of 3 it stays opaque for 1 second and fades for 2, ending with the rise.
    image->Fade(0, duration - OpaqueSeconds).SetDelay(OpaqueSeconds);
}

Picture EmojiUIController::DrawPicture(EmojiType type) const {
    const auto entry = std::ranges::find(emojis, type, &WrappedEmoji::type);
    if (entry == emojis.end())
        throw InvalidOperationError(fmt::format("There is no emoji of type {}", int(type)));
    return TarvexSdk::ListExtensions::RandomOrDefault(entry->sprites);
}

} // namespace Root::UI::SceneUI
