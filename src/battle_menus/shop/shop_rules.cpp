/*
 * Decides what the shop sells today and carries out purchases on the player's save. In the
 * counters, total less use is what may be opened free, and maxStock less buy is what may still be
 * bought. The two offer lists go through OpenToday, which starts a new day, while Buy uses
 * StoredShop and so stays on the day the player sees. Buy gets through its refusals before
 * SaveMyStock grants, counts and saves, and the caller's offer ends with fresh counts.
 */
#include "battle_menus/shop/shop_rules.h"

#include <algorithm>

#include "battle/common/helper.h"
#include "battle/data/constant.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/common/purse.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace battle::ShopRules {
namespace {

using platform::SaturatingAdd;
using platform::SaturatingSubtract;

constexpr BeastId kStarterBeast = BeastId::Chaos;
// The day counter goes round through these.
constexpr int kFirstItemDay = 10;
constexpr int kLastItemDay = 18;

// Compared only for equality, so a clock set back starts a new day as well.
std::string Today() {
    const platform::DateTime now = platform::Now();
    return fmt::format("{:02}/{:02}/{:04}", now.Day(), now.Month(), now.Year());
}

void RollBeasts(MyShop& shop) {
    shop.beastIds.clear();
    for (const BeastId beast : ChestDraws::DrawDayBeasts()) shop.beastIds.push_back(static_cast<int>(beast));
}

MyShop FirstVisit() {
    MyShop shop;
    shop.date = Today();
    shop.shopItemDayth = kFirstItemDay;
    // Gives one free opening: total 1 less use 0.
    shop.Counters(ChestType::Premium)->total = 1;
    shop.tutorial = true;
    return shop;
}

// The record as it stands: a day that ends while the shop is open goes on until a tab is built.
MyShop StoredShop() {
    MyShop shop = PlayerData::instance().GetMyShop().value_or(FirstVisit());
    // FirstVisit rolls no beasts, so a new record gets them and is first saved here.
    // BeastsOfTheDay reads one id for each slot with at(), which would throw on a shorter list.
    if (shop.beastIds.size() < ChestDraws::DayBeasts().size()) {
        RollBeasts(shop);
        PlayerData::instance().SetMyShop(shop);
    }
    return shop;
}

// Null for an offer that is not counted.
ShopCounters* CountersOf(MyShop& shop, ChestType chest, ShopItemType item) {
    ShopCounters* counters = shop.Counters(chest);
    return counters ? counters : shop.Counters(item);
}

ShopCounters CountsOf(MyShop shop, ChestType chest, ShopItemType item) {
    const ShopCounters* counters = CountersOf(shop, chest, item);
    return counters ? *counters : ShopCounters{};
}

void ReadCounts(const MyShop& shop, ChestModel& offer) {
    const ChestType chest = ChestKind(offer);
    const ShopItemType item = ItemKind(offer);
    offer.buyAmount = GetBuyAmount(shop, chest, item);
    offer.useAmount = GetUseAmount(shop, chest, item);
    // With maxStock 5 and 2 bought, 3 are left. Without a limit the result means nothing, and
    // InStock ignores it.
    offer.curStock = SaturatingSubtract(offer.maxStock, offer.buyAmount);
    offer.freeAmount = SaturatingSubtract(GetMyStock(shop, chest, item), offer.useAmount);
}

// A paid opening raises total and use together, so the free openings stay as they were. A free one
// raises only use and leaves the day's stock alone.
void Count(ShopCounters& counters, bool paid) {
    counters.total = SaturatingAdd(counters.total, paid ? 1 : 0);
    counters.buy = SaturatingAdd(counters.buy, paid ? 1 : 0);
    counters.use = SaturatingAdd(counters.use, 1);
}

bool IsOfferedToday(const ChestData& row) {
    // The row's days are weekday digits: "135" puts the chest on sale on days 1, 3 and 5.
    const auto weekDay = static_cast<char>('0' + platform::Now().DayOfWeek());
    return row.chestType != ChestType::MagicMedal &&
           (row.days.empty() || row.days.find(weekDay) != std::string::npos);
}

std::vector<RewardModel> OpenChest(MyShop& shop, const ChestModel& offer) {
    const ChestType chest = ChestKind(offer);
    PlayerData& player = PlayerData::instance();
    // The exchange runs only for a Premium chest, so opening another chest first leaves the
    // tutorial gift waiting. It clears the flag in shop, which SaveMyStock then stores.
    if (chest == ChestType::Premium && std::exchange(shop.tutorial, false)) {
        const int medals = offer.amount + ChestDraws::kPremiumBonus;
        player.AddBeastData(kStarterBeast, medals, false);
        return {{RewardOfBeast(kStarterBeast), medals}};
    }
    std::vector<RewardModel> rewards = chest == ChestType::Fortune
                                           ? ChestDraws::DrawFortune(BeastsOfTheDay())
                                           : ChestDraws::DrawChest(chest, offer.amount);
    for (const RewardModel& reward : rewards)
        player.AddBeastData(BeastOfReward(reward.rewardType), reward.amount, true);
    return rewards;
}

// True if the pack summons its beast.
bool OpenPack(BeastId beastId, int medals) {
    PlayerData& player = PlayerData::instance();
    player.AddBeastData(beastId, medals, true);
    // Read after the medals are added, so that CanEvolve can count them. A beast that already has
    // a star just gains the medals.
    const BeastRecord beast = player.GetBeastData(beastId);
    if (beast->curStar > 0 || !BeastGrowth::CanEvolve(*beast)) return false;
    player.Evolve(beastId);
    return true;
}

// Grants what the offer holds, and counts it.
Purchase SaveMyStock(MyShop& shop, ChestModel& offer, bool paid) {
    Purchase purchase;
    if (ChestKind(offer) != ChestType::None) {
        purchase.rewards = OpenChest(shop, offer);
    } else if (const auto beast = BeastOfPack(ItemKind(offer))) {
        if (OpenPack(*beast, offer.amount)) purchase.summoned = beast;
    } else if (ItemKind(offer) == ShopItemType::SweepTicket) {
        Helper::AddMoney(CurrencyType::SweepAmount, offer.amount);
    }
    if (ShopCounters* counters = CountersOf(shop, ChestKind(offer), ItemKind(offer))) Count(*counters, paid);
    // One save covers the cleared tutorial flag and the new counts, so it has to follow both.
    PlayerData::instance().SetMyShop(shop);
    ReadCounts(shop, offer);
    return purchase;
}

}  // namespace

MyShop OpenToday() {
    MyShop shop = StoredShop();
    if (shop.date.empty() || shop.date == Today()) return shop;
    shop.date = Today();
    RollBeasts(shop);
    shop.Reset();
    // Moves one step for each day on which the shop is opened, however many days lie between: 17
    // goes to 18, and 18 back to 10.
    shop.shopItemDayth = shop.shopItemDayth >= kLastItemDay ? kFirstItemDay : shop.shopItemDayth + 1;
    PlayerData::instance().SetMyShop(shop);
    return shop;
}

int GetMyStock(const MyShop& shop, ChestType chest, ShopItemType item) {
    return CountsOf(shop, chest, item).total;
}

int GetBuyAmount(const MyShop& shop, ChestType chest, ShopItemType item) {
    return CountsOf(shop, chest, item).buy;
}

int GetUseAmount(const MyShop& shop, ChestType chest, ShopItemType item) {
    return CountsOf(shop, chest, item).use;
}

ChestDraws::DayBeasts BeastsOfTheDay() {
    const MyShop shop = StoredShop();
    ChestDraws::DayBeasts beasts{};
    for (std::size_t i = 0; i < beasts.size(); ++i) beasts.at(i) = static_cast<BeastId>(shop.beastIds.at(i));
    return beasts;
}

std::vector<ChestModel> ChestOffers(const ShopDatas& datas) {
    const MyShop shop = OpenToday();
    std::vector<ChestModel> offers;
    for (const ChestData& row : datas.chestDatas) {
        if (!IsOfferedToday(row)) continue;
        ChestModel& offer = offers.emplace_back(ChestModel{row, static_cast<int>(row.chestType)});
        ReadCounts(shop, offer);
        if (row.chestType == ChestType::Fortune)
            std::ranges::copy(BeastsOfTheDay(), std::back_inserter(offer.beastIds));
    }
    return offers;
}

std::vector<ChestModel> ItemOffers(const ShopDatas& datas) {
    const MyShop shop = OpenToday();
    std::vector<ChestModel> offers;
    // The loop ends at the first rune, so a pack listed after one would not be offered.
    for (const ShopItemData& row : datas.shopItemDatas) {
        // The kinds after this are runes, which nothing uses.
        if (row.shopItemType > ShopItemType::SweepTicket) break;
        // Items borrow the chest row type so that both tabs share one model; TypeInt keeps their
        // kinds apart.
        const ChestData values{.currencyType = row.currencyType,
                               .icon = row.icon,
                               .amount = row.amount,
                               .name = row.name,
                               .des = row.des,
                               .price = row.price,
                               .maxStock = row.maxStock,
                               .quantity = row.amount};
        ReadCounts(shop, offers.emplace_back(ChestModel{values, TypeInt(row.shopItemType)}));
    }
    return offers;
}

ChestModel FortuneOffer() {
    // The front row is Fortune because ShopDatas::Read checks for it. The counts are not read
    // here; Buy reads them itself.
    return {ShopDatas::Instance().chestDatas.front(), static_cast<int>(ChestType::Fortune)};
}

bool InStock(const ChestModel& offer) {
    // When there is a limit, ReadCounts must have run first, as curStock comes from there.
    return offer.maxStock <= 0 || offer.curStock > 0;
}

bool GrantsSomething(const ChestModel& offer) {
    const auto beast = BeastOfPack(ItemKind(offer));
    return !beast || BeastGrowth::OwnedOrBlank(*beast)->curStar < Constant::kMaxStar;
}

Purchase Buy(ChestModel& offer) {
    if (!GrantsSomething(offer)) return {Outcome::NothingToGain};
    MyShop shop = StoredShop();
    // The offer may have been made a while ago, so its counts are read again from the save before
    // they decide anything.
    ReadCounts(shop, offer);
    const bool paid = offer.freeAmount <= 0;
    if (paid && !InStock(offer)) return {Outcome::OutOfStock};
    // A free opening skips both stock and price. Paying comes after the other checks, since a
    // refusal later on would leave the player charged.
    if (paid && !TryPay(offer.currencyType, offer.price)) return {Outcome::OutOfMoney};

    return SaveMyStock(shop, offer, paid);
}

}  // namespace battle::ShopRules
