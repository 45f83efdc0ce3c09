#pragma once

#include <string>

#include "drive/command_error.h"
#include "platform/files.h"

namespace drive {

// The saved game tests/play/saves/NAME.json. In a build tree the assets are a link into the sources.
inline std::string SampleSave(const std::string& name) {
    const std::string path = platform::AssetPath("../tests/play/saves/" + name + ".json");
    if (auto text = platform::ReadFile(path)) return *text;
    throw CommandError("cannot read " + path);
}

}  // namespace drive
