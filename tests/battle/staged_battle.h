/*
 * Sets up a quiet battle for other tests and gives them the means to act in it. Stage must come
 * first: it builds the runner and steps until everyone has entered, and the remaining helpers work
 * on that running battle. Blow makes an attack from the attacker's present state, and Hit, Kill
 * and Afflict all pass it straight to the victim's TakeDamage, with no skill or bullet between.
 */
#pragma once

#include <optional>

#include "battle/entities/beast_base.h"
#include "battle/manager/battle_runner.h"
#include "battle/manager/game_manager.h"
#include "engine/render/text.h"
#include "support/test_engine.h"

namespace battle {

inline BeastTeam TeamOf(const std::vector<BeastId>& ids, int star = 1, int level = 0) {
    BeastTeam team;
    for (const BeastId id : ids) team.push_back(MakeBeastRecord(id, star, level));
    return team;
}

// A battle in which nothing happens but what the test does: all are on the field, standing at their gates,
// and their own attacks fire nothing.
class StagedBattle : public engine::EngineTest {
protected:
    void Stage(const std::vector<BeastId>& mine, const std::vector<BeastId>& enemies, int star = 1,
               int level = 0) {
        runner.emplace(engine, BattlePlan{.mine = TeamOf(mine, star, level),
                                          .enemies = TeamOf(enemies, star, level),
                                          .useUltimates = false});
        Battle().settings.debug.offSkill0102 = true;
        WaitForEntry(mine.size() + enemies.size());
    }

    void WaitForEntry(std::size_t beasts) {
        // The 2 are the gates, so one beast a side means waiting for four entities. Speeds are
        // zeroed after every step, so that early arrivals do not walk on while others are still to
        // come; a test that wants walking sets the speed afterwards.
        while (Battle().AllEntities().size() < beasts + 2) {
            Step();
            for (const auto& [index, entity] : Battle().AllEntities()) {
                if (BeastBase* beast = entity->AsBeast()) beast->stats.speed = beast->stats.dogeEffect = 0;
            }
        }
    }

    static BeastBase& Beast(BeastId id, Team team) {
        for (BeastBase* beast : Battle().GetBeastInTeam(team)) {
            if (beast->beastId == id) return *beast;
        }
        throw std::logic_error("that beast is not on the field");
    }
    static BeastBase& Mine(BeastId id) { return Beast(id, Team::My); }
    static BeastBase& Foe(BeastId id) { return Beast(id, Team::Enemy); }
    static EntityBase& GateOf(Team team) { return *Battle().GetEntityInTeam(team, false).front(); }
    static void Place(EntityBase& entity, float x) { entity.GetNode().SetPosition({x, 0}); }

    // Goes by homeTeam, so a possessed beast still finds its own row. The beast must have a row,
    // and the reference shows later changes to it.
    static const BeastInfoItem& Row(const BeastBase& beast) {
        return *std::ranges::find_if(Battle().GetTally(), [&](const BeastInfoItem& row) {
            return row.curTeam == beast.homeTeam && row.beastId == beast.beastId;
        });
    }

    // A plain hit whose damage is already computed.
    static AttackParam Blow(BeastBase& attacker, const BigInt& damage) {
        AttackerInfo info = attacker.GetAttackerInfo(nullptr, nullptr, 1, false);
        info.damage = damage;
        // With no critical factor and no special skill, nothing on the attacker's side alters the
        // given damage.
        info.critFactor = 1;
        info.specialSkill = AbilityType::None;
        return {.attackerInfo = info};
    }
    static BigInt Hit(BeastBase& attacker, EntityBase& victim, const BigInt& damage) {
        return victim.TakeDamage(Blow(attacker, damage), false);
    }
    static void Kill(BeastBase& attacker, EntityBase& victim) {
        // The blow equals curHp exactly, so any curSubHp left could keep the victim alive.
        victim.curSubHp = 0;
        Hit(attacker, victim, victim.curHp);
    }
    // A hit whose effect is sure to be tried.
    static void Afflict(BeastBase& attacker, BeastBase& victim, AbilityType effect, float seconds,
                        float value = 0, const BigInt& damage = 0) {
        AttackParam blow = Blow(attacker, damage);
        // Fixes the base for effects that scale with attack: a poison of value 0.1 takes 10 a
        // tick, whoever strikes.
        blow.attackerInfo.atk = 100;
        blow.attackerInfo.specialSkill = effect;
        blow.attackerInfo.specialSkillRate = 100;
        blow.attackerInfo.specialSkillTime = seconds;
        blow.attackerInfo.effectValue = value;
        victim.TakeDamage(blow, false);
    }

    static int CountShown(std::string_view text) {
        const auto labels = engine::Scenes().Root().GetAllInChildren<engine::Text>();
        return static_cast<int>(std::ranges::count_if(
            labels, [&](const engine::Text* label) { return label->IsLive() && label->GetText() == text; }));
    }

    std::optional<BattleRunner> runner;
};

}  // namespace battle
