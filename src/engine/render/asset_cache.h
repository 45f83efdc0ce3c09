#pragma once

#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/asset_problems.h"
#include "platform/files.h"

namespace engine {

// The assets of one kind by name, each read once: at first need, or ahead of it on another thread.
// `kRead` refers to nothing of the game, and throws std::runtime_error for what is missing or broken.
template <class Asset, std::unique_ptr<Asset> (*kRead)(std::string_view name)>
class AssetCache {
public:
    // Null, and an asset problem the first time, when it cannot be read.
    Asset* Find(std::string_view name) {
        if (_ahead.valid() && _ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            _byName.merge(_ahead.get());
        if (const auto found = _byName.find(name); found != _byName.end()) return found->second.get();
        std::unique_ptr<Asset>& asset = _byName[std::string(name)];
        try {
            asset = kRead(name);
        } catch (const std::runtime_error& error) {
            ReportAssetProblem(error.what());
        }
        return asset.get();
    }

    // An asset's name is the path of its file within the packaged folder, less the suffix.
    void ReadAhead(const std::string& folder, const std::string& suffix) {
        _ahead = std::async(std::launch::async, ReadAll, folder, suffix);
    }

private:
    using ByName = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

    static ByName ReadAll(const std::string& folder, const std::string& suffix) {
        ByName assets;
        for (const std::string& path : platform::ListFilesRecursive(platform::AssetPath(folder), suffix)) {
            const std::string name = path.substr(0, path.size() - suffix.size());
            try {
                assets.emplace(name, kRead(name));
            } catch (const std::runtime_error&) {
                // It is reported when it is asked for.
            }
        }
        return assets;
    }

    ByName _byName;
    std::future<ByName> _ahead;
};

}  // namespace engine
