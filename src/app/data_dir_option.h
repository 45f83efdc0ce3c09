#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace Pawlind {

// The data folder's option, as the game and the driver take it. An empty name is refused, where it would
// otherwise pass for the option left out and quietly open the folder used by default.
inline CLI::Option* AddDataDirOption(CLI::App& app, std::string& folder, const std::string& description) {
    return app.add_option("--data-dir", folder, description)->check([](const std::string& name) {
        return name.empty() ? std::string("is empty; name a folder, or leave the option out") : std::string();
    });
}

}  // namespace Pawlind
