/*
 * Plays each sound through one of three audio sources and the music through a fourth. PlaySound
 * picks the source by the kind of sound, after checking the player's switch and whether the main
 * game is muted. The settings live in members that LoadSettings fills from the store, and the two
 * Update methods write changes back to it.
 */
#include "core/sound/sound_manager.h"

#include "core/defs/string_define.h"
#include "core/events/core_signals.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace Pawlind {

// LoadSettings sets the volume of _musicBG, so the sources must exist before OnCreate calls it.
void SoundManager::OnAttach() {
    _myAudio = GetNode().Add<engine::AudioSource>();
    _mergeAudio = GetNode().Add<engine::AudioSource>();
    _tileAudio = GetNode().Add<engine::AudioSource>();
    _musicBG = GetNode().Add<engine::AudioSource>(GameAssets::Instance().sounds.tune);
    _musicBG->SetLoop(true);
}

void SoundManager::OnCreate() {
    // The last main scene may have been replaced while another game type covered it.
    CPlayer::OutMainGame() = false;
    // A login replaces the store after this first load, so the settings are read again on that
    // signal.
    Signals().storeRestored.Connect(*this, &SoundManager::LoadSettings);
    LoadSettings();
    _musicBG->Play();
}

void SoundManager::LoadSettings() {
    // The store holds 0 for on and 1 for off, so a player without the key starts with sound.
    _soundIsOn = PlayerPrefsHelper::GetInt(StringDefine::SOUND_KEY, 0) == 0;
    _musicVolume = engine::Clamp01(PlayerPrefsHelper::GetFloat(StringDefine::MUSIC_KEY, 1));
    _musicBG->SetVolume(_musicVolume);
}

void SoundManager::PlaySound(SOUND sound) {
    // The tile click belongs to the game type that has muted the rest.
    const bool isTileClick = sound == SOUND::TileClick;
    if (!_soundIsOn || (CPlayer::OutMainGame() && !isTileClick)) return;
    const auto& clips = GameAssets::Instance().sounds.clips;
    const auto clip = clips.find(sound);
    if (clip == clips.end()) return;

    // MuteMainGame leaves this source's volume alone, so tile clicks stay audible while the other
    // two are at 0.
    if (isTileClick) {
        _tileAudio->PlayOneShot(clip->second);
    } else if (sound != SOUND::BEAST_MERGE) {
        _myAudio->PlayOneShot(clip->second);
    } else if (!_mergeAudio->IsPlaying()) {
        _mergeAudio->PlayOneShot(clip->second);
    }
}

void SoundManager::UpdateSound(bool isOn) {
    _soundIsOn = isOn;
    PlayerPrefsHelper::SetInt(StringDefine::SOUND_KEY, isOn ? 0 : 1);
}

void SoundManager::UpdateSliderMusic(float volum) {
    _musicVolume = engine::Clamp01(volum);
    _musicBG->SetVolume(_musicVolume);
    PlayerPrefsHelper::SetFloat(StringDefine::MUSIC_KEY, _musicVolume);
}

void SoundManager::MuteMainGame(bool mute) {
    if (_soundIsOn) {
        CPlayer::OutMainGame() = mute;
        // The flag stops new sounds, while the volume also silences those already ringing.
        _myAudio->SetVolume(mute ? 0 : 1);
        _mergeAudio->SetVolume(mute ? 0 : 1);
    }
    _musicBG->SetVolume(mute ? 0 : _musicVolume);
}

void PlaySound(SOUND sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

}  // namespace Pawlind
