#pragma once

#include <string>

namespace Platform {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Shows the page and returns at once. A link that cannot be opened is logged; nothing is thrown.
    virtual void Open(const std::string& url) = 0;
};

} // namespace Platform
