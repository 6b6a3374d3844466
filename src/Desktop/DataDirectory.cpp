#include "Desktop/DataDirectory.h"

#include <cstdlib>

namespace Desktop {

std::filesystem::path DefaultDataDirectory() {
    // The convention has a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "forecourt";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/forecourt";
}

} // namespace Desktop
