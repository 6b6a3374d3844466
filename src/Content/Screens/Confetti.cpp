/*
 * Makes the scraps once and replays their burst each time the object is enabled. A linear tween
 * feeds elapsed seconds to Place, which works out each scrap's pose from its index and the time
 * alone, so no scrap keeps state and each burst looks the same.
 */
#include "Content/Screens/Confetti.h"

namespace Content::Screens {

namespace {

constexpr int ScrapCount = 48;

/// Numbers in 0..1 that look random, and leave the game's own chance alone.
float Scattered(int index, float step) {
    // The + 1 keeps scrap 0 from getting 0 for every step: with 0.618 the first two get 0.618 and
    // 0.236.
    return std::fmod(float(index + 1) * step, 1.f);
}

class Confetti : public Component {
    static constexpr float Duration = 3.5f;

    void OnEnable() override {
        Tweens::Custom(*this, "burst", Duration, [this] {
            return [this](float fraction) { Place(fraction * Duration); };
        }).SetEase(Ease::Linear);
        Place(0);
    }

    void Place(float seconds) {
        int index = 0;
        for (SceneObject* scrap : GetObject().Children()) {
            // From -27 to 207 degrees, so mostly upwards.
            const float angle = Pi * (1.3f * Scattered(index, 0.618f) - 0.15f);
            const float reach = (480 + 520 * Scattered(index, 0.414f)) * (1 - std::exp(-5 * seconds));
            const float turn = seconds * (5 + 6 * Scattered(index, 0.732f)) + float(index);
            // Full size until 2.5 seconds, then shrinking to nothing at 3.5.
            const float size = Clamp01(Duration - seconds);
            scrap
                ->SetLocalPosition({0.7f * reach * std::cos(angle) + 20 * std::sin(turn / 2),
                                    reach * std::sin(angle) - 110 * seconds * seconds, 0})
                .SetLocalEuler({0, 0, 25 * turn})
                .SetLocalScale({size, size * std::abs(std::cos(turn)), 1});
            ++index;
        }
    }
};

} // namespace

void AddConfetti(Parent parent) {
    using namespace Models::Palette;
    constexpr std::array Hues{Yellow, Coral, Sky, Green, Pink, Purple};
    SceneObject& burst = AddRect(parent, "Confetti", At(Anchor::Center, {0, 200}, {0, 0}));
    for (int index = 0; index < ScrapCount; ++index)
        AddBox(burst, "Scrap", Sized(26, 44), Hues[index % Hues.size()], {.radius = 6});
    burst.Add<Confetti>();
}

} // namespace Content::Screens
