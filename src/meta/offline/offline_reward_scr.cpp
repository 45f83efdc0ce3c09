/*
 * Shows and pays the soul gathered while the player was away. ShowPopup adds the new offer to the
 * stored debt and displays the total; Claim takes that debt, multiplies it and starts the hide
 * routine, which ends by calling the stored callback and readying the gifts. The running state of
 * that routine guards against a second claim.
 */
#include "meta/offline/offline_reward_scr.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/board/board_rules.h"
#include "merge/board/game_manager.h"
#include "merge/board/owed_rewards.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"
#include "merge/tutorial/lessons.h"

namespace Pawlind {

namespace {

constexpr int kVideoFactor = 3;
constexpr float kCloseSeconds = 0.45F;

}  // namespace

std::string AwayText(double seconds) {
    if (seconds > BoardRules::kMaxOfflineSeconds) return "12h 00min 00s";
    // Fractions of a second are dropped. 3725.8 seconds gives "1H 2Min 5S", while 605 gives "10Min
    // 5S" with no hour part.
    const int whole = static_cast<int>(seconds);
    const int hours = whole / 3600;
    return (hours > 0 ? platform::Format("{0}H ", hours) : "") +
           platform::Format("{0}Min {1}S", whole / 60 % 60, whole % 60);
}

void OfflineRewardScr::OnCreate() {
    _view.getX1->clicked.Connect(*this, &OfflineRewardScr::OnClickGetX1);
    _view.getX3->clicked.Connect(*this, &OfflineRewardScr::OnClickGetX3);
}

// The offer is owed from the moment the away mark goes, so that no save holds neither.
void OfflineRewardScr::ShowPopup(double seconds, const platform::BigInt& soul,
                                 std::function<void()> callbackClose) {
    const OwedRewards::Offline owed = OwedRewards::OweOffline(seconds, soul);
    PlayerPrefsHelper::DeleteKey(StringDefine::CHECK_POINT_OFFLINE);
    // A hide still under way would switch the popup off again after it reopens, and would run the
    // callback replaced below.
    _closing.Stop();
    _callBack = std::move(callbackClose);

    // From here on the owed totals are shown, not the arguments, as they may include earlier
    // unclaimed time and soul.
    _view.timeOff->SetText(AwayText(owed.seconds));
    _view.soulIncome->SetText(Utils::FormatNumber(owed.soul));
    _view.getX1->SetPrice(Utils::FormatNumber(owed.soul));
    _view.getX3->SetPrice(Utils::FormatNumber(owed.soul * kVideoFactor));
    // A lesson would dim it and lay its own buttons over it, so the lesson waits underneath.
    GetNode().SetSortingOrder(Lessons::IsRunning() ? MainPlan::kOverLessonsOrder : kPopupOrder);
    GetNode().SetActive(true).BringToFront();
    _view.animator->Play(kAppearState);
}

void OfflineRewardScr::OnClickGetX3() {
    if (_closing.IsRunning()) return;
    AdsManager::Instance()->ShowAds([this] { Claim(kVideoFactor); }, StringDefine::ADS_OFFLINE_REWARD_X3);
}

void OfflineRewardScr::Claim(int factor) {
    // Checked here as well as at the click, since the ad's callback may come after the other
    // button has claimed.
    if (_closing.IsRunning()) return;
    // The amount comes from the stored debt and not from the labels: 200 owed with factor 3 pays
    // 600.
    UIManager::Instance()->UpdateMoneyCoin(OwedRewards::TakeOffline() * factor);
    _view.animator->Play(kHideState);
    _closing = StartRoutine(IEHideMe());
}

engine::Routine OfflineRewardScr::IEHideMe() {
    // Leaves the hide animation time to play before the node goes off.
    co_await engine::Seconds(kCloseSeconds);
    GetNode().SetActive(false);
    if (_callBack) _callBack();
    GameManager::Instance()->ReadySpawnGift();
}

}  // namespace Pawlind
