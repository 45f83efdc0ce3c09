#pragma once

#include <functional>
#include <vector>

#include "core/tables/character_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"
#include "merge/board/boost_inventory.h"
#include "platform/big_int.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

class BeastItem;
class CatDrag;

/// Runs the merge board: rebuilds it from the store, pays its income, hatches and buys cats, hands out
/// gift cats, merges by itself, and reckons the time away.
class GameManager : public engine::Behaviour, public engine::Instanced<GameManager> {
public:
    using Cells = std::vector<engine::Ref<BeastItem>>;

    struct View {
        Cells mergeCells;
        Cells battleCells;
        engine::Ref<CatDrag> drag;
        engine::Ref<engine::Image> eggProgress;
        engine::Ref<engine::Text> income;
        engine::Ref<engine::Node> fullBoardHint;
    };

    explicit GameManager(View view) : _view(std::move(view)) {}

    // --- Cats and cells (game_manager.cpp)

    /// Null for an id that no cat has.
    static const BeastData* GetBeast(int id);
    /// What two cats of that id merge into: never beyond the last cat.
    const BeastData& GetNextBeast(int id) const;

    const Cells& MergeCells() const { return _view.mergeCells; }
    const Cells& BattleCells() const { return _view.battleCells; }
    CatDrag& Drag() const;
    /// Lights the merge cells that the dragged cell's cat could merge into, and puts their lights out.
    void OnSuggestMerge(const BeastItem& dragged) const;
    void OnDeActiveSuggestMerge() const;
    /// Whether the first two merge cells hold cats, and whether any battle cell does.
    bool CheckBeastSlot() const;
    bool CheckCompleteTutorial() const;

    /// The battle row's damage per second with its boosts, the merge area's, and the two together.
    platform::BigInt TotalDameBattle() const;
    platform::BigInt TotalDamageTraining() const;
    platform::BigInt TotalDamage() const { return TotalDameBattle() + TotalDamageTraining(); }
    /// The battle row's damage per second with neither boosts nor the ascend bonus.
    platform::BigInt GetRootDPS() const;
    /// The most that the battle row can have had since the last ascend: the base damage of as many of the
    /// board's strongest cats as the row holds. A cat leaves the board only by merging into a stronger one.
    platform::BigInt GetStrongestRootDPS() const;
    static void BeastAttack(const platform::BigInt& damage, int id);

    // --- Spawning and gifts (board_spawning.cpp)

    /// Puts the spawn cat into the first free merge cell. With none free, `buyDone` does not run.
    void SpawnBeastFullTime(bool isBuy, const std::function<void()>& buyDone = {});
    /// The cat that the egg and the buy button give now, boost included.
    int SpawnBeastID() const { return _currentIDBeast; }
    /// Changes the spawn cat, before any boost, and has the HUD show its price. A bought upgrade also raises
    /// the weaker cats on the board to it.
    void UpgradeBeast(int id, bool isBuy);
    /// Spawns cats that many levels over the stored "LevelBeast", and has the HUD show their price; 0 ends
    /// it. The raise is never stored, so it cannot outlast its boost.
    void OnBoostHigherLevel(int levels);

    /// The seconds between two eggs.
    float EggInterval() const { return _timeSpawnBeast; }
    void UpgradeTimeSpam(int level);
    /// Multiplies the interval, on top of any factor already running.
    void BoostTimeSpawn(float factor);
    /// Both drop every factor; the first also marks the paid boosts' keys.
    void EndBoostTimeSpawn();
    void EndBoostFreeTimeSpawn();

    /// Queues a gift cat, its id capped to the table. `ReadySpawnGift` starts handing the queue out.
    void AddGift(int id);
    void ReadySpawnGift() { _checkGiftBeast = !_listGift.empty(); }
    const std::vector<GiftBeast>& Gifts() const { return _listGift; }
    /// The queued gift cats' ids, first first.
    std::vector<int> GiftIds() const;
    /// Whether a gift is on its way to that merge cell.
    bool CheckMarkSlot(int index) const;
    /// A gift lands.
    void SpawnBeastAtSlot(int id, int index);

    // --- Auto-merge (board_auto_merge.cpp)

    /// Spends a medal on one pass over the merge area. False when it could not start.
    bool OnClickAutoMerge();
    void BoostAutoMerge(bool isAuto);
    bool CanAutoMerge() const;
    void SetActiveAutoMerge(bool canUse) const;
    void OnUpdateAutoMergeMedal();
    /// Keeps auto-merge from starting while the tutorial teaches merging by hand.
    void HoldAutoMerge(bool hold) { _autoMergeHeld = hold; }

    // --- Coming back and starting over (board_occasions.cpp)

    void CheckOfflineReward();
    /// Opens the new-cat popup again for a cat whose reward it had not paid when the game was left.
    static void CheckUnpaidNewCat();
    /// Just after a start, when the offline popup or the calendar may still be about to open.
    bool IsOfflineCheckDue() const { return _firstOfflineCheck.IsRunning(); }
    static void CheckDailyReward();
    /// Loads the enemies' reward lists, or draws them; an ascend draws new ones.
    static void InitListReward();
    static void ResetRewardWhenAscend();

    static void AddBoostToInventory(BOOST id, int amount) { BoostInventory::Add(id, amount); }
    static void AddDailyBoost(EnumDefine::DailyBoost boost, int value) {
        BoostInventory::AddDaily(boost, value);
    }
    void ResetTimeCountVideo() { timeCountVideo = 0; }

    /// The very first game, until its tutorial lets the egg timer run.
    bool isFirstTime = false;
    /// Seconds since an interstitial was last asked for.
    float timeCountVideo = 0;
    /// How far the newest highest cat rose above the one before.
    int levelBeastDiff = 1;

    /// The board has been rebuilt from the store; true on the very first run.
    engine::Signal<bool> restored;
    /// A cat has been spawned: true when it was bought, false when the egg timer hatched it.
    engine::Signal<bool> spawned;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { MarkLeaving(); }

private:
    void RestoreCells(const Cells& cells) const;
    void RestoreGifts();
    void StoreGifts() const;
    void MarkLeaving() const;
    void PayIncome();
    void ShowIncome(const platform::BigInt& total) const;
    void RunEgg();
    void RunBoostMerge();
    bool StartNextGift();
    void RefreshFullBoardHint();
    BeastItem* FirstFreeCell() const;
    bool IsAutoMergeBusy() const { return _autoMergeHeld || _autoMerge.IsRunning(); }
    engine::Routine AutoMerge(bool costsMedal);
    bool MergePairs(bool onlyFirst) const;
    void OnAscend();

    View _view;
    std::vector<GiftBeast> _listGift;
    engine::RoutineHandle _autoMerge;
    engine::RoutineHandle _firstOfflineCheck;

    float _timeCountAttack = 0;
    float _timeCountSpawnBeast = 0;
    float _timeSpawnBeast = 0;
    float _timeTimeboost = 1;
    float _timeBoostMerge = 0;
    float _timeCountTutorial = 0;
    int _totalAutoMerge = 0;
    int _currentIDBeast = 0;
    int _boostSpawnLevel = 0;
    int _levelMerge = 1;
    bool _autoMergeHeld = false;
    bool _isBoostAutoMerge = false;
    bool _checkGiftBeast = false;
    bool _hasFullCat = false;
};

/// The meadow and the floor that the board stands on, under drifting clouds.
void BuildBackdrop(engine::Node& layer);
/// The cells, the income, the egg and the manager.
GameManager& BuildBoard(engine::Node& layer);

}  // namespace Pawlind
