#include "balance/beast_keeper.h"

#include <algorithm>
#include <cmath>

#include "battle/data/beast_prefs.h"
#include "battle/data/game_data.h"
#include "battle/rules/stat_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/rewards/milestones.h"
#include "battle_menus/shop/shop_rules.h"
#include "battle_menus/team/team_rules.h"

namespace balance {

using namespace battle;

namespace {

// A dearer slot is worth less than the chests that its gems would buy.
constexpr int kDearestSlot = 200;

bool Open(ChestType chest) {
    for (ChestModel& offer : ShopRules::ChestOffers()) {
        if (ChestKind(offer) == chest) return ShopRules::Buy(offer).outcome == ShopRules::Outcome::Bought;
    }
    return false;
}

Element EnemyElement(int stage) {
    return GameData::Instance().stageDatas.GetStageData(stage).enemyData.element;
}

// The chest whose beasts are strong against that element, if there is one.
ChestType ChestAgainst(Element enemy) {
    if (enemy == Element::Grass) return ChestType::MonsterFire;
    if (enemy == Element::Water) return ChestType::MonsterGrass;
    return ChestType::MonsterWater;
}

void ClaimMilestones() {
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        while (MilestoneProgress(chapter).IsClaimable()) MilestoneProgress(chapter).Claim();
    }
}

bool HasBeastInReserve() {
    return std::ranges::any_of(TeamRules::Bench(),
                               [](const BeastRecord& beast) { return beast->curStar > 0; });
}

void SpendGems() {
    const auto slotPrice = TeamRules::NextSlotPrice();
    if (slotPrice && *slotPrice <= kDearestSlot && TeamRules::FreeSlots() == 0 && HasBeastInReserve()) {
        TeamRules::BuySlot();
    } else {
        // A small team wants new beasts now; a full one can save up for the better bargain.
        Open(TeamRules::FreeSlots() > 0 ? ChestType::Premium : ChestType::Fortune);
    }
}

// What a beast is worth in a fight with that element, levels aside.
double Worth(const BeastTeamInfo& beast, Element enemy) {
    const BeastTemplate& kind = BeastPrefs::Instance().GetBeastPref(beast.beastId);
    const ElementTable& factors = ElementTable::Instance();
    const double edge = factors.Factor(kind.element, enemy) / factors.Factor(enemy, kind.element);
    return std::ldexp(std::sqrt(edge * kind.hp * kind.atk), beast.curStar);
}

void ShareExperience() {
    const BeastTeam team = PlayerData::instance().GetCurTeam();
    const auto level = [](const BeastRecord& beast) { return beast->curLevel; };
    while (BeastGrowth::LevelUp(*std::ranges::min(team, {}, level))) continue;
}

}  // namespace

void OpenStarterChest() {
    Open(ChestType::Premium);
}

void SpendWinnings() {
    const PlayerData& player = PlayerData::instance();
    // The lessons lead through the first two stages.
    if (player.MaxStage() <= 2) return;
    ClaimMilestones();
    SpendGems();
    Open(ChestAgainst(EnemyElement(player.MaxStage())));
    for (const BeastRecord& beast : player.GetBeastTeamInfos()) {
        while (BeastGrowth::Evolve(*beast)) continue;
    }
}

void FieldTeamFor(int stage) {
    BeastTeam beasts = PlayerData::instance().GetBeastTeamInfos();
    const Element enemy = EnemyElement(stage);
    std::ranges::stable_sort(beasts, std::greater<>(),
                             [enemy](const BeastRecord& beast) { return Worth(*beast, enemy); });
    for (const BeastRecord& beast : beasts) TeamRules::Leave(beast->beastId);
    for (const BeastRecord& beast : beasts) {
        if (!TeamRules::Join(*beast)) BeastGrowth::Stash(*beast);
    }
    ShareExperience();
}

}  // namespace balance
