#pragma once

#include "Engine/Storage/Preference.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

class SaveFile;

/// All saved state: integers, floats and texts by key. A key that holds another type reads as absent.
/// A value is seen by every later read at once, and reaches the disk with the next commit.
class PreferenceStore {
public:
    /// Loads the save of `directory`; with an empty path the store lives in memory only.
    /// Throws DirectoryInUseError when another copy of the game uses the directory.
    explicit PreferenceStore(const std::filesystem::path& directory = {});

    /// Commits nothing: without Close before it, this is as sudden an end as a kill.
    ~PreferenceStore();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Asks for a commit at the end of this frame. All that the frame writes, also after this call, goes
    /// in one transaction, so a payment and what it bought reach the disk together.
    void Save() { _isSaveAsked = true; }

    /// Makes the commit that Save asked for. It never waits for the disk: should a checkpoint still be
    /// running, the commit goes with the next frame's.
    void EndFrame();

    /// True while a checkpoint runs.
    bool IsBusy() const;

    /// Commits now. False when the disk refused; the changes then go with the next commit.
    bool Commit();

    /// Commits and refreshes the backup, when the game quits.
    void Close();

    /// A hash of every key and value: equal stores have equal digests.
    std::uint64_t Digest() const;

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, const Preference& value);

    std::unique_ptr<SaveFile> _file;
    Preferences _values;
    Preferences _changes;
    bool _isSaveAsked = false;
};

} // namespace Engine
