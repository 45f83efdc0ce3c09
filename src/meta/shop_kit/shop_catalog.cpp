/*
 * Reads the shops' four JSON tables into one ShopCatalog and checks them on the way. Load calls a
 * reader for each table, and the readers turn a row into a record with limits on its numbers.
 * Instance keeps the result for the rest of the run, so the shops share the same records.
 */
#include "meta/shop_kit/shop_catalog.h"

#include "core/defs/config.h"
#include "core/tables/table_reading.h"

namespace Pawlind {

using platform::JsonView;

namespace {

// The element type follows from what `readItem` returns, so one function serves enums and whole
// records alike.
template <class ReadItem>
auto ReadList(const JsonView& list, ReadItem readItem) {
    std::vector<decltype(readItem(list))> items;
    for (const JsonView& item : list.Items()) items.push_back(readItem(item));
    // Callers may rely on at least one item: the soul shop takes the first offer without a test.
    if (items.empty()) list.Fail("must not be empty");
    return items;
}

BoostShopConfig::Row ReadBoostRow(const JsonView& row) {
    return {ReadEnum<BOOST>(row["boost"]), ReadEnum<BOOSTTYPE>(row["type"])};
}

BoostShopConfig ReadBoostShop(const JsonView& shop) {
    return {.videoRows = ReadList(shop["videoRows"], ReadEnum<BOOST>),
            .featured = ReadList(shop["featured"], ReadEnum<BOOST>),
            .deals = ReadList(shop["deals"], ReadEnum<BOOST>),
            .rows = ReadList(shop["rows"], ReadBoostRow),
            .boardButtons = ReadList(shop["boardButtons"], ReadEnum<BOOST>)};
}

GemCard ReadCard(const JsonView& row) {
    // A card pays at least once, so its days start at 1; the other numbers may be 0 for a card
    // that does not give that thing.
    return {.name = ReadText(row["name"]),
            .icon = ReadPicture(row["icon"]),
            .priceLabel = ReadText(row["price"]),
            .totalDay = ReadIntIn(row["days"], 1),
            .vipPoints = ReadIntIn(row["vipPoints"], 0),
            .firstDamageSeconds = ReadIntIn(row["firstDamageSeconds"], 0),
            .gems = ReadIntIn(row["gems"], 0),
            .medals = ReadIntIn(row["medals"], 0),
            .autoMergeSeconds = ReadIntIn(row["autoMergeSeconds"], 0),
            .damageSeconds = ReadIntIn(row["damageSeconds"], 0)};
}

SoulOffer ReadSoulOffer(const JsonView& row) {
    return {ReadText(row["name"]), ReadPicture(row["icon"]), ReadIntIn(row["seconds"], 1),
            ReadIntIn(row["price"], 1)};
}

StarShop ReadStarOffer(const JsonView& row) {
    const auto type = ReadEnum<StarShopType>(row["type"]);
    // For a cat, the value counts levels above the spawn cat, so 0 is valid and MAX_BEAST is the
    // upper limit. For the other types it is an amount and starts at 1.
    const bool cat = type == StarShopType::Beast;
    return {.type = type,
            .ItemName = ReadText(row["name"]),
            .ItemReward = ReadText(row["reward"]),
            .RewardValue = cat ? ReadIntIn(row["value"], 0, Config::MAX_BEAST) : ReadIntIn(row["value"], 1),
            .Price = ReadIntIn(row["price"], 1),
            .Description = cat ? "" : ReadText(row["description"]),
            .Icon = cat ? "" : ReadPicture(row["icon"])};
}

ShopCatalog Load() {
    return {.boosts = ReadBoostShop(JsonView::LoadAsset("config/boost_shop.json")),
            .cards = ReadEnumTable<EnumDefine::ShopPack>(JsonView::LoadAsset("config/gem_cards.json"), "id",
                                                         ReadCard),
            .soulOffers = ReadList(JsonView::LoadAsset("config/soul_shop.json"), ReadSoulOffer),
            .StarShopData = ReadList(JsonView::LoadAsset("config/star_shop.json"), ReadStarOffer)};
}

}  // namespace

const ShopCatalog& ShopCatalog::Instance() {
    // Built on the first call. If Load throws, the static stays unset and the next call reads the
    // tables again.
    static const ShopCatalog catalog = Load();
    return catalog;
}

}  // namespace Pawlind
