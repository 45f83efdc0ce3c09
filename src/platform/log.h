#pragma once

#include <fmt/core.h>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error. Safe on any thread.
void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args);

// Switches information and warnings off or on. Errors are always written; a new Host starts with all on.
void SetLogEnabled(bool enabled);

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

}  // namespace platform
