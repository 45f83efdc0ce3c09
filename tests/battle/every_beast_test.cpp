/*
 * Plays a whole battle for each beast and checks that its two skills and its ultimate have an
 * effect and then leave nothing behind in the object pool. SetUp fills the field and disarms
 * everyone, keeping the hero's skills aside in parts. The test then gives back one skill at a
 * time, with a cease-fire after each, so that a change can be put down to the skill under test.
 * Nearly everything is measured by stepping the battle until a condition holds or its time runs
 * out.
 */
#include "battle/common/object_pool.h"
#include "battle/data/constant.h"
#include "battle/hud/panel_info.h"
#include "battle/hud/skill03_item_view.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/staged_battle.h"
#include "core/defs/enum_names.h"
#include "engine/render/asset_problems.h"

namespace battle {
namespace {

using enum BeastId;

// One beast at five stars and a harmless friend, against harmless enemies who stand until the test ends.
class EveryBeast : public StagedBattle, public testing::WithParamInterface<BeastId> {
protected:
    void SetUp() override {
        BeastTeam mine = TeamOf({GetParam()}, Constant::kMaxStar);
        mine.push_back(MakeBeastRecord(FriendId(), 1, 0));
        runner.emplace(engine, BattlePlan{.mine = mine,
                                          .enemies = TeamOf({IceKnight, Spike, Akwa, Thorn}),
                                          .seed = 5,
                                          .useUltimates = false});
        // Two beasts of mine and four enemies make six, so this waits for two entities more.
        // Preparing after each step disarms a newcomer in the step it appears.
        while (Battle().AllEntities().size() < 8) {
            Step();
            for (const auto& [index, entity] : Battle().AllEntities()) Prepare(*entity);
        }
    }

    // The friend differs from the hero, so a lookup by id finds one of them without doubt.
    static BeastId FriendId() { return GetParam() == Neko ? Chaos : Neko; }

    // Runs again on the same entity at later steps, which resets its health each time.
    void Prepare(EntityBase& entity) {
        entity.maxHP = 1'000'000'000;
        entity.curHp = kWoundedHp;
        BeastBase* beast = entity.AsBeast();
        // A beast already disarmed stops here. Without this, a second pass would overwrite the
        // saved parts with null skills.
        if (!beast || (!beast->parts.skill01 && !beast->parts.skill02)) return;
        // The side matters as well as the id, because the hero's kind may also stand among the
        // enemies.
        if (beast->homeTeam == Team::My && beast->beastId == GetParam()) {
            hero = beast;
            parts = beast->parts;
        }
        beast->parts.skill01 = beast->parts.skill02 = nullptr;
    }

    // The condition is tested before each step and once more at the end, so it must be free of
    // side effects. One that already holds costs no time.
    bool ComesTrue(const std::function<bool()>& condition, int seconds) {
        for (int i = 0; i < seconds * engine::kStepsPerSecond && !condition(); ++i) Step();
        return condition();
    }
    // Compares with the damage at the moment of the call, so what earlier skills dealt does not
    // count.
    bool DealsDamage(int seconds) {
        const BigInt before = Row(*hero).damage;
        return ComesTrue([&] { return Row(*hero).damage > before; }, seconds);
    }
    // Long enough for what is in the air to land, and for poison to wear off.
    void CeaseFire() {
        hero->parts.skill01 = hero->parts.skill02 = nullptr;
        StepSeconds(7);
    }

    // Free copies stay in the pool as inactive children, so only active ones count. The name is
    // matched by its beginning: "effect_" covers all effects at once.
    static int CountInUse(const std::string& prefix) {
        const auto copies = ObjectPool::Instance()->GetNode().Children();
        return static_cast<int>(std::ranges::count_if(copies, [&](const engine::Node* copy) {
            return copy->IsActive() && copy->Name().starts_with(prefix);
        }));
    }

    // Two beasts do not show their second skill as damage. Circle's must bring a third beast to my
    // side, and Merlinus's must lift him or his friend above the wounded health.
    bool SecondSkillWorks() {
        if (GetParam() == Circle)
            return ComesTrue([] { return Battle().GetBeastInTeam(Team::My).size() > 2; }, 25);
        if (GetParam() != Merlinus) return DealsDamage(25);
        const BeastBase& ally = Mine(FriendId());
        return ComesTrue([&] { return ally.curHp > kWoundedHp || hero->curHp > kWoundedHp; }, 25);
    }

    bool UltimateWorks() {
        if (GetParam() == Merlinus) return CountInUse("effect_light_shield") == 1;
        // Index 2 is the ultimate. One without a damage percentage is expected to give the team
        // the hero's element, which is tested at once, without stepping.
        if (hero->stats.skillDes[2].percentDmgBySkill > 0) return DealsDamage(6);
        return Battle().MyTeamElement == hero->element;
    }

    // A tenth of the maximum set in Prepare: room for healing to show, and plenty to survive the
    // hits.
    static constexpr int kWoundedHp = 100'000'000;
    engine::Ref<BeastBase> hero;
    BeastBase::Parts parts;
};

TEST_P(EveryBeast, ItsSkillsAndUltimateTakeEffectAndReturnToThePool) {
    hero->parts.skill01 = parts.skill01;
    EXPECT_TRUE(DealsDamage(15)) << "skill 1";
    CeaseFire();

    hero->parts.skill02 = parts.skill02;
    EXPECT_TRUE(SecondSkillWorks()) << "skill 2";
    CeaseFire();

    Skill03ItemView& button = *UIGameManager::Instance()->Panels().panelInfo->UltimateButtons().at(0);
    // A click counts on a ready button, so a failure here ends the test.
    ASSERT_TRUE(ComesTrue([&] { return button.IsReady(); }, 50));
    button.OnClick();
    EXPECT_TRUE(UltimateWorks());

    StepSeconds(10);
    EXPECT_TRUE(hero->GetNode().IsActive());
    EXPECT_EQ(Battle().MyTeamElement, Element::None);
    for (const std::string& skill : {hero->stats.skill01, hero->stats.skill02, hero->stats.skill3}) {
        EXPECT_EQ(CountInUse(skill), 0) << skill;
    }
    // Merlinus's shield is still up after ten seconds; other beasts must have returned every
    // effect.
    EXPECT_EQ(CountInUse("effect_"), GetParam() == Merlinus ? 1 : 0);
    EXPECT_EQ(engine::AssetProblems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AtFiveStars, EveryBeast, testing::ValuesIn(kAllBeasts),
                         [](const auto& test) { return std::string(Pawlind::EnumName(test.param)); });

}  // namespace
}  // namespace battle
