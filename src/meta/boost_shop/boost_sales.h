#pragma once

#include <optional>
#include <string>

#include "core/defs/enum_define.h"
#include "platform/big_int.h"

/// What the rows, cards and buttons that hand out boosts have in common.
namespace Pawlind::BoostSales {

/// Starts or extends the five-minute boost that videos and chests give. An instant kind pays at once:
/// `soul` where it is given.
void StartShortBoost(BOOST boost, const std::optional<platform::BigInt>& soul = {});
/// How long the boost still runs; for an instant kind, how long until a video may buy it again.
double SecondsLeft(BOOST boost);
/// Whether the stored end time lies ahead.
bool EndsLater(BOOST boost);

const std::string& NameOf(BOOST boost);
/// In the colour that the shop's texts stress things with.
std::string Stressed(const std::string& text);

}  // namespace Pawlind::BoostSales
