#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tweens.h"

#include <vector>

namespace Engine {

/// What a `Tween` or a `Sequence` is a handle to.
struct TweenTrack {
    struct Part {
        double startTime;
        std::shared_ptr<TweenTrack> track;
    };

    bool IsPlaying() const { return !isKilled && !isComplete && target.IsAlive(); }
    /// With its delay and its loops.
    double Length() const;
    /// Shows the track as it is that long after its start, and completes it at its end.
    void Seek(double time);

    /// Stops every change of the same property of the same target that this track, or a part of it, makes.
    /// A sequence plays on without those parts, and is killed when no change is left in it.
    void YieldTo(const TweenTrack& newer);

    Lifeline target;
    TweenProperty property;
    Tweens::Begin begin;
    /// Run when a newer tween takes over from one that has begun.
    std::function<void()> onReplaced;
    std::vector<Part> parts;
    Event<> completed;

    double duration = 0;
    double delay = 0;
    double lastAppendTime = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;

    double elapsed = 0;
    bool isInSequence = false;
    bool isKilled = false;
    bool isComplete = false;

private:
    void Show(double timeInLoop);
    void Rewind();
    bool Changes(const Lifeline& otherTarget, TweenProperty otherProperty) const;
    bool ChangesAnything() const;

    Tweens::Step _step;
    long _loop = 0;
};

} // namespace Engine
