/*
 * Checks daily quests and missions, from the store texts that keep them to the gems their buttons
 * pay. Tests seed those texts, send progress through `ReportQuest` or game events, then read the
 * texts back or collect through the panel; some call the rules directly. Seeding `Quest-Day` with
 * today's date keeps a new draw from replacing the seeded quests.
 */
#include <set>

#include "../merge/saved_board.h"
#include "core/ads/ads_manager.h"
#include "core/economy/utils.h"
#include "core/tables/game_assets.h"
#include "meta/quests/daily_quest_ctrl.h"
#include "meta/quests/mission_rules.h"

namespace Pawlind {
namespace {

constexpr double kDay = 86400;
constexpr char kToday[] = "2025-03-10 00:00:00";
constexpr char kAllFinished[] = "0.30.30.0-1.2.2.0-2.1.1.0-3.10.10.0-6.1.1.0-";

class QuestsTest : public SavedBoardTest {
protected:
    void OpenPanel() {
        game.Tap("menu");
        game.Tap("entries/quests");
        game.Until("countdown");
    }
    // Returns the gems that it paid.
    int Collect(std::string_view button) {
        const int before = Utils::GetCurrentRubyMoney();
        game.Tap(button);
        game.Tap("congrat/dismiss");
        return Utils::GetCurrentRubyMoney() - before;
    }
    // Gathers the kinds of 100 separate draws, since one draw holds five quests and shows only a
    // part of what may come.
    static std::set<DailyQuest> KindsEverDrawn() {
        std::set<DailyQuest> kinds;
        for (int day = 0; day < 100; ++day) {
            std::vector<DayQuest> quests;
            QuestRules::FillUp(quests, Config());
            EXPECT_EQ(QuestRules::Parse(QuestRules::ToText(quests), Config()).size(), 5U);
            for (const DayQuest& quest : quests) kinds.insert(quest.kind);
        }
        return kinds;
    }
    static const DailyQuestConfig& Config() { return GameAssets::Instance().quests; }
    static bool MenuDot() { return Hud().View().menuNotice->IsActive(); }
};

TEST_F(QuestsTest, OnlyQuestsWithinReachAreDrawn) {
    using enum DailyQuest;
    Open({{"BeastHigest", "3"}});
    Utils::AddMedalMerge(-Utils::GetMedalMerge(), true);
    EXPECT_EQ(KindsEverDrawn(),
              (std::set{Merge, FreeBoost, Upgrade, QuickBuyBeast, DefeatBoss, UseAutoMerge}));

    for (const char* key : {"BeastHigest", "CurrentShopBeast", "LevelMonster"}) Store::SetInt(key, 40);
    Utils::AddMedalMerge(10, true);
    EXPECT_EQ(KindsEverDrawn().size(), 10U);

    Store::SetInt("LevelMonster", 99);
    Store::SetInt("old_level_monster_ascend", 99);
    EXPECT_FALSE(KindsEverDrawn().contains(Ascend));
    EXPECT_FALSE(KindsEverDrawn().contains(DefeatBoss));
}

TEST_F(QuestsTest, EveryKindOfReportReachesTheStoreAtOnce) {
    Open({{"Quest-Day", kToday},
          {"Key-Quest", "0.30.0.0-7.2.0.0-2.1.0.0-3.5.0.0-6.1.0.0-"},
          {"mission-status", "2.50.0-3.20.0-7.100.0-0.5.4.0-"},
          {"LevelMonster", "1"}});
    // Quest and mission are counted apart: the first report moves quest 0 and mission 2.
    // `RaidBoss` does not add to its mission but sets it from the level, so 4 becomes 2 with
    // `LevelMonster` at 1. Spending 12 gems adds 12 to mission 7, and the 7 quick buys take quest
    // 3 to 7 of 5, past its goal, which lights the dot.
    ReportQuest(DailyQuest::Merge, Mission::ReachStar);
    ReportQuest(DailyQuest::None, Mission::RaidBoss);
    AdsManager::Instance()->ShowAds([] {});
    Utils::AddRubyCoin(-12);
    EXPECT_FALSE(MenuDot());
    Merge().quickBought.Emit(7);
    EXPECT_TRUE(MenuDot());
    EXPECT_EQ(Store::GetString("Key-Quest"), "0.30.1.0-7.2.1.0-2.1.0.0-3.5.7.0-6.1.0.0-");
    EXPECT_EQ(Store::GetString("mission-status"), "2.50.1.0-3.20.7.0-7.100.12.0-0.5.2.0-");
}

TEST_F(QuestsTest, AQuestFinishedBehindTheOpenPanelCanBeClaimed) {
    Open({{"Quest-Day", kToday}, {"Key-Quest", "0.30.29.0-"}});
    OpenPanel();
    // 29 of 30 becomes 30 while the panel is already open, so its row must turn collectable
    // without a reopening.
    ReportQuest(DailyQuest::Merge, Mission::None);
    EXPECT_EQ(Collect("well/list/row0/collect"), 5);
}

TEST_F(QuestsTest, TheBonusCountsForItsOwnDayOnly) {
    Open({{"Quest-Day", kToday}, {"Key-Quest", kAllFinished}});
    OpenPanel();
    EXPECT_EQ(Collect("big/collect"), 75);
    EXPECT_FALSE(MenuDot());

    Reopen();
    OpenPanel();
    EXPECT_THROW(game.Tap("big/collect"), drive::CommandError);

    // 31 days after 10 March is 10 April: `Big-Quest-10` names only the day of the month, yet last
    // month's claim must not block this one. The finished list is written after the step, which
    // lets the new day draw first.
    game.Away(31 * kDay);
    game.Step();
    Store::SetString("Key-Quest", kAllFinished);
    Reopen();
    OpenPanel();
    EXPECT_EQ(Collect("big/collect"), 75);
    EXPECT_EQ(Store::GetInt("Big-Quest-10"), 1);
}

TEST_F(QuestsTest, ANewDayDrawsOnceEvenWithThePanelClosed) {
    Open({{"Quest-Day", kToday}, {"Key-Quest", kAllFinished}});
    EXPECT_TRUE(MenuDot());
    game.Away(kDay);
    game.Step();
    EXPECT_FALSE(MenuDot());
    const std::string drawn = Store::GetString("Key-Quest");
    for (const DayQuest& quest : DailyQuestCtrl::Instance()->Quests()) EXPECT_EQ(quest.Percent, 0);

    OpenPanel();
    game.Expect("countdown", "12:00:00 time left");
    Reopen();
    EXPECT_EQ(Store::GetString("Key-Quest"), drawn);
}

TEST_F(QuestsTest, MilestonesArePaidInTurnAndACompletedMissionGoesLast) {
    Open({{"mission-status", "12.5.0.0-8.30.299.0-"}});
    // 299 and three reports pass the last goal, 300, so the goals on the way can be collected one
    // after the other.
    for (int i = 0; i < 3; ++i) ReportQuest(DailyQuest::None, Mission::UseMergeMedal);
    OpenPanel();
    game.Tap("missions_tab");
    for (const int gems : {30, 40, 50}) EXPECT_EQ(Collect("content/row0/collect"), gems);
    game.Expect("content/row1/progress", "300/300");
    EXPECT_EQ(Store::GetString("mission-status"), "12.5.0.0-8.300.300.1-");
    EXPECT_FALSE(MenuDot());
}

// It counts the enemies beaten, so it is done as the enemy of its number falls, not as the next one comes.
TEST_F(QuestsTest, TheEnemyMissionNamesTheEnemyWhoseFallCompletesIt) {
    Open({{"LevelMonster", "4"}, {"mission-status", "0.5.4.0-"}});
    game.Expect("enemy_level", "5");
    ReportQuest(DailyQuest::None, Mission::RaidBoss);
    OpenPanel();
    game.Tap("missions_tab");
    game.Expect("content/row0/description", "Beat enemy 5");
    game.Expect("content/row0/progress", "5/5");
    EXPECT_TRUE(Store::GetString("mission-status").starts_with("0.5.5.0-"));
}

TEST_F(QuestsTest, DamagedTextsKeepWhatCanBeRead) {
    Open({{"Quest-Day", kToday}, {"Key-Quest", "x-0.30.7.0-0.50.1.0-99.1.1.0-2.0.0.0-1.2"}});
    EXPECT_EQ(DailyQuestCtrl::Instance()->Quests().size(), 5U);
    EXPECT_TRUE(Store::GetString("Key-Quest").starts_with("0.30.7.0-"));

    // Three numbers are enough, the flag then being 0. Kind 99 is dropped, the second entry of
    // kind 8 too, and the goal 9999 falls to the last one, 300.
    EXPECT_EQ(MissionRules::ToText(MissionRules::Parse("99.1.1-8.9999.9999-8.3.0-", Config())),
              "8.300.9999.0-");
    const auto mended = MissionRules::Parse("2.50.7.0-rubbish", Config());
    EXPECT_EQ(mended.size(), 14U);
    EXPECT_EQ(mended.front().Percent, 7);
}

TEST_F(QuestsTest, ARestoredStoreIsReadAndNotOverwritten) {
    Open();
    Store::LoadFromJson(R"({"mission-status": "2.50.7.0-"})");
    // This report comes before the restored texts are read: it is not counted, and 7 becomes 8
    // only with the report after the wait.
    ReportQuest(DailyQuest::Merge, Mission::ReachStar);
    Store::Save();
    EXPECT_FALSE(Store::HasKey("Key-Quest"));
    game.Wait(0.1);
    ReportQuest(DailyQuest::None, Mission::ReachStar);
    EXPECT_EQ(Store::GetString("mission-status"), "2.50.8.0-");
    EXPECT_EQ(DailyQuestCtrl::Instance()->Quests().size(), 5U);
}

}  // namespace
}  // namespace Pawlind
