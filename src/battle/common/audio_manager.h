#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class AudioSource;
}

namespace battle {

/// One named sound of the battle mode.
struct Sound {
    std::string name;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;
};

/// The rows of config/battle/sounds.json. Throws an AssetError for a faulty one.
std::vector<Sound> ReadPackagedSounds();

/// Plays the battle mode's music and sounds, as the player's sound settings allow. It outlives the scene
/// that brought it, until a newer one takes its place.
class AudioManager : public engine::Behaviour {
public:
    /// With the packaged sounds.
    AudioManager();
    explicit AudioManager(std::vector<Sound> sounds) : _sounds(std::move(sounds)) {}

    /// The newest one; made now if there is none.
    static AudioManager& Instance();

    /// These two act on the first row of that name, if there is one.
    void Play(std::string_view name) const;
    void Stop(std::string_view name) const;
    void StopAll() const;

    /// Starts the battle music.
    void StartCrush() const;
    void MonsterDie() const;
    /// The music of the map plays on through a battle, so neither of these changes anything.
    void StartBattle() const {}
    void EndBattle() const {}

    void OnAttach() override;

private:
    engine::AudioSource* FindSource(std::string_view name) const;

    std::vector<Sound> _sounds;
};

}  // namespace battle
