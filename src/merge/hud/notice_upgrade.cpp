/*
 * Keeps four upgrade prices and compares the cheapest with the wallet at intervals to set the dot.
 * Prices are read at the start and after an ascend, and UpdatePrice replaces them in between.
 */
#include "merge/hud/notice_upgrade.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "merge/hud/ui_manager.h"
#include "merge/upgrades/upgrade_rules.h"

namespace Pawlind {

using platform::BigInt;

void NoticeUpgrade::UpdatePrice(const BigInt& priceBeast, const BigInt& priceSpam,
                                const BigInt& priceDoubleSpawn, const BigInt& priceLevelMerge) {
    // This order must match kUpgradeTypes, which LoadPrices uses to fill the same slots.
    const std::array offered{priceBeast, priceSpam, priceDoubleSpawn, priceLevelMerge};
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (offered[i] > 0) _prices[i] = offered[i];
    }
}

void NoticeUpgrade::LoadPrices() {
    std::ranges::transform(kUpgradeTypes, _prices.begin(),
                           [](UpgradeItemType type) { return UpgradeOffer::Read(type).price; });
}

void NoticeUpgrade::OnFirstFrame() {
    LoadPrices();
    _view.upgrade->clicked.Connect(*this, [this] { OnClickOpenNotice(); });
    // A step later, when the board has put the upgrades back to their start.
    Events().Register(EventID::OnAscend, *this, [this] { After(0, [this] { LoadPrices(); }); });
}

void NoticeUpgrade::OnFrame() {
    _timeCountNotice += engine::DeltaTime();
    // The counter starts out full, so the first check doesn't wait.
    if (_timeCountNotice < kCheckSeconds) return;
    _timeCountNotice = 0;
    const bool affordable = UIManager::Instance()->CurrentCoin() >= std::ranges::min(_prices);
    _view.notice->SetActive(affordable);
    // Emitted on each check that finds something affordable, not just when the dot turns on.
    if (affordable) lit.Emit();
}

}  // namespace Pawlind
