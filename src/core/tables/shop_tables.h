#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class JsonView;
}

namespace Pawlind {

// One gem pack of the gem shop.
struct IAPPack {
    std::string Name;
    std::string PurchaseID;
    int ID = 0;
    float GemReceived = 0;
    float Price = 0;
    std::string Icon;
    int vipPoint = 0;
};

// The gem packs in the order shown.
struct IAPConfig {
    std::vector<IAPPack> Packs;

    // These two are null when no pack matches.
    const IAPPack* GetPackIAP(int id) const;
    const IAPPack* GetPackIAPByProductId(std::string_view productId) const;

    static IAPConfig Read(const platform::JsonView& list);
};

// One VIP tier: the points that reach it and what it gives.
struct VipConfig {
    int min = 0;
    int max = 0;
    std::string status;  // the tier's name

    // Lasting benefits.
    float dpsBuffAscend = 0;      // percent added to an ascend's damage bonus
    int timeRefreshStarShop = 0;  // minutes
    int levelUpgradeAscend = 0;   // the spawn level after an ascend, from 1
    int levelStageAscend = 0;     // the enemy after an ascend, from 1
    int buffMinute = 0;
    bool quickBuy = false;
    bool disableVideo = false;
    bool disableBanner = false;
    float percentIgnoreReward = 0;

    // Extras on calendar days: a sixth of the number on each, and for gems a percentage.
    int moreMedalMerge = 0;
    int moreStar = 0;
    int moreAutoMerge = 0;
    int rateMoreGem = 0;
    int moreBoostChest = 0;

    // The reward that can be claimed once.
    int boostChest = 0;
    int timeJump2 = 0;
    int timeJump4 = 0;

    int index = 0;  // the tier's position in the list, and so in the stored claims
};

// Reads the tiers, which must follow each other from 0 points to the most that an int holds.
std::vector<VipConfig> ReadVipTiers(const platform::JsonView& list);

}  // namespace Pawlind
