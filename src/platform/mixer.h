#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class Clock;

// Names one playing of a clip. Ids are never reused, and 0 is none.
using VoiceId = std::uint64_t;

// How a clip is played.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Plays the clips built from assets/sound/. With no sound device it is silent, and a voice lasts as long
// as its clip by the Host's clock.
class Mixer {
public:
    Mixer(const Clock& clock, bool useDevice);
    ~Mixer();

    bool HasDevice() const;
    // Gives 0 for a missing clip, which is logged the first time.
    VoiceId Play(std::string_view clip, VoiceSettings settings = {});
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void Adjust(VoiceId voice, VoiceSettings settings);
    // Holds every voice where it is, while the game is paused.
    void SetPaused(bool paused);
    // How many times a clip has been started at an audible volume.
    int TimesHeard(std::string_view clip) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
