/*
 * Holds the board's rules and the store keys behind them: cells, locks, gifts, prices, egg times
 * and drops. Apart from the first-run setup, the functions keep no state of their own and read the
 * store or the configuration on each call, so a change such as Unlock shows in the next price or
 * lock query. Cats are plain ids here, and an empty cell is nullopt to callers but NULL_CELL in
 * the store. Stored numbers may be damaged, so gifts, spawn cat and spawn speed are brought into
 * range on reading.
 */
#include "merge/board/board_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/board_config.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind::BoardRules {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

// The order is the order of sale, because NextLockedCell returns the first index still locked.
constexpr std::array kLockableMergeCells{12, 13, 14, 15, 16, 17};
constexpr std::array kLockableBattleCells{0, 5};
// IsLocked takes any value but 0 as locked, and Unlock writes 0.
constexpr int kLocked = NULL_CELL;
// Far more than any purchase queues, so that a damaged queue cannot flood the board.
constexpr std::size_t kMostStoredGifts = 512;

std::span<const int> LockableCells(Row row) {
    if (row == Row::Merge) return kLockableMergeCells;
    return kLockableBattleCells;
}

std::string CatKey(Row row, int index) {
    return Key(row == Row::Merge ? BEAST_TRANING_INDEX : BEAST_BATTLE_INDEX, index);
}

std::string LockKey(Row row, int index) {
    return Key(row == Row::Merge ? TRANING_SLOT : BATTLE_SLOT, index);
}

}  // namespace

void WriteFirstRun() {
    for (const Row row : {Row::Merge, Row::Battle}) {
        for (const int index : LockableCells(row)) Store::SetInt(LockKey(row, index), kLocked);
    }
    Store::SetInt(FIRST_OPEN_GAME, NULL_CELL);
    // Dated yesterday so that the first daily check already finds a day gone by.
    Store::SetDate(LAST_DAY_REWARD, platform::Now().Date().AddDays(-1));
    for (int index = 0; index < kMergeCells; ++index) StoreCat(Row::Merge, index, std::nullopt);
    for (int index = 0; index < kBattleCells; ++index) StoreCat(Row::Battle, index, std::nullopt);
    Store::DeleteKey(GIFT_QUEUE);
    Store::SetInt(MONEY_GEM, BoardConfig::Instance().startingGems);
    Store::SetBigInt(MONEY_COIN, BoardConfig::Instance().startingSoul);
}

std::optional<int> StoredCat(Row row, int index) {
    // Just the empty mark is translated; the id is not checked against the table, so callers must
    // do that.
    const int id = Store::GetInt(CatKey(row, index));
    return id == NULL_CELL ? std::nullopt : std::optional(id);
}

void StoreCat(Row row, int index, std::optional<int> id) {
    Store::SetInt(CatKey(row, index), id.value_or(NULL_CELL));
}

std::vector<int> StoredGifts() {
    std::vector<int> ids;
    std::vector<std::string> dropped;
    for (std::string& entry : platform::Split(Store::GetString(GIFT_QUEUE), ',')) {
        // Only cats of the table are ever queued: anything else is damage, and must not become the last cat.
        const std::optional<int> id = platform::ParseInt(entry);
        // The last cat's id is itself valid, hence the inclusive upper bound.
        if (id && *id >= 0 && *id <= Config::MAX_BEAST) {
            ids.push_back(*id);
        } else if (!entry.empty()) {
            dropped.push_back(std::move(entry));
        }
    }
    if (!dropped.empty()) {
        constexpr std::size_t kShown = 24;
        const std::string text = platform::Join(dropped, ",");
        platform::LogWarning("The gift queue holds {} entries that are no cat, which are dropped: {}{}",
                             dropped.size(), text.substr(0, kShown), text.size() > kShown ? "..." : "");
    }
    return ids;
}

// Pairs are folded from the weakest up, only as far as needed, and the queue then gives the strongest first.
std::vector<int> FoldedGifts(std::vector<int> ids) {
    // A queue within the limit keeps its order; only a longer one is folded and sorted.
    if (ids.size() <= kMostStoredGifts) return ids;
    std::array<std::size_t, Config::MAX_BEAST + 1> counts{};
    // Clamping keeps a stray id inside the array, where at() would otherwise throw.
    for (const int id : ids) ++counts.at(static_cast<std::size_t>(std::clamp(id, 0, Config::MAX_BEAST)));
    std::size_t size = ids.size();
    for (std::size_t id = 0; id + 1 < counts.size() && size > kMostStoredGifts; ++id) {
        // Each fold turns two cats into one and so shortens the queue by one. With 600 cats of id
        // 0 the excess is 88, so 88 pairs fold, leaving 424 of id 0 and 88 of id 1: exactly 512.
        const std::size_t pairs = std::min(counts[id] / 2, size - kMostStoredGifts);
        counts[id] -= 2 * pairs;
        counts[id + 1] += pairs;
        size -= pairs;
    }
    ids.clear();
    // The test comes before the decrement, so id 0 is still visited and the unsigned counter does
    // not wrap inside the body.
    for (std::size_t id = counts.size(); id-- > 0 && ids.size() < kMostStoredGifts;) {
        ids.insert(ids.end(), std::min(counts[id], kMostStoredGifts - ids.size()), static_cast<int>(id));
    }
    return ids;
}

void StoreGifts(const std::vector<int>& ids) {
    std::vector<std::string> entries;
    entries.reserve(ids.size());
    for (const int id : ids) entries.push_back(std::to_string(id));
    Store::SetString(GIFT_QUEUE, platform::Join(entries, ","));
}

bool IsLocked(Row row, int index) {
    // A cell outside the lockable list is open without a look at the store, so a neighbour's index
    // such as 11, or even -1, can be asked about.
    return std::ranges::count(LockableCells(row), index) > 0 && Store::GetInt(LockKey(row, index)) != 0;
}

void Unlock(Row row, int index) {
    Store::SetInt(LockKey(row, index), 0);
}

std::optional<int> NextLockedCell(Row row) {
    for (const int index : LockableCells(row)) {
        if (IsLocked(row, index)) return index;
    }
    return std::nullopt;
}

int GetBeastHasUnlock() {
    const auto isOpen = [](int index) { return !IsLocked(Row::Merge, index); };
    // Runs from 1 with the whole bottom row locked to 7 with it open.
    return 1 + static_cast<int>(std::ranges::count_if(kLockableMergeCells, isOpen));
}

int UnlockPrice(Row row, int index) {
    const BoardConfig::CellPrices& prices = BoardConfig::Instance().cellPrices;
    if (row == Row::Battle) return index == 0 ? prices.firstBattle : prices.lastBattle;
    // The index plays no part: the price follows from how many cells are open. With a step of 100
    // the first costs 100 and the sixth 600.
    return prices.mergeStep * GetBeastHasUnlock();
}

int StoredSpawnCat() {
    return Store::GetIntClamped(LEVEL_BEAST, 0, 0, Config::MAX_BEAST);
}

int StoredSpawnSpeed() {
    return Store::GetIntClamped(LEVEL_SPAM, 1, 0, kMaxSpawnSpeedLevel);
}

float EggInterval(int speedLevel) {
    // Level 1 gives 6 seconds and level 50 gives 1.1, so the interval stays above zero across the
    // permitted levels.
    return 6.1F - 0.1F * static_cast<float>(speedLevel);
}

bool RollBonus(const char* key) {
    // The draw starts at 1, so a stored chance of 0 cannot win.
    return platform::RandomInt(1, 100) <= Store::GetInt(key);
}

platform::BigInt OfflineSoul(const platform::BigInt& rootDps, double seconds) {
    // Multiplies before dividing, as whole numbers lose their remainder: 3 damage over 100 seconds
    // with a divisor of 10 gives 30, while dividing first would give 0.
    return rootDps * platform::RoundToInt(seconds) / BoardConfig::Instance().offline.divisor;
}

std::vector<int> OfflineGifts(double seconds, float eggInterval, int spawnCat, int bestCat) {
    const auto divisor = static_cast<float>(BoardConfig::Instance().offline.divisor);
    // An hour away with a divisor of 10 and an interval of 6 seconds counts as 60 eggs.
    const int eggs = platform::RoundToInt(static_cast<float>(seconds) / (divisor * eggInterval));
    return MergedInto(eggs, spawnCat, bestCat);
}

std::vector<int> MergedInto(int count, int spawnCat, int bestCat) {
    std::vector<int> cats = Utils::ArrayPower2(count);
    // An entry of 2 with spawn cat 4 becomes cat 7, or cat 6 if that is the best allowed.
    for (int& cat : cats) cat = std::min(spawnCat + cat + 1, bestCat);
    return cats;
}

Drop JudgeDrop(int draggedCat, const DropTarget& target) {
    if (!target.accepts) return Drop::Back;
    if (!target.cat) return Drop::Move;
    // Such a cell is taken, but its cat is not on view yet, so the dragged one returns.
    if (!target.catIsShown) return Drop::Back;
    // Cat 3 on cat 3 merges and 3 on 4 swaps. Two last cats swap as well, having nothing to merge
    // into.
    return *target.cat != draggedCat || draggedCat == Config::MAX_BEAST ? Drop::Swap : Drop::Merge;
}

}  // namespace Pawlind::BoardRules
