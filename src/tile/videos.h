#pragma once

#include <functional>

#include "core/ads/ads_manager.h"

namespace Mosaro {

// Asks for a rewarded video on behalf of the tile puzzle.
inline void WatchVideoFor(const std::function<void()>& reward) {
    if (auto* ads = Pawlind::AdsManager::Instance()) {
        ads->ShowAds(reward, {}, Pawlind::ADSTYPE::Rewarded, true, Pawlind::GameType::Tile);
    }
}

inline bool IsVideoReady() {
    const auto* ads = Pawlind::AdsManager::Instance();
    return ads && ads->IsLoaded(Pawlind::ADSTYPE::Rewarded);
}

}  // namespace Mosaro
