/*
 * Looks for content first among the replacements, which live in an engine slot and so go away with
 * the engine, and then on disk. Paths for the disk are first brought under the launch's root or
 * refused. `Locate` and `List` look at the disk alone, so a replacement does not show in them.
 */
#include "Engine/Core/Resources.h"

#include "Engine/Core/Launch.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Replacements {
    std::map<std::string, std::optional<std::string>, std::less<>> byPath;
};

// Judges the normal form: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is
// refused. An empty path is refused, too.
std::optional<fs::path> UnderRoot(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    return Launch().resourceRoot / relative;
}

} // namespace

fs::path Resources::DefaultRoot() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and the result is the relative "assets".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::optional<std::string> Resources::Read(std::string_view path) {
    const auto& replaced = Slot<Replacements>().byPath;
    if (const auto found = replaced.find(path); found != replaced.end())
        return found->second;
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    const auto file = UnderRoot(path);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an end iterator, and so an empty list.
    std::error_code ignored;
    if (const auto start = UnderRoot(folder))
        for (const auto& entry : fs::recursive_directory_iterator(*start, ignored))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(Launch().resourceRoot).generic_string());
    std::ranges::sort(paths);
    return paths;
}

void Resources::Replace(std::string_view path, std::optional<std::string> content) {
    Slot<Replacements>().byPath[std::string(path)] = std::move(content);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    // Opening a folder as a stream can succeed on Linux, so the kind of file is tested first.
    if (!fs::is_regular_file(path, ignored))
        return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace Engine
