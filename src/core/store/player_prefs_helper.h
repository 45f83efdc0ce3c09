#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/big_int.h"
#include "platform/date_time.h"
#include "platform/format.h"

namespace Pawlind {

// How a restore ended. The store changes only with Restored.
enum class RestoreResult { Restored, NothingSaved, Unreadable };

// The game-state store: every lasting value of all three game types, as text under a key, in memory.
// It starts empty, is filled by a login, and reaches the file and the backend only by a cloud save.
// CoreSignals tells when it is about to be saved and when it has been replaced.
class PlayerPrefsHelper {
public:
    PlayerPrefsHelper() = delete;

    // A getter gives its default when the key is absent, and also, with a line in the log, when the
    // text is not of its kind. Any number may come back: clamp what is used as an index or a level.
    static std::optional<std::string> GetObject(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static int GetIntClamped(std::string_view key, int defaultValue, int min, int max);
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static platform::BigInt GetBigInt(std::string_view key, const platform::BigInt& defaultValue = {});
    static platform::DateTime GetDate(std::string_view key, platform::DateTime defaultValue);

    template <typename T>
    static void SetObject(std::string_view key, const T& value) {
        SetString(key, platform::ToText(value));
    }
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value) { SetObject(key, value); }
    static void SetInt64(std::string_view key, std::int64_t value) { SetObject(key, value); }
    static void SetFloat(std::string_view key, float value) { SetObject(key, value); }
    static void SetBigInt(std::string_view key, const platform::BigInt& value) { SetObject(key, value); }
    static void SetDate(std::string_view key, platform::DateTime value) { SetString(key, value.ToString()); }
    // Adds to a stored int without overflowing, and returns the sum.
    static int AddInt(std::string_view key, int amount, int defaultValue = 0);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Empties the store, which counts as a restore.
    static void DeleteAll();

    // The whole store as one flat JSON object on one line.
    static std::string ToJson();
    // Brings the store up to date, writes the game-state file, and returns the text that belongs in it
    // whether or not the write succeeded.
    static std::string Save();
    // Saves and hands the text over for upload. `done` runs once the backend has it, at once when nobody
    // is logged in, and `failed` when the upload fails; CoreSignals tells of the text before `done` runs.
    // Call it through the account client.
    static void SaveData(std::function<void()> done, std::function<void()> failed = {});
    // Replaces the whole store by the copy that a login brought.
    static RestoreResult LoadFromJson(std::string_view json);
};

}  // namespace Pawlind
