#include "Engine/Tween/Tween.h"

#include "Engine/Core/Slot.h"
#include "Engine/Tween/TweenPlayer.h"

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

void Tween::Kill() const {
    if (const auto track = _track.lock())
        track->isKilled = true;
}

Sequence::Sequence(const Object& target) : Tween(Slot<TweenPlayer>().Add(target)) {}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(tween, true);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(tween, false);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = _track.lock()) {
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = _track.lock()) {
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
        part->isInSequence = true;
        sequence->parts.push_back({sequence->lastAppendTime, part});
        sequence->duration = std::max(sequence->duration, sequence->lastAppendTime + part->Length());
    }
    return *this;
}

} // namespace Engine
