/*
 * Runs one row of the boost shop, whose ItemType makes it sell for gems, show a free count or ask
 * for a video. OnCreate connects the button, and OnShow works out the soul amount that both ways
 * of getting the boost pass on to AddBoost. A video also starts a cooldown, kept in the store as
 * its starting date, and IETimeFreeBoost locks the button until that has run out.
 */
#include "meta/boost_shop/boost_item.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/time_text.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/boosts/boost_manager.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/common/gem_terms.h"
#include "meta/shop_kit/shopping.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace Pawlind {

using Store = PlayerPrefsHelper;

namespace {

constexpr char kVideoCaption[] = "<size=25><color=#FF8600FF>Get</color></size>\nWatch Video";

// Each boost has its own key, so cooldowns run independently.
std::string CooldownKey(BOOST boost) {
    return StringDefine::Key(StringDefine::COUNT_DOWN_FREE_ADS, boost);
}

bool VideoIsReady() {
    return AdsManager::Instance()->IsLoaded(ADSTYPE::Rewarded);
}

}  // namespace

void BoostItem::OnCreate() {
    UIButton& button = *_view.purchase;
    switch (ItemType) {
        case BOOSTTYPE::CASH:
            button.SetLabel(std::to_string(BoostManager::Boost(BoostType)->Price));
            button.clicked.Connect(*this, &BoostItem::OnClickPurchase);
            break;
        case BOOSTTYPE::FREE:
            button.SetLabel(std::to_string(FreeCount()));
            break;
        case BOOSTTYPE::ADS:
            // Asked again at the press, as a video may have loaded or gone since the label was
            // set. Without one the press does nothing.
            button.clicked.Connect(*this, [this] {
                if (VideoIsReady()) OnClickWatchAds();
            });
            break;
    }
}

void BoostItem::OnShow() {
    // Fixed once per opening, so the amount given is the amount shown.
    _soul = BoostManager::SoulOf(BoostType);
    if (_view.soulAmount) _view.soulAmount->SetText(BoostSales::Stressed(Utils::FormatNumber(_soul)));
    _view.clockCD->GetNode().SetActive(false);
    if (ItemType == BOOSTTYPE::ADS) ShowVideoOffer();
}

void BoostItem::ShowVideoOffer() {
    _view.purchase->SetTone(VideoIsReady() ? theme::Plum : theme::Grey);
    // With no date stored there is no cooldown to count, and the routine is not needed.
    if (Store::GetString(CooldownKey(BoostType)).empty()) {
        _view.purchase->SetLabel(VideoIsReady() ? kVideoCaption : "No Video");
        return;
    }
    // A cooldown that has run out is forgotten, so the next opening takes the branch above.
    if (CooldownLeft() <= 0) Store::DeleteKey(CooldownKey(BoostType));
    StartRoutine(IETimeFreeBoost());
}

int BoostItem::FreeCount() const {
    const std::string key = StringDefine::Key(StringDefine::FREE_BOOST, BoostType);
    // A count of 0 is refilled from the table at once, so reading it may also write to the store.
    if (Store::GetInt(key) == 0) Store::SetInt(key, BoostManager::Boost(BoostType)->Free);
    return Store::GetInt(key);
}

bool BoostItem::CanAfford() const {
    if (HasGems(BoostManager::Boost(BoostType)->Price)) return true;
    Shopping::TurnDown(Shopping::kBoostRowQuestion, "You do not have enough Gem.Would you like to top up?");
    return false;
}

void BoostItem::OnClickPurchase() {
    if (!CanAfford()) return;
    // Captured by the answer, so the price taken is the one the question named.
    const int price = BoostManager::Boost(BoostType)->Price;
    // The balance may change while the question is open.
    const auto buy = [this, price] {
        if (!CanAfford()) return;
        BoostManager::Instance()->AddBoost(BoostType, BoostManager::kTableTime, _soul);
        Utils::SetRubyMoney(Utils::GetCurrentRubyMoney() - price);
    };
    ScreenManager::Instance()->ShowConfirm(
        Shopping::kBoostRowQuestion,
        platform::Format("Would you like to use <color=red>{0} gems</color> to buy this item", price),
        engine::Owned(*this, buy));
}

void BoostItem::OnClickWatchAds() {
    AdsManager::Instance()->ShowAds([this] {
        // The date has to be stored before the routine starts, because CooldownLeft counts from
        // it.
        Store::SetDate(CooldownKey(BoostType), platform::Now());
        BoostManager::Instance()->AddBoost(BoostType, BoostManager::kTableTime, _soul);
        StartRoutine(IETimeFreeBoost());
    });
}

// In seconds, so 900 is a quarter of an hour. Boosts not listed have no cooldown.
int BoostItem::GetMaxTimeFree() const {
    switch (BoostType) {
        case BOOST::DAMAGE_BOOST_1:
            return 900;
        case BOOST::SERVARAL_SOUL:
            return 1800;
        case BOOST::AUTO_MERGE_1:
            return 300;
        case BOOST::SPAWN_FASTER_1:
            return 600;
        default:
            return 0;
    }
}

int BoostItem::CooldownLeft() const {
    const double elapsed = platform::Now().SecondsSince(Store::GetDate(CooldownKey(BoostType), {}));
    // A 900-second cooldown begun 250 seconds ago has 650 left. Saturating keeps a very long gap
    // from overflowing the int. If the clock was set back by 100 seconds, elapsed is -100 and the
    // result is 1000, above the maximum.
    return platform::SaturatingSubtract(GetMaxTimeFree(), platform::Saturate<int>(elapsed));
}

engine::Routine BoostItem::IETimeFreeBoost() {
    _view.purchase->SetInteractable(false);
    // Worked out afresh from the clock each frame rather than counted down, so time spent away
    // from the page counts too.
    for (int left = CooldownLeft(); left > 0; left = CooldownLeft()) {
        _view.purchase->SetLabel(TimeUtil::MinutesText(left));
        // Dividing by the larger of the two keeps the fill at 1 or below even when the time left
        // exceeds the maximum.
        _view.clockCD->SetFillAmount(static_cast<float>(left) /
                                     static_cast<float>(std::max(left, GetMaxTimeFree())));
        _view.clockCD->GetNode().SetActive(true);
        co_await engine::NextFrame();
    }
    // Reached at once if no time is left, so the routine also serves to unlock the button.
    _view.purchase->SetLabel(kVideoCaption);
    _view.purchase->SetInteractable(true);
    _view.clockCD->GetNode().SetActive(false);
}

}  // namespace Pawlind
