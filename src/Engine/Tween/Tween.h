#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

struct TweenTrack;

enum class Loop { Restart, Yoyo };

/// A handle to a change over time, made by `Tweens`. The tween plays whether or not the handle is kept. It
/// reads its start value when it begins to play, at this frame's tween step or after its delay, so it can be
/// set up until then. It dies with its target. A fresh handle, and one to a tween that has ended, do nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> track) : _track(std::move(track)) {}

    /// Out-quadratic unless this is called. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays that many times, or `Forever`. A yo-yo plays every second time backwards.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Called at the end, unless the tween was killed or replaced, or the owner has been destroyed.
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Stops it where it is.
    void Kill() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenTrack> _track;
};

} // namespace Engine
