/*
 * Loads the battle shop's table from JSON into typed rows and converts between an offer's kind and
 * the single number that stands for it. Instance reads the asset once, and Read puts every row
 * through ReadOffer before adding the fields of its own type. Chest kinds take the numbers below
 * kChestTypeCount and item kinds those above it, so ItemKind and TypeInt must use the same offset.
 */
#include "battle_menus/shop/shop_datas.h"

#include "core/tables/table_reading.h"

namespace battle {
namespace {

using Pawlind::ReadIntIn;
using Pawlind::ReadText;
using platform::JsonView;

constexpr int kChestTypeCount = static_cast<int>(Pawlind::EnumCount<ChestType>());

// The members that chests and items have in common.
template <class Row>
Row ReadOffer(const JsonView& entry) {
    Row row;
    row.currencyType = Pawlind::ReadEnum<CurrencyType>(entry["currency"]);
    // CurrencyType has other members, such as SweepAmount, so the parsed value is narrowed here.
    if (row.currencyType != CurrencyType::Gem && row.currencyType != CurrencyType::Tile)
        entry["currency"].Fail("prices are in Gem or Tile");
    row.icon = Pawlind::ReadPicture(entry["icon"]);
    row.amount = ReadIntIn(entry["amount"], 1, 1'000'000);
    row.name = ReadText(entry["name"]);
    row.des = entry.StringOr("text", "");
    row.price = ReadIntIn(entry["price"], 1);
    // A row without stock gets -1. ShopRules::InStock takes 0 and below as no limit, so a stock of
    // 0 does not close an offer.
    row.maxStock = entry.Has("stock") ? ReadIntIn(entry["stock"], -1) : -1;
    return row;
}

}  // namespace

const ShopDatas& ShopDatas::Instance() {
    static const ShopDatas datas = Read(JsonView::LoadAsset("config/battle/shop.json"));
    return datas;
}

ShopDatas ShopDatas::Read(const JsonView& table) {
    ShopDatas datas;
    for (const JsonView& entry : table["chests"].Items()) {
        ChestData& chest = datas.chestDatas.emplace_back(ReadOffer<ChestData>(entry));
        chest.chestType = Pawlind::ReadEnum<ChestType>(entry["kind"]);
        chest.days = entry.StringOr("days", "");
        chest.quantity = entry.IntOr("quantity", 1);
    }
    const auto& chests = datas.chestDatas;
    // The size is tested first so that both indexes exist. ShopRules::FortuneOffer also relies on
    // this order, as it takes the front row.
    if (chests.size() < 2 || chests[0].chestType != ChestType::Fortune ||
        chests[1].chestType != ChestType::Premium)
        table["chests"].Fail("the tutorial needs Fortune and Premium to come first");
    // The first lesson waits for the premium chest, so it must be on sale every day.
    if (!chests[1].days.empty())
        table["chests"][1]["days"].Fail("the tutorial's Premium chest is sold every day");
    for (const JsonView& entry : table["items"].Items()) {
        ShopItemData& item = datas.shopItemDatas.emplace_back(ReadOffer<ShopItemData>(entry));
        item.shopItemType = Pawlind::ReadEnum<ShopItemType>(entry["kind"]);
    }
    return datas;
}

std::optional<BeastId> BeastOfPack(ShopItemType item) {
    switch (item) {
        case ShopItemType::DarkHunter:
            return BeastId::DarkHunter;
        case ShopItemType::Merlinus:
            return BeastId::Merlinus;
        case ShopItemType::Atlantus:
            return BeastId::Atlantus;
        case ShopItemType::Furiosa:
            return BeastId::Furiosa;
        case ShopItemType::Groovine:
            return BeastId::GrooVine;
        case ShopItemType::Scud:
            return BeastId::Scud;
        default:
            return std::nullopt;
    }
}

ChestType ChestKind(const ChestModel& offer) {
    return offer.typeInt < kChestTypeCount ? static_cast<ChestType>(offer.typeInt) : ChestType::None;
}

ShopItemType ItemKind(const ChestModel& offer) {
    // If there were 5 chest kinds, item kind 2 would be stored as 7, and 7 - 5 gives 2 back. The
    // number 5 itself belongs to neither side, and both functions return None for it.
    return offer.typeInt > kChestTypeCount ? static_cast<ShopItemType>(offer.typeInt - kChestTypeCount)
                                           : ShopItemType::None;
}

int TypeInt(ShopItemType item) {
    return kChestTypeCount + static_cast<int>(item);
}

}  // namespace battle
