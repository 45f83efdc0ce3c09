/*
 * Builds the paths of the save folder and hands whole-file reads and writes to the platform layer.
 * The overloads without a path go to data.json.
 */
#include "core/store/save_system.h"

#include "platform/files.h"

namespace Pawlind::SaveSystem {

std::string SAVE_FOLDER() {
    return platform::DataPath("_SAVE") + "/";
}

std::string TILE_CONTINUE() {
    return SAVE_FOLDER() + "TileContinue/";
}

std::string TILE_ORIGIN() {
    return SAVE_FOLDER() + "TileOrigin/";
}

std::string DATA_PATH() {
    return SAVE_FOLDER() + "data.json";
}

void Init() {
    // The save folder comes first in the list because the other two lie inside it.
    for (const std::string& folder : {SAVE_FOLDER(), TILE_CONTINUE(), TILE_ORIGIN()})
        platform::MakeFolder(folder);
}

bool Save(std::string_view saveString) {
    return Save(DATA_PATH(), saveString);
}

bool Save(const std::string& path, std::string_view data) {
    return platform::WriteFileAtomic(path, data);
}

std::optional<std::string> Load() {
    return Load(DATA_PATH());
}

std::optional<std::string> Load(const std::string& path) {
    return platform::ReadFile(path);
}

}  // namespace Pawlind::SaveSystem
