#include "core/tables/effect_tables.h"

#include "core/tables/table_reading.h"

namespace Pawlind {

using platform::JsonView;

SoundConfig SoundConfig::Read(const JsonView& table) {
    SoundConfig config{.tune = ReadText(table["tune"])};
    for (const auto& [name, clip] : table["clips"].Members()) {
        const std::optional<SOUND> sound = EnumFromName<SOUND>(name);
        if (!sound) clip.Fail("the game has no such sound");
        config.clips[*sound] = ReadText(clip);
    }
    return config;
}

EffectPoolConfig EffectPoolConfig::Read(const JsonView& table) {
    EffectPoolConfig config{.hits = table["hits"].Strings()};
    for (const JsonView& row : table["pools"].Items()) {
        config.pools.push_back({.Name = row["name"].String(),
                                .Amount = ReadIntIn(row["amount"], 0),
                                .FxType = ReadEnum<FXTYPE>(row["kind"]),
                                .Particles = row["particles"].Strings()});
    }
    return config;
}

}  // namespace Pawlind
