#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another copy of the game holds the data directory.
class DirectoryInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game out of a directory. The system lifts the lock when the process dies,
/// however it dies, and the directory need not be writable.
class DirectoryLock {
public:
    /// Throws DirectoryInUseError when the directory is held. One that cannot be opened stays unlocked.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();

    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool IsHeld() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

} // namespace Engine
