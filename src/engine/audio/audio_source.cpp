/*
 * Plays sounds through the host's mixer and keeps the voice ids it gets back, one for the source's
 * own clip and a list for the one-shots. Volume and pitch live in one shared settings object, and
 * each setter pushes them to the voices already started.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/host.h"

namespace engine {
namespace {

platform::Mixer& HostMixer() {
    return platform::Host::Current().GetMixer();
}

bool IsSounding(platform::VoiceId voice) {
    return HostMixer().IsPlaying(voice);
}

}  // namespace

AudioSource::~AudioSource() {
    // The source may outlive the host, and without one there is no mixer to ask.
    if (platform::Host::Exists()) Stop();
}

void AudioSource::Play() {
    // The old voice is stopped even when nothing new may start.
    HostMixer().Stop(_voice);
    if (CanSound() && !_clip.empty()) _voice = HostMixer().Play(_clip, _settings);
}

void AudioSource::PlayOneShot(std::string_view clip) {
    // Drops the voices that have ended, so the list does not grow with each sound played.
    std::erase_if(_oneShots, [](platform::VoiceId voice) { return !IsSounding(voice); });
    if (CanSound()) _oneShots.push_back(HostMixer().Play(clip, OneShotSettings()));
}

void AudioSource::Stop() {
    HostMixer().Stop(_voice);
    for (platform::VoiceId voice : _oneShots) HostMixer().Stop(voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return IsSounding(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(), IsSounding);
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    ApplySettings();
}

bool AudioSource::CanSound() const {
    return IsEnabled() && GetNode().IsShown();
}

// Leaves out the loop flag, so looping the main clip does not pass on to the one-shots.
platform::VoiceSettings AudioSource::OneShotSettings() const {
    return {.volume = _settings.volume, .pitch = _settings.pitch};
}

void AudioSource::ApplySettings() {
    HostMixer().Adjust(_voice, _settings);
    for (platform::VoiceId voice : _oneShots) HostMixer().Adjust(voice, OneShotSettings());
}

}  // namespace engine
