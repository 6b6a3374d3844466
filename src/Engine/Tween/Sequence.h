#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine {

/// Tweens, waits and calls on one time line.
///
///     Sequence(object).Append(Tweens::Scale(object, 1.2f, 0.7f)).Append(Tweens::Scale(object, 1, 0.7f))
///         .SetLoops(Tween::Forever);
class Sequence : public Tween {
public:
    /// It dies with its target.
    explicit Sequence(const Object& target);

    /// After all that is in the sequence so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    Sequence Insert(const Tween& tween, bool afterAll) const;
};

} // namespace Engine
