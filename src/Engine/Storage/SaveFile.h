#pragma once

#include "Engine/Storage/DirectoryLock.h"
#include "Engine/Storage/SaveDatabase.h"

#include <future>
#include <optional>

namespace Engine {

/// A save that may be sound cannot be read, for want of rights or through a failing disk.
class UnreadableSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save of one data directory, `save.db`, with its backup. Trouble with the disk during play is logged
/// once and never thrown: the game plays on, and a later write tries again.
class SaveFile {
public:
    /// Throws DirectoryInUseError when another copy of the game uses the directory.
    explicit SaveFile(std::filesystem::path directory);

    /// What the save holds. A damaged save is moved aside, and what can be trusted of it or its backup is
    /// used; a missing one is replaced by its backup. Throws UnreadableSaveError, and moves nothing, when
    /// the save is there but cannot be read.
    Preferences Load();

    /// Stores `changes` in one transaction. `all` is the whole store with those changes, from which a
    /// missing or damaged file is made anew. False when nothing could be stored.
    bool Write(const Preferences& changes, const Preferences& all);

    /// True while a checkpoint runs in the background; Write would wait for it.
    bool IsBusy() const;

    /// Replaces the backup, wholly or not at all, by a copy that holds `all`.
    void BackUp(const Preferences& all);

private:
    Preferences Recover(const char* damage);
    Preferences RecoverLost();
    Preferences Salvage(const char* damage);
    void Open(const Preferences& all);
    void Replace(const Preferences& all);
    void MoveAside();
    std::filesystem::path FreeAsideName() const;
    void CheckpointWhenDue();
    void ReportFailure(const char* reason);

    std::filesystem::path _directory;
    std::filesystem::path _save;
    std::filesystem::path _backup;
    std::filesystem::path _draft;
    std::optional<DirectoryLock> _lock;
    std::optional<SaveDatabase> _database;
    std::future<void> _checkpoint; // Declared after the database, so that it ends first.
    int _writesSinceCheckpoint = 0;
    bool _isDamaged = false;
    bool _isFailing = false;
};

} // namespace Engine
