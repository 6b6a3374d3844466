/*
 * Takes an exclusive lock through an open descriptor of the directory, and holds it until that
 * descriptor is closed.
 */
#include "Engine/Storage/DirectoryLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : _descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (IsHeld() && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw DirectoryInUseError(
            fmt::format("Another copy of the game is already running on {}", directory.string()));
    }
}

DirectoryLock::~DirectoryLock() {
    if (IsHeld())
        close(_descriptor);
}

} // namespace Engine
