/*
 * Builds a time line by storing tracks with start times in the sequence's own track. Append, Join
 * and AppendCallback end in Insert, which works from lastAppendTime and duration, so the order of
 * calls decides where a part lands.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Core/Slot.h"
#include "Engine/Tween/TweenPlayer.h"

namespace Engine {

Sequence::Sequence(const Object& target) : Tween(Slot<TweenPlayer>().Add(target)) {}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(tween, true);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(tween, false);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = _track.lock()) {
        // The wait counts as the last thing appended: after 0.7 s of tweens and a 0.5 s wait, a
        // joined tween starts at 0.7, not at 1.2.
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = _track.lock()) {
        // A track without a duration ends at its first Seek, and that raises the callback.
        const Tween instant(Slot<TweenPlayer>().Add(Detached()));
        Append(instant.OnComplete(&Detached(), std::move(callback)));
    }
    return *this;
}

Sequence Sequence::Insert(const Tween& tween, bool afterAll) const {
    const auto sequence = _track.lock();
    const auto part = tween._track.lock();
    if (sequence && part) {
        if (afterAll)
            sequence->lastAppendTime = sequence->duration;
        // StartNew drops marked tracks, which leaves this one to the sequence alone, so the mark
        // has to be set before the next Step.
        part->isInSequence = true;
        sequence->parts.push_back({sequence->lastAppendTime, part});
        sequence->duration = std::max(sequence->duration, sequence->lastAppendTime + part->Length());
    }
    return *this;
}

} // namespace Engine
