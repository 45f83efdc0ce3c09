/*
 * Reads the gem packs and the VIP tiers and finds packs by id or by product. Packs are compared
 * with those already accepted, so both keys are unique. Tiers are read in order because each one's
 * start follows from the end of the one before, and together they must cover the whole range of
 * points.
 */
#include "core/tables/shop_tables.h"

#include <algorithm>
#include <limits>

#include "core/defs/config.h"
#include "core/tables/table_reading.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::JsonView;

namespace {

IAPPack ReadPack(const JsonView& row) {
    const std::string product = ReadText(row["product"]);
    // These two separate the fields of the stored purchase counts.
    if (product.find_first_of("-;") != std::string::npos) row["product"].Fail("must not contain - or ;");
    // Gems are read as a whole number of at least 1 and only then turned into the float that the
    // record holds.
    return {.Name = ReadText(row["name"]),
            .PurchaseID = product,
            .ID = row["id"].Int(),
            .GemReceived = static_cast<float>(ReadIntIn(row["gems"], 1)),
            .Price = row["price"].Float(),
            .Icon = ReadPicture(row["icon"]),
            .vipPoint = ReadIntIn(row["vipPoints"], 0)};
}

// `min` is where this tier has to start, and the row must state just that number. Its max may
// equal min, which makes a tier of a single points value. The two ascend levels count from 1 while
// the ids behind them count from 0, hence the upper limits of MAX_BEAST + 1 and MAX_MONSTER + 1.
VipConfig ReadTier(const JsonView& row, int index, int min) {
    return {.min = ReadIntIn(row["min"], min, min),
            .max = ReadIntIn(row["max"], min),
            .status = ReadText(row["status"]),
            .dpsBuffAscend = row["dpsBuffAscend"].Float(),
            .timeRefreshStarShop = ReadIntIn(row["timeRefreshStarShop"], 1),
            .levelUpgradeAscend = ReadIntIn(row["levelUpgradeAscend"], 1, Config::MAX_BEAST + 1),
            .levelStageAscend = ReadIntIn(row["levelStageAscend"], 1, Config::MAX_MONSTER + 1),
            .buffMinute = ReadIntIn(row["buffMinute"], 1),
            .quickBuy = row["quickBuy"].Bool(),
            .disableVideo = row["disableVideo"].Bool(),
            .disableBanner = row["disableBanner"].Bool(),
            .percentIgnoreReward = row["percentIgnoreReward"].Float(),
            .moreMedalMerge = ReadIntIn(row["moreMedalMerge"], 0),
            .moreStar = ReadIntIn(row["moreStar"], 0),
            .moreAutoMerge = ReadIntIn(row["moreAutoMerge"], 0),
            .rateMoreGem = ReadIntIn(row["rateMoreGem"], 0),
            .moreBoostChest = ReadIntIn(row["moreBoostChest"], 0),
            .boostChest = ReadIntIn(row["boostChest"], 0),
            .timeJump2 = ReadIntIn(row["timeJump2"], 0),
            .timeJump4 = ReadIntIn(row["timeJump4"], 0),
            .index = index};
}

}  // namespace

// The result points into Packs, so it must not outlive the config or a change to that vector.
const IAPPack* IAPConfig::GetPackIAP(int id) const {
    const auto found = std::ranges::find(Packs, id, &IAPPack::ID);
    return found == Packs.end() ? nullptr : &*found;
}

const IAPPack* IAPConfig::GetPackIAPByProductId(std::string_view productId) const {
    const auto found = std::ranges::find(Packs, productId, &IAPPack::PurchaseID);
    return found == Packs.end() ? nullptr : &*found;
}

IAPConfig IAPConfig::Read(const JsonView& list) {
    IAPConfig config;
    for (const JsonView& row : list.Items()) {
        IAPPack pack = ReadPack(row);
        // Both lookups search only the packs already stored, so they must come before the push;
        // afterwards every pack would find itself.
        if (config.GetPackIAP(pack.ID)) row["id"].Fail("listed twice");
        if (config.GetPackIAPByProductId(pack.PurchaseID)) row["product"].Fail("listed twice");
        config.Packs.push_back(std::move(pack));
    }
    return config;
}

std::vector<VipConfig> ReadVipTiers(const JsonView& list) {
    std::vector<VipConfig> tiers;
    for (int index = 0; index < list.Size(); ++index) {
        // If a tier ends at 99, the next must start at 100. The saturating sum matters when a tier
        // already ends at the largest int, where a plain + 1 would overflow.
        const int min = tiers.empty() ? 0 : platform::SaturatingAdd(tiers.back().max, 1);
        tiers.push_back(ReadTier(list[index], index, min));
    }
    // As the first tier starts at 0 and no gaps can arise, this end means that every points total
    // from 0 up has a tier. The test for an empty list comes first because back() needs an
    // element.
    if (tiers.empty() || tiers.back().max != std::numeric_limits<int>::max()) {
        list.Fail("the last tier must end at 2147483647");
    }
    return tiers;
}

}  // namespace Pawlind
