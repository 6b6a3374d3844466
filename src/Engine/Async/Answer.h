#pragma once

#include "Engine/Async/Task.h"

#include <tuple>

namespace Engine {

/// Lets a task wait for a service that answers through a callback, on the main thread.
///
///     Answer<ReviewError> answer;
///     manager.Launch(answer.Receiver());
///     const auto [error] = co_await answer.Received();
template <class... Values>
class Answer {
public:
    /// Safe to call also after the task has ended.
    auto Receiver() const {
        return [values = _values](Values... given) { values->emplace(std::move(given)...); };
    }

    Task<std::tuple<Values...>> Received() const {
        co_await WaitUntil([this] { return _values->has_value(); });
        co_return **_values;
    }

private:
    using Stored = std::optional<std::tuple<Values...>>;

    std::shared_ptr<Stored> _values = std::make_shared<Stored>();
};

} // namespace Engine
