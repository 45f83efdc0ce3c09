/*
 * Runs the caller's callback before videoRewarded is emitted; with no callback, the signal is left
 * out as well.
 */
#include "core/ads/ads_manager.h"

#include "core/events/core_signals.h"

namespace Pawlind {

void AdsManager::ShowAds(const std::function<void()>& callback, std::string_view /*keyEvent*/, ADSTYPE adType,
                         bool /*required*/, GameType /*gameType*/) {
    if (!callback) return;
    callback();
    if (adType == ADSTYPE::Rewarded) Signals().videoRewarded.Emit();
}

}  // namespace Pawlind
