/*
 * Reads particle effects from JSON and keeps them by name. FindParticleEffect loads an effect at
 * the first request; Load checks the keys of an emitter, then fills it through ReadTiming,
 * ReadMotion and ReadLooks. An asset error anywhere drops the whole effect and leaves an empty
 * one, which is kept as well, so the file is not tried again at the next request. The readers also
 * establish what the particle system relies on: positive durations and lives, and lists that are
 * not empty.
 */
#include "engine/render/particle_effect.h"

#include <array>
#include <map>

#include "engine/render/asset_problems.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/rich_text.h"
#include "engine/scene/per_game.h"
#include "engine/scene/read_point.h"
#include "platform/files.h"
#include "platform/json.h"

namespace engine {
namespace {

using platform::JsonView;

// A setting read below must be listed here too, or Load rejects the files that use it.
constexpr auto kKeys = std::to_array<std::string_view>(
    {"picture",       "burst",    "rate",  "delay",      "duration", "loop",     "life", "offset",
     "area",          "radius",   "speed", "angle",      "gravity",  "drag",     "size", "sizeOverLife",
     "alphaOverLife", "rotation", "spin",  "faceMotion", "colors",   "additive", "space"});

// A map does not move its entries when it grows, so the references given out, and the particles'
// pointers to emitters, stay valid.
struct Effects {
    std::map<std::string, ParticleEffect, std::less<>> byName;
};

std::string PathOf(std::string_view name) {
    return "particles/" + std::string(name) + ".json";
}

Emitter::Range ReadRange(const JsonView& json, std::string_view key, Emitter::Range fallback = {}) {
    const auto entry = json.Find(key);
    if (!entry) return fallback;
    // A single number is a range of one value. A pair may come in either order: [5, 2] reads as 2
    // to 5.
    if (entry->IsNumber()) return {entry->Float(), entry->Float()};
    const float first = (*entry)[0].Float();
    const float second = (*entry)[1].Float();
    return {std::min(first, second), std::max(first, second)};
}

std::vector<float> ReadFactors(const JsonView& json, std::string_view key, std::vector<float> fallback) {
    if (!json.Has(key)) return fallback;
    // FactorAt counts back from the last factor, and the drawing takes the largest one, so both
    // need at least one.
    if (json[key].Size() == 0) json[key].Fail("needs at least one factor");
    return json[key].Floats();
}

void ReadTiming(const JsonView& json, Emitter& emitter) {
    emitter.burst = json.IntOr("burst", 0);
    emitter.rate = json.FloatOr("rate", 0);
    emitter.delay = json.FloatOr("delay", 0);
    emitter.duration = json.FloatOr("duration", 1);
    emitter.loop = json.BoolOr("loop", false);
    emitter.life = ReadRange(json, "life", {1, 1});
    if (emitter.burst <= 0 && emitter.rate <= 0) json.Fail("needs a burst or a rate");
    // Both are divisors later: the duration when counting bursts, the life when working out a
    // particle's progress. Checking the least life is enough, since ReadRange puts the smaller
    // number first.
    if (emitter.duration <= 0 || emitter.life.least <= 0) json.Fail("duration and life must be positive");
}

void ReadMotion(const JsonView& json, Emitter& emitter) {
    emitter.offset = ReadOptionalPoint(json, "offset");
    emitter.area = ReadOptionalPoint(json, "area");
    emitter.radius = ReadRange(json, "radius");
    emitter.speed = ReadRange(json, "speed");
    // In degrees; without a setting, particles fly off in all directions.
    emitter.angle = ReadRange(json, "angle", {0, 360});
    emitter.gravity = json.FloatOr("gravity", 0);
    emitter.drag = json.FloatOr("drag", 0);
    emitter.rotation = ReadRange(json, "rotation");
    emitter.spin = ReadRange(json, "spin");
    emitter.faceMotion = json.BoolOr("faceMotion", false);
    const std::string space = json.StringOr("space", "local");
    if (space != "local" && space != "world") json["space"].Fail(R"(must be "local" or "world")");
    emitter.worldSpace = space == "world";
}

void ReadLooks(const JsonView& json, Emitter& emitter) {
    emitter.picture = FindPicture(json["picture"].String());
    // A size is a width in units, so the default draws the picture at its native size. Without a
    // picture the emitter stays in the effect, but the particle system skips it when drawing.
    const float width = emitter.picture != nullptr ? emitter.picture->Size().x : 0;
    emitter.size = ReadRange(json, "size", {width, width});
    emitter.sizeOverLife = ReadFactors(json, "sizeOverLife", {1});
    // The default holds full alpha for the first half of the life and then fades out: three
    // quarters through, it is 0.5.
    emitter.alphaOverLife = ReadFactors(json, "alphaOverLife", {1, 1, 0});
    emitter.additive = json.BoolOr("additive", false);
    for (const JsonView& entry : json.Has("colors") ? json["colors"].Items() : std::vector<JsonView>{}) {
        const auto color = ParseColor(entry.String());
        if (!color) entry.Fail("is not a colour");
        emitter.colors.push_back(*color);
    }
    // Spawn picks one entry from this list, so there has to be one; a default colour stands in.
    if (emitter.colors.empty()) emitter.colors.emplace_back();
}

ParticleEffect Load(std::string_view name) {
    try {
        ParticleEffect effect;
        for (const JsonView& json : JsonView::LoadAsset(PathOf(name))["emitters"].Items()) {
            for (const auto& [key, value] : json.Members()) {
                // A misspelt setting would otherwise go unnoticed and leave its default in place.
                if (std::ranges::find(kKeys, key) == kKeys.end())
                    value.Fail("is not a setting of an emitter");
            }
            // The reference holds only until the next emplace_back, so the emitter is filled
            // completely within this round.
            Emitter& emitter = effect.emitters.emplace_back();
            ReadTiming(json, emitter);
            ReadMotion(json, emitter);
            ReadLooks(json, emitter);
        }
        return effect;
    } catch (const platform::AssetError& error) {
        ReportAssetProblem(error.what());
        return {};
    }
}

}  // namespace

const ParticleEffect& FindParticleEffect(std::string_view name) {
    auto& effects = PerGame<Effects>().byName;
    auto found = effects.find(name);
    if (found == effects.end()) found = effects.emplace(name, Load(name)).first;
    return found->second;
}

bool ParticleEffectExists(std::string_view name) {
    // Looks for the file without reading it, so a broken effect exists as well.
    return platform::FileExists(platform::AssetPath(PathOf(name)));
}

}  // namespace engine
