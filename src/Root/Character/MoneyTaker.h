#pragma once

#include "Root/Production/DollarController.h"

namespace Engine {
class AudioSource;
}

namespace Root::Character {

/// Collects the banknotes that touch its trigger. It is on the player, or on a child of the player.
class MoneyTaker : public Component {
public:
    float takeInterval = 0.1f;
    /// The point on the player into which the banknotes fly.
    Ref<SceneObject> topReceivePoint;
    Ref<Engine::AudioSource> takeMoneyAudioSource;

private:
    void Start() override { LandAll(); }
    void OnQuit() override { LandAll(); }
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

    void SendOff();
    /// Pays what is still in the air at quit, or was when the last visit to the map ended.
    void LandAll() const;

    std::vector<Ref<Production::DollarController>> _takenDollars;
    Timer _timeLeft;
};

} // namespace Root::Character
