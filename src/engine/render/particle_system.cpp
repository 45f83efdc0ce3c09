/*
 * Plays a particle effect on a node. In each late frame the particles age, the expired ones go and
 * Emit makes those that have fallen due; Draw then works out place, size and colour from a
 * particle's birth values and age, so no motion is stored between frames. Particles point to their
 * emitters inside the current effect, which is why a change of effect clears them. The system
 * counts as playing while it emits or has particles left.
 */
#include "engine/render/particle_system.h"

#include "engine/render/painter.h"
#include "engine/render/particle_effect.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "platform/numbers.h"

namespace engine {
namespace {

// Shared by the emitters of one system. Particles that fall due above it are dropped, not put off.
constexpr size_t kMostParticles = 600;

// Effects have their own seeds, so that looks never use up the game's random numbers.
struct Seeds {
    uint64_t next = 1;
};

// How many particles an emitter has made before `time`.
double EmittedBefore(const Emitter& emitter, double time) {
    time -= emitter.delay;
    if (time <= 0) return 0;
    if (!emitter.loop) time = std::min(time, double{emitter.duration});
    // Rounding up makes the first burst and the first particle due as soon as the delay has
    // passed. A loop with burst 5, rate 10 and duration 1 has made 5 * 2 + 13 = 23 after 1.25
    // seconds; without the loop, time stops at 1 and it stays at 15.
    return emitter.burst * std::ceil(time / emitter.duration) + std::ceil(emitter.rate * time);
}

bool IsSpent(const Emitter& emitter, double time) {
    // A burst comes at once, so an emitter without a rate is done when its delay is over. The
    // comparison is strict because at exactly the delay EmittedBefore still gives 0.
    return !emitter.loop && time > emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
}

float FactorAt(const std::vector<float>& factors, float progress) {
    // The factors are spread evenly over the life: with three of them, progress 0.25 lies halfway
    // between the first two. At progress 1 the index is already the last, hence the limit on index
    // + 1. The list must not be empty.
    const float position = Clamp01(progress) * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(position);
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)],
                position - static_cast<float>(index));
}

struct Flight {
    Vec2 travelled;
    Vec2 velocity;
};

// Solves the motion for a moment directly, so the path does not depend on the frame rate.
Flight Fly(Vec2 velocity, Vec2 acceleration, float drag, float time) {
    // The formula with drag divides by it, so a tiny drag counts as none.
    if (drag < 0.01f)
        return {velocity * time + acceleration * (time * time / 2), velocity + acceleration * time};
    // The speed at which drag balances the acceleration: -10 with a drag of 2 gives -5. The
    // difference between the first velocity and this one dies away exponentially.
    const Vec2 terminal = acceleration / drag;
    const float kept = std::exp(-drag * time);
    return {terminal * time + (velocity - terminal) * ((1 - kept) / drag), Lerp(terminal, velocity, kept)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view name, Start start)
    : _start(start), _random(PerGame<Seeds>().next++) {
    SetEffect(name);
}

void ParticleSystem::SetEffect(std::string_view name) {
    _name = name;
    _effect = _name.empty() ? nullptr : &FindParticleEffect(_name);
    Stop();
    // Drawing matches particles to the new effect's emitters, so old ones would stay invisible yet
    // keep the system playing.
    Clear();
    if (IsLive() && _start == Start::WhenShown) Play();
}

void ParticleSystem::Play() {
    _time = 0;
    // Emit uses the effect without checking it, so this must stay false when there is none.
    _emitting = _effect != nullptr;
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::OnShow() {
    if (_start == Start::WhenShown) Play();
}

void ParticleSystem::OnHide() {
    Stop();
    Clear();
}

// Late, so that particles are born where the node has been moved to in this step.
void ParticleSystem::OnLateFrame() {
    if (IsStopped()) return;
    const float seconds = DeltaTime(_timeBase);
    // Ageing comes before emitting, so that new particles are first drawn at age 0.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting) Emit(seconds);
    // A stopped system has returned at the top, so this fires once, in the step where playing
    // ends. Hiding does not fire it.
    if (IsStopped()) finished.Emit();
}

void ParticleSystem::Emit(float seconds) {
    const double before = std::exchange(_time, _time + seconds);
    _emitting = false;
    for (const Emitter& emitter : _effect->emitters) {
        // The difference of two running totals loses no fractions. At rate 10, the step from 0.25
        // to 0.5 seconds makes 5 - 3 = 2.
        const int due = platform::RoundToInt(EmittedBefore(emitter, _time) - EmittedBefore(emitter, before));
        for (int i = 0; i < due && _particles.size() < kMostParticles; ++i) Spawn(emitter);
        _emitting = _emitting || !IsSpent(emitter, _time);
    }
}

void ParticleSystem::Spawn(const Emitter& emitter) {
    const auto pick = [this](Emitter::Range range) { return _random.Float(range.least, range.most); };
    const float angle = pick(emitter.angle) * kRadiansPerDegree;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 scatter = Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})} * emitter.area;
    // A particle in world space is born in scene coordinates and stays behind when the node moves.
    // The others keep the node's coordinates and move along with it.
    const Affine frame = emitter.worldSpace ? GetNode().ToScene() : Affine{};
    // The fields are filled in order, and most take random numbers, so reordering them changes how
    // a given seed looks.
    _particles.push_back({.emitter = &emitter,
                          .age = 0,
                          .life = pick(emitter.life),
                          .start = frame.Apply(emitter.offset + scatter + direction * pick(emitter.radius)),
                          .velocity = frame.ApplyToOffset(direction * pick(emitter.speed)),
                          .scale = frame.yAxis.Length(),
                          .size = pick(emitter.size),
                          .rotation = pick(emitter.rotation),
                          .spin = pick(emitter.spin),
                          .color = emitter.colors[_random.Int(0, static_cast<int>(emitter.colors.size()))]});
}

void ParticleSystem::Draw(Painter& painter) {
    // Past this check there is an effect, since particles come from one and are cleared when it
    // changes.
    if (_particles.empty()) return;
    for (const Emitter& emitter : _effect->emitters) {
        if (emitter.picture != nullptr) DrawEmitter(painter, emitter);
    }
}

void ParticleSystem::DrawEmitter(Painter& painter, const Emitter& emitter) const {
    const float width = emitter.picture->Size().x;
    // One sprite serves all the emitter's particles, so it is asked for at the largest size they
    // can reach. Size 20 with a top factor of 1.5 on a picture 60 wide gives scale 0.5.
    const float largest = emitter.size.most * std::ranges::max(emitter.sizeOverLife);
    const Sprite* sprite = painter.FindIfReady(*emitter.picture, largest / width);
    if (sprite == nullptr) return;

    // Set for local emitters too, because the one before may have switched to the scene.
    painter.UseSceneSpace(emitter.worldSpace);
    for (const Particle& particle : _particles) {
        if (particle.emitter != &emitter) continue;
        const float progress = particle.age / particle.life;
        // y goes up, so positive gravity pulls down. In world space it is scaled like the
        // velocity, to suit the node's size at birth.
        const Flight flight =
            Fly(particle.velocity, {0, -emitter.gravity * particle.scale}, emitter.drag, particle.age);
        const float scale = particle.scale * particle.size * FactorAt(emitter.sizeOverLife, progress) / width;
        float degrees = particle.rotation + particle.spin * particle.age;
        if (emitter.faceMotion)
            degrees += std::atan2(flight.velocity.y, flight.velocity.x) / kRadiansPerDegree;
        Color color = particle.color * GetColor();
        color.a *= FactorAt(emitter.alphaOverLife, progress);
        painter.Draw(*sprite, Affine::From(particle.start + flight.travelled, degrees, {scale, scale}),
                     {color, emitter.additive});
    }
}

}  // namespace engine
