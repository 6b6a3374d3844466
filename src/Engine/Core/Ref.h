#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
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

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType, bool wasSet);

/// A checked handle. One to something destroyed reads as none, and using it throws `MissingReferenceError`.
/// `T` may be only declared where a handle is stored, copied, tested or compared with another.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? object->Life() : Lifeline()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The object, or null.
    T* Get() const { return _lifeline.Exists() ? _object : nullptr; }
    explicit operator bool() const { return _lifeline.Exists(); }

    T* operator->() const {
        if (!_lifeline.Exists()) [[unlikely]]
            ThrowMissingReference(typeid(T*), _object != nullptr);
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// Handles are equal when they were made from the same object, also after it is gone.
    bool operator==(const Ref& other) const { return _lifeline == other._lifeline; }
    bool operator==(const T* other) const { return other ? _lifeline == other->Life() : !*this; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};

} // namespace Engine
