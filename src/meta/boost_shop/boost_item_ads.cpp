/*
 * Sells one boost for a video or for gems, and hands the same boost out as a chest prize. A
 * finished video goes through StartShortBoost with the soul amount worked out in OnShow, while the
 * other two ways meet in Grant. The video button is locked by the reward and by UpdateStatus;
 * OnShow, and OnFrame for the kinds that unlock themselves, set it afresh from the stored end
 * time.
 */
#include "meta/boost_shop/boost_item_ads.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "engine/render/text.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/shop_kit/shopping.h"
#include "platform/format.h"
#include "platform/log.h"

namespace Pawlind {

using namespace BoostSales;

namespace {

// Null for a kind that keeps the table's description.
const char* DescriptionOf(BOOST boost) {
    switch (boost) {
        case BOOST::SPAWN_FASTER_1:
            return "New cats are spawned <color=#D37100FF>x2</color> faster for {0}";
        case BOOST::AUTO_MERGE_1:
            return "Automatically merge your cats for up to {0}";
        case BOOST::DAMAGE_BOOST_1:
            return "Damage    of cats increases by 100% for {0}";
        default:
            return nullptr;
    }
}

}  // namespace

void BoostItemAds::OnCreate() {
    _view.buyByGem->SetLabel(std::to_string(BoostManager::Boost(_boostType)->Price));
    _view.buyByAds->clicked.Connect(*this, &BoostItemAds::OnClickBuyByAds);
    _view.buyByGem->clicked.Connect(*this, [this] { OnClickBuyByGem(); });
    BoostManager::Instance()->boostsChanged.Connect(*this, [this] { UpdateStatus(); });
}

void BoostItemAds::OnShow() {
    _soul = BoostManager::SoulOf(_boostType);
    if (_view.receiveSoul) _view.receiveSoul->SetText(Stressed(Utils::FormatNumber(_soul)));
    _view.buyByAds->SetInteractable(!EndsLater(_boostType));
    // A null leaves the text that the row was built with. Otherwise, with a buffMinute of 5, "5
    // minutes" is wrapped in the colour first and then takes the place of {0}.
    if (const char* description = DescriptionOf(_boostType)) {
        const std::string minutes = platform::Format("{0} minutes", CPlayer::GetVipConfig().buffMinute);
        _view.description->SetText(platform::Format(description, Stressed(minutes)));
    }
}

// Other kinds wait for the next OnShow, so their button stays locked even if the end time passes
// meanwhile.
void BoostItemAds::OnFrame() {
    if (UnlocksItself(_boostType)) _view.buyByAds->SetInteractable(!EndsLater(_boostType));
}

// Only ever locks. It runs whenever boostsChanged fires, whichever boost changed, so it must
// return early when this one has no end time ahead.
void BoostItemAds::UpdateStatus() const {
    if (!EndsLater(_boostType)) return;
    if (UnlocksItself(_boostType)) platform::LogInfo("free {}", GetNode().Name());
    _view.buyByAds->SetInteractable(false);
}

void BoostItemAds::OnClickBuyByAds() {
    const auto reward = [this] {
        // Pays the amount the row showed, not one reckoned after the video.
        StartShortBoost(_boostType, _soul);
        _view.buyByAds->SetInteractable(false);
        Notify("Buy Success " + NameOf(_boostType));
    };
    AdsManager::Instance()->ShowAds(reward, StringDefine::ADS_RECEIVED_BOOST);
}

void BoostItemAds::OnClickBuyByGem() const {
    // Nothing is handed out unless Pay returns true.
    if (!Shopping::Pay(BoostManager::Boost(_boostType)->Price, Shopping::kBoostShopQuestion)) return;
    Grant();
    Notify("Buy Success " + NameOf(_boostType));
}

void BoostItemAds::DailyActiveBoost() const {
    Grant();
    Notify("Received Success " + NameOf(_boostType));
}

// Soul that no video bought goes past the boost manager, which would lock the video button.
void BoostItemAds::Grant() const {
    if (_boostType == BOOST::PILE_SOUL) {
        UIManager::Instance()->UpdateMoneyCoin(_soul);
    } else {
        StartShortBoost(_boostType);
    }
}

}  // namespace Pawlind
