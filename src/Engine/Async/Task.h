#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

using namespace std::chrono_literals;

namespace Detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

struct RunningTask;

} // namespace Detail

/// A coroutine on the frame loop. It does nothing until it is given to `Run` or is awaited by another task.
///
///     Task<> Door::CloseLater() { co_await Delay(2s); Close(); }
///     Run(CloseLater());
///
/// Its parameters must be values or handles, since references dangle after the first wait. So do the captures
/// of a lambda: write tasks as functions or member functions.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        std::coroutine_handle<> awaiter = std::noop_coroutine();
        std::exception_ptr error;

        struct ResumeAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().awaiter;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) {
        _coroutine.promise().awaiter = awaiter;
        return _coroutine;
    }
    T await_resume() {
        if (_coroutine.promise().error)
            std::rethrow_exception(_coroutine.promise().error);
        return _coroutine.promise().Take();
    }

private:
    friend struct Detail::RunningTask;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Watches or ends a task that has been started. Dropping it leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::RunningTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// The task is not resumed again.
    void Stop();

private:
    std::weak_ptr<Detail::RunningTask> _task;
};

/// Runs the task now, up to its first wait. It ends with its owner; an exception that leaves it is logged.
TaskHandle RunOwned(const Object& owner, Task<> task);
/// The same for work that must outlive the component that starts it.
TaskHandle RunDetached(Task<> task);

/// What `Delay` and its like return, to be awaited. A wait ends no sooner than in the next frame. When its
/// token is cancelled it ends early, by throwing `OperationCanceledError`.
struct [[nodiscard]] Wait {
    double seconds = 0;
    std::function<bool()> condition;
    CancellationToken token;

    bool await_ready() const { return token.IsCancelled() || (condition && condition()); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const;
};

/// Waits for frame time to pass.
inline Wait Delay(Seconds span, CancellationToken token = {}) {
    return {span.count(), nullptr, std::move(token)};
}

inline Wait Delay(float seconds, CancellationToken token = {}) {
    return Delay(Seconds(seconds), std::move(token));
}

inline Wait NextFrame() {
    return {};
}

/// Looks once a frame; goes straight on when the condition holds already.
inline Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return {0, std::move(condition), std::move(token)};
}

} // namespace Engine
