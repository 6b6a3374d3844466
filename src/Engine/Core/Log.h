#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string tag;
    std::string message;
    /// Of an exception: the callback, task or tween that it left.
    std::string origin;

    /// One line: type, tag, message and origin.
    std::string ToString() const;
};

/// The engine's log. It writes nowhere by itself: files and consoles are listeners. Main thread only.
class Log {
public:
    static void Info(std::string_view message);
    static void Info(std::string_view tag, std::string_view message);
    static void Warning(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);
    static void Exception(std::string_view message, std::string_view origin);

    /// Raised for every entry but those that its own listeners write.
    static Event<const LogEntry&>& Written();
    /// Entries of type Error or Exception so far.
    static int ErrorCount();
};

} // namespace Engine
