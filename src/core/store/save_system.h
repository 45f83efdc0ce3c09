#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save folder, which holds the files that stay on this machine: the enemies' reward lists and the
// tile puzzle's levels. What is in them is their owners' business.
namespace Pawlind::SaveSystem {

// The three folders end in a slash.
std::string SAVE_FOLDER();
std::string TILE_CONTINUE();
std::string TILE_ORIGIN();
std::string DATA_PATH();

// Makes the folders that are missing.
void Init();

// These replace the whole file, by default DATA_PATH. A failed write is logged and leaves the old file.
bool Save(std::string_view saveString);
bool Save(const std::string& path, std::string_view data);

// The whole file, by default DATA_PATH; none when it is missing.
std::optional<std::string> Load();
std::optional<std::string> Load(const std::string& path);

}  // namespace Pawlind::SaveSystem
