#pragma once

#include "Content/Screens/MapScreens.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Graphics/Camera.h"
#include "Support/ProgressionTest.h"
#include "Support/ScreenTest.h"
#include "Support/SdkSupport.h"

/// A map's screen layer over an empty world, with sounds and ads.
class MapScreensTest : public WithFinger<ProgressionTest> {
protected:
    /// Call it after `StartOn`.
    void OpenScreens() {
        Support::StartSdk();
        Spawn<Engine::Camera>();
        Scenes::Build([] { Content::Screens::AddMapScreens(Scenes::Root()); });
        Wait(0.5);
    }

    /// The text of the active label of that name that is furthest to the front.
    static std::string Shown(std::string_view name) {
        std::string text = "(not shown)";
        for (const Label* label : Scenes::FindAll<Label>())
            if (label->GetObject().Name() == name)
                text = label->GetText();
        return text;
    }

    static bool IsShown(std::string_view name) { return Scenes::Root().FindChild(name)->IsActive(); }
};
