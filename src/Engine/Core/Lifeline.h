#pragma once

#include <utility>

namespace Engine {

/// Outlives an object for as long as any handle remembers it, and tells them whether it is still there.
class Lifeline {
public:
    enum class State { Alive, Ending, Gone };

    Lifeline() = default;
    Lifeline(const Lifeline& other) : _shared(other._shared) {
        if (_shared)
            ++_shared->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _shared(std::exchange(other._shared, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_shared, other._shared);
        return *this;
    }
    ~Lifeline() {
        if (_shared && --_shared->holders == 0)
            delete _shared;
    }

    /// True until the object is gone, also while it waits for the end of the frame that destroys it.
    bool Exists() const { return _shared && _shared->state != State::Gone; }
    /// True while the listeners, tweens and tasks that the object owns may run.
    bool IsAlive() const { return _shared && _shared->state == State::Alive; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct Shared {
        int holders = 1;
        State state = State::Alive;
    };
    Shared* _shared = nullptr;
};

} // namespace Engine
