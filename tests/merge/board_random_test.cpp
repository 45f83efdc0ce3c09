#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "engine/ui/input.h"
#include "merge/board/beast_item.h"
#include "merge/saved_board.h"

namespace Pawlind {
namespace {

// A cat weighs two to the power of its id, so a merge keeps the board's weight, and any cat that is lost or
// doubled changes it.
class BoardWeightTest : public SavedBoardTest, public testing::WithParamInterface<int> {
protected:
    static std::int64_t Weight(int id) { return id < 0 ? 0 : std::int64_t{1} << id; }

    static std::int64_t GiftWeight() {
        std::int64_t weight = 0;
        for (const GiftBeast& gift : Board().Gifts()) weight += Weight(gift.ID);
        return weight;
    }

    static std::int64_t StoredWeight() {
        std::int64_t weight = GiftWeight();
        for (const auto* cells : {&Board().MergeCells(), &Board().BattleCells()}) {
            for (const auto& cell : *cells) {
                const int id = BoardRules::StoredCat(cell->GetRow(), cell->MyIndex()).value_or(-1);
                EXPECT_EQ(id, cell->GetData() ? cell->GetData()->ID : -1);
                weight += Weight(id);
            }
        }
        return weight;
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

    void Interfere() {
        const int roll = dice.Int(0, 1000);
        if (roll < 60) {
            Board().SpawnBeastFullTime(true);
        } else if (roll < 85) {
            const int id = dice.Int(0, 3);
            expected += Weight(id);
            Board().AddGift(id);
            Board().ReadySpawnGift();
        } else if (roll < 93) {
            Board().OnClickAutoMerge();
        } else if (roll < 99) {
            Board().BoostAutoMerge(dice.Int(0, 2) == 0);
        } else if (roll < 102) {
            expected = GiftWeight();
            Events().Post(EventID::OnAscend);
        }
    }

    platform::Random dice{static_cast<std::uint64_t>(GetParam())};
    std::int64_t expected = 0;
    int saves = 0;
};

TEST_P(BoardWeightTest, NoOrderOfEventsLosesOrDoublesACat) {
    Open({{"LevelMonster", "30"}});
    Board().spawned.Connect([this](bool) { expected += Weight(Board().SpawnBeastID()); });
    Signals().storeAboutToSave.Connect(Board(), [this] {
        ++saves;
        EXPECT_EQ(StoredWeight(), expected) << "in a cloud save";
    });

    for (int step = 0; step < 3000; ++step) {
        if (dice.Int(0, 2) == 0) MoveTheFinger();
        Interfere();
        game.Step();
        ASSERT_EQ(StoredWeight(), expected) << "at step " << step;
    }
    EXPECT_GT(saves, 10);
    EXPECT_GT(reported[Mission::ReachStar], 30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardWeightTest, testing::Range(1, 5));

}  // namespace
}  // namespace Pawlind
