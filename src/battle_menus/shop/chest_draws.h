#pragma once

#include <array>
#include <vector>

#include "battle/data/records.h"

/// The luck of the shop: which beasts a chest holds medals of. Nothing here pays or grants.
namespace battle::ChestDraws {

/// A common beast, two different rare ones and an epic one.
using DayBeasts = std::array<BeastId, 4>;
/// The medals that the fortune chest holds for each of those.
inline constexpr std::array<int, 4> kFortuneMedals{50, 50, 30, 30};
/// What the premium chest holds beyond its row's amount.
inline constexpr int kPremiumBonus = 10;

/// The beasts of a rarity, in numeric order: of any element for None, and without the ability `ignore`.
std::vector<BeastId> GetBeastIds(Rarity rarity, Element element = Element::None,
                                 AbilityType ignore = AbilityType::None);

DayBeasts DrawDayBeasts();
/// A premium, silver or element chest. A pool that is empty gives no row.
std::vector<RewardModel> DrawChest(ChestType chest, int amount);
/// Two of the day's beasts for certain, and the other two or, at even odds, others as rare.
std::vector<RewardModel> DrawFortune(const DayBeasts& beasts);

}  // namespace battle::ChestDraws
