/*
 * Checks what a player owns and how it is written to and read from the store: beasts, teams,
 * stages, tickets, the shop and rewards. Tests act through PlayerData or RewardHelper and then
 * read either the raw store entries or the object again. LoadFromJson plays a login: what
 * PlayerData answers afterwards must come from the new entries. Damaged entries are expected to be
 * dropped one by one, without losing the good ones beside them.
 */
#include "battle/common/helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/game_data.h"
#include "battle/rules/reward_helper.h"
#include "battle/save/player_data.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "platform/json.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using BattleSave = engine::EngineTest;
using BattleRewards = engine::EngineTest;
using Store = Pawlind::PlayerPrefsHelper;

PlayerData& Player() {
    return PlayerData::instance();
}

TEST_F(BattleSave, MedalsBuyStarsAndAStarJoinsEveryTeamWithRoom) {
    EXPECT_TRUE(Player().GetCurTeam().empty());
    // With false the medals are spent at once: 80 of the 85 buy the third star, and the remaining
    // 5 are returned. With true, as for Kage, all 100 are kept until Evolve.
    EXPECT_EQ(Player().AddBeastData(BeastId::Pirato, 85, false), 5);
    EXPECT_EQ(Player().AddBeastData(BeastId::Kage, 100, true), 100);
    Player().SetOpenSlotAmount(2);
    // Reaching five stars costs 880 of the 5000, leaving 4120. GrooVine also takes the second and
    // last slot of the team.
    Player().AddBeastData(BeastId::GrooVine, 5000, false);
    Player().AddBeastData(BeastId::Neko, 10, false);
    // Kage gets its star only now and finds the team full, so it is absent from the team's entry
    // below.
    Player().Evolve(BeastId::Kage);
    // Vlad was never added, and evolving it must not create a record: the count stays at four.
    Player().Evolve(BeastId::Vlad);

    EXPECT_EQ(Store::GetInt("Crush_BeastData_Count"), 4);
    EXPECT_EQ(Store::GetString("Crush_BeastData_0"), "16|3|5|0");
    EXPECT_EQ(Store::GetString("Crush_BeastData_1"), "6|3|20|0");
    EXPECT_EQ(Store::GetString("Crush_BeastData_2"), "4|5|4120|0");
    EXPECT_EQ(Store::GetInt("Crush_Team_Key_1"), 2);
    EXPECT_EQ(Store::GetString("Crush_Team_Value_1"), "16|4");
}

TEST_F(BattleSave, EverythingComesBackFromTheStore) {
    // Too large for 64 bits, so a narrowing on the way to the store or back would show.
    const BigInt huge = BigInt::Pow(2, 70);
    Player().AddBeastData(BeastId::Sorrow, huge, false);
    Player().SetCurExp(huge);
    // The best result stays: neither the later 2 nor the order of the wins lowers the 3.
    for (const int stars : {1, 3, 2}) Player().AddStage({4, stars}, true);
    Player().GetTeams().push_back({3});
    Player().SaveTeams();
    EXPECT_EQ(Store::GetString("Crush_MyStage_0"),
              R"({"stage":4,"numStar":3,"onSweep":false,"onBattle":false,"soul":"","gem":""})");

    // Writing the store out and loading it again forces the values below to be read from text.
    Store::LoadFromJson(Store::ToJson());
    EXPECT_EQ(Player().GetCurTeam().at(0)->curMedal, huge - 880);
    EXPECT_EQ(Player().CurExp(), huge);
    EXPECT_EQ(Player().GetStageStars(4), 3);
    // An empty team must survive as well, not vanish for lack of members.
    EXPECT_TRUE(Player().FindTeam(3)->members.empty());
}

TEST_F(BattleSave, AnotherLoginReplacesItAndDamagedEntriesAreSkipped) {
    Player().AddBeastData(BeastId::Pirato, 85, false);
    Player().SetMaxStage(9);
    // Only the entry 9|2|0|7 is usable: 99 is no beast, eight stars are too many, and the fourth
    // entry counted does not exist. In the team, 16 is no longer owned, x is no number, and the
    // second 9 is a repeat.
    Store::LoadFromJson(R"({"Crush_BeastData_Count":"4", "Crush_BeastData_0":"99|1|0|0",
        "Crush_BeastData_1":"9|2|0|7", "Crush_BeastData_2":"3|8|0|0", "Crush_Team":"1", "Crush_Team_Key_0":"1",
        "Crush_Team_Value_0":"16|9|x|9", "Crush_MyStage_Count":"1", "Crush_MyStage_0":"{", "Crush_MyShop":"[]"})");

    // Nothing from the earlier player may remain, so the stage is back at its starting value
    // instead of 9.
    EXPECT_EQ(Player().MaxStage(), 1);
    EXPECT_EQ(Player().TileTicketAmount(), 200);
    EXPECT_TRUE(Player().GetMyStagePair().empty());
    EXPECT_FALSE(Player().GetMyShop());
    Player().SaveBeastDatas();
    Player().SaveTeams();
    EXPECT_EQ(Store::GetInt("Crush_BeastData_Count"), 1);
    // Saving closes the gaps: the surviving beast moves from place 1 to place 0.
    EXPECT_EQ(Store::GetString("Crush_BeastData_0"), "9|2|0|7");
    EXPECT_EQ(Store::GetString("Crush_Team_Value_0"), "9");
}

TEST_F(BattleSave, EntriesOutliveTheirDamagedCountsAndNumbers) {
    // Neither the beasts' count nor the teams' is usable, and the stages have none, yet the
    // entries must still be found.
    Store::LoadFromJson(R"({"Crush_BeastData_Count":"x", "Crush_BeastData_0":"9|2|0|7", "Crush_Team":"-7",
        "Crush_Team_Key_0":"?", "Crush_Team_Value_0":"9", "Crush_MyStage_0":"{\"stage\":1,\"numStar\":2}"})");
    EXPECT_EQ(Player().GetCurTeam().size(), 1u);
    EXPECT_EQ(Player().GetStageStars(1), 2);
}

TEST_F(BattleSave, PlayTicketsStopAtTenAndTellOfEachChange) {
    std::vector<int> heard;
    Pawlind::Events().Register(Pawlind::EventID::PlayAmountChange, Canvas(),
                               [&](const std::any& count) { heard.push_back(std::any_cast<int>(count)); });
    Helper::AddMoney(CurrencyType::PlayAmount, -7);
    Helper::AddMoney(CurrencyType::PlayAmount, 20);
    // From 10, seven are spent to leave 3. Adding 20 would make 23 but stops at 10, and listeners
    // hear the capped amount rather than the change.
    EXPECT_EQ(heard, std::vector({3, 10}));
}

TEST_F(BattleSave, ANewShopDayClearsAllPurchasesButThreePacks) {
    MyShop shop;
    shop.beastIds = {9, 6, 1, 0};
    *shop.Counters(ShopItemType::DarkHunter) = *shop.Counters(ChestType::MonsterFire) = {3, 2, 1};
    // An item without counters yields null, so callers must test the result before using it.
    EXPECT_EQ(shop.Counters(ChestType::Silver), nullptr);
    shop.Reset();
    Player().SetMyShop(shop);

    const auto json = platform::JsonView::Parse(Store::GetString("Crush_MyShop"), "shop");
    EXPECT_EQ(json.Size(), 58);
    EXPECT_EQ(json["darkHunterStockBuy"].Int(), 2);
    // The reset clears the chest's purchases but keeps its use count of 1, whereas the Dark Hunter
    // pack above keeps its 2 purchases.
    EXPECT_EQ(json["chestFireBuy"].Int(), 0);
    EXPECT_EQ(json["chestFireUse"].Int(), 1);
    EXPECT_EQ(Player().GetMyShop()->ToJson(), shop.ToJson());
}

TEST_F(BattleSave, TheTicketClockIsStartedOnce) {
    GameData::OnEnable();
    StepSeconds(2);
    GameData::OnEnable();
    // The stored time is that of the first call; the second, two seconds later, must not move it.
    EXPECT_EQ(Store::GetString("Crush_LastOnLineDateTime"), "2025-03-10 12:00:00");
}

TEST_F(BattleRewards, AFirstWinPaysGemsAndItsBeastOnlyOnce) {
    using enum RewardType;
    // Stage 12 is there to catch a search for the bare digit: it contains a 1, but stage 1 has not
    // been won.
    Player().SetFirstWinStages("|12");
    const std::vector<RewardModel> preview{{Gold, 20}, {TileTicket, 10}, {EXP, 500},
                                           {Gem, 10},  {RobinHood, 80},  {CommonMedalMonster, 1}};
    EXPECT_EQ(RewardHelper::GetCanStageRewards(1), preview);
    // Asking for the preview must not pay anything.
    EXPECT_EQ(Player().CurExp(), 0);

    RewardHelper::GetStageRewards(1);
    const auto replay = RewardHelper::GetStageRewards(1);
    // The replay lacks the gems and RobinHood. Its medal entry now names a particular common beast
    // instead of the preview's general kind.
    ASSERT_EQ(replay.size(), 4U);
    EXPECT_EQ(BeastPrefs::Instance().GetBeastPref(BeastOfReward(replay[3].rewardType)).rarity,
              Rarity::Common);
    EXPECT_EQ(Player().GetBeastData(BeastId::RobinHood)->curStar, 3);
    // Experience and tile tickets are paid for both wins, 2 times 500 and 2 times 10 on top of the
    // starting 200, but the 10 gems only once.
    EXPECT_EQ(Player().CurExp(), 1000);
    EXPECT_EQ(Player().TileTicketAmount(), 220);
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), 10);
    EXPECT_EQ(Player().FirstWinStages(), "|12|1");
}

TEST_F(BattleRewards, LaterStagesPayMoreAndLeaveEvolvingToThePlayer) {
    for (const auto& [stage, exp] : {std::pair{2, 525}, {5, 607}, {10, 775}, {20, 1263}, {40, 3352}}) {
        // Each stage adds five percent to the 500 of stage 1, and the fraction is cut: stage 5
        // gives 500 times 1.05 to the fourth, 607.75, so 607. Index 2 is the place of EXP in the
        // list.
        EXPECT_NEAR(RewardHelper::GetCanStageRewards(stage)[2].amount.ToInt(), exp, 0) << stage;
    }
    for (int win = 0; win < 100; ++win) RewardHelper::GetStageRewards(16);
    BigInt medals;
    // Wins may pay medals of different beasts, so only the sum is certain.
    for (const BeastRecord& beast : Player().GetBeastTeamInfos()) medals += beast->curMedal;
    EXPECT_EQ(medals, 200);
    EXPECT_TRUE(Player().GetCurTeam().empty());
}

TEST_F(BattleRewards, TileAidsSurviveTheirNextUse) {
    RewardHelper::ReceiveRewards(RewardType::Undo, 5, true);
    RewardHelper::ReceiveRewards(RewardType::Shuffle, 3, true);
    Pawlind::CPlayer::AddUndo(-1);
    Pawlind::CPlayer::AddShuffle(-1);
    // From a start of 10, the reward adds 5 and the use takes 1. Had the use counted from the
    // amount before the reward, 9 would be stored.
    EXPECT_EQ(Store::GetInt("UNDO_AMOUNT"), 14);
    EXPECT_EQ(Store::GetInt("SHUFFLE_AMOUNT"), 12);
}

TEST_F(BattleRewards, AMilestoneIsWaitingFromItsStarsUntilItsClaim) {
    const int needed = GameData::Instance().chapterDatas.GetChapterData(2).milestones[0].starAmount;
    Player().SetMaxStage(kStageCount + 1);
    // Stars are added stage by stage up to the threshold, so the check is also seen to stay false
    // just below it. The argument counts chapters from zero: 1 is the chapter that GetChapterData
    // calls 2.
    for (int stage = 11; RewardHelper::GetTotalStarOfChapter(1) < needed; ++stage) {
        EXPECT_FALSE(RewardHelper::CheckHasChapterRewards());
        Player().AddStage({stage, 3}, true);
    }
    EXPECT_TRUE(RewardHelper::CheckHasChapterRewards());
    // Written straight into the store, so the check must consult the store each time.
    Store::SetString("Crush_LastReceiveMileStoneReward", "201|");
    EXPECT_FALSE(RewardHelper::CheckHasChapterRewards());
}

}  // namespace
}  // namespace battle
