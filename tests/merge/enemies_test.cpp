/*
 * Follows an enemy from blow to reward to successor, by way of direct attacks, time jumps and
 * damaged saves. A fatal blow marks the kill at once, but the reward and the next enemy come a
 * moment later, so the tests wait after a kill and strike, ascend or relaunch within that gap.
 * Rewards are drawn ahead into a file that is kept between launches, and the last tests check
 * which contents it may have. The rules for healing, the health bar and drops are also tested
 * without a launched game.
 */
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/save_system.h"
#include "engine/render/text.h"
#include "merge/board/beast_item.h"
#include "merge/enemies/data_config.h"
#include "merge/enemies/enemy_effects.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/enemies/enemy_rules.h"
#include "platform/json.h"
#include "saved_board.h"
#include "support/test_host.h"

namespace Pawlind {
namespace {

using platform::BigInt;

TEST(EnemyRules, WhoHealsAndHowOften) {
    for (const int id : {0, 1, 3, 4, 6, 7}) EXPECT_FALSE(EnemyRules::Heals(id)) << id;
    for (const auto& [id, seconds] : {std::pair{2, 20}, {5, 19}, {9, 18}, {29, 11}, {59, 3}}) {
        EXPECT_TRUE(EnemyRules::Heals(id)) << id;
        EXPECT_EQ(EnemyRules::HealSeconds(id), seconds) << id;
    }
    // 200 seconds hold ten rounds of 20, each giving 1 percent of 10000. Enemy 1 is no healer and
    // regains nothing.
    EXPECT_EQ(EnemyRules::HealedDuring(2, 10000, 200), 1000);
    EXPECT_EQ(EnemyRules::HealedDuring(1, 10000, 200), 0);
}

TEST(EnemyRules, TheBarReadsLongNumbersByTheirLeadingDigits) {
    EXPECT_FLOAT_EQ(EnemyRules::HealthShare(500, 1000), 0.5f);
    EXPECT_FLOAT_EQ(EnemyRules::HealthShare(4560000, 9120000), 0.5f);
    EXPECT_NEAR(EnemyRules::HealthShare(98765, 1234567), 0.08f, 0.001f);
    EXPECT_FLOAT_EQ(EnemyRules::HealthShare(0, 1234567), 0);
    // Numbers of this length are beyond what a float can hold, so converting each and dividing
    // would not give a quarter.
    EXPECT_FLOAT_EQ(EnemyRules::HealthShare(BigInt::Pow(10, 60), BigInt::Pow(10, 60) * 4), 0.25f);
}

class EnemyTest : public SavedBoardTest {
protected:
    static EnemyManager& Enemy() { return *EnemyManager::Instance(); }
    // More than any health used here, dealt in one blow. The enemy is dead afterwards, but its
    // successor appears only after a wait.
    static void Kill() { Enemy().Attack(BigInt::Pow(10, 40), 0); }
    // The health table counts from 1 and enemies from 0.
    static BigInt FullHealth(int id) { return Utils::GetHPEnemy(id + 1); }
};

TEST_F(EnemyTest, AKillPaysItsRewardOnceAndBringsTheNextEnemy) {
    Open({{"LevelMonster", "66"}});
    const EnemyReward reward = DataConfig::RewardOf(66);
    // All three blows fall before the first kill has been paid, with a return from the map between
    // them. They must make one kill: a second reward would show in the coins, gems, chests and
    // quest count alike.
    Kill();
    Kill();
    Enemy().BackFromMap();
    Kill();
    game.Wait(1.4);
    EXPECT_EQ(Store::GetInt("LevelMonster"), 67);
    EXPECT_EQ(Enemy().CurrentHP(), FullHealth(67));
    EXPECT_EQ(Hud().CurrentCoin(), reward.soul);
    EXPECT_EQ(Store::GetInt("MoneyGems"), reward.gems);
    EXPECT_EQ(Store::GetInt("daily-boost-0"), reward.chests);
    EXPECT_EQ(reported[Mission::KillEnemies], 1);
    // Enemy 67, now up, is the last one, so the way to ascend is pointed out.
    EXPECT_TRUE(Hud().View().ascendNotice->IsActive());
}

TEST_F(EnemyTest, TheLastEnemyPaysNothingAndItsPopupLeavesTheWayToAscendOpen) {
    Open({{"LevelMonster", "67"}});
    // No enemy follows 67, so this kill has no successor to bring and no reward to pay. The menu
    // must still open and the ascend must clear the popup.
    Kill();
    game.Wait(2);
    EXPECT_EQ(Hud().CurrentCoin(), 0);
    game.Tap("top/menu");
    game.Until("entries/ascend", 1);
    Events().Post(EventID::OnAscend);
    EXPECT_TRUE(drive::Screen().TextsOf("game_over").empty());
}

TEST_F(EnemyTest, TheEndOfOneKillDoesNotReviveTheNextDeadEnemy) {
    Open();
    Kill();
    game.Wait(4);
    // Enemy 1 falls to the first of these blows, and the other nine hit it while it is dead.
    // Exactly one more enemy may follow: a revived one would be killed again and be counted twice.
    for (int i = 0; i < 10; ++i) {
        Kill();
        game.Wait(0.1);
    }
    game.Wait(2);
    EXPECT_EQ(Enemy().CurrentEnemyID(), 2);
}

TEST_F(EnemyTest, AHealerRegainsOnePercentAndTellsSoWhileItsButtonIsHeld) {
    Open({{"LevelMonster", "2"}, {"MonsterHP", "100"}});
    game.Wait(20.1);
    // Stored health rises from 100 by a hundredth of the full health, the 134 that the tooltip
    // names, once the first 20 seconds are over.
    EXPECT_EQ(Store::GetBigInt("MonsterHP"), 100 + FullHealth(2) / 100);
    ExpectTooltip("enemy_skill", "skill_tip", "Healing:Each 20s restore 1%(134)of total HP");
}

// Each number from where it starts to where it stops rising.
std::vector<engine::Rect> RisingNumbers(const engine::Node& numbers) {
    std::vector<engine::Rect> ways;
    for (int i = 0; i < numbers.ChildCount(); ++i) {
        const engine::Node& number = numbers.Child(i);
        // A number that has gone stays in the tree as an inactive child, so the child count alone
        // says nothing about what is showing.
        if (!number.IsActive()) continue;
        const engine::Text& text = *number.GetInChildren<engine::Text>();
        const engine::Vec2 from = number.ToScene().Apply({});
        const engine::Vec2 half{text.PreferredWidth() / 2, text.FittedSize() * 0.6f};
        // The whole strip that the number sweeps on its way up. If two strips don't overlap, the
        // numbers can't touch, however far each has risen.
        ways.push_back({from - half, from + engine::Vec2{0, EnemyEffects::kNumberRise} + half});
    }
    return ways;
}

TEST_F(EnemyTest, NumbersThatRiseAtOnceKeepApartAndClearOfTheBanner) {
    Open({{"LevelMonster", "2"}});
    // No step passes between the blows, so all the numbers would rise together. Those for which no
    // place is left may be missing, but at least four must show.
    for (int i = 0; i < 8; ++i) Enemy().Attack(BigInt(1), 0);
    const engine::Node& arena = Enemy().GetNode();
    const std::vector<engine::Rect> ways = RisingNumbers(*arena.Find("numbers"));
    EXPECT_GE(ways.size(), 4U);
    const auto rect = [&arena](std::string_view name) {
        const engine::Node& node = *arena.Find(name);
        return node.ToScene().Bounds(node.LocalRect());
    };
    for (auto way = ways.begin(); way != ways.end(); ++way) {
        EXPECT_LT(way->max.y, rect("enemy_health").min.y);
        EXPECT_FALSE(way->Overlaps(rect("enemy_skill")));
        // Starts after the current one, so each pair is compared once and none with itself.
        for (auto other = std::next(way); other != ways.end(); ++other) EXPECT_FALSE(way->Overlaps(*other));
    }

    // Once a number is gone, the place that it rose from is free, whichever place it rises from next: after
    // many hits one at a time, two at once both show.
    for (int hit = 0; hit < 30; ++hit) {
        // Just past a number's life, so the place of the last hit is free again before the next
        // one.
        game.Wait(EnemyEffects::kNumberSeconds + 0.05);
        Enemy().Attack(BigInt(1), 0);
    }
    Enemy().Attack(BigInt(1), 0);
    EXPECT_EQ(RisingNumbers(*arena.Find("numbers")).size(), 2U);
}

TEST_F(EnemyTest, ATimeJumpCarriesOnAlongTheChainEvenIfTheRowIsEmptied) {
    Open({{"BeastBattleIndex1", "0"}});
    // Two damage a second: the first two enemies, and 1,000 more.
    Events().Post(EventID::OnTimeJump, ((FullHealth(0) + FullHealth(1) + 1000) / 2).ToInt());
    // The row strikes for nothing from here on, so the jump must go by the damage it had when it
    // was posted. Reading it again for each enemy would stop the jump at the first kill.
    Board().BattleCells()[1]->SetEmptySlot();
    game.Wait(3);
    EXPECT_EQ(Enemy().CurrentEnemyID(), 2);
    EXPECT_GT(Enemy().CurrentHP(), 0);
}

TEST_F(EnemyTest, AShortTimeJumpOnlyWounds) {
    Open({{"BeastBattleIndex1", "0"}});
    Events().Post(EventID::OnTimeJump, 100);
    // 100 seconds at 2 a second, taken off at once.
    EXPECT_EQ(Enemy().CurrentHP(), FullHealth(0) - 200);
}

// A damaged save gives no more than the game could have stored: a kill is marked only at a fatal blow, which
// stores the health as exactly 0; a time jump's rest only with the kill that it waits on, and it never deals
// more a second than a row of the board's strongest cats; a gift is always a cat of the table.
TEST_F(EnemyTest, RestoringADamagedSaveGrantsNothingFromNothing) {
    struct Case {
        // What is written into the save; then the gifts, enemy and health expected after the
        // launch, and whether enemy 6 is paid for.
        Values values;
        std::vector<int> gifts;
        int enemy;
        BigInt health;
        bool paid;
    };
    // 400 digits, far beyond any built-in integer type, so reading it must not overflow into a
    // usable number.
    const std::string vast(400, '9');
    const std::string tenTo40 = "1" + std::string(40, '0');
    const BigInt six = FullHealth(6);
    const BigInt seven = FullHealth(7);
    // The two values that a real fatal blow leaves together. The cases before it have the mark
    // without a health of exactly 0, and get no reward.
    const Values killed{{"KilledMonster", "6"}, {"MonsterHP", "0"}};
    Values jumpAfterKill = killed;
    jumpAfterKill.insert({{"TimeJumpSoul", vast}, {"TimeJumpSeconds", "100"}});
    // The one cat is in the merge area, where it strikes nothing; a jump may deal its two a second for a
    // hundred seconds and one more.
    const Case cases[] = {
        {{{"KilledMonster", "6"}}, {}, 6, six, false},
        {{{"KilledMonster", "6"}, {"MonsterHP", "}|7;-x"}}, {}, 6, six, false},
        {{{"KilledMonster", "6"}, {"MonsterHP", "-7"}}, {}, 6, six, false},
        {{{"KilledMonster", "6"}, {"MonsterHP", "500"}}, {}, 6, 500, false},
        {killed, {}, 7, seven, true},
        {{{"TimeJumpSoul", tenTo40}, {"TimeJumpSeconds", "2147483647"}}, {}, 6, six, false},
        {jumpAfterKill, {}, 7, seven - 2 * 101, true},
        {{{"GiftQueue", "99999,4,100,-4,x," + vast + ",99"}}, {4, 99}, 6, six, false},
    };
    Open();
    for (const auto& [values, gifts, enemy, health, paid] : cases) {
        std::string row;
        // Cut to 12 characters, or the long number would fill the trace.
        for (const auto& [key, value] : values) row += key + "=" + value.substr(0, 12) + " ";
        SCOPED_TRACE(row);
        // Cases share one store, so what the last one wrote would otherwise act in the next. The
        // level and the cat need no deleting, as they are written anew below.
        for (const char* key : {"KilledMonster", "MonsterHP", "TimeJumpSoul", "TimeJumpSeconds", "GiftQueue"})
            Store::DeleteKey(key);
        WriteSavedPlayer(values);
        Store::SetString("LevelMonster", "6");
        Store::SetString("BeastTraningIndex0", "0");
        // Read before the relaunch, since a kill that was left unpaid is paid after it. The
        // difference is then this case's reward alone.
        const BigInt soul = Store::GetBigInt("MoneyCoins");
        Reopen();
        EXPECT_EQ(Board().GiftIds(), gifts);
        game.Wait(2);
        EXPECT_EQ(Enemy().CurrentEnemyID(), enemy);
        EXPECT_EQ(Enemy().CurrentHP(), health);
        EXPECT_EQ(Store::GetBigInt("MoneyCoins") - soul, paid ? DataConfig::RewardOf(6).soul : 0);
        // A rest that is refused must be gone too, and not wait for the next launch.
        EXPECT_EQ(Enemy().TimeJumpLeft(), 0);
    }
}

TEST_F(EnemyTest, AnAscendEndsAKillAndATimeJumpUnderWay) {
    Open({{"LevelMonster", "4"}, {"BeastBattleIndex1", "20"}});
    // With cat 20 and two hours of damage, the jump would run through enemies. The ascend comes
    // before any step, so neither the kill under way nor the rest of the jump may move the chain
    // on from enemy 0; its full health after five seconds shows that nothing strikes it.
    Events().Post(EventID::OnTimeJump, 7200);
    Events().Post(EventID::OnAscend);
    game.Wait(5);
    EXPECT_EQ(Store::GetInt("LevelMonster"), 0);
    EXPECT_EQ(Enemy().CurrentHP(), FullHealth(0));
}

TEST_F(EnemyTest, TheRewardFileIsKeptUnlessItIsDamagedShortOrBeyondTheDraws) {
    Open();
    const std::string file = SaveSystem::Load().value();
    EXPECT_TRUE(file.starts_with(R"({"listSoulReward":["16384",)"));
    Reopen();
    // Compared as a whole text: drawing again would most likely change some reward.
    EXPECT_EQ(DataConfig::FromJsonToString(), file);

    // In order: no object, a file cut in half, a missing list, a negative soul, one that is no
    // number, one off by 1, then a first entry for gems, medals and chests that enemy 0 can't
    // drop, and lists with one entry only.
    for (
        const std::string& damaged :
        {std::string("[]"), file.substr(0, file.size() / 2), platform::ReplaceAll(file, "listGem", "x"),
         platform::ReplaceAll(file, "\"16384", "\"-16384"), platform::ReplaceAll(file, "\"16384", "\"many"),
         platform::ReplaceAll(file, "\"16384\"", "\"16385\""),
         platform::ReplaceAll(file, "listGemReward\":[", "listGemReward\":[6,"),
         platform::ReplaceAll(file, "listMedalReward\":[", "listMedalReward\":[4,"),
         platform::ReplaceAll(file, "listChestReward\":[", "listChestReward\":[2,"),
         std::string(
             R"({"listSoulReward":["1"],"listGemReward":[0],"listMedalReward":[0],"listChestReward":[0]})")}) {
        SaveSystem::Save(damaged);
        DataConfig::LoadOrDraw();
        // Read back from the disk, so the new draw must have replaced the damaged file and not
        // just the values in memory.
        EXPECT_TRUE(DataConfig::ParseJson(SaveSystem::Load().value())) << damaged;
        // Souls are fixed for each enemy, so this holds whatever the new draw gives.
        EXPECT_EQ(DataConfig::RewardOf(0).soul, 16384);
    }
}

// Someone else who can write the data folder gives every enemy the most gems that an int holds.
TEST_F(EnemyTest, RewardsThatNoDrawGivesAreDrawnAgainBeforeAnyIsPaidOrSaved) {
    const int enemies = 68;
    std::vector<std::string> souls;
    // The true souls, so that the file can't be refused on their account.
    for (int id = 0; id < enemies; ++id) souls.push_back(platform::JsonQuote(Utils::GetSould(id).ToString()));
    const auto repeat = [&](const char* value) {
        return platform::Join(std::vector<std::string>(enemies, value), ",");
    };
    // Written before the launch, which then finds it as the player's own file. The doubled braces
    // are fmt's way to write one.
    ASSERT_TRUE(SaveSystem::Save(fmt::format(
        R"({{"listSoulReward":[{}],"listGemReward":[{}],"listMedalReward":[{}],"listChestReward":[{}]}})",
        platform::Join(souls, ","), repeat("2147483647"), repeat("1"), repeat("0"))));

    Open();
    const EnemyReward reward = DataConfig::RewardOf(0);
    // The most that enemy 0 can drop.
    EXPECT_LE(reward.gems, 5);
    Kill();
    game.Wait(1.4);
    EXPECT_EQ(Store::GetInt("LevelMonster"), 1);
    EXPECT_EQ(Store::GetInt("MoneyGems"), reward.gems);
    EXPECT_EQ(Hud().CurrentCoin(), 16384);
    // Disk and memory must agree, or the next launch would pay other rewards than this one.
    const std::string redrawn = SaveSystem::Load().value();
    EXPECT_EQ(redrawn, DataConfig::FromJsonToString());
    EXPECT_EQ(redrawn.find("2147483647"), std::string::npos);
    for (int id = 0; id < enemies; ++id) {
        const EnemyReward drawn = DataConfig::RewardOf(id);
        EXPECT_TRUE(Utils::CanDrop(id, drawn.soul, drawn.gems, drawn.medals, drawn.chests)) << id;
    }
}

TEST(EnemyDrops, EveryDrawIsOneThatCanBeDrawn) {
    platform::TestHost host;
    for (int id = 0; id < 68; ++id) {
        // Gems, medals and chests are drawn at random, so one try would prove little. Every draw
        // must pass the check that the file is held to, or the game would reject rewards that it
        // drew itself.
        for (int draw = 0; draw < 50; ++draw) {
            EXPECT_TRUE(Utils::CanDrop(id, Utils::GetSould(id), Utils::GetGem(id), Utils::GetMedalMerge(id),
                                       Utils::GetBoostChest(id)))
                << id;
        }
    }
    // Enemy 9 is of tier 3 with a medal rate of 2: up to five times three gems, medals by sixes up to 18,
    // and chests two at a time.
    EXPECT_TRUE(Utils::CanDrop(9, 393216, 15, 18, 2));
    // Dropping nothing but the soul is a possible draw too.
    EXPECT_TRUE(Utils::CanDrop(9, 393216, 0, 0, 0));
    // Each of the next four changes one number of the draw that passed: a gem above 15, medals
    // that are no multiple of six, a single chest, and a soul that is 1 too high, as the soul must
    // match exactly.
    EXPECT_FALSE(Utils::CanDrop(9, 393216, 16, 18, 2));
    EXPECT_FALSE(Utils::CanDrop(9, 393216, 15, 9, 2));
    EXPECT_FALSE(Utils::CanDrop(9, 393216, 15, 18, 1));
    EXPECT_FALSE(Utils::CanDrop(9, 393217, 15, 18, 2));
    // An upper limit is not enough: a negative count would take gems from the player.
    EXPECT_FALSE(Utils::CanDrop(0, 16384, -1, 0, 0));
}

}  // namespace
}  // namespace Pawlind
