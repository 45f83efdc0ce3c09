/*
 * Draws, stores and reads the shop's stock, turns a slot into goods and hands bought goods over.
 * What has to last is in PlayerPrefsHelper: the stock as text such as "4-2;0-1", meaning two units
 * of offer 4 and one of offer 0, and the time of the last refresh. The functions keep no state of
 * their own, so a caller that changes a Stock has to Save it.
 */
#include "meta/star_shop/star_shop_rules.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "merge/board/board_rules.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind::StarShopRules {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

// Far more than is ever drawn; it bounds what a damaged save can put on the shelf.
constexpr int kMostUnits = 99;

// Draw filters by this number and GoodsOf looks the cat up by it, so both must use the same sum.
// It shifts as the stored cat changes.
int CatOf(const StarShop& offer) {
    return BoardRules::StoredSpawnCat() + offer.RewardValue;
}

int DrawUnits() {
    // A roll of 0 to 4 gives three units, 5 to 14 gives two, and the rest one.
    const int roll = platform::RandomInt(0, 100);
    if (roll < 5) return 3;
    return roll < 15 ? 2 : 1;
}

}  // namespace

Stock Draw(const std::vector<StarShop>& offers, int slots) {
    std::vector<int> available;
    for (int id = 0; const StarShop& offer : offers) {
        if (offer.type != StarShopType::Beast || CatOf(offer) <= Store::GetInt(CURRENT_SHOP_BEAST))
            available.push_back(id);
        // Counts skipped offers too, because the id is a position in the whole table.
        ++id;
    }
    // Shuffling before the cut gives offers from the end of the table a chance as well.
    platform::Shuffle(available);
    if (std::ssize(available) > slots) available.resize(slots);
    Stock stock;
    for (const int id : available) stock.push_back({id, DrawUnits()});
    return stock;
}

Stock Load() {
    Stock stock;
    for (const std::string& entry : platform::Split(Store::GetString(LIST_STAR_SHOP), ';')) {
        const auto fields = platform::Split(entry, '-');
        // One bad entry drops the whole stock, and StarShopSrc::OnShow then draws a new one.
        if (fields.size() != 2) return {};
        const auto id = platform::ParseInt(fields[0]);
        const auto amount = platform::ParseInt(fields[1]);
        // No field can hold a minus sign after the split at '-', so only the upper end of the id
        // needs checking.
        if (!id || !amount || *id >= std::ssize(ShopCatalog::Instance().StarShopData)) return {};
        stock.push_back({*id, std::min(*amount, kMostUnits)});
    }
    return stock;
}

void Save(const Stock& stock) {
    std::vector<std::string> entries;
    for (const auto& [id, amount] : stock) entries.push_back(platform::Format("{0}-{1}", id, amount));
    Store::SetString(LIST_STAR_SHOP, platform::Join(entries, ";"));
}

StarShopGoods GoodsOf(const StarShopLoader& slot) {
    const StarShop& offer = ShopCatalog::Instance().StarShopData[slot.id];
    StarShopGoods goods{.offer = &offer, .name = offer.ItemName, .description = offer.Description};
    if (offer.type == StarShopType::Soul) {
        // Depends on the total damage at the time of the call, so the same slot can be worth a
        // different amount later.
        goods.soul = GameManager::Instance()->TotalDamage() * offer.RewardValue;
        goods.description += " \n Soul :" + Utils::FormatNumber(goods.soul);
    } else if (offer.type == StarShopType::Beast) {
        const BeastData& cat = GameAssets::Instance().beasts.NearestBeast(CatOf(offer));
        goods.cat = cat.ID;
        // Only the colour sets the level off from the name.
        goods.name = platform::Format("{0}<color=#3C9BE0>Lv.{1}</color>", cat.Name, cat.Level);
        goods.description = "Received : " + offer.ItemName +
                            " \n DPS : " + Utils::FormatNumber(Utils::GetDameByLevelAndAscend(cat.Level));
    }
    return goods;
}

void Grant(const StarShopGoods& goods, int units) {
    const int value = platform::SaturatingMultiply(goods.offer->RewardValue, units);
    switch (goods.offer->type) {
        case StarShopType::Soul:
            UIManager::Instance()->UpdateMoneyCoin(goods.soul * units, true);
            break;
        case StarShopType::MergeMedal:
            BoostManager::OnBoostMedalMerge(value);
            break;
        case StarShopType::Beast:
            for (int i = 0; i < units; ++i) GameManager::Instance()->AddGift(goods.cat.value_or(0));
            break;
        case StarShopType::AutoMerge:
            BoostManager::Instance()->AddFreeBoost(FREEBOOST::AUTO_MERGE, value, 0);
            break;
        case StarShopType::Gem:
            BoostManager::OnBoostAddGem(value);
            break;
    }
}

int GetTimeRefresh() {
    // The table's value is in minutes: 30 becomes 1800 seconds.
    return platform::SaturatingMultiply(CPlayer::GetVipConfig().timeRefreshStarShop, 60);
}

void RestartClock() {
    Store::SetDate(TIME_REFRESH_STAR_SHOP, platform::Now());
}

int SecondsToRefresh() {
    const auto last = platform::DateTime::Parse(Store::GetString(TIME_REFRESH_STAR_SHOP));
    if (!last) RestartClock();
    // Without a readable time the elapsed time counts as 0 and the full delay is returned. With a
    // delay of 1800 seconds and 1801 gone, the result is -1, which means due.
    const int elapsed = last ? platform::Saturate<int>(platform::Now().SecondsSince(*last)) : 0;
    return platform::SaturatingSubtract(GetTimeRefresh(), elapsed);
}

}  // namespace Pawlind::StarShopRules
