/*
 * Keeps preferences as rows of one SQLite table. Reading opens the file without changing it,
 * checks its size and integrity, and then turns rows into values; salvaging leaves out the check
 * of the table's shape. Writing goes through a connection in write-ahead mode, where a commit only
 * appends to the log and a separate checkpoint moves the log into the file. SQLite's result codes
 * go through one check, which tells a damaged file from other failures by the type of the
 * exception.
 */
#include "Engine/Storage/SaveDatabase.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// SQLite's page sizes are powers of two from 512 up, so a whole file is a multiple of 512. One of
// 1000 bytes leaves a rest of 488 and is refused.
constexpr std::uintmax_t SmallestPageSize = 512;

std::string UriOf(const fs::path& file, const char* parameters) {
    return fmt::format("file://{}?{}", PercentEncoded(fs::absolute(file).string()), parameters);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : "";
}

/// None for a value that no preference can hold.
std::optional<Preference> PreferenceAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    // An integer that does not fit an int, such as 3000000000, matches no case below either and
    // gives none.
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column)))
        return sqlite3_column_int(row, column);
    if (type == SQLITE_FLOAT)
        return float(sqlite3_column_double(row, column));
    if (type == SQLITE_TEXT)
        return TextAt(row, column);
    return std::nullopt;
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, double(value));
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must outlive the step that uses it. WriteRow
    // steps before it returns, while the caller's map still holds the text.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// SQLite takes an empty file for a new database, and fills a page that is cut short with zeros.
void CheckSize(const fs::path& file) {
    const std::uintmax_t size = fs::file_size(file);
    if (size == 0)
        throw DamagedSaveError("the file is empty");
    if (size % SmallestPageSize != 0)
        throw DamagedSaveError("the file is cut short or is no save");
}

} // namespace

Preferences SaveDatabase::Read(const fs::path& file) {
    SaveDatabase database = OpenToRead(file);
    database.CheckShape();
    return database.ReadRows();
}

Preferences SaveDatabase::Salvage(const fs::path& file) {
    return OpenToRead(file).ReadRows();
}

void SaveDatabase::Create(const fs::path& file, const Preferences& values) {
    fs::remove(file);
    SaveDatabase database(file, "mode=rwc");
    // With no journal a failure halfway leaves a broken file, so this must write to a draft that
    // is renamed when done. The column `value` has no type, so SQLite keeps integers, floats and
    // texts as they were bound.
    database.Execute("PRAGMA journal_mode = OFF; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    database.Write(values);
    // Switching later would go through a rollback journal, which a kill could leave behind.
    database.Execute("PRAGMA journal_mode = WAL");
}

fs::path SaveDatabase::LogOf(const fs::path& file) {
    return file.string() + "-wal";
}

SaveDatabase SaveDatabase::Open(const fs::path& file) {
    SaveDatabase database(file, "mode=rw");
    // With automatic checkpoints off, no commit stops to fold the log; the log grows until
    // Checkpoint is called. The call below takes in what an earlier run left in it.
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
    database.Checkpoint();
    return database;
}

void SaveDatabase::Write(const Preferences& changes) {
    // If a row throws, the transaction stays open, and the caller must drop this object to roll it
    // back. Empty changes still take the write lock.
    Execute("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes)
        WriteRow(key, value);
    Execute("COMMIT");
}

void SaveDatabase::Checkpoint() {
    // The first write to an emptied log waits for the disk as well, so it is made here.
    Execute("PRAGMA wal_checkpoint(PASSIVE); PRAGMA user_version = 0");
}

void SaveDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveDatabase::SaveDatabase(const fs::path& file, const char* parameters) {
    sqlite3* connection = nullptr;
    // The flags allow the most, and the `mode` in the address narrows it: "rw" fails on a missing
    // file, "rwc" makes it.
    const int result = sqlite3_open_v2(UriOf(file, parameters).c_str(), &connection,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a connection even when opening fails. It is owned before the check,
    // which reads its message and may throw.
    _connection.reset(connection);
    Check(result);
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool SaveDatabase::NextRow(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void SaveDatabase::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // The damaged kind is itself a runtime_error, so callers must catch it before the general one.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedSaveError(sqlite3_errmsg(_connection.get()));
    throw std::runtime_error(sqlite3_errmsg(_connection.get()));
}

SaveDatabase SaveDatabase::OpenToRead(const fs::path& file) {
    CheckSize(file);
    // Both ways of opening do without the shared-memory file, which a full or read-only disk would refuse.
    SaveDatabase database(file, fs::exists(LogOf(file)) ? "mode=ro&vfs=unix-none" : "immutable=1&mode=ro");
    // Closing the last connection would otherwise fold the log into the file and delete it.
    sqlite3_db_config(database._connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This must come before the first read, which is the integrity check: only then does SQLite
    // keep the log's index in its own memory.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    database.CheckIntegrity();
    return database;
}

void SaveDatabase::CheckShape() {
    // Without its primary key the table takes no write, and other columns change how values are kept.
    const Statement columns = Prepare("SELECT name, lower(type), pk FROM pragma_table_info('prefs')");
    std::vector<std::string> shape;
    while (NextRow(columns))
        shape.push_back(fmt::format("{} {} {}", TextAt(columns.get(), 0), TextAt(columns.get(), 1),
                                    sqlite3_column_int(columns.get(), 2)));
    // Each column reads as name, type and place in the primary key. The untyped `value` has an
    // empty type, hence its two spaces; a missing table gives no rows at all.
    if (shape != std::vector<std::string>{"key text 1", "value  0"})
        throw MisshapenSaveError(shape.empty() ? "it has no table of preferences"
                                               : "its table of preferences has another shape");
}

Preferences SaveDatabase::ReadRows() {
    Preferences values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (NextRow(rows))
        if (auto value = PreferenceAt(rows.get(), 1);
            value && sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT)
            values.insert_or_assign(TextAt(rows.get(), 0), std::move(*value));
    return values;
}

void SaveDatabase::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!NextRow(verdict) || TextAt(verdict.get(), 0) != "ok")
        throw DamagedSaveError("the file fails its integrity check");
}

void SaveDatabase::WriteRow(const std::string& key, const Preference& value) {
    // Prepared once and used again for each later row on this connection.
    if (!_writeRow)
        _writeRow =
            Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    Check(Bind(_writeRow.get(), 1, key));
    Check(std::visit([this](const auto& held) { return Bind(_writeRow.get(), 2, held); }, value));
    NextRow(_writeRow);
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(_writeRow.get());
}

} // namespace Engine
