#pragma once

#include "Engine/Tween/TweenTrack.h"

namespace Engine {

/// Plays the tweens in the order in which they were made. Lives in a slot.
class TweenPlayer {
public:
    std::shared_ptr<TweenTrack> Add(const Object& target);
    void Step(float delta);
    void KillAll(const Object& target);
    void Clear();

    std::size_t Count() const { return _playing.size() + _new.size(); }

private:
    void StartNew();

    std::vector<std::shared_ptr<TweenTrack>> _playing;
    /// Still being set up, or put into sequences.
    std::vector<std::shared_ptr<TweenTrack>> _new;
};

} // namespace Engine
