#pragma once

#include "Engine/Core/Log.h"

#include <filesystem>
#include <fstream>

namespace Engine {

/// Appends the log to a file. At its size limit the file moves to its name with ".old" added, in place of the
/// one before. A file that cannot be written is left alone: the game does not need it.
class LogFile : public Object {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;

    explicit LogFile(std::filesystem::path path, std::uintmax_t sizeLimit = DefaultLimit);

private:
    void Append(const LogEntry& entry);
    void StartAfresh();

    std::filesystem::path _path;
    std::uintmax_t _sizeLimit;
    std::uintmax_t _size = 0;
    std::ofstream _file;
};

} // namespace Engine
