#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Text/Picture.h"

#include <optional>

namespace Engine {

/// Throws sparks, steam or confetti along its object's up axis. Where a particle is follows from the time
/// alone, so nothing is simulated and the game's random numbers are left alone. They move with the object.
class ParticleEmitter : public Drawable {
public:
    /// None draws soft dots.
    Picture picture;
    /// How many are in the air at once.
    int count = 16;
    /// A looping emitter sends them one after another for as long as it plays; another, all in one burst.
    bool isLooping = false;
    bool playsOnEnable = false;
    float lifetime = 0.5f;
    /// Each particle has between half of this and all of it.
    float speed = 3;
    /// The widest angle from the up axis; 180 is all round.
    float spread = 60;
    float gravity = 9;
    float startSize = 0.15f;
    float endSize = 0.05f;
    Color startColor = Color::Hex(0xfff3a0);
    Color endColor = Color::Hex(0xff8a1e, 0);

    /// Starts a new burst. A looping emitter that plays goes on as it is.
    void Play();
    /// Sends no more; those in the air live on.
    void Stop();
    /// Stops, and takes away those in the air.
    void Clear() { _startedAt.reset(); }
    bool IsPlaying() const;

    void AddTo(Snapshot& snapshot) const override;

private:
    void OnEnable() override;
    void AddParticle(Snapshot& snapshot, std::uint64_t number, float age) const;

    std::optional<double> _startedAt;
    double _stoppedAt = 0;
    std::uint64_t _plays = 0;
};

} // namespace Engine
