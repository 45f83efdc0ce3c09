#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace local_backend {

// One SQLite connection. Values reach SQL only as bound parameters; failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // `schema` holds the CREATE TABLE IF NOT EXISTS statements of the tables. A file that is damaged, or
    // that defines one of these tables otherwise, is set aside and a new one is made.
    Database(const std::filesystem::path& file, std::span<const char* const> schema);

    // Runs one statement, which is a transaction of its own, and returns its rows as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

    // Where the file that stood in this one's place is kept, when it was damaged or of another kind.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return _setAsideFile; }

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::optional<std::filesystem::path> _setAsideFile;
};

}  // namespace local_backend
