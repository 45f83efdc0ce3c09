#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The device's small key-value store: one file that only its owner can read, written at each change.
class Preferences {
public:
    explicit Preferences(std::string path);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    void Save() const;

    std::string _path;
    std::map<std::string, std::string, std::less<>> _values;
};

// The current Host's store.
Preferences& DevicePreferences();

}  // namespace platform
