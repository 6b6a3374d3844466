#pragma once

#include "Engine/Core/Clock.h"

namespace Engine {

/// Gathers frame time (inside a fixed step, step time) towards something that happens at intervals.
///
///     if (_timeLeft.Tick(delayBetweenTake))
///         Take();
class Timer {
public:
    /// Adds `Clock::Delta()`. True once the sum has reached the interval; it then starts again from 0.
    bool Tick(float interval) {
        _elapsed += Clock::Delta();
        // Five steps of 0.02 are to reach 0.1, though their sum in floats falls just short of it.
        if (_elapsed < interval - 1e-5)
            return false;
        Reset();
        return true;
    }

    void Reset() { _elapsed = 0; }
    float Elapsed() const { return float(_elapsed); }

private:
    double _elapsed = 0;
};

} // namespace Engine
