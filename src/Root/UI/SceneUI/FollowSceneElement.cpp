/*
 * Places the element anew at each update, and leaves it where it is without a target.
 */
#include "Root/UI/SceneUI/FollowSceneElement.h"

#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Root::UI::SceneUI {

void FollowSceneElement::Update() {
    if (target)
        PlaceOver(GetObject(), target->Position() + Axis::Up * 2.f);
}

} // namespace Root::UI::SceneUI
