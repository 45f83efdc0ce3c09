#include "merge/enemies/enemy_effects.h"

#include <algorithm>
#include <vector>

#include "core/effects/pool_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/text.h"
#include "engine/scene/geometry.h"
#include "platform/random.h"

namespace Pawlind {

using engine::Node;
using engine::Vec2;
using platform::RandomFloat;

namespace {

constexpr float kFlightSeconds = 0.5F;
// The places that numbers rise from, in canvas units: two columns over the enemy, between the running
// boosts and the free boosts, each as wide as the longest number, and rows further apart than a number
// rises, so that none runs into another.
constexpr int kColumns = 2;
constexpr float kColumnPitch = 240;
constexpr float kRowPitch = 130;
constexpr float kJitter = 10;
// Half a number's height, its outline included, and the room left under the health bar.
constexpr float kNumberHalfHeight = 34;
constexpr float kUnderBar = 12;

engine::Rect SceneRect(const Node& node) {
    return node.ToScene().Bounds(node.LocalRect());
}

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

Vec2 EnemyEffects::PointOnEnemy() const {
    return _view.enemy->Position() + Vec2{RandomFloat(-1.5F, 1), RandomFloat(-0.5F, 1.5F)};
}

// A free place at random, so that a run of numbers does not march across in order. It draws as much
// randomness whether or not there is room, so that what comes later does not depend on it.
std::optional<Vec2> EnemyEffects::PlaceForNumber(Node& number) {
    const float pick = RandomFloat(0, 1);
    const float jitter = RandomFloat(-kJitter, kJitter);

    const Node& bar = *_view.healthBar;
    const float topRow = SceneRect(bar).min.y - kUnderBar - EnemyEffects::kNumberRise - kNumberHalfHeight;
    const float enemyX = _view.enemy->ToScene().Apply({}).x;
    const auto start = [&](std::size_t place) {
        const auto column = static_cast<float>(place % kColumns);
        const auto row = static_cast<float>(place / kColumns);
        return Vec2{enemyX + (column - (kColumns - 1) / 2.F) * kColumnPitch, topRow - row * kRowPitch};
    };
    // The whole way up, the widest number.
    const auto way = [](Vec2 from) {
        return engine::Rect{from - Vec2{kColumnPitch / 2, kNumberHalfHeight},
                            from + Vec2{kColumnPitch / 2, EnemyEffects::kNumberRise + kNumberHalfHeight}};
    };
    const Node* skill = _view.skillButton.Get();
    const bool skillShown = skill && skill->IsShown();

    // The number is idle, so the places that it rose from before are free.
    for (auto& placed : _placed) {
        if (placed.Get() == &number) placed = {};
    }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        if (_placed[i] && _placed[i]->IsActive()) continue;
        if (skillShown && way(start(i)).Overlaps(SceneRect(*skill))) continue;
        free.push_back(i);
    }
    if (free.empty()) return std::nullopt;
    const auto last = static_cast<float>(free.size() - 1);
    const std::size_t place =
        free[static_cast<std::size_t>(std::min(pick * static_cast<float>(free.size()), last))];
    _placed[place] = number;
    return (start(place) + Vec2{jitter, 0}) / engine::kCanvasUnitsPerWorldUnit;
}

void EnemyEffects::ShowTextDmg(engine::Color color, const std::string& dmg) {
    Node* number = FirstIdle(*_view.numbers);
    if (!number) return;
    const std::optional<Vec2> at = PlaceForNumber(*number);
    if (!at) return;
    number->GetInChildren<engine::Text>()->SetText(dmg).SetColor(color);
    number->SetPosition(*at).SetActive(true);
    number->Get<engine::Animator>()->Play("show");
    After(kNumberSeconds, [number] { number->SetActive(false); });
}

void EnemyEffects::ShowHit(int catId) const {
    const Vec2 point = PointOnEnemy();
    if (auto* pools = PoolManager::Instance()) pools->PlayFXGetHit(catId, point.x, point.y);
}

void EnemyEffects::ShowDrop(const Drops& drops) {
    if (const Node* drop = FirstIdle(*drops.pool)) {
        const Vec2 start{RandomFloat(-1.5F, 1.5F), RandomFloat(1.5F, 3.5F)};
        drop->Get<CoinRewardFX>()->ShowFX(start, drops.target->Position());
    }
}

}  // namespace Pawlind
