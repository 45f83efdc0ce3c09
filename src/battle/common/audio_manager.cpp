/*
 * Plays the battle's named sounds, each through an audio source of its own on the manager's node.
 * The rows come from the packaged table or from the caller, and OnAttach gives each one its
 * source, so playing, stopping and above all StopAll rely on it having run. OnAttach also records
 * the manager in a slot kept per game, where Instance looks first.
 */
#include "battle/common/audio_manager.h"

#include <algorithm>

#include "core/boot/singleton.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_reading.h"
#include "engine/audio/audio_source.h"
#include "platform/json.h"

namespace battle {
namespace {

using Pawlind::SoundManager;

struct NewestPlayer {
    engine::Ref<AudioManager> player;
};

}  // namespace

std::vector<Sound> ReadPackagedSounds() {
    std::vector<Sound> sounds;
    for (const platform::JsonView& row : platform::JsonView::LoadAsset("config/battle/sounds.json").Items()) {
        sounds.push_back({row["name"].String(), Pawlind::ReadClip(row["clip"]), row.FloatOr("volume", 1),
                          row.FloatOr("pitch", 1), row.BoolOr("loop", false)});
    }
    return sounds;
}

AudioManager::AudioManager() : AudioManager(ReadPackagedSounds()) {}

AudioManager& AudioManager::Instance() {
    if (const auto& player = engine::PerGame<NewestPlayer>().player) return *player;
    return engine::Scenes().Persistent().World().AddChild("AudioManager").Add<AudioManager>();
}

void AudioManager::OnAttach() {
    auto& newest = engine::PerGame<NewestPlayer>().player;
    // The older manager is reached through the slot, so it has to go before the slot is
    // overwritten.
    if (newest) newest->GetNode().Destroy();
    newest = this;
    Pawlind::KeepAcrossScenes(GetNode());
    for (Sound& sound : _sounds) {
        sound.source = GetNode().Add<engine::AudioSource>(sound.clip);
        sound.source->SetVolume(sound.volume);
        sound.source->SetPitch(sound.pitch);
        sound.source->SetLoop(sound.loop);
    }
}

engine::AudioSource* AudioManager::FindSource(std::string_view name) const {
    // The search stops at the first match, so a later row with the same name can't be reached by
    // name.
    const auto found = std::ranges::find(_sounds, name, &Sound::name);
    return found == _sounds.end() ? nullptr : found->source.Get();
}

void AudioManager::Play(std::string_view name) const {
    if (auto* source = FindSource(name)) source->Play();
}

void AudioManager::Stop(std::string_view name) const {
    if (auto* source = FindSource(name)) source->Stop();
}

void AudioManager::StopAll() const {
    for (const Sound& sound : _sounds) sound.source->Stop();
}

void AudioManager::StartCrush() const {
    const SoundManager* settings = SoundManager::Instance();
    // The sound settings may not exist yet, and then the music counts as switched on.
    if (!settings || settings->MusicIsOn()) Play("bgm_battle");
}

void AudioManager::MonsterDie() const {
    const SoundManager* settings = SoundManager::Instance();
    if (!settings || settings->SoundIsOn()) Play("die");
}

}  // namespace battle
