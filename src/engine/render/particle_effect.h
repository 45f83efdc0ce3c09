#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Picture;

// One source of particles. docs/ART.md gives the meaning of each field.
struct Emitter {
    struct Range {
        float least = 0;
        float most = 0;
    };

    const Picture* picture = nullptr;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    Range life;
    Vec2 offset;
    Vec2 area;
    Range radius;
    Range speed;
    Range angle;
    float gravity = 0;
    float drag = 0;
    Range size;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    Range rotation;
    Range spin;
    bool faceMotion = false;
    std::vector<Color> colors;
    bool additive = false;
    bool worldSpace = false;
};

// A file of assets/particles.
struct ParticleEffect {
    std::vector<Emitter> emitters;
};

// Has no emitters, and is an asset problem, when it is missing or broken. It lasts as long as the game.
const ParticleEffect& FindParticleEffect(std::string_view name);

}  // namespace engine
