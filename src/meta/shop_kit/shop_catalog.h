#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace Pawlind {

/// Which boosts are on sale where.
struct BoostShopConfig {
    struct Row {
        BOOST boost;
        BOOSTTYPE type;
    };

    /// Sold for a video or for gems. A boost chest draws its prize from these.
    std::vector<BOOST> videoRows;
    /// Tiles that sell at the boost's own price, and tiles that sell at a fixed one.
    std::vector<BOOST> featured;
    std::vector<BOOST> deals;
    std::vector<Row> rows;
    /// The buttons beside the enemy.
    std::vector<BOOST> boardButtons;
};

/// A card of the gem shop, which pays once a day.
struct GemCard {
    std::string name;
    std::string icon;
    std::string priceLabel;
    /// How often it pays, the purchase included.
    int totalDay = 0;

    // On purchase only.
    int vipPoints = 0;
    int firstDamageSeconds = 0;

    // Each time.
    int gems = 0;
    int medals = 0;
    int autoMergeSeconds = 0;
    int damageSeconds = 0;
};

/// An offer of the soul shop: that many seconds of the board's damage, for gems.
struct SoulOffer {
    std::string name;
    std::string icon;
    int seconds = 0;
    int price = 0;
};

enum class StarShopType { Soul, MergeMedal, Beast, AutoMerge, Gem };

/// An offer of the star shop. Saved games hold its position in the table: add new ones at the end.
struct StarShop {
    StarShopType type = StarShopType::Soul;
    std::string ItemName;
    std::string ItemReward;
    /// Seconds of damage, medals, levels above the spawn cat, seconds of auto-merge, or gems.
    int RewardValue = 0;
    /// In stars.
    int Price = 0;
    /// A cat has neither of these.
    std::string Description;
    std::string Icon;
};

/// What the shops sell, from assets/config/. It never changes, so records may be kept by pointer.
struct ShopCatalog {
    BoostShopConfig boosts;
    std::map<EnumDefine::ShopPack, GemCard> cards;
    /// The first is also given for a video.
    std::vector<SoulOffer> soulOffers;
    std::vector<StarShop> StarShopData;

    /// The first call reads and checks the tables, and throws an AssetError for a faulty one.
    static const ShopCatalog& Instance();
};

}  // namespace Pawlind
