/*
 * Answers the stage menus' questions about regions, rows, sweeps and refills straight from the
 * save, keeping no state of its own. Most functions only read; RefillsToday and GrantRefill also
 * write, to keep the daily refill count up to date.
 */
#include "battle_menus/stages/stage_rules.h"

#include <algorithm>

#include "battle/common/big_integer_helper.h"
#include "battle/common/helper.h"
#include "battle/data/constant.h"
#include "battle/rules/reward_helper.h"
#include "battle/save/crush_string_helper.h"
#include "battle/save/player_data.h"
#include "core/store/player_prefs_helper.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace battle::StageRules {

using Pawlind::PlayerPrefsHelper;

// Stages count from 1 and regions from 0. If a chapter had 10 stages, stage 10 would be in region
// 0 and stage 11 in region 1; anything below 1 counts as stage 1.
int RegionOf(int stage) {
    return (std::max(stage, 1) - 1) / kStagesPerChapter;
}

int CurrentRegion() {
    return RegionOf(PlayerData::instance().MaxStage());
}

int LastOpenRegion() {
    return std::min(CurrentRegion(), PlayerData::MaxRegion);
}

// If a chapter had 10 stages, leaving region 0 with MaxStage at 11 would give region 1. At 12 or
// more the player has already been further, so the list stays where it was, as it does past the
// last region.
int RegionAfterBattle(int region) {
    const int next = region + 1;
    const bool justOpened = PlayerData::instance().MaxStage() == next * kStagesPerChapter + 1;
    return justOpened && next <= PlayerData::MaxRegion ? next : region;
}

StageModel RowModel(int stage) {
    const PlayerData& player = PlayerData::instance();
    const int stars = player.GetStageStars(stage);
    // Sweeping needs all three stars as well as both tickets. The gem text is empty once the stage
    // is won, as that reward is for the first win.
    return {.stage = stage,
            .numStar = stars,
            .onSweep = stars == kMaxStars && SweepsLeft() > 0,
            .soul = Helper::FormatNumber(RewardHelper::GetStageSoul(stage)),
            .gem = player.HasWon(stage) ? "" : std::to_string(PlayerData::GemFirstWin)};
}

int SweepsLeft() {
    return std::min(PlayerData::instance().SweepAmount(), PlayerData::instance().PlayStageAmount());
}

int RefillsToday() {
    const platform::DateTime today = platform::Now().Date();
    // A count that has no date yet is taken to be today's.
    if (PlayerPrefsHelper::GetDate(CrushStringHelper::BuyPlayTicketDate, today) != today)
        PlayerPrefsHelper::SetInt(CrushStringHelper::BuyPlayTicketAmount, 0);
    // Written on every call, so that an undated count gets a date and can expire. It must follow
    // the comparison above, which would otherwise find today's date every time and never reset the
    // count.
    PlayerPrefsHelper::SetDate(CrushStringHelper::BuyPlayTicketDate, today);
    return std::max(PlayerPrefsHelper::GetInt(CrushStringHelper::BuyPlayTicketAmount), 0);
}

// Prices are looked up from 1. With 5 listed, counts 0 to 4 use entries 1 to 5, and every later
// refill costs the same as the fifth.
int RefillPrice(int refillsToday) {
    const int listed = static_cast<int>(Constant::buyPlayTicketAmount.size());
    return Constant::buyPlayTicketAmount.at(std::min(refillsToday, listed - 1) + 1);
}

void GrantRefill() {
    // Going through RefillsToday first drops a count from an earlier day: after 4 refills
    // yesterday, this stores 1 and not 5.
    PlayerPrefsHelper::SetInt(CrushStringHelper::BuyPlayTicketAmount,
                              platform::SaturatingAdd(RefillsToday(), 1));
    Helper::AddMoney(CurrencyType::PlayAmount, kRefillTickets);
}

BigInt Power(const BeastTeamInfo& beast) {
    return BigIntegerHelper::Pow2(1.05f, beast.curLevel).Of(100 * BigInt::Pow(2, beast.curStar));
}

}  // namespace battle::StageRules
