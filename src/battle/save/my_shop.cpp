/*
 * Keeps the shop's counters in an array that runs parallel to the table of articles, and converts
 * the whole record to and from JSON. An article's position in the table is its index in the
 * counters, so lookup, daily reset, writing and reading all go through that table. The names in
 * the record are the article's name plus the suffix of the counter, which means that renaming an
 * article loses its saved counts.
 */
#include "battle/save/my_shop.h"

#include <fmt/format.h>

#include "platform/json.h"

namespace battle {
namespace {

// An article is either a chest or an item, and the field for the other stays None.
struct Article {
    std::string_view name;
    ChestType chest = ChestType::None;
    ShopItemType item = ShopItemType::None;
    // If false, Reset leaves the purchases standing, so they count towards a lasting limit.
    bool daily = true;
};

// In the order of the counters, which is that of the saved record.
constexpr std::array<Article, 18> kArticles{{
    {.name = "chestPremium", .chest = ChestType::Premium},
    {.name = "chestWater", .chest = ChestType::MonsterWater},
    {.name = "chestFire", .chest = ChestType::MonsterFire},
    {.name = "chestGrass", .chest = ChestType::MonsterGrass},
    {.name = "atlantusStock", .item = ShopItemType::Atlantus},
    {.name = "furiosaStock", .item = ShopItemType::Furiosa},
    {.name = "groovineStock", .item = ShopItemType::Groovine},
    {.name = "darkHunterStock", .item = ShopItemType::DarkHunter, .daily = false},
    {.name = "merlinusStock", .item = ShopItemType::Merlinus, .daily = false},
    {.name = "scudStock", .item = ShopItemType::Scud, .daily = false},
    {.name = "natureStock", .item = ShopItemType::NatureRune},
    {.name = "vikingStock", .item = ShopItemType::VikingRune},
    {.name = "navarreStock", .item = ShopItemType::Navarre},
    {.name = "assassinStock", .item = ShopItemType::Assassin},
    {.name = "iceStock", .item = ShopItemType::Ice},
    {.name = "solarStock", .item = ShopItemType::Solar},
    {.name = "valkenStock", .item = ShopItemType::Valken},
    {.name = "voodooStock", .item = ShopItemType::Voodoo},
}};

// Each counter with the suffix of its name in the record.
constexpr std::array<std::pair<std::string_view, int ShopCounters::*>, 3> kFamilies{
    {{"", &ShopCounters::total}, {"Buy", &ShopCounters::buy}, {"Use", &ShopCounters::use}}};

}  // namespace

ShopCounters* MyShop::Counters(ChestType chest) {
    // Items have None as their chest, so without the second condition None would find the first
    // item. The pointer returned leads into this object and must not outlive it.
    for (std::size_t i = 0; i < kArticles.size() && chest != ChestType::None; ++i) {
        if (kArticles[i].chest == chest) return &_counters[i];
    }
    return nullptr;
}

ShopCounters* MyShop::Counters(ShopItemType item) {
    for (std::size_t i = 0; i < kArticles.size() && item != ShopItemType::None; ++i) {
        if (kArticles[i].item == item) return &_counters[i];
    }
    return nullptr;
}

void MyShop::Reset() {
    for (std::size_t i = 0; i < kArticles.size(); ++i) {
        // Only the day's purchases are cleared; what was obtained and used carries over.
        if (kArticles[i].daily) _counters[i].buy = 0;
    }
}

std::string MyShop::ToJson() const {
    std::string json =
        fmt::format(R"({{"date":{},"beastIds":[{}])", platform::JsonQuote(date), fmt::join(beastIds, ","));
    // All totals come first, then all purchases, then all uses: chestPremium, later
    // chestPremiumBuy, then chestPremiumUse.
    for (const auto& [suffix, counter] : kFamilies) {
        for (std::size_t i = 0; i < kArticles.size(); ++i) {
            json += fmt::format(R"(,"{}{}":{})", kArticles[i].name, suffix, _counters[i].*counter);
        }
    }
    return json + fmt::format(R"(,"shopItemDayth":{},"tutorial":{}}})", shopItemDayth, tutorial);
}

std::optional<MyShop> MyShop::FromJson(std::string_view json) try {
    const auto record = platform::JsonView::Parse(json, "the shop record");
    MyShop shop;
    shop.date = record.StringOr("date", "");
    shop.beastIds = record["beastIds"].Ints();
    for (const int id : shop.beastIds) {
        // One id out of range rejects the whole record, not just that id.
        if (id < 0 || id >= kBeastCount) return std::nullopt;
    }
    for (const auto& [suffix, counter] : kFamilies) {
        for (std::size_t i = 0; i < kArticles.size(); ++i) {
            // A counter absent from the record starts at 0, so records without it still load.
            shop._counters[i].*counter = record.IntOr(fmt::format("{}{}", kArticles[i].name, suffix), 0);
        }
    }
    shop.shopItemDayth = record.IntOr("shopItemDayth", 0);
    shop.tutorial = record.BoolOr("tutorial", false);
    return shop;
} catch (const platform::AssetError&) {
    return std::nullopt;
}

}  // namespace battle
