#include "merge/enemies/enemy_effects.h"

#include "core/effects/pool_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/text.h"
#include "platform/random.h"

namespace Pawlind {

using engine::Node;
using engine::Vec2;
using platform::RandomFloat;

namespace {

constexpr float kFlightSeconds = 0.5F;

Node* FirstIdle(const Node& pool) {
    for (int i = 0; i < pool.ChildCount(); ++i) {
        if (!pool.Child(i).IsActive()) return &pool.Child(i);
    }
    return nullptr;
}

}  // namespace

void CoinRewardFX::ShowFX(Vec2 position, Vec2 target) {
    GetNode().SetPosition(position).SetActive(true);
    _body->gravityScale = 2;
    _body->velocity = {RandomFloat(-2, 2), RandomFloat(1.5F, 3)};
    _body->SetEnabled(true);
    StartRoutine(Flight(target));
}

engine::Routine CoinRewardFX::Flight(Vec2 target) {
    co_await engine::Seconds(RandomFloat(1, 1.5F));
    _body->SetEnabled(false);
    const engine::Tween flight =
        TweenPosition(GetNode(), target, kFlightSeconds).SetEase(engine::Ease::InQuad);
    co_await engine::Seconds(kFlightSeconds);
    flight.Kill();
    GetNode().SetActive(false);
}

Vec2 EnemyEffects::PointOnEnemy(float reachRight) const {
    return _view.enemy->Position() + Vec2{RandomFloat(-1.5F, reachRight), RandomFloat(-0.5F, 1.5F)};
}

void EnemyEffects::ShowTextDmg(engine::Color color, const std::string& dmg) {
    Node* number = FirstIdle(*_view.numbers);
    if (!number) return;
    number->GetInChildren<engine::Text>()->SetText(dmg).SetColor(color);
    number->SetPosition(PointOnEnemy(1.5F)).SetActive(true);
    number->Get<engine::Animator>()->Play("show");
    After(kNumberSeconds, [number] { number->SetActive(false); });
}

void EnemyEffects::ShowHit(int catId) const {
    const Vec2 point = PointOnEnemy(1);
    if (auto* pools = PoolManager::Instance()) pools->PlayFXGetHit(catId, point.x, point.y);
}

void EnemyEffects::ShowDrop(const Drops& drops) {
    if (const Node* drop = FirstIdle(*drops.pool)) {
        const Vec2 start{RandomFloat(-1.5F, 1.5F), RandomFloat(1.5F, 3.5F)};
        drop->Get<CoinRewardFX>()->ShowFX(start, drops.target->Position());
    }
}

}  // namespace Pawlind
