#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/quiet_stderr.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr size_t kMaxVoices = 48;

// Decoding a tune takes a third of a second, so it is done aside and its voices wait for it.
struct Clip {
    double frames = 0;  // 0: missing.
    int timesHeard = 0;
    std::vector<Sint16> samples;  // Only with a device; not to be read until `decoded` is set.
    std::atomic<bool> decoded = false;
    std::jthread decoder;

    void Decode(const std::string& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), Mix_FreeChunk);
        if (chunk) {
            const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
            samples.assign(first, first + chunk->alen / sizeof(Sint16));
        }
        decoded = true;
    }

    double Sample(double frame, size_t side) const {
        const size_t at = static_cast<size_t>(frame) * kChannels + side;
        if (at >= samples.size()) return 0;
        return std::lerp(samples[at], samples[(at + kChannels) % samples.size()], frame - std::floor(frame));
    }
};

struct Voice {
    const Clip* clip;
    VoiceSettings settings;
    double frame = 0;

    bool IsOver() const { return frame >= clip->frames; }

    void Advance(double frames) {
        frame += frames * settings.pitch;
        if (settings.loop && IsOver()) frame = std::fmod(frame, clip->frames);
    }

    // The library's own channels cannot change pitch, so voices are resampled and added here.
    void AddTo(std::span<Sint16> output) {
        if (!clip->decoded) return;
        for (size_t at = 0; at < output.size() && !IsOver(); at += kChannels, Advance(1)) {
            for (size_t side = 0; side < kChannels; ++side) {
                output[at + side] =
                    Saturate<Sint16>(output[at + side] + clip->Sample(frame, side) * settings.volume);
            }
        }
    }
};

VoiceSettings Sanitized(VoiceSettings settings) {
    settings.volume = settings.volume > 0 ? std::min(settings.volume, 1.0f) : 0;
    settings.pitch = settings.pitch > 0 ? std::min(settings.pitch, 8.0f) : 1;
    return settings;
}

// The length of an Ogg Vorbis file without decoding it: its last page holds the number of frames.
double OggSeconds(const std::string& file) {
    const size_t header = file.find("\x01vorbis");
    const size_t lastPage = file.rfind("OggS");
    if (header == std::string::npos || lastPage == std::string::npos) return 0;
    if (std::max(header, lastPage) + 16 > file.size()) return 0;
    Uint32 rate = 0;
    Uint64 frames = 0;
    std::memcpy(&rate, &file[header + 12], sizeof rate);
    std::memcpy(&frames, &file[lastPage + 6], sizeof frames);
    return rate == 0 ? 0 : static_cast<double>(SDL_SwapLE64(frames)) / SDL_SwapLE32(rate);
}

bool OpenDevice() {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

}  // namespace

struct Mixer::Impl {
    const Clock& clock;
    bool hasDevice = false;
    std::mutex decoding;
    std::map<std::string, Clip, std::less<>> clips;
    VoiceId lastId = 0;
    double caughtUpTo = 0;

    std::mutex mutex;  // Guards what the sound thread shares: the two below.
    std::map<VoiceId, Voice> voices;
    bool paused = false;

    explicit Impl(const Clock& hostClock) : clock(hostClock) {}

    Clip& Load(std::string_view name) {
        const auto [entry, isNew] = clips.try_emplace(std::string(name));
        Clip& clip = entry->second;
        if (!isNew) return clip;
        std::string file = ReadFile(BuiltAssetPath(fmt::format("sound/{}.ogg", name))).value_or("");
        clip.frames = OggSeconds(file) * kSampleRate;
        if (clip.frames == 0) {
            LogWarning("The sound \"{}\" is missing or broken", name);
        } else if (hasDevice) {
            clip.decoder = std::jthread([this, &clip, file = std::move(file)] {
                const std::lock_guard oneAtATime(decoding);
                clip.Decode(file);
            });
        }
        return clip;
    }

    // Takes the lock, with the voices brought up to date and those that ended gone.
    std::unique_lock<std::mutex> LockVoices() {
        std::unique_lock lock(mutex);
        const double before = std::exchange(caughtUpTo, clock.Uptime());
        if (!hasDevice && !paused) {
            for (auto& [id, voice] : voices) voice.Advance((caughtUpTo - before) * kSampleRate);
        }
        std::erase_if(voices, [](const auto& entry) { return entry.second.IsOver(); });
        return lock;
    }

    void MakeRoom() {
        if (voices.size() < kMaxVoices) return;
        const auto oldest = std::find_if(voices.begin(), voices.end(),
                                         [](auto& entry) { return !entry.second.settings.loop; });
        if (oldest != voices.end()) voices.erase(oldest);
    }

    // Runs on the sound thread, on a buffer of silence.
    static void Fill(void* self, Uint8* buffer, int bytes) {
        Impl& mixer = *static_cast<Impl*>(self);
        const std::lock_guard lock(mixer.mutex);
        if (mixer.paused) return;
        const std::span output(reinterpret_cast<Sint16*>(buffer),
                               static_cast<size_t>(bytes) / sizeof(Sint16));
        for (auto& [id, voice] : mixer.voices) voice.AddTo(output);
    }
};

Mixer::Mixer(const Clock& clock, bool useDevice) : _impl(std::make_unique<Impl>(clock)) {
    _impl->hasDevice = useDevice && OpenDevice();
    if (_impl->hasDevice) Mix_HookMusic(Impl::Fill, _impl.get());
}

Mixer::~Mixer() {
    if (!_impl->hasDevice) return;
    Mix_HookMusic(nullptr, nullptr);
    _impl.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::HasDevice() const {
    return _impl->hasDevice;
}

VoiceId Mixer::Play(std::string_view clip, VoiceSettings settings) {
    Clip& loaded = _impl->Load(clip);
    if (settings.volume > 0) ++loaded.timesHeard;
    if (loaded.frames == 0) return 0;
    const auto lock = _impl->LockVoices();
    _impl->MakeRoom();
    _impl->voices.emplace(++_impl->lastId, Voice{&loaded, Sanitized(settings)});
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

void Mixer::Adjust(VoiceId voice, VoiceSettings settings) {
    const auto lock = _impl->LockVoices();
    const auto entry = _impl->voices.find(voice);
    if (entry != _impl->voices.end()) entry->second.settings = Sanitized(settings);
}

void Mixer::SetPaused(bool paused) {
    const auto lock = _impl->LockVoices();
    _impl->paused = paused;
}

int Mixer::TimesHeard(std::string_view clip) const {
    const auto entry = _impl->clips.find(clip);
    return entry == _impl->clips.end() ? 0 : entry->second.timesHeard;
}

}  // namespace platform
