#pragma once

#include <functional>
#include <string_view>

#include "core/boot/singleton.h"
#include "core/defs/enum_define.h"

namespace Pawlind {

// Where every request for an advertisement goes. No network stands behind it: a reward is paid at once,
// no video is ever reported as ready, and an interstitial shows nothing.
class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr char kName[] = "AdsManager";

    // Runs `callback`, if there is one, before it returns. `keyEvent` names the placement.
    void ShowAds(const std::function<void()>& callback, std::string_view keyEvent = {},
                 ADSTYPE adType = ADSTYPE::Rewarded, bool required = true,
                 GameType gameType = GameType::Beast);
    bool IsLoaded(ADSTYPE /*adType*/) const { return false; }
    bool IsShowing() const { return false; }
    // Asked each time a screen closes.
    void OnShowInter() const {}

    // Whether interstitials are allowed; the battle map turns them off while it is open.
    bool onInterestial = true;
};

}  // namespace Pawlind
