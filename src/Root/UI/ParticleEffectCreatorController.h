#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// Scatters icons over its rectangle, and flies them to where they are counted.
class ParticleEffectCreatorController : public TarvexSdk::SceneSingleton<ParticleEffectCreatorController> {
public:
    struct WrappedEffect {
        std::string type;
        /// Anchored in the middle of its parent.
        Template iconTemplate;
        Ref<RectTransform> target;
    };

    std::vector<WrappedEffect> effects;

    /// The callback runs as each icon arrives, unless its owner is gone. An unknown type does nothing.
    void Create(std::string_view type, int count, const Object* owner = nullptr,
                const std::function<void()>& onEachEffectEnded = {});

private:
    SceneObject& Scatter(const Template& iconTemplate);
};

} // namespace Root::UI
