#pragma once

#include <optional>

#include "merge/board/beast_item.h"
#include "merge/upgrades/upgrade_rules.h"

/// Choosing what to do next on the merge board. Nothing here touches it.
namespace balance {

struct CatMove {
    const Pawlind::BeastItem* from = nullptr;
    const Pawlind::BeastItem* to = nullptr;
};

/// The strongest two cats that are alike, merged into the battle row if one of them stands there.
std::optional<CatMove> FindMerge();
/// The strongest cat of the merge area, if it would do better in the battle row than what is there.
std::optional<CatMove> FindPromotion();
/// How many merges one medal would make.
int CountPairs();
bool HasFreeCell();
/// An upgrade that the wallet pays for and that is worth its price.
std::optional<Pawlind::UpgradeItemType> FindUpgrade();

}  // namespace balance
