/*
 * Works out what a stage pays, credits it to the wallets and tells which star milestones are open.
 * A list starts from FixedRewards; a real win then draws medals and sends each row through
 * ReceiveRewards, while the preview adds placeholder rows instead. PlayerData holds the stages
 * won, which decide whether the first-win rows appear, so the order of reading and marking a win
 * matters.
 */
#include "battle/rules/reward_helper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/common/helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/game_data.h"
#include "battle/rules/rolls.h"
#include "battle/save/crush_string_helper.h"
#include "battle/save/player_data.h"
#include "core/defs/enum_define.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "platform/format.h"

namespace battle::RewardHelper {
namespace {

using Pawlind::BOOST;
using Pawlind::CPlayer;
using Pawlind::PlayerPrefsHelper;

constexpr int kTileTicketsPerWin = 10;
constexpr int kFirstWinMedals = 80;
constexpr int kFirstRandomMedalStage = 15;

std::optional<BeastId> FirstWinBeast(int stage) {
    switch (stage) {
        case 1:
            return BeastId::RobinHood;
        case 5:
            return BeastId::Pirato;
        case 10:
            return BeastId::MonkeyKing;
        case 15:
            return BeastId::Merlinus;
        default:
            return std::nullopt;
    }
}

// Everything a win pays except the random medals.
std::vector<RewardModel> FixedRewards(int stage) {
    // Grows by 5 percent a stage: 500 at stage 1, 525 at stage 2.
    const float exp = std::pow(1.05f, static_cast<float>(stage - 1)) * 500;
    std::vector<RewardModel> rewards{{RewardType::Gold, GetStageSoul(stage)},
                                     {RewardType::TileTicket, kTileTicketsPerWin},
                                     {RewardType::EXP, BigInt::FromDouble(exp)}};
    // The rows below are for the first win only, so the list has to be built before the stage is
    // marked as won.
    if (PlayerData::instance().HasWon(stage)) return rewards;
    rewards.push_back({RewardType::Gem, PlayerData::GemFirstWin});
    if (const auto beast = FirstWinBeast(stage)) rewards.push_back({RewardOfBeast(*beast), kFirstWinMedals});
    return rewards;
}

void AddRandomMedal(std::vector<RewardModel>& rewards, std::optional<Rarity> rarity) {
    std::vector<RewardType> pool;
    for (const BeastTemplate& beast : BeastPrefs::Instance().All()) {
        // Without a rarity the pool takes in all beasts.
        if (!rarity || beast.rarity == rarity) pool.push_back(RewardOfBeast(beast.beastId));
    }
    const RewardType medal = PickRandom(pool);
    // A medal already listed gets a larger amount instead of a second row: if Merlinus is drawn on
    // the first win of stage 15, his 80 medals become 81.
    const auto row = std::ranges::find(rewards, medal, &RewardModel::rewardType);
    if (row == rewards.end()) {
        rewards.push_back({medal, 1});
    } else {
        ++row->amount;
    }
}

void AddSoul(const BigInt& amount) {
    if (auto* hud = Pawlind::UIManager::Instance()) hud->UpdateMoneyCoin(amount, true);
}

void AddBoost(BOOST boost, int amount) {
    if (Pawlind::GameManager::Instance()) Pawlind::GameManager::AddBoostToInventory(boost, amount);
}

}  // namespace

void ReceiveRewards(RewardType rewardType, const BigInt& amount, bool yourBuild) {
    PlayerData& player = PlayerData::instance();
    // Gold and EXP pass on the full amount instead of this count, because they outgrow an int: the
    // soul of stage 28 is 2,684,354,560.
    const int count = amount.ToInt();
    switch (rewardType) {
        case RewardType::Gold:
            return AddSoul(amount);
        case RewardType::Gem:
            return Helper::AddMoney(CurrencyType::Gem, count);
        case RewardType::PlayAmount:
            return Helper::AddMoney(CurrencyType::PlayAmount, count);
        case RewardType::SweepAmount:
            return Helper::AddMoney(CurrencyType::SweepAmount, count);
        case RewardType::TileTicket:
            return Helper::AddMoney(CurrencyType::Tile, count);
        case RewardType::AutoMerge:
            return AddBoost(BOOST::AUTO_MERGE_1, count);
        case RewardType::BoostDPS:
            return AddBoost(BOOST::DAMAGE_BOOST_1, count);
        case RewardType::BoostTime:
            return AddBoost(BOOST::SPAWN_FASTER_1, count);
        case RewardType::Undo:
            return CPlayer::AddUndo(count);
        case RewardType::Shuffle:
            return CPlayer::AddShuffle(count);
        case RewardType::Commit:
            return CPlayer::AddCommission(count);
        case RewardType::Revive:
            return CPlayer::AddRevival(count);
        case RewardType::MergeMedal:
            return Pawlind::Utils::AddMedalMerge(count, false);
        case RewardType::EXP:
            return player.SetCurExp(player.CurExp() + amount);
        default:
            // A type that is neither handled above nor a beast's pays nothing.
            if (IsBeastReward(rewardType)) player.AddBeastData(BeastOfReward(rewardType), count, yourBuild);
    }
}

void ReceiveRewards(const RewardData& data, bool yourBuild) {
    ReceiveRewards(data.rewardType, data.amount, yourBuild);
}

void ReceiveRewards(const RewardModel& model, bool yourBuild) {
    ReceiveRewards(model.rewardType, model.amount, yourBuild);
}

BigInt GetStageSoul(int stage) {
    // Doubles with each stage: 20 at stage 1, 40 at stage 2, 80 at stage 3.
    return 10 * BigInt::Pow(2, stage);
}

std::vector<RewardModel> GetStageRewards(int stage) {
    std::vector<RewardModel> rewards = FixedRewards(stage);
    AddRandomMedal(rewards, Rarity::Common);
    // From stage 15 on there is a second draw, open to all rarities. It may hit the same beast as
    // the first and then raises that row.
    if (stage >= kFirstRandomMedalStage) AddRandomMedal(rewards, std::nullopt);

    PlayerData& player = PlayerData::instance();
    // Marked only after FixedRewards has run, or the first-win rows would be missing. The test
    // keeps a stage from being added twice; after "1|2", winning stage 3 gives "1|2|3".
    if (!player.HasWon(stage)) player.SetFirstWinStages(fmt::format("{}|{}", player.FirstWinStages(), stage));
    // The stages that give a beast summon it at once; elsewhere the player evolves by hand.
    const bool yourBuild = !FirstWinBeast(stage);
    // The flag goes by the stage and not by the first win, so a repeat of stage 5 passes false as
    // well.
    for (const RewardModel& reward : rewards) ReceiveRewards(reward, yourBuild);
    return rewards;
}

std::vector<RewardModel> GetCanStageRewards(int stage) {
    std::vector<RewardModel> rewards = FixedRewards(stage);
    // The placeholders follow the same conditions as the draws in GetStageRewards; a change to one
    // has to be made in both.
    rewards.push_back({RewardType::CommonMedalMonster, 1});
    if (stage >= kFirstRandomMedalStage) rewards.push_back({RewardType::RandomMedalMonster, 1});
    return rewards;
}

int GetTotalStarOfChapter(int region) {
    const PlayerData& player = PlayerData::instance();
    // Capped at the highest stage of the player. For a region not yet reached, the last stage lies
    // before the first, the loop does not run and the sum is 0.
    const int last = std::min(player.MaxStage(), (region + 1) * kStagesPerChapter);
    int stars = 0;
    for (int stage = region * kStagesPerChapter + 1; stage <= last; ++stage)
        stars += player.GetStageStars(stage);
    return stars;
}

int MilestoneId(int chapter, int index) {
    // The first milestone of chapter 2 is 201. Ids stay distinct for up to 100 milestones a
    // chapter, and they are compared with saved ones, so a new formula would lose track of old
    // claims.
    return chapter * 100 + index + 1;
}

bool IsMilestoneClaimed(int milestoneId) {
    const std::string claimed =
        PlayerPrefsHelper::GetString(CrushStringHelper::LastReceiveMileStoneReward, "");
    // Whole parts are compared, as a plain text search would find 101 inside 1101.
    return std::ranges::count(platform::Split(claimed, '|'), std::to_string(milestoneId)) > 0;
}

bool CheckHasChapterRewards() {
    for (const ChapterData& chapter : GameData::Instance().chapterDatas.chapterDatas) {
        // Chapters count from 1 but regions from 0, hence the step down.
        const int stars = GetTotalStarOfChapter(chapter.chapter - 1);
        for (int i = 0; i < std::ssize(chapter.milestones); ++i) {
            const bool reached = chapter.milestones[i].starAmount <= stars;
            // Testing reached first spares reading the saved claims for milestones that are still
            // out of reach.
            if (reached && !IsMilestoneClaimed(MilestoneId(chapter.chapter, i))) return true;
        }
    }
    return false;
}

}  // namespace battle::RewardHelper
