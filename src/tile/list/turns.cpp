/*
 * Keeps the turn count, the day's purchases and two dates in the player's store, with no state in
 * memory. No timer resets them: the dates are compared with today when a value is read or renewed.
 */
#include "tile/list/turns.h"

#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "tile/tile_config.h"

namespace Mosaro {
namespace {

using namespace Pawlind;

platform::DateTime Today() {
    return platform::Now().Date();
}

bool DayHasPassed(const char* key) {
    // A missing date reads as yesterday and so counts as passed. A date later than today gives a
    // negative difference and does not.
    return Today().DaysSince(PlayerPrefsHelper::GetDate(key, Today().AddDays(-1))) >= 1;
}

void Refill() {
    PlayerPrefsHelper::SetInt(StringDefine::COUNT_TILE_TURN, Config::TILE_TURN_PER_DAY);
}

}  // namespace

int Turns::GetTotalTurn() {
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::COUNT_TILE_TURN, Config::TILE_TURN_PER_DAY));
}

void Turns::AddTurn(int amount) {
    PlayerPrefsHelper::SetInt(StringDefine::COUNT_TILE_TURN,
                              std::max(0, platform::SaturatingAdd(GetTotalTurn(), amount)));
}

void Turns::RenewForNewDay() {
    // The date is not written here, so until MarkPlayedToday runs, each call on that day refills
    // again. A refill overwrites the count, so unused turns do not add up.
    if (DayHasPassed(StringDefine::LAST_DAY_TILE)) Refill();
}

void Turns::MarkPlayedToday() {
    PlayerPrefsHelper::SetDate(StringDefine::LAST_DAY_TILE, Today());
}

int Turns::PurchasesToday() {
    if (DayHasPassed(StringDefine::LAST_DAY_BUY_TURN)) return 0;
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::COUNT_BUY_TURN));
}

int Turns::Price() {
    // The first purchase of a day costs one step, the third costs three.
    return platform::SaturatingMultiply(platform::SaturatingAdd(PurchasesToday(), 1),
                                        TileConfig::Instance().turnPriceStep);
}

bool Turns::Buy() {
    if (Utils::GetCurrentRubyMoney() < Price()) return false;
    Utils::AddRubyCoin(-Price());
    Events().Post(EventID::OnUpDateMoney);
    Refill();
    // The count must be written before the date. If 4 were bought yesterday, PurchasesToday gives
    // 0 here and 1 is stored; with the date written first, the old 4 would pass for today's and 5
    // would be stored.
    PlayerPrefsHelper::SetInt(StringDefine::COUNT_BUY_TURN, platform::SaturatingAdd(PurchasesToday(), 1));
    PlayerPrefsHelper::SetDate(StringDefine::LAST_DAY_BUY_TURN, Today());
    Events().Post(EventID::OnUpdateTileTurn);
    return true;
}

}  // namespace Mosaro
