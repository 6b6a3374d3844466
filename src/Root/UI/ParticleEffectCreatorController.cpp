/*
 * Copies an icon to random points of this rectangle, flies each copy to its target while it
 * shrinks to half size, then destroys it and reports the arrival.
 */
#include "Root/UI/ParticleEffectCreatorController.h"

namespace Root::UI {

namespace {
constexpr float FlightSeconds = 0.7f;
}

void ParticleEffectCreatorController::Create(std::string_view type, int count, const Object* owner,
                                             const std::function<void()>& onEachEffectEnded) {
    const auto effect = std::ranges::find(effects, type, &WrappedEffect::type);
    // An unknown type leaves `effect` at the end, which stops the loop before it is dereferenced.
    for (int i = 0; effect != effects.end() && i < count; ++i) {
        SceneObject& icon = Scatter(effect->iconTemplate);
        // Worked out once per icon at launch, so a target that moves later is not followed.
        const Vec2 goal = icon.Get<RectTransform>().AnchoredPositionAt(effect->target->ScreenPosition());
        Sequence(icon)
            .AppendInterval(Random::Range(0.2f, 0.4f))
            .Append(Tweens::Move(icon, {goal, 0}, FlightSeconds, Space::Local).SetEase(Ease::InOutQuad))
            .Join(Tweens::Scale(icon, 0.5f, FlightSeconds).SetEase(Ease::InQuad))
            .OnComplete(&icon, [&icon, listener = (owner ? owner : this)->Life(), onEachEffectEnded] {
                icon.Destroy();
                if (onEachEffectEnded && listener.IsAlive())
                    onEachEffectEnded();
            });
    }
}

SceneObject& ParticleEffectCreatorController::Scatter(const Template& iconTemplate) {
    // A rectangle of 200 by 100 gives x from -100 to 100 and y from -50 to 50.
    const Vec2 half = Get<RectTransform>().LocalRect().Size() * 0.5f;
    return iconTemplate.Copy(GetObject())
        .SetLocalPosition({Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), 0});
}

} // namespace Root::UI
