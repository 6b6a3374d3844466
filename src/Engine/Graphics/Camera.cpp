/*
 * Finds the scene's main camera and the one to show, and describes a camera as a view of the
 * screen.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/Launch.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

namespace {

struct MainCamera {
    Ref<Camera> camera;
};

template <class Suits>
Camera* FindCamera(Suits suits) {
    const std::vector<Camera*> cameras = Scenes::FindAll<Camera>(Inactive::Include);
    const auto found = std::ranges::find_if(cameras, suits);
    return found != cameras.end() ? *found : nullptr;
}

} // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera>& main = Slot<MainCamera>().camera;
    // The reference leads into the slot, so a camera is searched for again only once the kept one
    // is gone. While there is none, each call searches.
    if (!main || !main->IsAlive())
        main = FindCamera([](const Camera* camera) { return camera->isMain && camera->IsAlive(); });
    return main;
}

Ref<Camera> Camera::Shown() {
    const Ref<Camera> main = Main();
    return main && main->IsActiveAndEnabled() ? main.Get() : FindCamera(&Camera::IsActiveAndEnabled);
}

View Camera::GetView() const {
    return {Position(), Rotation(), lens, ScreenSize()};
}

float Camera::Aspect() {
    return ScreenSize().x / ScreenSize().y;
}

} // namespace Engine
