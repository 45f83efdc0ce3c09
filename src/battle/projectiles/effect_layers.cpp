/*
 * Turns the JSON layers of an effect into a template that builds their nodes. ReadEffect reads and
 * checks all layers up front, so bad data is reported then and not when the effect is shown. The
 * first layer sits on the root and the others become children, as a trail, a picture or particles.
 * SettleEffect later works on the built nodes and finds their parts by component type.
 */
#include "battle/projectiles/effect_layers.h"

#include "battle/scene/sorting_orders.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text.h"
#include "engine/render/trail.h"
#include "engine/scene/template.h"
#include "platform/json.h"

namespace battle {
namespace {

using engine::Node;
using engine::ParticleSystem;
using platform::JsonView;

constexpr float kFadeSeconds = 0.2f;
constexpr float kPulsesPerSecond = 5;
constexpr float kTrailSeconds = 0.2f;

struct Layer {
    std::string particles;
    std::string picture;
    float trail = 0;
    engine::Color color;
    engine::Vec2 at;
    float scale = 1;
    float rotation = 0;
    float delay = 0;
    float spin = 0;
    float pulse = 0;
    float life = 0;
};

/// Spins, flaps and fades a picture of an effect.
class PictureLayer : public engine::Behaviour {
public:
    explicit PictureLayer(Layer layer) : _layer(std::move(layer)) {}

    void Settle() { _isSettled = true; }

    // A reused node has to start over here, or it would go on at its old age and stay hidden once
    // it had been settled.
    void OnShow() override {
        _age = 0;
        _isSettled = false;
        Pose();
    }
    void OnLateFrame() override {
        _age += engine::DeltaTime();
        Pose();
    }

private:
    void Pose() const {
        // The flap touches the height alone. With a pulse of 0.3 it swings between 0.7 and 1.3 of
        // the scale, first reaching 1.3 at 0.05 seconds.
        const float flap = 1 + _layer.pulse * std::sin(_age * kPulsesPerSecond * 2 * engine::kPi);
        // The fade fills the end of the life: with a life of 1, alpha is still 1 at 0.8 seconds
        // and 0.5 at 0.9. A life of 0 means no fade.
        const float alpha = _layer.life > 0 ? engine::Clamp01((_layer.life - _age) / kFadeSeconds) : 1;
        GetNode().SetRotation(_layer.rotation + _layer.spin * _age);
        // Alpha is written anew on each pose, so settling has to be a flag that is read here; an
        // alpha set from outside would be overwritten.
        GetNode().SetScale({_layer.scale, _layer.scale * flap}).SetAlpha(_isSettled ? 0 : alpha);
    }

    Layer _layer;
    float _age = 0;
    bool _isSettled = false;
};

/// Starts the particles on its node some time after the effect has begun.
class DelayedLayer : public engine::Behaviour {
public:
    explicit DelayedLayer(float delay) : _delay(delay) {}

    void OnShow() override {
        After(_delay, [this] { GetNode().Get<ParticleSystem>()->Play(); });
    }

private:
    float _delay;
};

Layer ReadLayer(const JsonView& json) {
    const auto color = engine::ParseColor(json.StringOr("color", "#ffffff"));
    // The code below dereferences the colour, so it relies on Fail not returning.
    if (!color) json["color"].Fail("is not a colour");
    Layer layer{.particles = json.StringOr("particles", ""),
                .picture = json.StringOr("picture", ""),
                .trail = json.FloatOr("trail", 0),
                .color = *color,
                .at = {json.FloatOr("x", 0), json.FloatOr("y", 0)},
                .scale = json.FloatOr("scale", 1),
                .rotation = json.FloatOr("rotation", 0),
                .delay = json.FloatOr("delay", 0),
                .spin = json.FloatOr("spin", 0),
                .pulse = json.FloatOr("pulse", 0),
                .life = json.FloatOr("life", 0)};
    if (layer.scale <= 0) json["scale"].Fail("must be positive");
    // A trail needs no asset. Otherwise the picture is checked before the particles, the same
    // precedence by which AddLayer builds.
    if (layer.trail <= 0 && !(layer.picture.empty() ? engine::ParticleEffectExists(layer.particles)
                                                    : engine::PictureExists(layer.picture))) {
        json.Fail("needs a trail, or a picture or particles that exist");
    }
    return layer;
}

void AddLayer(Node& root, const Layer& layer) {
    Node& node = root.AddChild("layer", layer.at).SetScale(layer.scale).SetRotation(layer.rotation);
    if (layer.trail > 0) {
        node.Add<engine::Trail>(engine::TrailStyle{layer.trail, kTrailSeconds, layer.color});
    } else if (!layer.picture.empty()) {
        node.Add<engine::Image>(layer.picture, layer.color);
        node.Add<PictureLayer>(layer);
    } else if (layer.delay > 0) {
        // Started by hand, because DelayedLayer calls Play once the delay has passed.
        node.Add<ParticleSystem>(layer.particles, ParticleSystem::Start::Manually).SetColor(layer.color);
        node.Add<DelayedLayer>(layer.delay);
    } else {
        node.Add<ParticleSystem>(layer.particles).SetColor(layer.color);
    }
}

}  // namespace

engine::Template ReadEffect(const std::string& name, const JsonView& layers) {
    const Layer first = ReadLayer(layers[0]);
    // The projectiles wait on the root's ParticleSystem, so there must be one. Of this layer only
    // particles, colour and scale are used.
    if (first.particles.empty()) layers[0].Fail("the first layer must be particles");
    std::vector<Layer> others;
    for (int i = 1; i < layers.Size(); ++i) others.push_back(ReadLayer(layers[i]));

    // The layers are captured by value, since the template outlives this call.
    return {"effect_" + name, [first, others](Node& root) {
                root.SetSortingOrder(kEffectOrder).SetScale(first.scale);
                root.Add<ParticleSystem>(first.particles).SetColor(first.color);
                for (const Layer& layer : others) AddLayer(root, layer);
            }};
}

void SettleEffect(ParticleSystem& effect) {
    for (ParticleSystem* layer : effect.GetNode().GetAllInChildren<ParticleSystem>()) layer->Stop();
    for (PictureLayer* layer : effect.GetNode().GetAllInChildren<PictureLayer>()) layer->Settle();
}

}  // namespace battle
