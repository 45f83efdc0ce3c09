#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace platform {
class JsonView;
}

namespace Pawlind {

using SoundDictionary = std::map<SOUND, std::string>;

// The merge game's music and the clip of each of its sounds.
struct SoundConfig {
    std::string tune;
    SoundDictionary clips;

    static SoundConfig Read(const platform::JsonView& table);
};

// One pool of particle effects.
struct FXDefine {
    std::string Name;
    int Amount = 0;  // instances of each variant
    FXTYPE FxType = FXTYPE::HEALING_HP;
    std::vector<std::string> Particles;  // the variants, by their names in assets/particles/
};

// The effects that are made ahead of play.
struct EffectPoolConfig {
    std::vector<FXDefine> pools;
    std::vector<std::string> hits;  // the effects of a blow, of which one is drawn each time

    static EffectPoolConfig Read(const platform::JsonView& table);
};

}  // namespace Pawlind
