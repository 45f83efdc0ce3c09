/*
 * Gathers what the player holds into one map from two sources: a fixed list of keys looked up in
 * the store, and the medals that PlayerData lists for the beasts.
 */
#include "drive/balances.h"

#include <vector>

#include "battle/save/crush_string_helper.h"
#include "battle/save/player_data.h"
#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"

namespace drive {
namespace {

using namespace Pawlind::StringDefine;
namespace Crush = battle::CrushStringHelper;

// Boosts are keyed by kind, here 0 to 3; a kind past that would not appear in the map.
constexpr int kDailyBoostKinds = 4;

std::vector<std::string> BalanceKeys() {
    std::vector<std::string> keys = {MONEY_COIN,     MONEY_GEM,     MONEY_MERGE, AUTO_MERGE,
                                     VIP_POINT,      TOTAL_PIECE,   UNDO_AMOUNT, COMMISSION_AMOUNT,
                                     SHUFFLE_AMOUNT, REVIVE_AMOUNT, MCOIN,       COUNT_TILE_TURN};
    for (const auto key :
         {Crush::CurExp, Crush::PlayStageAmount, Crush::SweepAmount, Crush::TileTicketAmount})
        keys.emplace_back(key);
    for (int kind = 0; kind < kDailyBoostKinds; ++kind) keys.push_back(Key(DAILY_BOOST, kind));
    return keys;
}

}  // namespace

std::map<std::string, platform::BigInt> Balances() {
    std::map<std::string, platform::BigInt> balances;
    for (const std::string& key : BalanceKeys()) {
        // A key that the store lacks gets no entry, so absent and zero stay distinct.
        if (Pawlind::PlayerPrefsHelper::HasKey(key))
            balances[key] = Pawlind::PlayerPrefsHelper::GetBigInt(key);
    }
    // These do not come from the list of keys, so they go under a label made from the beast's id.
    for (const auto& beast : battle::PlayerData::instance().GetBeastTeamInfos())
        balances[Key("medals of beast ", beast->beastId)] = beast->curMedal;
    return balances;
}

}  // namespace drive
