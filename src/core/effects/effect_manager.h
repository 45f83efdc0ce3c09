#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

// A gem that shows for a moment, flies to a point and hides.
class GetGemEffect : public engine::Behaviour {
public:
    // Between two points in world units. A flight under way is given up.
    void Fly(engine::Vec2 start, engine::Vec2 end, float timeShow, float timeMove);

private:
    engine::Routine Flight(engine::Vec2 end, float timeShow, float timeMove);
};

// Flies a won gem to the gem counter.
class EffectManager : public engine::Behaviour, public engine::Instanced<EffectManager> {
public:
    struct View {
        engine::Ref<engine::Node> gemPosition;
        engine::Ref<GetGemEffect> gem;
    };

    explicit EffectManager(View view) : _view(std::move(view)) {}

    // The start is in world units and the times in seconds.
    void CollectGem(float startX, float startY, float timeShow, float timeMove);

private:
    View _view;
};

// `gemCounter` is where the gem lands.
EffectManager& BuildEffectManager(engine::Node& canvas, engine::Node& gemCounter);

}  // namespace Pawlind
