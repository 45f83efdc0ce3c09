/*
 * Finds the moves open to a player at the merge board without making them. Each search looks only
 * at cells that can be used at that moment and returns nothing when there is no such move. The
 * results point into the live board, so they are meant to be used at once.
 */
#include "balance/board_moves.h"

#include <algorithm>
#include <map>

#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"

namespace balance {

using namespace Pawlind;

namespace {

using Cells = std::vector<const BeastItem*>;

// The lesser upgrades are bought when they cost this many times less than stronger cats.
constexpr int kBargain = 5;

// An empty cell counts as -1, which ranks it below each cat when cells are compared.
int CatOf(const BeastItem* cell) {
    return cell->GetData() ? cell->GetData()->ID : -1;
}

// The cells that a finger can use now: empty, or with a cat that has appeared.
Cells Ready(const GameManager::Cells& row) {
    Cells cells;
    for (const auto& cell : row) {
        if (cell->IsUsable() && (!cell->GetData() || cell->CanMerge())) cells.push_back(cell.Get());
    }
    return cells;
}

Cells MergeArea() {
    return Ready(GameManager::Instance()->MergeCells());
}

Cells BattleRow() {
    return Ready(GameManager::Instance()->BattleCells());
}

}  // namespace

std::optional<CatMove> FindMerge() {
    // The battle cells come first and the sort is stable, so of two equal cats the one in battle
    // leads. It becomes the target, and the merged cat stays in the fight.
    Cells cells = BattleRow();
    std::ranges::copy(MergeArea(), std::back_inserter(cells));
    std::ranges::stable_sort(cells, std::greater<>(), CatOf);
    const auto pair = std::ranges::adjacent_find(cells, {}, CatOf);
    // Empty cells also equal each other; sorted last, they are met only when no two cats match.
    if (pair == cells.end() || CatOf(*pair) < 0) return std::nullopt;
    return CatMove{.from = pair[1], .to = pair[0]};
}

std::optional<CatMove> FindPromotion() {
    const Cells area = MergeArea();
    const Cells row = BattleRow();
    if (area.empty() || row.empty()) return std::nullopt;
    // An empty battle cell is the weakest of all, so it is filled before any cat is replaced.
    // Equal cats are not swapped.
    const CatMove move{std::ranges::max(area, {}, CatOf), std::ranges::min(row, {}, CatOf)};
    return CatOf(move.from) > CatOf(move.to) ? std::optional(move) : std::nullopt;
}

int CountPairs() {
    std::map<int, int> alike;
    int pairs = 0;
    for (const BeastItem* cell : MergeArea()) {
        // Counts on each second cat of a kind: three alike make one pair, four make two.
        if (CatOf(cell) >= 0 && ++alike[CatOf(cell)] % 2 == 0) ++pairs;
    }
    return pairs;
}

bool HasFreeCell() {
    return std::ranges::any_of(MergeArea(), [](const BeastItem* cell) {
        return !cell->GetData() && !GameManager::Instance()->CheckMarkSlot(cell->MyIndex());
    });
}

std::optional<UpgradeItemType> FindUpgrade() {
    const platform::BigInt soul = UIManager::Instance()->CurrentCoin();
    const platform::BigInt bargain = UpgradeOffer::Read(UpgradeItemType::LevelSpawn).price / kBargain;
    for (const UpgradeItemType type : kUpgradeTypes) {
        const UpgradeOffer offer = UpgradeOffer::Read(type);
        if (offer.maxed || offer.price > soul) continue;
        // If stronger cats cost 1000, another upgrade is taken at 200 or less. The stronger cats
        // themselves need only be affordable.
        if (type == UpgradeItemType::LevelSpawn || offer.price <= bargain) return type;
    }
    return std::nullopt;
}

}  // namespace balance
