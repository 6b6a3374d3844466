/*
 * Writes log entries as lines stamped with UTC, and keeps its own byte count to know when to start
 * a new file.
 */
#include "Engine/Core/LogFile.h"

#include "Engine/Core/Clock.h"

namespace Engine {

LogFile::LogFile(std::filesystem::path path, std::uintmax_t sizeLimit)
    : _path(std::move(path)), _sizeLimit(sizeLimit), _file(_path, std::ios::app) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    _size = error ? 0 : size;
    Log::Written().Add(this, &LogFile::Append);
}

void LogFile::Append(const LogEntry& entry) {
    std::string line = FormatUtc(Clock::UtcNow()) + "Z " + entry.ToString();
    // Cuts a line to a quarter of the limit, 262144 bytes by default, so one huge entry cannot
    // fill a fresh file.
    line.resize(std::min<std::size_t>(line.size(), _sizeLimit / 4));
    if (_size + line.size() >= _sizeLimit)
        StartAfresh();
    // A failed open or write leaves error bits that would turn later writes into no-ops.
    _file.clear();
    _file << line << std::endl;
    _size += line.size() + 1;
}

void LogFile::StartAfresh() {
    _file.close();
    std::error_code ignored;
    std::filesystem::rename(_path, _path.string() + ".old", ignored);
    _file.open(_path, std::ios::trunc);
    _size = 0;
}

} // namespace Engine
