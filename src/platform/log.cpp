/*
 * Writes formatted lines to standard error through one shared spdlog logger, created on first use.
 * WriteLog drops a line below the current level, which SetLogEnabled moves between info and error.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

spdlog::logger& Logger() {
    // Never destroyed: other threads may still write while the process exits.
    [[clang::no_destroy]] static spdlog::logger logger = [] {
        spdlog::logger made("pawlind", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%H:%M:%S] %l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    // Tested before formatting, so a switched-off line costs little.
    if (!Logger().should_log(ToLibraryLevel(level))) return;
    const std::string line = fmt::vformat(pattern, args);
    // The finished line is passed as plain text, so braces in it are not taken for placeholders.
    Logger().log(ToLibraryLevel(level), spdlog::string_view_t(line));
}

void SetLogEnabled(bool enabled) {
    // At level `err` errors still pass.
    Logger().set_level(enabled ? spdlog::level::info : spdlog::level::err);
}

}  // namespace platform
