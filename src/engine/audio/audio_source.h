#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "platform/mixer.h"

namespace engine {

// Plays one clip of its own, and any number of one-shots over it, at one volume. A clip is named after
// its score: "boss_die" is assets/sound/boss_die.abc. It falls silent when it is hidden or destroyed.
class AudioSource : public Behaviour {
public:
    explicit AudioSource(std::string clip = {}) : _clip(std::move(clip)) {}
    ~AudioSource() override;

    const std::string& Clip() const { return _clip; }

    // Starts the clip from its beginning. Neither this nor a one-shot sounds on a hidden node.
    void Play();
    void PlayOneShot(std::string_view clip);
    // These two cover the one-shots as well.
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return _settings.volume; }
    // From 0 to 1. Like the pitch, it also changes what is already playing.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    void OnHide() override { Stop(); }

private:
    bool CanSound() const;
    platform::VoiceSettings OneShotSettings() const;
    void ApplySettings();

    std::string _clip;
    platform::VoiceSettings _settings;
    platform::VoiceId _voice = 0;
    std::vector<platform::VoiceId> _oneShots;
};

}  // namespace engine
