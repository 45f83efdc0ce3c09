/*
 * Draws at random which beasts a chest gives medals of. GetBeastIds filters the beasts into a
 * pool, Take removes random entries from it, and the rows pair each beast's reward with an amount.
 * The day's four beasts are drawn separately and passed in to DrawFortune, which may swap some of
 * them for others.
 */
#include "battle_menus/shop/chest_draws.h"

#include <optional>

#include "battle/data/beast_prefs.h"
#include "platform/random.h"

namespace battle::ChestDraws {
namespace {

using Rewards = std::vector<RewardModel>;

// The positions match those of DayBeasts and kFortuneMedals, so the three have to change together.
constexpr std::array kDayRarities{Rarity::Common, Rarity::Rare, Rarity::Rare, Rarity::Epic};

bool FlipCoin() {
    return platform::RandomInt(0, 2) == 1;
}

// Takes a random entry out of the pool.
template <class T>
std::optional<T> Take(std::vector<T>& pool) {
    if (pool.empty()) return std::nullopt;
    // Relies on RandomInt leaving out its upper bound, as FlipCoin does; a result equal to the
    // size would point past the last entry.
    const auto picked = pool.begin() + platform::RandomInt(0, static_cast<int>(pool.size()));
    // Copied first, because the erase invalidates the iterator.
    const T entry = *picked;
    pool.erase(picked);
    return entry;
}

// Crushers never come out of a chest by chance.
std::vector<BeastId> OpenPool(Rarity rarity) {
    return GetBeastIds(rarity, Element::None,
                       rarity == Rarity::Rare ? AbilityType::Crusher : AbilityType::None);
}

// The pool is a copy of its own and shrinks with each draw, so no beast comes twice. With fewer
// beasts than amounts, the later amounts are dropped.
Rewards DrawFrom(std::vector<BeastId> pool, std::initializer_list<int> amounts) {
    Rewards rewards;
    for (const int amount : amounts) {
        if (const auto beast = Take(pool)) rewards.push_back({RewardOfBeast(*beast), amount});
    }
    return rewards;
}

// The beast whose medals the item tab sells stays out of its element's chest.
Rewards DrawOfElement(Element element, BeastId onSale, int amount) {
    std::vector<BeastId> pool = GetBeastIds(FlipCoin() ? Rarity::Epic : Rarity::Rare, element);
    // Does nothing when the coin chose the rarity that the beast on sale does not have.
    std::erase(pool, onSale);
    return DrawFrom(std::move(pool), {amount});
}

}  // namespace

std::vector<BeastId> GetBeastIds(Rarity rarity, Element element, AbilityType ignore) {
    std::vector<BeastId> pool;
    for (const BeastTemplate& beast : BeastPrefs::Instance().All()) {
        if (beast.rarity != rarity || (element != Element::None && beast.element != element)) continue;
        if (ignore == AbilityType::None || !beast.GetAbilityModel(ignore)) pool.push_back(beast.beastId);
    }
    return pool;
}

DayBeasts DrawDayBeasts() {
    DayBeasts beasts{};
    for (std::size_t i = 0; i < beasts.size(); ++i) {
        std::vector<BeastId> pool = GetBeastIds(kDayRarities.at(i));
        // Matters for position 2 only, where it keeps the second rare beast different from the
        // first. The other neighbours differ in rarity, so nothing is erased.
        if (i > 0) std::erase(pool, beasts.at(i - 1));
        beasts.at(i) = Take(pool).value_or(BeastId::Chaos);
    }
    return beasts;
}

Rewards DrawChest(ChestType chest, int amount) {
    switch (chest) {
        case ChestType::Premium:
            return DrawFrom(OpenPool(Rarity::Rare), {amount, kPremiumBonus});
        case ChestType::Silver:
            return DrawFrom(OpenPool(Rarity::Common), {amount});
        case ChestType::MonsterWater:
            return DrawOfElement(Element::Water, BeastId::Atlantus, amount);
        case ChestType::MonsterGrass:
            return DrawOfElement(Element::Grass, BeastId::GrooVine, amount);
        case ChestType::MonsterFire:
            return DrawOfElement(Element::Fire, BeastId::Furiosa, amount);
        default:
            return {};
    }
}

Rewards DrawFortune(const DayBeasts& beasts) {
    // The second rare beast always comes last.
    std::vector<std::size_t> order{0, 1, 3};
    platform::Shuffle(order);
    order.push_back(2);

    Rewards rewards;
    for (const std::size_t position : order) {
        BeastId beast = beasts.at(position);
        // The first two rows are certain. Take order 3, 0, 1, 2: the epic and the common beast
        // stay, while each rare one has an even chance of being swapped for another of its rarity.
        // Medals go by position, not by beast, so the total is 160 either way.
        if (rewards.size() >= 2 && FlipCoin()) {
            std::vector<BeastId> others = OpenPool(kDayRarities.at(position));
            std::erase(others, beast);
            beast = Take(others).value_or(beast);
        }
        rewards.push_back({RewardOfBeast(beast), kFortuneMedals.at(position)});
    }
    return rewards;
}

}  // namespace battle::ChestDraws
