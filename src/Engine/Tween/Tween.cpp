/*
 * Writes settings through a weak handle into a track that is owned elsewhere; each call locks it
 * first, and changes nothing when the track is gone.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenTrack.h"

namespace Engine {

Tween Tween::SetEase(Ease ease) const {
    if (const auto track = _track.lock())
        track->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto track = _track.lock())
        track->delay = seconds;
    return *this;
}

// A count of 0 plays once. The result is a plain Tween, so on a Sequence any Append or Join has to
// come earlier in the chain.
Tween Tween::SetLoops(int count, Loop kind) const {
    if (const auto track = _track.lock()) {
        track->loops = count == 0 ? 1 : count;
        track->loopKind = kind;
    }
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    if (const auto track = _track.lock())
        track->completed.Add(owner, std::move(callback));
    return *this;
}

bool Tween::IsPlaying() const {
    const auto track = _track.lock();
    return track && track->IsPlaying();
}

// Only sets a flag, at which Seek stops; a playing track is let go in the next Step.
void Tween::Kill() const {
    if (const auto track = _track.lock())
        track->isKilled = true;
}

} // namespace Engine
