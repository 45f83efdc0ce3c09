#include "app/asset_check.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"

namespace Pawlind {
namespace {

std::string Read(const std::string& path) {
    auto contents = platform::ReadFile(path);
    if (!contents) throw platform::AssetError(path + ": the file is missing or unreadable");
    return std::move(*contents);
}

void CheckFile(const std::string& path) {
    const std::string contents = Read(path);
    if (path.ends_with(".json")) platform::JsonView::Parse(contents, path);
    if ((path.ends_with(".svg") && contents.rfind("</svg>") == std::string::npos) ||
        (path.ends_with(".ogg") && !contents.starts_with("OggS"))) {
        throw platform::AssetError(path + ": the file is damaged");
    }
}

}  // namespace

void CheckAssets() {
    const std::string list = Read(platform::BuiltAssetPath("assets.txt"));
    for (const std::string& name : platform::Split(platform::Trim(list), '\n')) {
        CheckFile(name.ends_with(".abc")
                      ? platform::BuiltAssetPath(platform::ReplaceAll(name, ".abc", ".ogg"))
                      : platform::AssetPath(name));
    }
}

}  // namespace Pawlind
