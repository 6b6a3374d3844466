#pragma once

#include "Engine/Core/Lifeline.h"

namespace Engine {

/// Anything that a `Ref` can hold, and that can own listeners, tweens and tasks.
class Object {
public:
    Object() { _lifeline._shared = new Lifeline::Shared; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { SetState(Lifeline::State::Gone); }

    const Lifeline& Life() const { return _lifeline; }
    /// False from the moment that its destruction is asked for.
    bool IsAlive() const { return _lifeline.IsAlive(); }

private:
    friend class Stage;

    void SetState(Lifeline::State state) { _lifeline._shared->state = state; }

    Lifeline _lifeline;
};

/// The owner of work that is to go on for as long as the engine does.
const Object& Detached();

} // namespace Engine
