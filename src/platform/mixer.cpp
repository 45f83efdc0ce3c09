/*
 * Plays sound clips as numbered voices, mixed on SDL's audio thread or, without a device, merely
 * timed by the clock. Play loads a clip once and adds a voice; Fill then adds every voice to the
 * output buffer. Methods that touch the voices first call LockVoices, which takes the mutex,
 * catches up with the clock where needed and drops voices that have ended. Pausing closes the
 * device and keeps the voices where they are, and resuming opens it again.
 */
#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/quiet_stderr.h"
#include "platform/sound_clip.h"

namespace platform {
namespace {

constexpr int kSampleRate = SoundClip::kSampleRate;
constexpr int kBufferFrames = 1024;
constexpr size_t kMaxVoices = 48;

// Kept even when its sound is empty, so a broken file is tried and warned about once.
struct Clip {
    SoundClip sound;
    int timesHeard = 0;
};

struct Voice {
    // Points into Impl::clips, whose map nodes stay put as others are added and are never erased.
    SoundClip* clip;
    VoiceSettings settings;
    // Position in the clip, in frames; it has a fraction whenever the pitch is not whole.
    double frame = 0;

    double Length() const { return static_cast<double>(clip->FrameCount()); }
    bool IsOver() const { return frame >= Length(); }

    void Advance(double frames) {
        frame += frames * settings.pitch;
        // Carries the overshoot into the next round: in a clip of 100 frames, 98 advanced by 3 at
        // pitch 2 gives 104 and so 4. The length must not be 0, which Play ensures.
        if (settings.loop && IsOver()) frame = std::fmod(frame, Length());
    }

    void AddTo(std::span<SoundClip::Frame> output) {
        // A silent voice keeps moving, so it is at the right place when its volume is raised
        // again.
        if (settings.volume == 0) return Advance(static_cast<double>(output.size()));
        for (size_t at = 0; at < output.size() && !IsOver(); ++at, Advance(1)) {
            const auto whole = static_cast<int64_t>(frame);
            const SoundClip::Frame from = clip->At(whole);
            // The last frame has no successor and is blended with itself.
            const SoundClip::Frame to = clip->At(std::min(whole + 1, clip->FrameCount() - 1));
            for (size_t side = 0; side < from.size(); ++side) {
                // At frame 10.25 this is three quarters of frame 10 and one quarter of frame 11.
                const double sample = std::lerp(from[side], to[side], frame - std::floor(frame));
                output[at][side] = Saturate<Sint16>(output[at][side] + sample * settings.volume);
            }
        }
    }
};

// The comparisons are false for NaN, which therefore becomes volume 0 or pitch 1. Pitch always
// ends up above 0, so each voice moves forward and one that does not loop comes to an end.
VoiceSettings Sanitized(VoiceSettings settings) {
    settings.volume = settings.volume > 0 ? std::min(settings.volume, 1.0f) : 0;
    settings.pitch = settings.pitch > 0 ? std::min(settings.pitch, 8.0f) : 1;
    return settings;
}

}  // namespace

struct Mixer::Impl {
    const Clock& clock;
    // Stays true while a pause has the device closed, which is how Open knows to reopen it. A
    // failed opening clears it, and from then on the clock moves the voices.
    bool hasDevice = false;
    // An open device keeps a thread busy even with silence, so it is closed while the game is paused.
    SDL_AudioDeviceID device = 0;
    std::map<std::string, Clip, std::less<>> clips;
    // The first voice gets 1, as Play returns 0 for a clip that cannot be played.
    VoiceId lastId = 0;
    // The clock's uptime when the voices were last brought up to date.
    double caughtUpTo = 0;
    bool paused = false;

    std::mutex mutex;  // Guards what the sound thread shares: the voices.
    std::map<VoiceId, Voice> voices;

    explicit Impl(const Clock& hostClock) : clock(hostClock) {}

    Clip& Load(std::string_view name) {
        if (const auto known = clips.find(name); known != clips.end()) return known->second;
        const std::string path = BuiltAssetPath(fmt::format("sound/{}.ogg", name));
        Clip& clip = clips.emplace(name, Clip{SoundClip(path)}).first->second;
        if (clip.sound.FrameCount() == 0) LogWarning("The sound \"{}\" is missing or broken", name);
        return clip;
    }

    void Open() {
        // Does nothing when no device is wanted, an earlier opening failed, or one is open
        // already.
        if (!hasDevice || device != 0) return;
        const QuietStderr quiet;
        const SDL_AudioSpec format{.freq = kSampleRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = SoundClip::kChannels,
                                   .samples = kBufferFrames,
                                   .callback = Fill,
                                   .userdata = this};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // Allowing no changes makes SDL convert to this format, so Fill can count on its frame
            // layout.
            device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
            if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        hasDevice = device != 0;
        // SDL opens a device paused; this starts the calls to Fill.
        if (hasDevice) SDL_PauseAudioDevice(device, 0);
    }

    void Close() {
        if (device == 0) return;
        // Clearing `device` makes a second Close harmless and lets Open run again.
        SDL_CloseAudioDevice(std::exchange(device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Takes the lock, with the voices brought up to date and those that ended gone.
    std::unique_lock<std::mutex> LockVoices() {
        std::unique_lock lock(mutex);
        const double before = std::exchange(caughtUpTo, clock.Uptime());
        // With a device Fill moves the voices, and moving them here too would count the time
        // twice. Time spent paused is skipped, though `caughtUpTo` still follows the clock.
        if (!hasDevice && !paused) {
            for (auto& [id, voice] : voices) voice.Advance((caughtUpTo - before) * kSampleRate);
        }
        std::erase_if(voices, [](const auto& entry) { return entry.second.IsOver(); });
        return lock;
    }

    // Needs the lock held. Ids only grow and the map is sorted by them, so the first voice found
    // is the oldest that does not loop. If all of them loop, none is dropped.
    void MakeRoom() {
        if (voices.size() < kMaxVoices) return;
        const auto oldest = std::find_if(voices.begin(), voices.end(),
                                         [](auto& entry) { return !entry.second.settings.loop; });
        if (oldest != voices.end()) voices.erase(oldest);
    }

    // Runs on the sound thread.
    static void Fill(void* self, Uint8* buffer, int bytes) {
        Impl& mixer = *static_cast<Impl*>(self);
        const std::span output(reinterpret_cast<SoundClip::Frame*>(buffer),
                               static_cast<size_t>(bytes) / sizeof(SoundClip::Frame));
        // SDL does not clear the buffer, and the voices are added to what is in it.
        std::ranges::fill(output, SoundClip::Frame{});
        const std::lock_guard lock(mixer.mutex);
        for (auto& [id, voice] : mixer.voices) voice.AddTo(output);
    }
};

Mixer::Mixer(const Clock& clock, bool useDevice) : _impl(std::make_unique<Impl>(clock)) {
    _impl->hasDevice = useDevice;
    _impl->Open();
}

Mixer::~Mixer() {
    // Must come before Impl is destroyed, because Fill uses it until the device is closed.
    _impl->Close();
}

bool Mixer::HasDevice() const {
    return _impl->hasDevice;
}

// A voice added during a pause waits at its first frame until the mixer resumes.
VoiceId Mixer::Play(std::string_view clip, VoiceSettings settings) {
    Clip& loaded = _impl->Load(clip);
    // Counts requests with volume above 0, even for a clip that turns out to be empty.
    if (settings.volume > 0) ++loaded.timesHeard;
    if (loaded.sound.FrameCount() == 0) return 0;
    const auto lock = _impl->LockVoices();
    _impl->MakeRoom();
    _impl->voices.emplace(++_impl->lastId, Voice{&loaded.sound, Sanitized(settings)});
    return _impl->lastId;
}

void Mixer::Stop(VoiceId voice) {
    const auto lock = _impl->LockVoices();
    _impl->voices.erase(voice);
}

bool Mixer::IsPlaying(VoiceId voice) const {
    const auto lock = _impl->LockVoices();
    return _impl->voices.contains(voice);
}

// Keeps the position. As LockVoices has caught up first, a new pitch applies only from now on; a
// voice that has ended is ignored.
void Mixer::Adjust(VoiceId voice, VoiceSettings settings) {
    const auto lock = _impl->LockVoices();
    const auto entry = _impl->voices.find(voice);
    if (entry != _impl->voices.end()) entry->second.settings = Sanitized(settings);
}

void Mixer::SetPaused(bool paused) {
    // The voices are brought up to date first; closing waits for the sound thread, so it must not hold them.
    _impl->LockVoices().unlock();
    // Set only after catching up, so the time before a pause still counts and the time within it
    // does not.
    _impl->paused = paused;
    if (paused) {
        _impl->Close();
    } else {
        _impl->Open();
    }
}

int Mixer::TimesHeard(std::string_view clip) const {
    const auto entry = _impl->clips.find(clip);
    return entry == _impl->clips.end() ? 0 : entry->second.timesHeard;
}

}  // namespace platform
