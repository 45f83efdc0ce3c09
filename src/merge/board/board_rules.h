#pragma once

#include <optional>
#include <vector>

#include "platform/big_int.h"

/// The board's arithmetic, and what the store says of its cells.
namespace Pawlind::BoardRules {

enum class Row { Merge, Battle };

inline constexpr int kMergeCells = 18;
inline constexpr int kBattleCells = 6;
inline constexpr int kMaxSpawnSpeedLevel = 50;
inline constexpr int kMaxOfflineSeconds = 43200;

/// Whether a count of frame times has reached `seconds`. Sixty sixtieths add up to a little less than one.
constexpr bool HasElapsed(float counted, float seconds) {
    return counted >= seconds - 1e-4F;
}

/// Writes a new player's empty board, locks and purse.
void WriteFirstRun();

/// The id of the cat that a cell holds; any number may come back.
std::optional<int> StoredCat(Row row, int index);
void StoreCat(Row row, int index, std::optional<int> id);

/// The ids of the gift cats that have not landed yet, as far as the store can be trusted.
std::vector<int> StoredGifts();
/// A queue too long to give out again has pairs of equal cats stand for the cat that they merge into, so
/// that it keeps every cat that was paid for.
std::vector<int> FoldedGifts(std::vector<int> ids);
void StoreGifts(const std::vector<int>& ids);

bool IsLocked(Row row, int index);
void Unlock(Row row, int index);
/// Cells unlock in order; none is left when all are open.
std::optional<int> NextLockedCell(Row row);
/// One more than the merge cells that have been bought.
int GetBeastHasUnlock();
/// In gems.
int UnlockPrice(Row row, int index);

/// The spawn cat's id and the spawn-speed level as bought, kept within their ranges.
int StoredSpawnCat();
int StoredSpawnSpeed();
float EggInterval(int speedLevel);
/// Draws against the percent chance that is stored under `key`.
bool RollBonus(const char* key);

/// A share of the base damage for each second away.
platform::BigInt OfflineSoul(const platform::BigInt& rootDps, double seconds);
/// The cats that so many spawn cats would merge into, strongest first and none above `bestCat`.
std::vector<int> MergedInto(int count, int spawnCat, int bestCat);
/// The cats that the same share of the eggs missed would have merged into, strongest first.
std::vector<int> OfflineGifts(double seconds, float eggInterval, int spawnCat, int bestCat);

enum class Drop { Back, Move, Swap, Merge };

/// The cell that a cat is dropped on.
struct DropTarget {
    /// Open, not the cat's own, and not reserved for a gift.
    bool accepts = false;
    std::optional<int> cat;
    bool catIsShown = false;
};

Drop JudgeDrop(int draggedCat, const DropTarget& target);

}  // namespace Pawlind::BoardRules
