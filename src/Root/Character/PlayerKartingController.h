#pragma once

#include "Root/Character/Player.h"

namespace Engine {
class AudioSource;
}

namespace Root::Character {

/// Lets the kart's engine be heard idling or running.
class PlayerKartingController : public Component {
public:
    Ref<Engine::AudioSource> idleSound;
    Ref<Engine::AudioSource> runSound;
    Ref<Player> player;

private:
    void Update() override;
};

} // namespace Root::Character
