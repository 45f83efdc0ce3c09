#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

// An Ogg Vorbis file, decoded as it is played. A short one is then kept whole; of a tune only a moment is
// ever in memory.
class SoundClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    using Frame = std::array<int16_t, kChannels>;

    explicit SoundClip(const std::string& path);

    // 0 when the file is missing, broken, or not stereo at that rate.
    int64_t FrameCount() const { return _frameCount; }
    // Silence beyond the end. For one thread at a time.
    Frame At(int64_t frame);

private:
    bool DecodeMore();

    std::shared_ptr<OggVorbis_File> _file;
    int64_t _frameCount = 0;
    std::vector<Frame> _decoded;
    int64_t _firstDecoded = 0;
};

}  // namespace platform
