#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "engine/ui/input.h"
#include "merge/board/beast_item.h"
#include "merge/enemies/data_config.h"
#include "merge/enemies/enemy_manager.h"
#include "relaunched_board.h"

namespace Pawlind {
namespace {

using platform::BigInt;

// Plays at random and ends the game at random moments, by closing it or as a crash does; the next launch
// must find in the last save that reached the backend everything that had been paid for by then. A cat
// weighs two to the power of its id, so a merge keeps the board's weight, and any cat that is lost or
// doubled changes it.
class BoardWeightTest : public RelaunchedBoardTest, public testing::WithParamInterface<int> {
protected:
    // What the player has been paid, counted apart from the game.
    struct Ledger {
        // Of every cat spawned, bought or given, less what an ascend took off the board.
        std::int64_t weight = 0;
        // Since the last ascend, with the gems at that moment: each kill pays its enemy's gems once.
        int firstEnemy = 0;
        int kills = 0;
        int gems = 0;
        // Of a time jump, at a save: what the next launch must go on dealing.
        BigInt jumpLeft;
    };

    // The last enemy stays dead only until the game ends, so the play keeps away from it.
    static constexpr int kLastEnemyToJumpFrom = 50;

    static EnemyManager& Enemy() { return *EnemyManager::Instance(); }
    static std::int64_t Weight(int id) { return id < 0 ? 0 : std::int64_t{1} << id; }

    static std::int64_t GiftWeight() {
        std::int64_t weight = 0;
        for (const GiftBeast& gift : Board().Gifts()) weight += Weight(gift.ID);
        return weight;
    }

    // The board as a relaunch would find it in the store.
    static std::int64_t StoredWeight() {
        EXPECT_EQ(BoardRules::StoredGifts(), Board().GiftIds());
        std::int64_t weight = 0;
        for (const int id : BoardRules::StoredGifts()) weight += Weight(id);
        for (const auto* cells : {&Board().MergeCells(), &Board().BattleCells()}) {
            for (const auto& cell : *cells) {
                const int id = BoardRules::StoredCat(cell->GetRow(), cell->MyIndex()).value_or(-1);
                EXPECT_EQ(id, cell->GetData() ? cell->GetData()->ID : -1);
                weight += Weight(id);
            }
        }
        return weight;
    }

    // The board raises a stored cat below the spawn cat to it as it starts.
    static std::int64_t RaisedOnStart() {
        std::int64_t raised = 0;
        for (const BoardRules::Row row : {BoardRules::Row::Merge, BoardRules::Row::Battle}) {
            const int cells =
                row == BoardRules::Row::Merge ? BoardRules::kMergeCells : BoardRules::kBattleCells;
            for (int index = 0; index < cells; ++index) {
                const int id = BoardRules::StoredCat(row, index).value_or(-1);
                if (id >= 0) raised += Weight(std::max(id, BoardRules::StoredSpawnCat())) - Weight(id);
            }
        }
        return raised;
    }

    // The stored enemy and gems against the kills made: one kill at most may still be unpaid.
    void ExpectKillsPaid() const {
        const int level = Store::GetInt("LevelMonster");
        const int owed = ledger.firstEnemy + ledger.kills;
        EXPECT_TRUE(level == owed || level + 1 == owed) << level << " for " << owed;
        int gems = ledger.gems;
        for (int id = ledger.firstEnemy; id < level; ++id) gems += DataConfig::RewardOf(id).gems;
        EXPECT_EQ(Utils::GetCurrentRubyMoney(), gems);
    }

    void Begin() {
        created = [this] {
            Merge().questProgressed.Connect([this](DailyQuest, Mission mission) {
                ++reported[mission];
                if (mission == Mission::KillEnemies) ++ledger.kills;
            });
            // The login has just put the backend's copy into the store: the first launch's starting save,
            // or one that was sent, though its reply may have been lost.
            Signals().storeRestored.Connect([this] {
                const std::string json = Store::ToJson();
                if (saved.empty()) saved.emplace_back(json, ledger);
                const auto save = std::ranges::find(saved.rbegin(), saved.rend(), json, &Save::first);
                if (save == saved.rend())
                    return ADD_FAILURE() << "the backend holds a save that was never sent";
                ledger = save->second;
                ledger.weight += RaisedOnStart();
            });
            // The board counts from its first step, while the login is still settling.
            engine::Scenes().changed.Connect([this] {
                GameManager* board = GameManager::Instance();
                if (!board || std::exchange(counted, board) == board) return;
                EXPECT_EQ(Enemy().TimeJumpLeft(), ledger.jumpLeft) << "left of a time jump";
                board->spawned.Connect(*board,
                                       [this](bool) { ledger.weight += Weight(Board().SpawnBeastID()); });
            });
        };
        uploading = [this](const std::string& json) {
            saved.emplace_back(json, ledger);
            if (!GameManager::Instance()) return;
            EXPECT_EQ(StoredWeight(), ledger.weight) << "in a save";
            saved.back().second.jumpLeft = Enemy().TimeJumpLeft();
        };
        ledger.firstEnemy = 30;
        Launch({{"LevelMonster", "30"}, {"VIP_POINT", "800"}, {"MoneyCoins", "100000000"}});
    }

    void ComeBack(bool crash) {
        if (crash) {
            Crash();
        } else {
            Close();
        }
        Relaunch(dice.Next());
        EXPECT_EQ(StoredWeight(), ledger.weight) << "after a relaunch";
        // An enemy that had fallen before the save is paid for now, if it was not before.
        const int owed = ledger.firstEnemy + ledger.kills;
        Game().Wait(1.5);
        EXPECT_GE(Store::GetInt("LevelMonster"), owed);
        ExpectKillsPaid();
    }

    engine::Vec2 SomeCell() {
        const auto& cells = dice.Int(0, 4) == 0 ? Board().BattleCells() : Board().MergeCells();
        return engine::WorldToCanvas(cells[dice.Int(0, static_cast<int>(cells.size()))]->GetPositionSlot());
    }

    void MoveTheFinger() {
        auto& input = engine::PerGame<engine::Input>();
        // From the far corner a cat takes several steps to fly back.
        constexpr engine::Vec2 kFarCorner{530, 950};
        const int roll = dice.Int(0, 8);
        if (!input.IsHeld()) {
            input.Press(SomeCell());
        } else if (roll < 3) {
            input.Move(SomeCell());
        } else {
            input.Release(roll == 3 ? kFarCorner : SomeCell());
        }
    }

    // Damage enough for several enemies, from the battle row as it is, well before the last enemy.
    void JumpInTime() {
        const BigInt dps = Board().GetRootDPS();
        if (dps <= 0 || Enemy().CurrentEnemyID() >= kLastEnemyToJumpFrom) return;
        const BigInt seconds = std::min(Enemy().CurrentHP() * 10 / dps + 1, BigInt(100000000));
        Events().Post(EventID::OnTimeJump, seconds.ToInt());
    }

    void Interfere() {
        const int roll = dice.Int(0, 1000);
        if (roll < 60) {
            Board().SpawnBeastFullTime(true);
        } else if (roll < 85) {
            const int id = dice.Int(0, 3);
            ledger.weight += Weight(id);
            Board().AddGift(id);
            Board().ReadySpawnGift();
        } else if (roll < 88) {
            const std::int64_t before = GiftWeight();
            Hud().OnClickQuickBuy();
            ledger.weight += GiftWeight() - before;
        } else if (roll < 96) {
            Board().OnClickAutoMerge();
        } else if (roll < 102) {
            Board().BoostAutoMerge(dice.Int(0, 2) == 0);
        } else if (roll < 105) {
            if (Enemy().CurrentEnemyID() < kLastEnemyToJumpFrom) Enemy().Attack(BigInt::Pow(10, 40), 0);
        } else if (roll < 108) {
            JumpInTime();
        } else if (roll < 110) {
            Events().Post(EventID::OnAscend);
            ledger = {.weight = GiftWeight(),
                      .firstEnemy = Store::GetInt("LevelMonster"),
                      .gems = Utils::GetCurrentRubyMoney()};
        }
    }

    platform::Random dice{static_cast<std::uint64_t>(GetParam())};
    Ledger ledger;
    using Save = std::pair<std::string, Ledger>;
    std::vector<Save> saved;
    const GameManager* counted = nullptr;
    std::map<Mission, int> reported;
};

TEST_P(BoardWeightTest, NothingPaidForIsLostOrDoubledByLeavingAtAnyMoment) {
    Begin();
    int launches = 1;
    for (int step = 0; step < 3000; ++step) {
        if (dice.Int(0, 2) == 0) MoveTheFinger();
        Interfere();
        Game().Step();
        ASSERT_EQ(StoredWeight(), ledger.weight) << "at step " << step;
        ExpectKillsPaid();
        if (HasFailure()) FAIL() << "at step " << step;
        if (dice.Int(0, 400) == 0) {
            ComeBack(dice.Int(0, 2) == 0);
            ++launches;
            if (HasFailure()) FAIL() << "back at step " << step;
        }
    }
    EXPECT_GT(saved.size(), 10U);
    EXPECT_GT(launches, 3);
    EXPECT_GT(reported[Mission::KillEnemies], 5);
    EXPECT_GT(reported[Mission::ReachStar], 30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardWeightTest, testing::Range(1, 5));

}  // namespace
}  // namespace Pawlind
