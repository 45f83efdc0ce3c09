#pragma once

#include <string>
#include <vector>

#include "battle/data/beast_template.h"

namespace platform {
class JsonView;
}

namespace battle {

/// The templates of all 32 beasts.
class BeastPrefs {
public:
    /// The packaged table, read at its first use.
    static const BeastPrefs& Instance();

    /// Throws an AssetError for a table that the rules could not run on.
    explicit BeastPrefs(const platform::JsonView& table);

    const BeastTemplate& GetBeastPref(BeastId beastId) const;
    /// In BeastId order.
    const std::vector<BeastTemplate>& All() const { return _templates; }

private:
    std::vector<BeastTemplate> _templates;
};

/// The animated portraits for the menus, which are the figures that fight.
struct SkeletonDatas {
    static const std::string& GetGraphic(BeastId beastId) {
        return BeastPrefs::Instance().GetBeastPref(beastId).figure;
    }
};

/// "Robin Hood".
std::string BeastName(BeastId beastId);
/// "robin_hood": the name of its art and of its object.
std::string BeastSlug(BeastId beastId);

}  // namespace battle
