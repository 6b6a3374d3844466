/*
 * Creates a uniquely named directory on construction and deletes the whole tree on destruction, so
 * that files written by one test can't meet those of another.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A fresh directory that is removed with all that it holds.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "forecourt-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string and
        // _path can be taken from it only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary directory can be made");
        _path = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory() {
        // With an error code remove_all reports a failed removal there; an exception leaving a
        // destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
