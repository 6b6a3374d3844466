#pragma once

#include "Engine/Storage/Preference.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The file is not a sound save, as opposed to a disk that refuses to work.
class DamagedSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is a sound database, but its table of preferences is not the one the game makes.
class MisshapenSaveError : public DamagedSaveError {
public:
    using DamagedSaveError::DamagedSaveError;
};

/// One SQLite file with the table of preferences. Every operation throws when it fails.
class SaveDatabase {
public:
    /// Checks the file and gives all that it holds. Changes nothing on disk, so it also works on a full
    /// or read-only one.
    static Preferences Read(const std::filesystem::path& file);

    /// What a sound file with a misshapen table holds under its columns `key` and `value`, the later of two
    /// rows with one key winning. Throws when there are no such columns.
    static Preferences Salvage(const std::filesystem::path& file);

    /// Makes a new file that holds `values`, and waits until the disk has it.
    static void Create(const std::filesystem::path& file, const Preferences& values);

    /// The write-ahead log beside `file`. It is part of the save until it has been checkpointed.
    static std::filesystem::path LogOf(const std::filesystem::path& file);

    /// Opens an existing file for writing.
    static SaveDatabase Open(const std::filesystem::path& file);

    /// Stores all of `changes` or none, without waiting for the disk.
    void Write(const Preferences& changes);

    /// Folds the log into the file. This waits for the disk.
    void Checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    SaveDatabase(const std::filesystem::path& file, const char* parameters);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Check(int result);
    static SaveDatabase OpenToRead(const std::filesystem::path& file);
    void CheckIntegrity();
    void CheckShape();
    Preferences ReadRows();
    void WriteRow(const std::string& key, const Preference& value);

    std::unique_ptr<sqlite3, Closer> _connection;
    Statement _writeRow;
};

} // namespace Engine
