/*
 * Keeps the values in memory and mirrors them to a save file. Reads look only at the memory; a
 * write changes it and, where there is a file, notes the key as changed. A commit hands the
 * changes to the file and forgets them only once they are stored.
 */
#include "Engine/Storage/PreferenceStore.h"

#include "Engine/Storage/SaveFile.h"

#include <fmt/format.h>

namespace Engine {

PreferenceStore::PreferenceStore(const std::filesystem::path& directory) {
    if (directory.empty())
        return;
    _file = std::make_unique<SaveFile>(directory);
    // Load comes first: it finds out whether the save is damaged, and the write below then
    // replaces it.
    _values = _file->Load();
    // Writing nothing opens the file, and mends it, before the first frame has to.
    if (_file->Write({}, _values))
        _file->BackUp(_values);
}

PreferenceStore::~PreferenceStore() = default;

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::EndFrame() {
    if (_isSaveAsked && !IsBusy())
        Commit();
}

bool PreferenceStore::IsBusy() const {
    return _file && _file->IsBusy();
}

bool PreferenceStore::Commit() {
    // The request is dropped even if the write fails, but the changes stay for a later commit.
    // Without a file Set notes no changes, so the null file is not reached.
    _isSaveAsked = false;
    if (!_changes.empty() && _file->Write(_changes, _values))
        _changes.clear();
    return _changes.empty();
}

void PreferenceStore::Close() {
    // A write that finds the file damaged fails; the second makes the file anew.
    if (_file && (Commit() || Commit()))
        _file->BackUp(_values);
}

std::uint64_t PreferenceStore::Digest() const {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a, which is the same on every machine.
    for (const auto& [key, value] : _values) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        // The type's index keeps the integer 1 apart from the text "1": after the key, one gives 0
        // and 1, the other 2 and 1.
        for (const unsigned char letter : fmt::format("{}\n{}\n{}\n", key, value.index(), text))
            hash = (hash ^ letter) * 0x100000001b3;
    }
    return hash;
}

void PreferenceStore::Set(std::string_view key, const Preference& value) {
    // The type counts too: an int 1 set over a float 1 is a change.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value)
        return;
    _values.insert_or_assign(std::string(key), value);
    if (_file)
        _changes.insert_or_assign(std::string(key), value);
}

} // namespace Engine
