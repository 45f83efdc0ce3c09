/*
 * Runs the popup that reveals a newly reached cat. Reveal settles which cat is shown and what it
 * pays, records that as owed and fills the view; Pay then settles the debt once, called from the
 * close buttons or from the ad's callback. On closing, the popup opens again if a better cat has
 * turned up meanwhile, and otherwise a waiting world signal is sent.
 */
#include "meta/new_cat/new_beast_scr.h"

#include <array>

#include "account/player_data_model.h"
#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/effects/pool_manager.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/board/cat_figure.h"
#include "merge/board/game_manager.h"
#include "merge/board/owed_rewards.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "platform/random.h"

namespace Pawlind {

using platform::BigInt;

namespace {

constexpr std::array kCheers{"Level_Up", "Level_Up2", "Level_Up3", "Level_Up4", "Level_Up5"};
constexpr int kFirstSoulReward = 500;
constexpr int kGemsPerLevel = 5;
constexpr int kDoubledGems = 10;
// The cat of level 15.
constexpr int kWorldCat = 14;
constexpr float kYayDelay = 1;

int HighestCat() {
    return PlayerPrefsHelper::GetIntClamped(StringDefine::HIGHEST_LEVEL_BEAST, 0, 0, Config::MAX_BEAST);
}

// Takes the larger of two estimates: with new cat 16, 3 levels gained and a stored best of 12, it
// gives 13.
int BestCatBefore(int newCat, int levels) {
    return std::max(newCat - levels, PlayerPrefsHelper::GetInt(StringDefine::HIGHER_LV_BEAST_ASCEND));
}

}  // namespace

void NewBeastScr::OnCreate() {
    _view.close->clicked.Connect(*this, &NewBeastScr::OnClickClose);
    _view.yay->clicked.Connect(*this, &NewBeastScr::OnClickClose);
    _view.x2->clicked.Connect(*this, &NewBeastScr::OnClickX2);
}

void NewBeastScr::OnShow() {
    Reveal();
    account::PlayerDataModel::GetInstance().SaveData();
}

// A cat whose reward is owed from before comes first: the game may have been left with its popup up.
void NewBeastScr::Reveal() {
    const std::optional<OwedRewards::NewCat> owed = OwedRewards::StoredNewCat();
    _currentBeast = owed ? owed->cat : HighestCat();
    const int levels = owed ? owed->levels : GameManager::Instance()->levelBeastDiff;
    // Recorded before anything is shown, and by OnShow saved right after, so the reward outlives a
    // game that is left with the popup up.
    OwedRewards::OweNewCat({_currentBeast, levels});
    // Cat 3 reached by a rise of 2 levels pays 2^3 * 500 = 4000 soul and 2 * 5 = 10 gems.
    _soulReward = BigInt::Pow(2, _currentBeast) * kFirstSoulReward;
    _gemReward = levels * kGemsPerLevel;
    // Lets Pay go through once for this cat. The flag starts out true, so nothing can be paid
    // before the first reveal.
    _hasReward = false;
    ShowCat();

    _view.reveal->Play(kMergeTrigger);
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->PlayFXBeastMerge(_currentBeast, 0, 0, kScreenEffectOrder);
    }
    _view.yay->GetNode().SetActive(false);
    _view.x2->GetNode().SetActive(false);
    After(kYayDelay, [this] { ActiveYay(); });
    // A boosted merge or a gift can leap over the cat that opens the world.
    if (BestCatBefore(_currentBeast, levels) < kWorldCat && _currentBeast >= kWorldCat) _worldEarned = true;
    Announce();
}

void NewBeastScr::ActiveYay() const {
    _view.yay->GetNode().SetActive(true);
    _view.x2->GetNode().SetActive(false);
}

void NewBeastScr::ShowCat() const {
    const BeastData& cat = *GameManager::GetBeast(_currentBeast);
    DressAs(*_view.currentBeast, cat.ID);
    _view.currentBeast->SetAnimation(0, kCheers.at(platform::RandomInt(0, kCheers.size())), true);
    // Both old figures wear the cat one below, as the pair that merges into the new one.
    DressAs(*_view.oldBeast1, cat.ID - 1);
    DressAs(*_view.oldBeast2, cat.ID - 1);
    DressAs(*_view.nextBeast, cat.ID + 1);
    _view.nextCard->SetActive(cat.ID < Config::MAX_BEAST);

    _view.level->SetText(platform::Format("Level {0}", cat.Level));
    _view.name->SetText(cat.Name);
    _view.damage->SetText(Utils::FormatNumber(Utils::GetDameByLevel(cat.Level)) +
                          "<color=#FFC000FF>/s</color>");
    _view.rewardSoul->SetText(Utils::FormatNumber(_soulReward));
    _view.rewardGem->SetText(std::to_string(_gemReward));
}

void NewBeastScr::Announce() const {
    if (_currentBeast == 1) Events().Post(EventID::OnCompleteTutorialStep2);
    if (_currentBeast == 2) Events().Post(EventID::OnDeactiveHand);
    PlaySound(SOUND::BEAST_NEW);
    UIManager::Instance()->CheckNoticeBook();
    if (_currentBeast >= UIManager::kStarShopCat) UIManager::Instance()->ActiveShopStar();
    ReportQuest(DailyQuest::None, Mission::UnlockBeast);
}

void NewBeastScr::Pay(int gems, const BigInt& soul) {
    // The first call wins, so closing the popup after a doubled reward pays nothing more.
    if (std::exchange(_hasReward, true)) return;
    OwedRewards::ForgetNewCat();
    // Only now, so that a popup shown again after a relaunch still knows the best cat before this one.
    PlayerPrefsHelper::SetInt(StringDefine::HIGHER_LV_BEAST_ASCEND, _currentBeast);
    Utils::AddRubyCoin(gems);
    UIManager::Instance()->UpdateMoneyCoin(soul);
    Events().Post(EventID::OnUpDateMoney);
}

void NewBeastScr::OnClickX2() {
    // Checked at the click to spare a pointless ad; Pay checks again when the callback runs, since
    // a close may have paid in between.
    if (_hasReward) return;
    const auto payDouble = [this] {
        Pay(kDoubledGems, _soulReward * 2);
        _view.x2->GetNode().SetActive(false);
        _view.rewardGem->SetText(std::to_string(kDoubledGems));
        _view.rewardSoul->SetText(Utils::FormatNumber(_soulReward * 2));
    };
    AdsManager::Instance()->ShowAds(payDouble, StringDefine::ADS_RECEIVED_NEW_BEAST);
}

void NewBeastScr::OnClickClose() {
    if (!GetNode().IsActive()) return;
    // Comes before the comparison below, because Pay also drops the owed entry, which Reveal would
    // otherwise take instead of the better cat.
    Reward();
    ScreenManager::Instance()->DeActiveScreen(Screen);
    if (_currentBeast == 1) Events().Post(EventID::OnTutDoneMergeLv2);
    if (_currentBeast == 2) Events().Post(EventID::OnTutDoneMergeLv3);

    // Auto-merge and gifts go on behind the popup, and may have found a better cat still.
    if (const int rise = HighestCat() - _currentBeast; rise > 0) {
        // Reveal reads this as the levels gained when nothing is owed. If cat 7 was shown and the
        // highest is now 9, the next popup shows cat 9 with a rise of 2.
        GameManager::Instance()->levelBeastDiff = rise;
        ScreenManager::Instance()->ActiveScreen(Screen);
    } else {
        ShowTut();
    }
}

void NewBeastScr::ShowTut() {
    // Reached only when no further popup follows. The exchange clears the flag, so one earning
    // sends one signal.
    if (std::exchange(_worldEarned, false)) worldButtonEarned.Emit();
}

}  // namespace Pawlind
