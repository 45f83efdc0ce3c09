/*
 * Plays whole battles through the scene and its screens, from loading to rewards, and checks what
 * is shown, paid and saved. StagedBattle brings a situation about directly, by staging teams and
 * striking blows, while buttons are found by name on the screen and tapped there. Results are read
 * back from the texts on the screen, from the PlayerData singleton and from a count of
 * EndGameCrush events. Panels come up some seconds after the event behind them, so the stepping
 * between an action and its check is part of each test.
 */
#include "battle/common/object_pool.h"
#include "battle/data/beast_prefs.h"
#include "battle/entities/beast_conduct.h"
#include "battle/hud/panel_info.h"
#include "battle/hud/result_panels.h"
#include "battle/hud/skill03_item_view.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/save/player_data.h"
#include "battle/scene/battle_scene.h"
#include "battle/staged_battle.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "drive/screen.h"
#include "engine/render/asset_problems.h"

namespace battle {
namespace {

using enum BeastId;

class WholeBattle : public StagedBattle {
protected:
    WholeBattle() {
        Pawlind::Events().Register(Pawlind::EventID::EndGameCrush, Canvas(), [this] { ++timesLeft; });
    }

    static PlayerData& Player() { return PlayerData::instance(); }
    static bool Shows(std::string_view target) { return drive::Screen().Shows(target); }
    static std::vector<std::string> Texts(std::string_view target) {
        std::vector<std::string> texts = drive::Screen().TextsOf(target);
        // Blank texts are dropped, so the counts in the tests are of texts that have something to
        // show.
        std::erase(texts, "");
        return texts;
    }
    static std::vector<Skill03ItemView*> Ultimates() {
        return UIGameManager::Instance()->Panels().panelInfo->UltimateButtons();
    }
    // The place is looked up at the moment of the tap, so the target must already be on the
    // screen. The 25 steps afterwards let the tap take effect before the next lookup.
    void TapOn(std::string_view target) {
        Tap(drive::Screen().Locate(target));
        Step(25);
    }

    // These are the values of a player who has won nothing yet. A first win would turn them into
    // stage 2, 500 experience and 9 plays left.
    void ExpectNothingPaid() {
        EXPECT_EQ(Player().MaxStage(), 1);
        EXPECT_EQ(Player().CurExp(), 0);
        EXPECT_EQ(Player().PlayStageAmount(), 10);
        EXPECT_TRUE(Player().GetMyStagePair().empty());
    }

    // Counts EndGameCrush, which stands for leaving the battle: 1 after ok on a result panel, and
    // still 0 after a restart or a sweep.
    int timesLeft = 0;
};

TEST_F(WholeBattle, TheSceneStartsTheSavedTeamOnTheChosenStageByItself) {
    Player().AddBeastData(Chaos, 10, false);
    Player().CurStage = 1;
    RegisterBattleScene();
    engine::Scenes().Load(kBattleScene, engine::LoadMode::Additive);
    StepSeconds(1.9f);
    EXPECT_TRUE(Shows("loading"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("gate_stand_in/player/tower")) << "the field is never seen without its gate";
    EXPECT_FALSE(Shows("gate/player/tower"));
    TapOn("retreat");
    EXPECT_FALSE(Shows("retreat_dialog")) << "not before the battle has begun";
    StepSeconds(1.6f);
    EXPECT_TRUE(Shows("gate/player/tower"));
    EXPECT_FALSE(Shows("gate_stand_in/player/tower"));
    EXPECT_EQ(Texts("clock"), std::vector<std::string>{"01:59"});
    EXPECT_EQ(Mine(Chaos).curStar, 1);
    EXPECT_FALSE(Battle().GetBeastInTeam(Team::Enemy).empty());
}

TEST_F(WholeBattle, AWinIsPaidAndSavedOnce) {
    Stage({Chaos, Neko, Kage, Akwa}, {Spike});
    Kill(Foe(Spike), Mine(Neko));
    EntityBase& myGate = GateOf(Team::My);
    Kill(Mine(Chaos), GateOf(Team::Enemy));
    // The battle is already won when the enemy gate falls. Neither the loss of the player's own
    // gate nor a second GameOver may change the result or pay again.
    Kill(Foe(Spike), myGate);
    Battle().GameOver(true);
    StepSeconds(1.9f);
    EXPECT_FALSE(Shows("win"));
    StepSeconds(5);

    EXPECT_EQ(Texts("win/panel/lost"), std::vector<std::string>{"Lost 1 monster"});
    // Neko fell, so three of the four beasts are shown, with two texts each, and the stage gets 2
    // stars.
    EXPECT_EQ(Texts("win/panel/beasts").size(), 3U * 2);
    EXPECT_EQ(Texts("rewards").size(), Battle().Rewards().size());
    EXPECT_EQ(Player().MaxStage(), 2);
    EXPECT_EQ(Player().GetStageStars(1), 2);
    EXPECT_EQ(Player().CurExp(), 500);
    EXPECT_EQ(Player().PlayStageAmount(), 9);
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), 10);

    // Chaos, which felled the gate, heads the first list, and Neko, which was killed, heads the
    // one behind "taken". Both the fallen and the living are listed there, so four beasts give
    // eight texts.
    TapOn("stats");
    EXPECT_EQ(Texts("mine").front(), "Chaos");
    TapOn("taken");
    EXPECT_EQ(Texts("mine").front(), "Neko");
    EXPECT_EQ(Texts("mine").size(), 4U * 2);
    TapOn("close");
    TapOn("ok");
    EXPECT_EQ(timesLeft, 1);
    EXPECT_FALSE(engine::Scenes().IsLoaded(kBattleScene));
    EXPECT_EQ(ObjectPool::CountInUse(), 0);
}

TEST_F(WholeBattle, RunningOutOfTimeLosesAndStopsTheFighting) {
    Stage({Chaos}, {Spike});
    StepSeconds(119);
    EXPECT_TRUE(Battle().IsPlaying());
    // With this speed Chaos would walk on if the battle still moved it, so finding it in the same
    // place three seconds later proves that the fighting has stopped.
    Mine(Chaos).stats.speed = 1;
    StepSeconds(1.1f);
    const engine::Vec2 stood = Mine(Chaos).Position();
    // Once the time is up, even a hit of a million on the enemy gate counts for 0, so a late blow
    // cannot turn the loss into a win.
    EXPECT_EQ(Hit(Mine(Chaos), GateOf(Team::Enemy), 1000000), 0);

    StepSeconds(3);
    EXPECT_EQ(Mine(Chaos).Position(), stood);
    EXPECT_EQ(Battle().State(), GameState::Lose);
    TapOn("ok");
    EXPECT_EQ(timesLeft, 1);
    ExpectNothingPaid();
}

TEST_F(WholeBattle, TheRetreatDialogStopsTheClockAndOnlyYesLoses) {
    Stage({Chaos}, {Spike});
    TapOn("retreat");
    StepSeconds(5);
    TapOn("no");
    // Five seconds passed with the dialog open, and none of them came off the clock.
    EXPECT_EQ(Battle().SecondsLeft(), 120);
    StepSeconds(1);
    EXPECT_EQ(Battle().SecondsLeft(), 119);

    TapOn("retreat");
    TapOn("yes");
    StepSeconds(3);
    // A restart from the result panel begins a new battle inside the same scene, so it does not
    // count as leaving.
    TapOn("restart");
    EXPECT_FALSE(Shows("lose"));
    StepSeconds(1);
    EXPECT_TRUE(Battle().IsPlaying());
    EXPECT_EQ(Foe(Spike).curIndex, 4);
    EXPECT_EQ(timesLeft, 0);
    ExpectNothingPaid();
}

TEST_F(WholeBattle, ARestartKeepsNothingOfTheBattleBefore) {
    Stage({FrostQueen, Furiosa, MonkeyKing}, {Spike}, 5);
    const BeastBase& queen = Mine(FrostQueen);
    const BeastTemplate& pref = BeastPrefs::Instance().GetBeastPref(FrostQueen);
    // The first battle must have raised these values above the template's, or finding them equal
    // to it after the restart would prove nothing.
    ASSERT_GT(queen.stats.skillDes[0].chance, pref.skillDes[0].chance);
    ASSERT_GT(queen.stats.animAttackTS, pref.animAttackTS);
    Battle().MyTeamElement = Element::Fire;
    Battle().GameOver(false);

    Battle().StartGame(TeamOf({FrostQueen}), TeamOf({Spike}));
    StepSeconds(4);
    // The second battle gets the very same object again, so whatever the first one left on it
    // would show in the checks below.
    ASSERT_EQ(&Mine(FrostQueen), &queen);
    EXPECT_EQ(queen.stats.skillDes[0].chance, pref.skillDes[0].chance);
    EXPECT_EQ(queen.stats.animAttackTS, pref.animAttackTS);
    EXPECT_EQ(queen.maxHP, pref.hp);
    EXPECT_EQ(Battle().MyTeamElement, Element::None);
    EXPECT_FALSE(Shows("lose"));
}

TEST_F(WholeBattle, AnUnloadInMidFightLeavesNoBeastAndNoStoppedClock) {
    Stage({Chaos}, {Spike});
    TapOn("retreat");
    engine::Scenes().Load("Test");
    // The retreat dialog is still open when the other scene loads. The time scale belongs to the
    // engine and not to the battle, so the next scene would stand still if it were not set back to
    // 1.
    Step(5);
    EXPECT_EQ(ObjectPool::CountInUse(), 0);
    EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(WholeBattle, AnUltimateHasAButtonFromThreeStarsUntilItsBeastFalls) {
    BeastTeam mine{MakeBeastRecord(Akwa, 3), MakeBeastRecord(Furiosa, 3), MakeBeastRecord(Neko, 2)};
    runner.emplace(engine, BattlePlan{.mine = mine, .enemies = TeamOf({Spike}, 3)});
    WaitForEntry(4);
    // Akwa and Furiosa have three stars and get a button each. Neko, with two, gets none.
    EXPECT_EQ(Ultimates().size(), 2U);
    EXPECT_FALSE(Ultimates()[0]->IsReady());

    const int countDown = Mine(Akwa).stats.skillDes[2].countDown;
    StepSeconds(static_cast<float>(countDown));
    TapOn("ultimate_akwa/fire");
    EXPECT_EQ(Battle().MyTeamElement, Element::Water);
    // Firing starts the countdown again from its full length.
    EXPECT_EQ(Texts("ultimate_akwa"), std::vector{std::to_string(countDown)});

    Kill(Foe(Spike), Mine(Akwa));
    ASSERT_EQ(Ultimates().size(), 1U);
    // Furiosa is alive and keeps her button, but a tap on it after the end must not fire: the
    // team's element would become Fire.
    Battle().GameOver(false);
    Step();
    TapOn("ultimate_furiosa/fire");
    EXPECT_NE(Battle().MyTeamElement, Element::Fire);
}

TEST_F(WholeBattle, ASweepShowsThreeStarsAndCostsNoTicket) {
    // The panel is built alone, with no battle behind it, and is handed its rewards.
    PanelWin& panel = BuildPanelWin(Canvas(), WinPanelKind::Sweep);
    panel.GetNode().SetActive(true);
    panel.UpdateEndGame3Star({{RewardType::Gold, 1234}, {RewardType::CommonMedalMonster, 1}});
    Step(30);
    // An amount of 1234 is shortened to 1.23K, while the medal shows its kind and not its amount
    // of 1.
    EXPECT_EQ(Texts("rewards"), (std::vector<std::string>{"1.23K", "Common"}));
    EXPECT_FALSE(Shows("stats"));
    TapOn("ok");
    EXPECT_FALSE(panel.IsLive());
    EXPECT_EQ(timesLeft, 0);
    ExpectNothingPaid();
}

TEST_F(WholeBattle, TwoBattlesInARowFromOneSeedEndAlike) {
    const std::vector<BeastId> all(kAllBeasts.begin(), kAllBeasts.end());
    Player().SetFirstWinStages("|1");
    // Ten beasts meet ten others: 10 to 19 against 0 to 9 in the first round, and 22 to 31 against
    // 12 to 21 in the second. The list must therefore hold at least 32.
    for (const int first : {0, 12}) {
        const auto from = all.begin() + first;
        const BattlePlan plan{.mine = TeamOf({from + 10, from + 20}, 5, 60),
                              .enemies = TeamOf({from, from + 10}, 5, 60),
                              .seed = 7};
        const BattleOutcome outcome = BattleRunner(engine, plan).Finish();
        EXPECT_GT(outcome.ultimatesFired, 0);
        // The same plan runs again in the same engine, so anything the first run left behind that
        // affects the fight would make the outcomes differ.
        EXPECT_EQ(BattleRunner(engine, plan).Finish(), outcome);
    }
    EXPECT_EQ(engine::AssetProblems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace battle
