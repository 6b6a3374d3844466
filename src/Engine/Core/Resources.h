#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files that ship with the game, named by their path under the resource root: "translations/Eng.json".
class Resources {
public:
    /// The folder "assets" beside the executable, whatever the working directory.
    static std::filesystem::path DefaultRoot();

    /// The file's content; none when it is missing, cannot be read, or the path leaves the root.
    static std::optional<std::string> Read(std::string_view path);
    /// Where the file is on disk; none when it is missing or the path leaves the root.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    /// The paths of the files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// From now on `Read` gives this content for the path; with none, the resource is missing.
    static void Replace(std::string_view path, std::optional<std::string> content);
};

/// The content of any regular file, or none.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace Engine
