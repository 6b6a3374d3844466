/*
 * Copies log entries into a list of lines, keeps errors in a second list, and turns those still
 * there at destruction into test failures.
 */
#include "Support/LogWatcher.h"

#include <gtest/gtest.h>

LogWatcher::~LogWatcher() {
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected " << error;
}

void LogWatcher::Watch() {
    Engine::Log::Written().Add(&_listenerOwner, [this](const Engine::LogEntry& entry) {
        _lines.push_back(entry.ToString());
        if (entry.type >= Engine::LogType::Error)
            _errors.push_back(_lines.back());
    });
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int LogWatcher::Count(std::string_view text) const {
    return int(std::ranges::count_if(_lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}
