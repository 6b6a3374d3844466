/*
 * Guards the save of one directory: the save itself, a backup and a draft that new files are built
 * in. Loading only reads; if it finds damage it sets a flag and gives the best values it can get.
 * The first write then opens the database, and builds a new file if the flag is set or the save is
 * missing. Every so many writes a checkpoint runs on another thread, and the next write collects
 * its result before it touches the database.
 */
#include "Engine/Storage/SaveFile.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LogTag = "Save";
constexpr int WritesPerCheckpoint = 500;

bool IsMissing(const fs::path& file) {
    // Only a certain "not found" counts. A file that cannot be looked at for another reason is not
    // missing, so it is not taken for lost.
    std::error_code ignored;
    return fs::status(file, ignored).type() == fs::file_type::not_found;
}

std::optional<Preferences> TryRead(const fs::path& file) {
    try {
        return SaveDatabase::Read(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

SaveFile::SaveFile(fs::path directory)
    : _directory(std::move(directory)), _save(_directory / "save.db"), _backup(_directory / "save.backup.db"),
      _draft(_directory / "save.draft") {
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(_directory, reportedByTheFirstWrite);
    // If the directory could not be made, the lock is not held, and Open tries both again.
    _lock.emplace(_directory);
}

Preferences SaveFile::Load() {
    if (IsMissing(_save))
        return IsMissing(_backup) ? Preferences{} : RecoverLost();
    try {
        // The handlers go from the narrowest type to the widest, since each type derives from the
        // next; in another order salvage would not be reached.
        return SaveDatabase::Read(_save);
    } catch (const MisshapenSaveError& error) {
        return Salvage(error.what());
    } catch (const DamagedSaveError& error) {
        return Recover(error.what());
    } catch (const std::runtime_error& error) {
        // The file may be sound: the disk or its rights keep it from us, and it is left as it is.
        throw UnreadableSaveError(fmt::format("Cannot read the save {}: {}", _save.string(), error.what()));
    }
}

bool SaveFile::Write(const Preferences& changes, const Preferences& all) {
    try {
        // This waits for a running checkpoint, so that two threads do not use the connection at
        // once, and rethrows its failure here. It also empties the future, so each result is taken
        // once.
        if (_checkpoint.valid())
            _checkpoint.get();
        if (!_database)
            Open(all);
        _database->Write(changes);
    } catch (const std::runtime_error& error) {
        // Damage is remembered, and the next write makes the file anew from `all`. After any other
        // failure the same file is just opened again.
        _isDamaged = _isDamaged || dynamic_cast<const DamagedSaveError*>(&error);
        _database.reset(); // Closing rolls the transaction back.
        ReportFailure(error.what());
        return false;
    }
    if (std::exchange(_isFailing, false))
        Log::Info(LogTag, "Saving works again.");
    CheckpointWhenDue();
    return true;
}

bool SaveFile::IsBusy() const {
    return _checkpoint.valid() && _checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SaveFile::BackUp(const Preferences& all) {
    try {
        // The old backup stays until the draft is complete; if making the draft fails, it is
        // untouched.
        SaveDatabase::Create(_draft, all);
        fs::rename(_draft, _backup);
    } catch (const std::runtime_error& error) {
        Log::Warning(LogTag,
                     fmt::format("The backup {} was not refreshed: {}", _backup.string(), error.what()));
    }
}

Preferences SaveFile::Recover(const char* damage) {
    _isDamaged = true;
    const std::optional<Preferences> backup = TryRead(_backup);
    // Nothing is moved yet: this is the name that MoveAside will find at the next write, as long
    // as it is still free.
    Log::Warning(LogTag, fmt::format("The save {} is damaged ({}). It is kept as {}, and {}.", _save.string(),
                                     damage, FreeAsideName().filename().string(),
                                     backup ? "the last backup takes its place"
                                            : "for want of a sound backup a new game begins"));
    return backup.value_or(Preferences{});
}

Preferences SaveFile::RecoverLost() {
    // A kill between the two renames of a repair leaves no save either, with the backup as the sound copy.
    _isDamaged = true;
    const std::optional<Preferences> backup = TryRead(_backup);
    Log::Warning(LogTag, fmt::format("The save {} is missing, and {}.", _save.string(),
                                     backup ? "the last backup takes its place"
                                            : "for want of a sound backup a new game begins"));
    return backup.value_or(Preferences{});
}

Preferences SaveFile::Salvage(const char* damage) {
    std::optional<Preferences> values;
    try {
        // This reads the rows without asking for the right shape, and throws if the columns
        // themselves are missing.
        values = SaveDatabase::Salvage(_save);
    } catch (const std::runtime_error&) {
        return Recover(damage);
    }
    _isDamaged = true;
    Log::Warning(LogTag, fmt::format("The save {} is damaged ({}). It is kept as {}, and what it holds goes "
                                     "into a sound one.",
                                     _save.string(), damage, FreeAsideName().filename().string()));
    return *values;
}

void SaveFile::Open(const Preferences& all) {
    if (!_lock || !_lock->IsHeld()) {
        fs::create_directories(_directory);
        _lock.emplace(_directory);
    }
    if (_isDamaged || IsMissing(_save))
        Replace(all);
    _database = SaveDatabase::Open(_save);
}

void SaveFile::Replace(const Preferences& all) {
    // The draft is finished before the old save is touched, so a full disk costs nothing. The flag
    // is cleared last, so a failure on the way leads to another try.
    SaveDatabase::Create(_draft, all);
    MoveAside();
    fs::rename(_draft, _save);
    _isDamaged = false;
}

void SaveFile::MoveAside() {
    // A log that stayed behind would be replayed into the new file.
    const fs::path aside = FreeAsideName();
    // The log takes the name that belongs to the file set aside, so the two still open as one
    // save. It is looked for even when the save itself is gone.
    if (fs::exists(SaveDatabase::LogOf(_save)))
        fs::rename(SaveDatabase::LogOf(_save), SaveDatabase::LogOf(aside));
    if (!IsMissing(_save))
        fs::rename(_save, aside);
}

fs::path SaveFile::FreeAsideName() const {
    for (int number = 1;; ++number) {
        fs::path name = _directory / fmt::format("save.damaged-{}.db", number);
        std::error_code ignored;
        // A log alone also takes up a number: with only "save.damaged-1.db-wal" there, the answer
        // is "save.damaged-2.db".
        if (!fs::exists(name, ignored) && !fs::exists(SaveDatabase::LogOf(name), ignored))
            return name;
    }
}

void SaveFile::CheckpointWhenDue() {
    if (++_writesSinceCheckpoint < WritesPerCheckpoint)
        return;
    _writesSinceCheckpoint = 0;
    // Writes 1 to 499 return above, and the 500th starts this. Its errors stay in the future until
    // the next Write.
    _checkpoint = std::async(std::launch::async, [this] { _database->Checkpoint(); });
}

void SaveFile::ReportFailure(const char* reason) {
    // Only the first of a run of failures is logged; a write that succeeds ends the run.
    if (!std::exchange(_isFailing, true))
        Log::Error(
            LogTag,
            fmt::format("Cannot write the save {} ({}). The game plays on, and saves again when it can.",
                        _save.string(), reason));
}

} // namespace Engine
