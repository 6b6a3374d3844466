#pragma once

#include <string>

namespace Platform {

/// The system's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// A failure is logged; nothing is thrown.
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Platform
