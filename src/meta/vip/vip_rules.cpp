/*
 * Works out what a VIP tier gives and where the player stands. Progress and benefit lines are
 * computed from the tier table and the player's points, and the one thing stored here is the state
 * of the one-time rewards, a list such as "1-0-2" with a place for each tier index. RewardOf and
 * Claim both read it through StoredStates, and Claim writes it back. LoginExtra gives the amounts
 * from which LoginBenefits makes its lines, apart from the gem rate.
 */
#include "meta/vip/vip_rules.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "merge/board/boost_inventory.h"

namespace Pawlind::VipRules {

using platform::Format;

namespace {

// A tier's stored state. One that waits can be claimed once the points reach the tier.
constexpr char kClaimable[] = "0";
constexpr char kClaimed[] = "1";
constexpr char kWaiting[] = "2";

// A tier's flat extras are spread over the days: a calendar day adds this share of each.
constexpr int kExtraDivisor = 6;

// One for each tier, however few are stored.
std::vector<std::string> StoredStates() {
    const std::string stored = PlayerPrefsHelper::GetString(StringDefine::VIP_REWARDED);
    std::vector<std::string> states = platform::Split(stored.empty() ? kWaiting : stored, '-');
    // With "1-0" stored and four tiers this gives 1, 0, 2, 2. Taking the larger size keeps entries
    // beyond the table and makes tier.index a valid position.
    states.resize(std::max(states.size(), GameAssets::Instance().listVipConfig.size()), kWaiting);
    return states;
}

// Colours the amount but not the benefit: "+{0}%", 10 and "more Gem" give a coloured "+10%" and
// then a plain " more Gem".
template <class Number>
std::string Line(const char* amount, Number value, const char* benefit) {
    return "<color=#FFFA07>" + Format(amount, value) + "</color> " + benefit;
}

}  // namespace

Progress CurrentProgress() {
    const auto& tiers = GameAssets::Instance().listVipConfig;
    const VipConfig& tier = CPlayer::GetVipConfig();
    // The last tier has no next one, so it leaves before tiers[tier.index + 1] is read.
    if (tier.index == tiers.back().index) return {1, "MAX", tier.status, ""};
    const int points = CPlayer::vipPoint();
    // The share counts from the tier's own start, while the text gives total points. With min 100,
    // max 300 and 150 points, the bar is at 0.25 and reads "150/300". The floor of 1 prevents a
    // division by zero.
    return {static_cast<float>(points - tier.min) / static_cast<float>(std::max(1, tier.max - tier.min)),
            Format("{0}/{1}", points, tier.max), tier.status, tiers[tier.index + 1].status};
}

std::vector<std::string> PermanentBenefits(const VipConfig& tier) {
    std::vector<std::string> lines{"VIP status",
                                   Line("{0}", tier.dpsBuffAscend, "Boost DPS Bonus"),
                                   Line("{0}", tier.timeRefreshStarShop, "min Star Shop refresh delay"),
                                   Line("{0}", tier.levelUpgradeAscend, "Lv Upgrade Bonus as Ascend"),
                                   Line("{0}", tier.levelStageAscend, "Lv Stage Bonus as Ascend"),
                                   Line("{0}", tier.buffMinute, "mins per Boost in Shop")};
    if (tier.quickBuy) lines.emplace_back("Quick Buy and Merge button");
    if (tier.disableVideo) lines.emplace_back("Remove Interstital Ad");
    if (tier.disableBanner) lines.emplace_back("Remove Banner Ad");
    if (tier.percentIgnoreReward > 0)
        lines.push_back(
            Line("{0}%", tier.percentIgnoreReward, "chance to skip a video ad and get the reward"));
    return lines;
}

std::vector<std::string> LoginBenefits(const VipConfig& tier) {
    std::vector<std::string> lines;
    const auto add = [&lines, &tier](DailyRewardType type, const char* benefit) {
        // An amount of 0 will do, since the types asked for below ignore it.
        if (const std::int64_t extra = LoginExtra(type, 0, tier); extra > 0)
            lines.push_back(Line("+{0}", extra, benefit));
    };
    add(DailyRewardType::MERGE, "more Medal Merge");
    add(DailyRewardType::STAR, "more Star");
    add(DailyRewardType::AUTO_MERGE, "more Auto Merge");
    // A gem day's extra is a share of the day's gems, so the page gives the share.
    if (tier.rateMoreGem > 0) lines.push_back(Line("+{0}%", tier.rateMoreGem, "more Gem"));
    add(DailyRewardType::BOOST_CHEST, "more Boost Chest");
    return lines;
}

// Fractions are dropped: a flat extra of 10 gives 1 a day and one of 5 gives nothing. At 15
// percent, 50 gems bring 7 more.
std::int64_t LoginExtra(DailyRewardType type, std::int64_t amount, const VipConfig& tier) {
    switch (type) {
        case DailyRewardType::MERGE:
            return tier.moreMedalMerge / kExtraDivisor;
        case DailyRewardType::BOOST_CHEST:
            return tier.moreBoostChest / kExtraDivisor;
        case DailyRewardType::GEM:
            return amount * tier.rateMoreGem / 100;
        case DailyRewardType::AUTO_MERGE:
            return tier.moreAutoMerge / kExtraDivisor;
        case DailyRewardType::STAR:
            return tier.moreStar / kExtraDivisor;
        default:
            return 0;
    }
}

Reward RewardOf(const VipConfig& tier) {
    const std::string state = StoredStates()[tier.index];
    if (state == kClaimed) return Reward::Claimed;
    // A waiting tier becomes claimable by points alone, without a write to the store. One stored
    // as claimable stays so whatever the points.
    const bool due = state == kClaimable || (state == kWaiting && CPlayer::vipPoint() >= tier.min);
    return due ? Reward::Claimable : Reward::Locked;
}

void Claim(const VipConfig& tier) {
    using enum EnumDefine::DailyBoost;
    if (tier.boostChest > 0) BoostInventory::AddDaily(BOOST_CHEST, tier.boostChest);
    if (tier.timeJump2 > 0) BoostInventory::AddDaily(TIME_JUMP_2H, tier.timeJump2);
    if (tier.timeJump4 > 0) BoostInventory::AddDaily(TIME_JUMP_4H, tier.timeJump4);
    std::vector<std::string> states = StoredStates();
    // The whole list is stored again, so tiers that had no entry until now are written as waiting.
    states[tier.index] = kClaimed;
    PlayerPrefsHelper::SetString(StringDefine::VIP_REWARDED, platform::Join(states, "-"));
}

}  // namespace Pawlind::VipRules
