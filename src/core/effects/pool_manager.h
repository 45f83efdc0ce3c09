#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/screens/sorting_orders.h"
#include "core/tables/effect_tables.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

namespace Pawlind {

// Brings the game up, then plays the board's particle effects. While the loading screen shows, it makes
// the effects one a frame, logs the stored account in and loads the title. It outlives every scene.
class PoolManager : public engine::Behaviour, public engine::Instanced<PoolManager> {
public:
    explicit PoolManager(EffectPoolConfig poolData) : _poolData(std::move(poolData)) {}

    // Positions are in world units. An effect whose instances are all busy is left out.
    void PlayFXHealHP(float x, float y);
    // A screen passes kScreenEffectOrder to have it drawn on top.
    void PlayFXBeastMerge(int id, float x, float y, int sortingOrder = kBoardEffectOrder);
    // A blow of a random kind.
    void PlayFXGetHit(int id, float x, float y);
    // Plays variant `id`, modulo their number, of a pool.
    void PlayFX(int id, float x, float y, FXTYPE pool, int sortingOrder = kBoardEffectOrder);

    // How many of the pools' instances have been made, and how many there will be.
    engine::Signal<float, int> ActionLoading;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnHide() override;

private:
    using Instances = std::vector<engine::Ref<engine::Node>>;

    engine::Routine Boot();
    engine::Routine BuildParticlePools();
    engine::Routine BuildHitPool();
    void LogInAndLeave();
    void Play(const Instances& instances, engine::Vec2 position, int sortingOrder);

    EffectPoolConfig _poolData;
    // The instances of each variant of each pool, and of each kind of blow.
    std::map<FXTYPE, std::vector<Instances>> _pool;
    std::vector<Instances> _poolHits;
};

}  // namespace Pawlind
