#include "local_backend/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <set>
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

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
// The definitions that belong to each name of a table or view, by that name in lower case, as SQLite
// matches names: the table or view itself, and its indexes and triggers, each as its type, name and SQL.
using Definitions = std::map<std::string, std::set<std::string>>;

Connection Open(const std::filesystem::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    Connection owner(connection, sqlite3_close);
    if (result != SQLITE_OK) owner.reset();
    return owner;
}

bool IsDamaged(const std::filesystem::path& file) {
    const Connection connection = Open(file, SQLITE_OPEN_READWRITE);
    if (!connection) return false;
    const auto stopAtFault = [](void*, int, char** row, char**) {
        return std::string_view(row[0]) == "ok" ? 0 : 1;
    };
    const int result = sqlite3_exec(connection.get(), "PRAGMA quick_check", stopAtFault, nullptr, nullptr);
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ABORT;
}

Definitions DefinitionsOf(sqlite3* connection) {
    Definitions definitions;
    const auto add = [](void* into, int, char** row, char**) {
        auto& all = *static_cast<Definitions*>(into);
        const std::string definition = fmt::format("{} {}: {}", row[2], row[1], row[3]);
        all[row[0]].insert(definition);
        all[row[1]].insert(definition);
        return 0;
    };
    sqlite3_exec(connection, "SELECT lower(tbl_name), lower(name), type, ifnull(sql, '') FROM sqlite_schema",
                 add, &definitions, nullptr);
    return definitions;
}

// A file made by another program, or by another version of this one, passes the integrity check and then
// may fail every statement: for a column it lacks, or one more that must not be empty, a check, a trigger,
// an index or another collation. So each table of the schema must be defined exactly as here, or be
// absent and then made; other tables are left alone. A change of the schema needs a step that moves older
// files to it.
bool FitsSchema(const std::filesystem::path& file, std::span<const char* const> schema) {
    const Connection existing = Open(file, SQLITE_OPEN_READONLY);
    const Connection wanted = Open(":memory:", SQLITE_OPEN_READWRITE);
    if (!existing || !wanted) return true;
    for (const char* table : schema) sqlite3_exec(wanted.get(), table, nullptr, nullptr, nullptr);
    const Definitions found = DefinitionsOf(existing.get());
    for (const auto& [name, definitions] : DefinitionsOf(wanted.get())) {
        const auto present = found.find(name);
        if (present != found.end() && present->second != definitions) return false;
    }
    return true;
}

// A damaged file would keep the game from ever starting. It is kept under another name, with its journal,
// for whatever can be rescued from it.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    while (std::filesystem::exists(name)) name += "+";
    std::filesystem::rename(file, name);
    std::error_code absent;
    std::filesystem::rename(file.string() + "-wal", name + "-wal", absent);
    fmt::print(stderr,
               "The account database is damaged or of another kind. It is now {}, and a new one is made.\n",
               name);
    return name;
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

Database::Database(const std::filesystem::path& file, std::span<const char* const> schema)
    : _connection(nullptr, sqlite3_close) {
    if (IsDamaged(file) || !FitsSchema(file, schema)) _setAsideFile = SetAside(file);
    CreatePrivately(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    for (const char* table : schema) Run(table);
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
