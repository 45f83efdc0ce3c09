/*
 * Reads the sound clips and the particle pools, checking as it goes that each clip and effect
 * named in them exists.
 */
#include "core/tables/effect_tables.h"

#include "core/tables/table_reading.h"

namespace Pawlind {

using platform::JsonView;

SoundConfig SoundConfig::Read(const JsonView& table) {
    SoundConfig config{.tune = ReadClip(table["tune"])};
    // The member names are themselves enumerator names, so a misspelt sound is an error. A sound
    // that is left out is not: it has no key in the map, which a lookup must allow for.
    for (const auto& [name, clip] : table["clips"].Members()) {
        const std::optional<SOUND> sound = EnumFromName<SOUND>(name);
        if (!sound) clip.Fail("the game has no such sound");
        config.clips[*sound] = ReadClip(clip);
    }
    return config;
}

EffectPoolConfig EffectPoolConfig::Read(const JsonView& table) {
    EffectPoolConfig config{.hits = ReadEach(table["hits"], ReadParticleEffect)};
    for (const JsonView& row : table["pools"].Items()) {
        // Pools keep the order of the table. An Amount of 0 is accepted, a negative one is not.
        config.pools.push_back({.Name = row["name"].String(),
                                .Amount = ReadIntIn(row["amount"], 0),
                                .FxType = ReadEnum<FXTYPE>(row["kind"]),
                                .Particles = ReadEach(row["particles"], ReadParticleEffect)});
    }
    return config;
}

}  // namespace Pawlind
