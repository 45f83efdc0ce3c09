#pragma once

#include "core/defs/enum_define.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/per_game.h"

namespace engine {
class AudioSource;
}

namespace Pawlind {

// Plays the merge game's sounds and music, and keeps the player's two sound settings in the store.
// Add one to a node of the main scene; it brings its own audio sources.
class SoundManager : public engine::Behaviour, public engine::Instanced<SoundManager> {
public:
    // Sounds overlap, except that a merge is not heard while the last one still rings.
    void PlaySound(SOUND sound);

    bool SoundIsOn() const { return _soundIsOn; }
    bool MusicIsOn() const { return _musicVolume > 0; }
    float MusicVolume() const { return _musicVolume; }
    void UpdateSound(bool isOn);
    // From 0 to 1.
    void UpdateSliderMusic(float volum);

    // Silences the merge game while another game type covers it, or brings it back.
    void MuteMainGame(bool mute);

    void OnAttach() override;
    void OnCreate() override;

private:
    void LoadSettings();

    engine::Ref<engine::AudioSource> _myAudio;
    engine::Ref<engine::AudioSource> _mergeAudio;
    engine::Ref<engine::AudioSource> _tileAudio;
    engine::Ref<engine::AudioSource> _musicBG;
    bool _soundIsOn = true;
    float _musicVolume = 1;
};

// Plays a sound if there is a sound manager.
void PlaySound(SOUND sound);

}  // namespace Pawlind
