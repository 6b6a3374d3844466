/*
 * Owns the tracks and moves them on at each Step. New ones wait in _new until then, which leaves
 * time to set them up, and lets callbacks make tweens while _playing is being walked.
 */
#include "Engine/Tween/TweenPlayer.h"

namespace Engine {

std::shared_ptr<TweenTrack> TweenPlayer::Add(const Object& target) {
    auto track = std::make_shared<TweenTrack>();
    track->target = target.Life();
    return _new.emplace_back(std::move(track));
}

void TweenPlayer::Step(float delta) {
    StartNew();
    for (const auto& track : _playing) {
        try {
            track->Seek(track->elapsed += delta);
        } catch (...) {
            // Gets it dropped below, or it could throw again at every step. The other tracks still
            // get theirs.
            track->isKilled = true;
            LogCurrentException("a tween");
        }
    }
    std::erase_if(_playing, [](const auto& track) { return !track->IsPlaying(); });
}

void TweenPlayer::StartNew() {
    for (auto& track : _new) {
        if (track->isInSequence || !track->IsPlaying())
            continue;
        // _playing already holds the tracks started earlier in this loop, so of two new tweens of
        // one property the later wins.
        for (const auto& older : _playing)
            older->YieldTo(*track);
        _playing.push_back(std::move(track));
    }
    _new.clear();
}

void TweenPlayer::KillAll(const Object& target) {
    // Goes into the parts too, as a sequence on another target may hold tweens of this one.
    const auto kill = [&](const auto& self, TweenTrack& track) -> void {
        track.isKilled |= track.target == target.Life();
        for (const auto& part : track.parts)
            self(self, *part.track);
    };
    for (const auto* list : {&_playing, &_new})
        for (const auto& track : *list)
            kill(kill, *track);
}

void TweenPlayer::Clear() {
    _playing.clear();
    _new.clear();
}

} // namespace Engine
