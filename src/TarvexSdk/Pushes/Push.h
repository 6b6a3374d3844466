#pragma once

#include "Engine/Core/Color.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TarvexSdk::Pushes {

/// The definition of a reminder.
struct Push {
    /// Names the reminder in the report of a tap.
    std::string Id;
    std::optional<std::string> Title;
    /// One is drawn each time that the reminder is scheduled.
    std::vector<std::optional<std::string>> Texts;
    std::chrono::seconds FireDelay{0};
    /// None shows it once.
    std::optional<std::chrono::seconds> RepeatDelay;
    std::optional<std::string> AndroidSmallIcon;
    std::optional<std::string> AndroidBigIcon;
    /// Asked when it is scheduled; false skips it.
    std::function<bool()> Condition = [] { return true; };
    Engine::Color AndroidSmallIconColor = Engine::Color::Hex(0xdd9d4c);
};

} // namespace TarvexSdk::Pushes
