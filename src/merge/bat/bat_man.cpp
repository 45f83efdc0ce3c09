/*
 * Counts the seconds between flights and, when enough have passed, sends the bat across the screen
 * in a routine that resets the count at its end. A click opens the offer and hides the bat, while
 * the flight runs on. Accepting closes the popup and asks for a video, whose callback pays the
 * gems and raises the day's count of videos; that count helps to decide whether the bat comes
 * again.
 */
#include "merge/bat/bat_man.h"

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/effects/effect_manager.h"
#include "core/store/player_prefs_helper.h"
#include "merge/hud/ui_manager.h"
#include "platform/clock.h"

namespace Pawlind {

using engine::Vec2;

namespace {

// It waits at the left, flies to and fro between the start and the end, and leaves to the right.
constexpr Vec2 kLeftPos{-800, -140};
constexpr Vec2 kStartPos{-300, -140};
constexpr Vec2 kEndPos{300, -140};
constexpr Vec2 kRightPos{800, -140};
// Odd, so that a bat that starts at the left ends its last leg at the right, on the side of its
// exit.
constexpr int kLegs = 5;
constexpr float kLegSeconds = 3;

// Starts the count afresh on a new day, and when the day of the last video cannot be read.
bool HasVideosLeft() {
    const platform::DateTime today = platform::Now().Date();
    // With no day stored, today is the default and the count is left alone.
    const auto lastDay = platform::DateTime::Parse(
        PlayerPrefsHelper::GetString(StringDefine::DAY_FREE_VIDEO, today.ToString()));
    if (!lastDay || today.DaysSince(*lastDay) >= 1)
        PlayerPrefsHelper::SetInt(StringDefine::TOTAL_FREE_VIDEO, 0);
    return PlayerPrefsHelper::GetInt(StringDefine::TOTAL_FREE_VIDEO) < Config::TOTAL_INTERSTITIAL;
}

void PayVideo(Vec2 gemPosition) {
    Utils::AddRubyCoin(BatMan::kGems);
    // Stored along with the count, or the next check would take today's videos for those of an
    // earlier day and reset them.
    PlayerPrefsHelper::SetDate(StringDefine::DAY_FREE_VIDEO, platform::Now().Date());
    PlayerPrefsHelper::AddInt(StringDefine::TOTAL_FREE_VIDEO, 1);
    if (auto* effects = EffectManager::Instance())
        effects->CollectGem(gemPosition.x, gemPosition.y, 0.5F, 0.5F);
}

}  // namespace

void BatMan::OnFirstFrame() {
    GetNode().SetAnchoredPosition(kLeftPos);
    _view.button->clicked.Connect(*this, &BatMan::OnClick);
    _view.closePopup->clicked.Connect(*this, &BatMan::ClosePopup);
    _view.watchVideo->clicked.Connect(*this, &BatMan::WatchVideo);
}

void BatMan::OnFrame() {
    if (_flight.IsRunning()) return;
    _time += engine::DeltaTime();
    // While the other conditions fail the time keeps growing, so the bat sets off in the first
    // frame in which they hold. The time is tested first, which spares reading the store in every
    // frame before that.
    if (_time >= Config::TIME_SHOW_INTERSTITIAL && HasVideosLeft() &&
        PlayerPrefsHelper::GetInt(StringDefine::CURRENT_SHOP_BEAST) >= kFirstCat)
        _flight = StartRoutine(Flight());
}

engine::Wait BatMan::MoveTo(Vec2 position, float seconds, engine::Ease ease) {
    const engine::Tween move = TweenAnchoredPosition(GetNode(), position, seconds).SetEase(ease);
    return engine::Until([move] { return !move.IsPlaying(); });
}

engine::Routine BatMan::Flight() {
    co_await MoveTo(kStartPos, 1);
    co_await engine::Seconds(0.3F);
    for (int leg = 0; leg < kLegs; ++leg) {
        // The side that the bat is on gives the direction: at -300 it faces right and flies to
        // 300, and at 300 it is mirrored and flies back.
        const bool rightwards = GetNode().AnchoredPosition().x < 0;
        _view.picture->SetScale({rightwards ? 1.F : -1.F, 1});
        co_await MoveTo(rightwards ? kEndPos : kStartPos, kLegSeconds, engine::Ease::Linear);
    }
    co_await MoveTo(kRightPos, 0.5F);
    GetNode().SetAnchoredPosition(kLeftPos);
    // A caught bat can be seen and clicked again only from here, back at its waiting place.
    SetCaught(false);
    _time = 0;
}

// A caught bat flies on unseen, and must not be caught again.
void BatMan::SetCaught(bool caught) {
    _view.picture->SetActive(!caught);
    GetNode().SetIgnoresPointer(caught);
}

void BatMan::OnClick() {
    _offering = true;
    UIManager::ShowPopup(*_view.popup);
    SetCaught(true);
}

void BatMan::ClosePopup() {
    // Only the first call after a catch hides the popup; further presses while it closes do
    // nothing.
    if (std::exchange(_offering, false)) UIManager::HidePopup(*_view.popup);
}

void BatMan::WatchVideo() {
    if (!_offering) return;
    // Ends the offer before the video is asked for, so that a second press stops at the check
    // above.
    ClosePopup();
    AdsManager::Instance()->ShowAds([this] { PayVideo(_view.gemIcon->Position()); });
}

}  // namespace Pawlind
