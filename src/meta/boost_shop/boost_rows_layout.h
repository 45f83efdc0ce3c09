#pragma once

#include "meta/boost_shop/boost_chest_item.h"
#include "meta/boost_shop/boost_item.h"
#include "meta/boost_shop/daily_boost.h"

// The items of the boost shop's list. One that sells a boost is named "boost" and the boost's number.
namespace Pawlind {

BoostItem& AddBoostRow(engine::Node& list, BOOST boost, BOOSTTYPE type);
BoostItemAds& AddVideoRow(engine::Node& list, BOOST boost);
/// Hidden at first.
BoostChestItem& AddChestCard(engine::Node& list, const BoostChestItem::Kind& kind);
void FurnishDailyCard(engine::Node& card, const DailyBoost::Prizes& prizes);

/// A line of tiles that sell at the boosts' own prices, and one of deals.
void AddFeaturedTiles(engine::Node& list, const std::vector<BOOST>& boosts);
void AddDealTiles(engine::Node& list, const std::vector<BOOST>& boosts);

}  // namespace Pawlind
