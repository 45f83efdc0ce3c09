/*
 * Lists packaged assets by the names they are asked for, by searching each kind's folder for its
 * file ending.
 */
#include "engine/render/asset_names.h"

#include "platform/files.h"

namespace engine {
namespace {

std::vector<std::string> NamesIn(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names = platform::ListFilesRecursive(platform::AssetPath(folder), ending);
    // Cutting off the ending leaves the name: "hero/figure.json" becomes "hero", as the slash
    // belongs to the ending.
    for (std::string& name : names) name.resize(name.size() - ending.size());
    return names;
}

}  // namespace

std::vector<std::string> PictureNames() {
    return NamesIn("art", ".svg");
}

std::vector<std::string> FigureNames() {
    return NamesIn("figures", "/figure.json");
}

std::vector<std::string> ParticleEffectNames() {
    return NamesIn("particles", ".json");
}

}  // namespace engine
