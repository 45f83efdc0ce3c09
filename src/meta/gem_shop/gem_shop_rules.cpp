/*
 * Keeps the records behind the gem shop in the player's store: how often each gem pack was bought,
 * and for each card whether it is bought, when it last paid and how many days it has paid.
 * GemPurchases rewrites one text that covers all packs, while GemCards uses three keys for each
 * card. StateOf derives a card's state from those keys, and Grant pays a day and updates them.
 */
#include "meta/gem_shop/gem_shop_rules.h"

#include <algorithm>
#include <array>

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "merge/boosts/boost_manager.h"
#include "meta/shop_kit/shop_catalog.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

struct Purchases {
    std::string product;
    int count = 0;
};

// Reads entries such as "a-2;b-0;". A product id must hold neither '-' nor ';', as both part the
// text. An entry with fewer than two fields is dropped, and a count that isn't a number becomes 0.
std::vector<Purchases> LoadPurchases() {
    std::vector<Purchases> all;
    // Before the first purchase is recorded there is no text, so every pack of the table starts at
    // zero.
    if (!Store::HasKey(BUY_GEM_STATUS)) {
        for (const IAPPack& pack : GameAssets::Instance().gemPacks.Packs) all.push_back({pack.PurchaseID});
    }
    for (const std::string& entry : platform::Split(Store::GetString(BUY_GEM_STATUS), ';')) {
        const auto fields = platform::Split(entry, '-');
        if (fields.size() >= 2) all.push_back({fields[0], platform::ParseInt(fields[1]).value_or(0)});
    }
    return all;
}

struct CardKeys {
    const char* product;
    const char* bought;
    const char* lastClaim;
    const char* daysPaid;
};

CardKeys KeysOf(EnumDefine::ShopPack pack) {
    // The rows follow the values of ShopPack, which index them; at() throws for a value without a
    // row.
    constexpr std::array<CardKeys, 3> kKeys{
        {{MONTH_CARD, BUY_MONTH_CARD, DAY_CLAIM_MONTH_CARD, DAY_COUNT_MONTH},
         {WEEKLY_1, BUY_WEEK_CARD_1, DAY_CLAIM_WEEK_CARD_1, DAY_COUNT_WEEK_1},
         {WEEKLY_2, BUY_WEEK_CARD_2, DAY_CLAIM_WEEK_CARD_2, DAY_COUNT_WEEK_2}}};
    return kKeys.at(static_cast<std::size_t>(pack));
}

bool IsBought(const CardKeys& keys) {
    return Store::GetInt(keys.bought) == 1;
}

// A day count counts for nothing until the card is bought, which Grant relies on.
int DaysPaid(const CardKeys& keys) {
    return IsBought(keys) ? std::max(0, Store::GetInt(keys.daysPaid)) : 0;
}

void BoostDamage(int seconds) {
    if (seconds > 0) BoostManager::Instance()->AddBoost(BOOST::DAMAGE_BOOST_1, static_cast<float>(seconds));
}

}  // namespace

int GemPurchases::CountOf(std::string_view productId) {
    const std::vector<Purchases> all = LoadPurchases();
    const auto entry = std::ranges::find(all, productId, &Purchases::product);
    return entry == all.end() ? 0 : entry->count;
}

void GemPurchases::Record(std::string_view productId) {
    std::vector<Purchases> all = LoadPurchases();
    auto entry = std::ranges::find(all, productId, &Purchases::product);
    // A pack that the stored text lacks, such as one added to the table since, is appended first.
    // insert returns the new entry, so the next line is valid in both cases.
    if (entry == all.end()) entry = all.insert(entry, {std::string(productId)});
    entry->count = platform::SaturatingAdd(entry->count, 1);

    std::string text;
    for (const auto& [product, count] : all) text += platform::Format("{0}-{1};", product, count);
    Store::SetString(BUY_GEM_STATUS, text);
}

const char* GemCards::ProductOf(EnumDefine::ShopPack pack) {
    return KeysOf(pack).product;
}

// A card of 7 days that has paid 3 gives 4; one that has paid more than its total gives 0.
int GemCards::DaysLeft(EnumDefine::ShopPack pack) {
    return std::max(0, ShopCatalog::Instance().cards.at(pack).totalDay - DaysPaid(KeysOf(pack)));
}

GemCards::State GemCards::StateOf(EnumDefine::ShopPack pack) {
    const CardKeys keys = KeysOf(pack);
    if (!IsBought(keys)) return State::OnSale;
    // Tested before the date, so a card is used up as soon as its last day is paid, not on the day
    // after.
    if (DaysLeft(pack) == 0) return State::UsedUp;
    if (pack == EnumDefine::ShopPack::Month)
        platform::LogInfo("---> time : {}", Store::GetString(keys.lastClaim));
    const platform::DateTime today = platform::Now().Date();
    // Calendar dates are compared, not hours: a claim at 23:50 can be followed by another at
    // 00:10.
    return today.DaysSince(Store::GetDate(keys.lastClaim, today)) >= 1 ? State::Claimable
                                                                       : State::ClaimedToday;
}

void GemCards::Grant(EnumDefine::ShopPack pack) {
    const GemCard& card = ShopCatalog::Instance().cards.at(pack);
    const CardKeys keys = KeysOf(pack);
    // Must come before the bought flag is set: until then DaysPaid gives 0, so a first grant
    // stores 1 whatever count was there.
    Store::SetInt(keys.daysPaid, platform::SaturatingAdd(DaysPaid(keys), 1));
    if (!IsBought(keys)) {
        Store::SetInt(keys.bought, 1);
        CPlayer::AddVipPoint(card.vipPoints);
        BoostDamage(card.firstDamageSeconds);
    }
    Store::SetDate(keys.lastClaim, platform::Now().Date());
    Utils::AddRubyCoin(card.gems);
    if (card.medals > 0) BoostManager::OnBoostMedalMerge(card.medals);
    if (card.autoMergeSeconds > 0)
        BoostManager::Instance()->AddFreeBoost(FREEBOOST::AUTO_MERGE, card.autoMergeSeconds, 0);
    // On the first day this comes on top of the one-time boost above.
    BoostDamage(card.damageSeconds);
}

}  // namespace Pawlind
