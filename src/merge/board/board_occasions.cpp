/*
 * Handles what happens to the board at special moments: a return after time away, a new day, an
 * unpaid new cat and an ascension. The offline check comes before the daily one and hands it on as
 * a callback when there is soul to offer, so that the receiver of the signal decides when the
 * calendar follows. Most of the state is read from the store, so a reward left unclaimed in an
 * earlier session is found again.
 */
#include "core/defs/string_define.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/beast_item.h"
#include "merge/board/board_config.h"
#include "merge/board/game_manager.h"
#include "merge/board/owed_rewards.h"
#include "merge/enemies/data_config.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "platform/clock.h"

namespace Pawlind {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

double SecondsAway() {
    const auto left = platform::DateTime::Parse(Store::GetString(CHECK_POINT_OFFLINE));
    // A missing or unreadable checkpoint counts as no absence, and so earns nothing.
    return left ? platform::Now().SecondsSince(*left) : 0;
}

}  // namespace

void GameManager::CheckOfflineReward() {
    const BoardConfig::Offline& limits = BoardConfig::Instance().offline;
    const double away = SecondsAway();
    platform::BigInt soul;
    if (away > limits.minSeconds) {
        // Rewards stop growing at 43200 seconds, which is 12 hours, but the signal below still
        // carries the full absence.
        const double counted = std::min<double>(away, BoardRules::kMaxOfflineSeconds);
        const int bestCat = Store::GetInt(CURRENT_SHOP_BEAST, 1);
        // The gifts come strongest first and the limit counts cats already queued, so when room
        // runs out the weakest are left out.
        for (const int cat : BoardRules::OfflineGifts(counted, _timeSpawnBeast, _currentIDBeast, bestCat)) {
            // No egg is missed while the tutorial holds the timer, and a stray cat would upset its lessons.
            if (!isFirstTime && std::ssize(_listGift) < limits.maxGifts) AddGift(cat);
        }
        ReadySpawnGift();
        soul = BoardRules::OfflineSoul(GetRootDPS(), counted);
    }
    // What an earlier popup offered is still owed, if the game was left before it was claimed.
    if (soul > 0 || OwedRewards::StoredOffline().soul > 0) {
        // With nothing earned this time, an absence of 0 is sent, so the older debt is not
        // presented as the yield of this one.
        Merge().offlineSoulEarned.Emit(soul > 0 ? away : 0, soul, CheckDailyReward);
    } else {
        CheckDailyReward();
    }
}

void GameManager::CheckUnpaidNewCat() {
    ScreenManager* screens = ScreenManager::Instance();
    // The stored reward decides, so calling this repeatedly is fine: an open screen is not opened
    // twice.
    if (screens && OwedRewards::StoredNewCat() && !screens->IsOpen(SCREEN::NEW_BEAST))
        screens->ActiveScreen(SCREEN::NEW_BEAST);
}

void GameManager::CheckDailyReward() {
    const auto last = platform::DateTime::Parse(Store::GetString(LAST_DAY_REWARD));
    // Compares calendar days and not 24-hour spans, so a reward from late yesterday is due again
    // after midnight. A clock set back gives a negative count and no calendar.
    if (last && platform::Now().Date().DaysSince(*last) > 0) Merge().calendarDue.Emit();
}

void GameManager::OnAscend() {
    const int level = CPlayer::GetVipConfig().levelUpgradeAscend;
    // Cat ids count from 0 and levels from 1: a configured level of 5 stores cat 4 as spawn and
    // shop cat, but 5 as the spawn speed.
    Store::SetInt(LEVEL_BEAST, level - 1);
    Store::SetInt(LEVEL_SPAM, level);
    Store::SetInt(LEVEL_DOUBLE_SPAWN, 0);
    Store::SetInt(LEVEL_LEVEL_MERGE, 0);
    Store::SetInt(CURRENT_SHOP_BEAST, level - 1);
    // Passing false changes the spawn cat and its price but leaves the cells to OnAscendBeast
    // below.
    UpgradeBeast(level - 1, false);
    UIManager::Instance()->DeactiveShopStar();
    for (const Cells* cells : {&_view.mergeCells, &_view.battleCells}) {
        for (const auto& cell : *cells) {
            if (cell->IsOpen()) cell->OnAscendBeast();
        }
    }
}

void GameManager::InitListReward() {
    DataConfig::LoadOrDraw();
}

void GameManager::ResetRewardWhenAscend() {
    DataConfig::Draw();
}

}  // namespace Pawlind
