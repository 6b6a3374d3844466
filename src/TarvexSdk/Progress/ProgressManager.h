#pragma once

#include <string>
#include <string_view>

namespace TarvexSdk::Progress {

/// The game's access to the preference store. Only Save brings anything to the disk.
class ProgressManager {
public:
    static bool IsInitialized() { return true; }
    static bool Initialize() { return true; }

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    /// A double is stored as text. Text that is not a finite number reads as the default.
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static void SetDouble(std::string_view key, double value);

    static bool HasKey(std::string_view key);

    /// Commits before this frame ends, with everything else that the frame writes.
    static void Save();
};

} // namespace TarvexSdk::Progress
