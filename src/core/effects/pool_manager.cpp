/*
 * Fills pools of hidden particle nodes at start-up, then plays an effect by showing an idle one.
 * Boot does its work strictly in order: the particle pools, the hit pool, the configuration
 * request, and the login that ends in loading the title. A node's active flag is the only
 * bookkeeping: shown means busy and hidden means free, so the finished signal, OnHide and Play all
 * work through it.
 */
#include "core/effects/pool_manager.h"

#include <algorithm>

#include "core/boot/singleton.h"
#include "core/defs/string_define.h"
#include "core/events/core_signals.h"
#include "engine/render/particle_system.h"
#include "platform/random.h"

namespace Pawlind {

using engine::Node;

namespace {

constexpr int kInstancesOfEachHit = 5;

Node& AddInstance(Node& holder, const std::string& particles) {
    Node& instance = holder.AddChild(particles).SetActive(false);
    // It plays when shown, and is free again once hidden.
    instance.Add<engine::ParticleSystem>(particles).finished.Connect(
        instance, [&instance] { instance.SetActive(false); });
    return instance;
}

// Each variant gets Amount instances, so an Amount of 3 with 2 particle names adds 6. The hit pool
// is not counted: progress reaches its total before the first hit instance is made.
int CountInstances(const std::vector<FXDefine>& pools) {
    int total = 0;
    for (const FXDefine& pool : pools) total += pool.Amount * static_cast<int>(pool.Particles.size());
    return total;
}

}  // namespace

void PoolManager::OnCreate() {
    KeepAcrossScenes(GetNode());
    GetNode().SetIgnoresPointer(true);
    // The client has to be created before Boot, which starts on the first frame and asks it for
    // the configuration and the login.
    Account().createClient();
    // The board goes on fighting under another game type, and its effects must not show through.
    engine::Scenes().changed.Connect(
        *this, [this] { GetNode().SetAlpha(engine::Scenes().LoadedNames().size() > 1 ? 0 : 1); });
}

void PoolManager::OnFirstFrame() {
    StartRoutine(Boot());
}

// An effect that was cut short would otherwise play again when the pools are next shown.
void PoolManager::OnHide() {
    for (auto* particles : GetNode().GetAllInChildren<engine::ParticleSystem>())
        particles->GetNode().SetActive(false);
}

engine::Routine PoolManager::Boot() {
    co_await BuildParticlePools();
    co_await BuildHitPool();
    Account().requestConfiguration();
    LogInAndLeave();
}

engine::Routine PoolManager::BuildParticlePools() {
    const int total = CountInstances(_poolData.pools);
    float done = 0;
    for (const FXDefine& pool : _poolData.pools) {
        Node& holder = GetNode().AddChild(pool.Name);
        for (const std::string& variant : pool.Particles) {
            // Pools with the same FxType share one list, so a later pool's variants are numbered
            // after the earlier ones. The reference is held across the waits below, which works
            // because the list does not grow again until this variant is full.
            Instances& instances = _pool[pool.FxType].emplace_back();
            while (std::ssize(instances) < pool.Amount) {
                instances.emplace_back(AddInstance(holder, variant));
                ActionLoading.Emit(++done, total);
                co_await engine::NextFrame();
            }
        }
    }
}

engine::Routine PoolManager::BuildHitPool() {
    Node& holder = GetNode().AddChild("Pool Hit");
    for (const std::string& kind : _poolData.hits) {
        Instances& instances = _poolHits.emplace_back();
        while (std::ssize(instances) < kInstancesOfEachHit) {
            instances.emplace_back(AddInstance(holder, kind));
            co_await engine::EndOfFrame();
        }
    }
}

void PoolManager::LogInAndLeave() {
    const auto loadTitle = engine::Owned(*this, [] { engine::Scenes().Load(StringDefine::SCENE_Start); });
    if (Account().isLoggedIn()) {
        Account().autoLogin(loadTitle);
    } else {
        loadTitle();
    }
}

void PoolManager::PlayFXHealHP(float x, float y) {
    PlayFX(0, x, y, FXTYPE::HEALING_HP);
}

void PoolManager::PlayFXBeastMerge(int id, float x, float y, int sortingOrder) {
    PlayFX(id, x, y, FXTYPE::BEAST_MERGE, sortingOrder);
}

void PoolManager::PlayFXGetHit(int /*id*/, float x, float y) {
    // While the pools are still being built, a kind may have few instances or none; Play then
    // finds nothing idle and the blow goes without an effect.
    if (_poolHits.empty()) return;
    Play(_poolHits[platform::RandomInt(0, static_cast<int>(_poolHits.size()))], {x, y}, kBoardEffectOrder);
}

void PoolManager::PlayFX(int id, float x, float y, FXTYPE pool, int sortingOrder) {
    const auto found = _pool.find(pool);
    if (found == _pool.end()) return;
    const std::vector<Instances>& variants = found->second;
    // With 3 variants, id 7 plays variant 1. The cast turns a negative id into a large unsigned
    // number, so the index stays in range. The list cannot be empty, since a type enters the map
    // only when its first variant is added.
    Play(variants[static_cast<std::size_t>(id) % variants.size()], {x, y}, sortingOrder);
}

void PoolManager::Play(const Instances& instances, engine::Vec2 position, int sortingOrder) {
    // Showing a node marks it as taken, so a second call in the same frame picks another. Position
    // and order are set before that, because showing is what starts the effect.
    const auto idle = std::ranges::find_if(instances, [](const auto& node) { return !node->IsActive(); });
    if (idle == instances.end() || !IsLive()) return;
    (*idle)->SetPosition(position).SetSortingOrder(sortingOrder).SetActive(true);
}

}  // namespace Pawlind
