#include "local_backend/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace local_backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// SQLite would make the file readable by everyone; its journals copy the file's permissions.
void CreatePrivately(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) close(descriptor);
}

bool IsDamaged(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    const auto stopAtFault = [](void*, int, char** row, char**) {
        return std::string_view(row[0]) == "ok" ? 0 : 1;
    };
    const int result = sqlite3_exec(connection, "PRAGMA quick_check", stopAtFault, nullptr, nullptr);
    sqlite3_close(connection);
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ABORT;
}

// A damaged file would keep the game from ever starting. It is kept under another name, with its journal,
// for whatever can be rescued from it.
void SetAside(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    while (std::filesystem::exists(name)) name += "+";
    std::filesystem::rename(file, name);
    std::error_code absent;
    std::filesystem::rename(file.string() + "-wal", name + "-wal", absent);
    fmt::print(stderr, "The account database is damaged. It is now {}, and a new one is made.\n", name);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        row.emplace_back(text ? text : "", size);
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    if (IsDamaged(file)) SetAside(file);
    CreatePrivately(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        if (Bind(statement, ++index, value) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) Fail();
    return rows;
}

void Database::Fail() const {
    throw std::runtime_error(std::string("account database: ") + sqlite3_errmsg(_connection.get()));
}

}  // namespace local_backend
