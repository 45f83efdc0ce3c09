/*
 * Keeps the soul balance and what depends on it: the counter, the price and state of the buy
 * button, and single and quick purchases. Changes pass through FormatMoney, which updates the
 * label, then the cached and stored balance, then the button.
 */
#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/figure/figure.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/egg/button_spawn_beast.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"

namespace Pawlind {

using platform::BigInt;

namespace {

// How far above the spawn cat a quick buy can reach.
constexpr int kMostQuickBuyLevels = 17;

}  // namespace

BigInt UIManager::CurrentCoin() const {
    // Until the first save the balance comes from the stored preferences; after that the cached
    // copy answers.
    return _currentCoin ? *_currentCoin : PlayerPrefsHelper::GetBigInt(StringDefine::MONEY_COIN);
}

void UIManager::SaveMoney(const BigInt& money) {
    _currentCoin = money;
    PlayerPrefsHelper::SetBigInt(StringDefine::MONEY_COIN, money);
}

// Takes a difference, whereas FormatMoney takes the new total.
void UIManager::UpdateMoneyCoin(const BigInt& coin, bool ignoreCheck) {
    FormatMoney(CurrentCoin() + coin, ignoreCheck);
}

void UIManager::FormatMoney(const BigInt& money, bool ignore) {
    _view.soul->SetText(Utils::FormatNumber(money));
    SaveMoney(money);
    // Must follow SaveMoney, because the check reads the balance back through CurrentCoin.
    if (!ignore) CheckInteracBtnSpawn();
}

void UIManager::SetPriceBeast(const BeastData& data) {
    _currentPriceBeast = Utils::PriceOfBeast(data.Level);
    _view.buyCat->SetSkin(data.Character.skin);
    _view.buyPrice->SetText(Utils::FormatNumber(_currentPriceBeast));
    _view.buyLevel->SetText(std::to_string(data.Level));
}

void UIManager::CheckInteracBtnSpawn() const {
    const bool affordable = CurrentCoin() > _currentPriceBeast && !_lockSpawn;
    _view.buy->SetInteractable(affordable);
    _view.buyAnimation->SetActive(affordable);
}

void UIManager::LockSpawnBeast(bool isLock) {
    _lockSpawn = isLock;
    CheckInteracBtnSpawn();
}

// Sets no lock, so the next CheckInteracBtnSpawn may enable the buy button again; LockSpawnBeast
// is the one that lasts.
void UIManager::DisableBtnSpawn() const {
    _view.buy->SetInteractable(false);
    _view.autoMerge->SetInteractable(false);
}

void UIManager::ShowQuickBuy(bool active) const {
    _view.quickBuyOpen->SetActive(active);
    _view.quickBuyLocked->SetActive(!active);
}

void UIManager::OnClickSpawnBeast() {
    if (CurrentCoin() < _currentPriceBeast) return;
    // Payment is left to the callback, so nothing is charged unless the board calls it.
    GameManager::Instance()->SpawnBeastFullTime(true, [this] { CallBackBuyBeastDone(); });
}

void UIManager::CallBackBuyBeastDone() {
    MinusCoin(_currentPriceBeast);
    ReportQuest(DailyQuest::QuickBuyBeast, Mission::GetBeast);
}

void UIManager::OnClickQuickBuy() {
    if (!CPlayer::GetVipConfig().quickBuy) {
        CPlayer::goToVip3() = true;
        ScreenManager::Instance()->ActiveScreen(SCREEN::VIP);
        return;
    }
    GameManager& board = *GameManager::Instance();
    const int base = board.SpawnBeastID();
    const int headroom = std::clamp(Config::MAX_BEAST - base, 1, kMostQuickBuyLevels);

    // Each gift stands for 2^exponent cats. One that is capped is charged as the smaller gift that it is.
    int bought = 0;
    for (const int exponent : Utils::ArrayPower2((CurrentCoin() / _currentPriceBeast).ToInt())) {
        // Exponents 2 and 0 give gifts 3 and 1 levels up, counted as 4 + 1 = 5 cats. With a
        // headroom of 2 the first becomes 2 levels and counts as 2, making 3 in all. The cap of 17
        // levels keeps the shift at 16 or less.
        const int levels = std::min(exponent + 1, headroom);
        board.AddGift(base + levels);
        bought += 1 << (levels - 1);
    }
    Merge().quickBought.Emit(bought);
    board.ReadySpawnGift();
    // One deduction covers all the gifts, using the count after capping.
    MinusCoin(_currentPriceBeast * bought);
}

}  // namespace Pawlind
