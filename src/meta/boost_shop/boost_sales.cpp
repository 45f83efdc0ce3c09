/*
 * Starts the short boosts, and tells how long a boost still runs from two sources: the boost
 * manager for timed ones and a stored end time for instant ones. EndsLater looks at the stored
 * time for both sorts.
 */
#include "meta/boost_shop/boost_sales.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/boosts/boost_manager.h"
#include "platform/numbers.h"

namespace Pawlind::BoostSales {
namespace {

std::int64_t SecondsToEndTime(BOOST boost) {
    const std::int64_t now = TimeUtil::TimeStampSecond();
    const std::string key = StringDefine::Key(StringDefine::BOOST_TIME_UP, boost);
    // A boost with no stored time yields now - now = 0, which counts as not ending later.
    return platform::SaturatingSubtract(PlayerPrefsHelper::GetInt64(key, now), now);
}

}  // namespace

void StartShortBoost(BOOST boost, const std::optional<platform::BigInt>& soul) {
    BoostManager& boosts = *BoostManager::Instance();
    if (boost == BOOST::AUTO_MERGE_1) {
        // Goes to the free boosts, where SecondsLeft looks when no other auto merge runs; the soul
        // argument plays no part here.
        boosts.AddFreeBoost(FREEBOOST::AUTO_MERGE, Utils::GetBuffMinute(), 0);
    } else {
        boosts.AddBoost(boost, boost == BOOST::PILE_SOUL ? BoostManager::kTableTime : Utils::GetBuffMinute(),
                        soul);
    }
}

double SecondsLeft(BOOST boost) {
    // An end time 30 seconds past gives -30, which is returned as 0.
    if (!BoostRules::EffectOf(boost)) return std::max(0.0, static_cast<double>(SecondsToEndTime(boost)));
    const BoostManager& boosts = *BoostManager::Instance();
    const auto* running = boosts.GetBoostActive(boost);
    if (!running && boost == BOOST::AUTO_MERGE_1) running = boosts.GetFreeBoostActive(FREEBOOST::AUTO_MERGE);
    return running ? running->TimeRemanin : 0;
}

bool EndsLater(BOOST boost) {
    return SecondsToEndTime(boost) > 0;
}

const std::string& NameOf(BOOST boost) {
    return BoostManager::Boost(boost)->Name;
}

std::string Stressed(const std::string& text) {
    return "<color=#D37100FF>" + text + "</color>";
}

}  // namespace Pawlind::BoostSales
