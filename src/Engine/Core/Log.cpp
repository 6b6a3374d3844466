/*
 * Sends the entries of the public methods through Write, which counts the errors and raises the
 * entry to the listeners. The count, the listeners and the re-entry flag share one LogState. A
 * listener that throws comes back here through Guarded and LogCurrentException.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Slot.h"

#include <fmt/format.h>

#include <array>

namespace Engine {
namespace {

struct LogState {
    Event<const LogEntry&> written;
    int errorCount = 0;
    bool isWriting = false;
};

void Write(LogType type, std::string_view tag, std::string_view message, std::string_view origin = {}) {
    auto& log = Slot<LogState>();
    // Relies on the order of LogType, in which Error and Exception come last.
    if (type >= LogType::Error)
        ++log.errorCount;
    // An entry written while another is being raised is counted but not raised, or a listener that
    // logs would call itself without end.
    if (std::exchange(log.isWriting, true))
        return;
    log.written.Raise({type, std::string(tag), std::string(message), std::string(origin)});
    // Raise catches what a listener throws, so a failing listener does not leave the flag set.
    log.isWriting = false;
}

} // namespace

std::string LogEntry::ToString() const {
    // Indexed by the value of LogType, so both must keep the same order.
    constexpr std::array Names{"info", "warning", "error", "exception"};
    return fmt::format("{}: {}{}{}", Names[std::size_t(type)], tag.empty() ? "" : "[" + tag + "] ", message,
                       origin.empty() ? "" : " (in " + origin + ")");
}

void Log::Info(std::string_view message) {
    Write(LogType::Info, {}, message);
}

void Log::Info(std::string_view tag, std::string_view message) {
    Write(LogType::Info, tag, message);
}

void Log::Warning(std::string_view tag, std::string_view message) {
    Write(LogType::Warning, tag, message);
}

void Log::Error(std::string_view tag, std::string_view message) {
    Write(LogType::Error, tag, message);
}

void Log::Exception(std::string_view message, std::string_view origin) {
    Write(LogType::Exception, {}, message, origin);
}

Event<const LogEntry&>& Log::Written() {
    return Slot<LogState>().written;
}

int Log::ErrorCount() {
    return Slot<LogState>().errorCount;
}

void LogCurrentException(std::string_view origin) {
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(FullText(error), origin);
    } catch (...) {
        Log::Exception("An error of an unknown type", origin);
    }
}

} // namespace Engine
