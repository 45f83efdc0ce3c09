#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_time.h"
#include "engine/scene/graphic.h"
#include "engine/scene/signal.h"
#include "platform/random.h"

namespace engine {

struct Emitter;
struct ParticleEffect;

// Plays the effect assets/particles/<name>.json at its node, tinted by its colour. Hiding it clears it.
class ParticleSystem : public Graphic {
public:
    enum class Start { WhenShown, Manually };

    explicit ParticleSystem(std::string_view name, Start start = Start::WhenShown);

    // Clears it, and plays the new effect if it is one that starts when shown.
    void SetEffect(std::string_view name);
    void SetTimeBase(TimeBase base) { _timeBase = base; }

    // Starts its emitters from the beginning.
    void Play();
    // Emits no more; the particles in the air live out their lives.
    void Stop();
    // Removes the particles in the air.
    void Clear();
    // Playing lasts until nothing more will be emitted and the last particle has gone.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // When it has played to its end.
    Signal<> finished;

    void OnShow() override;
    void OnHide() override;
    void OnLateFrame() override;
    void Draw(Painter& painter) override;

private:
    // All that is drawn follows from its birth and its age.
    struct Particle {
        const Emitter* emitter;
        float age;
        float life;
        Vec2 start;
        Vec2 velocity;
        float scale;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void Emit(float seconds);
    void Spawn(const Emitter& emitter);
    void DrawEmitter(Painter& painter, const Emitter& emitter) const;

    std::string _name;
    const ParticleEffect* _effect = nullptr;
    Start _start;
    TimeBase _timeBase = TimeBase::Game;
    platform::Random _random;
    std::vector<Particle> _particles;
    double _time = 0;
    bool _emitting = false;
};

bool ParticleEffectExists(std::string_view name);

}  // namespace engine
