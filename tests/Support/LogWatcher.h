#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <vector>

/// Keeps the log of a test's engines. An error that the test has not taken fails it.
class LogWatcher {
public:
    ~LogWatcher();

    /// Starts to listen to the engine that is running now.
    void Watch();

    /// Whether any line so far holds the text.
    bool Has(std::string_view text) const { return Count(text) > 0; }
    int Count(std::string_view text) const;
    /// The lines of type Error and Exception since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    Engine::Object _listenerOwner;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};
