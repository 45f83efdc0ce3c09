#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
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

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, which is a transaction of its own, and returns its rows as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace local_backend
