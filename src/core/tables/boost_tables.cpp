/*
 * Turns the JSON lists of shop boosts and free offers into records, and looks those records up.
 * Each config's Read passes a row reader to ReadEnumTable, which keys the rows by their enum
 * value. Shop boosts stay in that map, while free offers move to a vector that is indexed by
 * position.
 */
#include "core/tables/boost_tables.h"

#include "core/tables/table_reading.h"
#include "platform/random.h"

namespace Pawlind {

using platform::JsonView;

namespace {

// The second slot is drawn again until it differs from the first, so two offers are the least.
constexpr int kFewestOffers = 2;

BoostData ReadBoost(const JsonView& row) {
    const std::string icon = ReadPicture(row["icon"]);
    return {.Name = ReadText(row["name"]),
            .Description = ReadText(row["description"]),
            .Icon = icon,
            .IconFree = row.Find("iconFree") ? ReadPicture(row["iconFree"]) : icon,
            .Time = static_cast<float>(ReadIntIn(row["time"], 1)),
            .Price = ReadIntIn(row["price"], 0),
            .Free = ReadIntIn(row["free"], 0)};
}

BoostFree ReadOffer(const JsonView& row) {
    return {.Name = ReadText(row["name"]),
            .FreeBoost = ReadEnum<FREEBOOST>(row["kind"]),
            .ImgNormal = ReadPicture(row["normal"]),
            .ImgDodad = ReadPicture(row["blink"]),
            .ImgIcon = ReadPicture(row["icon"]),
            .ImgIconMaxBoost = ReadPicture(row["maxIcon"]),
            .TimeFreeBoost = ReadIntIn(row["seconds"], 1)};
}

}  // namespace

const BoostData* BoostConfig::GetBoost(BOOST boost) const {
    return FindRecord(Boost, boost);
}

BoostConfig BoostConfig::Read(const JsonView& list) {
    return {ReadEnumTable<BOOST>(list, "id", ReadBoost)};
}

// Needs a list with at least one offer, which Read ensures but a default-made config does not
// have. The size itself is no valid index, so the upper bound has to be exclusive.
const BoostFree& FreeBoostConfig::GetRandomBoost() const {
    return ListBoost[platform::RandomInt(0, static_cast<int>(ListBoost.size()))];
}

const BoostFree* FreeBoostConfig::GetBoost(int index) const {
    return index >= 0 && index < std::ssize(ListBoost) ? &ListBoost[index] : nullptr;
}

FreeBoostConfig FreeBoostConfig::Read(const JsonView& list) {
    if (list.Size() < kFewestOffers) list.Fail("needs at least two offers");
    FreeBoostConfig config;
    // The offers come back in the order of their kinds, not of their rows, so kind 1 lands at
    // index 1 even when its row is listed first.
    for (auto& [kind, offer] : ReadEnumTable<FREEBOOST>(list, "kind", ReadOffer, list.Size())) {
        config.ListBoost.push_back(std::move(offer));
    }
    return config;
}

}  // namespace Pawlind
