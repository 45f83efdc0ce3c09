/*
 * Opens an Ogg Vorbis file and hands out single frames, decoding only as far as At is asked to go.
 * _decoded is a window that begins at frame _firstDecoded. For a short clip the window grows from
 * 0 to the whole clip and the file is then closed; for a tune it slides forward, and a jump moves
 * it by seeking.
 */
#include "platform/sound_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace platform {
namespace {

// Four seconds, or 176400 frames.
constexpr int64_t kLongestKeptWhole = 4 * SoundClip::kSampleRate;
constexpr size_t kBlockFrames = 1024;

}  // namespace

SoundClip::SoundClip(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) return;
    // The deleter has two duties: ov_clear closes the stream, and the unique_ptr then frees the
    // struct itself.
    _file = {file.release(),
             [](OggVorbis_File* opened) { ov_clear(std::unique_ptr<OggVorbis_File>(opened).get()); }};
    const vorbis_info* info = ov_info(_file.get(), -1);
    // Otherwise the count stays 0, and At gives silence without touching the file. A negative
    // total, which is an error code, also becomes 0.
    if (info->channels == kChannels && info->rate == kSampleRate)
        _frameCount = std::max<int64_t>(ov_pcm_total(_file.get(), -1), 0);
}

// Expects a frame of 0 or more.
SoundClip::Frame SoundClip::At(int64_t frame) {
    if (frame >= _frameCount) return {};
    const bool isTune = _frameCount > kLongestKeptWhole;
    // Going back before the window, or over a second past its start, needs a seek; smaller steps
    // forward are decoded through.
    if (isTune && (frame < _firstDecoded || frame > _firstDecoded + kSampleRate)) {
        if (!_file || ov_pcm_seek(_file.get(), frame) != 0) return {};
        _decoded.clear();
        _firstDecoded = frame;
    }
    while (frame >= _firstDecoded + std::ssize(_decoded)) {
        // The last frame stays, because playing between two frames asks for both.
        if (isTune && !_decoded.empty()) {
            // With frames 0 to 1023 held and 1024 asked for, the window now starts at 1023, and
            // the new frames follow from index 1.
            _firstDecoded += std::ssize(_decoded) - 1;
            _decoded.erase(_decoded.begin(), _decoded.end() - 1);
        }
        if (!DecodeMore()) return {};
    }
    return _decoded[frame - _firstDecoded];
}

bool SoundClip::DecodeMore() {
    if (!_file) return false;
    std::array<Frame, kBlockFrames> block{};
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(block.data()), sizeof block,
                               std::endian::native == std::endian::big, sizeof(int16_t), 1, nullptr);
    if (bytes > 0) _decoded.insert(_decoded.end(), block.begin(), block.begin() + bytes / sizeof(Frame));
    // A finished short clip needs its file no more. After an error the frames already held still
    // play, and the rest is silence.
    if (bytes <= 0 || std::ssize(_decoded) >= _frameCount) _file.reset();
    return bytes > 0;
}

}  // namespace platform
