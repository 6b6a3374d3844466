/*
 * Turns a time since the start into a state: Seek picks the loop and the time within it, and Show
 * gives that to the step and to the parts, whose own Seek does the same one level down. The time
 * may also run backwards, as for parts of a yo-yo sequence. YieldTo settles which track gives way
 * when two change one property.
 */
#include "Engine/Tween/TweenTrack.h"

#include <cmath>

namespace Engine {
namespace {

/// A sum of frame times falls just short of the round figure that it stands for.
constexpr double Slack = 1e-5;

} // namespace

double TweenTrack::Length() const {
    return loops == Tween::Forever ? INFINITY : delay + duration * loops;
}

void TweenTrack::Seek(double time) {
    if (isKilled || !target.IsAlive() || time < delay - Slack)
        return;
    const bool atEnd = time >= Length() - Slack;
    // A sequence goes on seeking parts that are past their end, and completed must not be raised
    // each time.
    if (atEnd && isComplete)
        return;
    isComplete = false;

    const double played = std::max(time - delay, 0.0);
    // At the end the division would give one loop too many: 3 loops of 2 s end at 6, and 6 / 2 is
    // 3, while the last index is 2.
    const long loop = atEnd ? loops - 1 : duration > 0 ? long(played / duration) : 0;
    // With a duration of 2, a frame from 1.95 to 2.05 first shows 2, so that the parts reach their
    // ends and callbacks, and only then starts them over.
    if (std::exchange(_loop, loop) < loop && loopKind == Loop::Restart) {
        Show(duration);
        for (const Part& part : parts)
            part.track->Rewind();
    }
    const double timeInLoop = atEnd ? duration : played - double(loop) * duration;
    Show(loopKind == Loop::Yoyo && loop % 2 == 1 ? duration - timeInLoop : timeInLoop);

    if (atEnd && IsPlaying()) {
        // Set before the callbacks run, so that IsPlaying is already false in them.
        isComplete = true;
        completed.Raise();
    }
}

void TweenTrack::Show(double timeInLoop) {
    if (begin) {
        // Rewind keeps _step, so the start value is read once and every loop sets out from it.
        if (!_step)
            _step = begin();
        _step(Eased(ease, duration > 0 ? float(timeInLoop / duration) : 1));
    }
    // Size and state are read anew each time, as a part's callback may append to this sequence or
    // kill it.
    for (std::size_t i = 0; i < parts.size() && IsPlaying(); ++i)
        parts[i].track->Seek(timeInLoop - parts[i].startTime);
}

void TweenTrack::Rewind() {
    isComplete = false;
    _loop = 0;
    for (const Part& part : parts)
        part.track->Rewind();
}

void TweenTrack::YieldTo(const TweenTrack& newer) {
    if (isKilled)
        return;
    if (begin) {
        isKilled = newer.Changes(target, property);
        if (isKilled && _step && !isComplete && target.IsAlive() && onReplaced)
            onReplaced();
    } else if (ChangesAnything()) {
        for (const Part& part : parts)
            part.track->YieldTo(newer);
        // Reached only if there were changes to lose, so a sequence of mere waits and callbacks is
        // left alone.
        isKilled = !ChangesAnything();
    }
}

bool TweenTrack::Changes(const Lifeline& otherTarget, TweenProperty otherProperty) const {
    if (begin)
        return target == otherTarget && property == otherProperty;
    return std::ranges::any_of(
        parts, [&](const Part& part) { return part.track->Changes(otherTarget, otherProperty); });
}

bool TweenTrack::ChangesAnything() const {
    return !isKilled && (begin || std::ranges::any_of(
                                      parts, [](const Part& part) { return part.track->ChangesAnything(); }));
}

} // namespace Engine
