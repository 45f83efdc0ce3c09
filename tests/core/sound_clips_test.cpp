#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/defs/enum_names.h"
#include "core/tables/game_assets.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/sound_clip.h"

namespace Pawlind {
namespace {

using platform::SoundClip;

// What a player hears of a clip: its length, its level and its loudest sample.
struct Hearing {
    double seconds = 0;
    double rmsDb = -200;
    double peak = 0;
    // Levels of the first and the last quarter second, where a tune joins its own start.
    double openingDb = -200, closingDb = -200;
    std::vector<SoundClip::Frame> opening;
};

double Decibels(double sumOfSquares, int64_t samples) {
    return samples == 0 ? -200 : 10 * std::log10(std::max(sumOfSquares / samples, 1e-20));
}

Hearing Hear(const std::string& clip) {
    SoundClip sound(platform::BuiltAssetPath("sound/" + clip + ".ogg"));
    Hearing hearing{.seconds = static_cast<double>(sound.FrameCount()) / SoundClip::kSampleRate};
    const int64_t edge = SoundClip::kSampleRate / 4;
    double all = 0, first = 0, last = 0;
    for (int64_t at = 0; at < sound.FrameCount(); ++at) {
        const SoundClip::Frame frame = sound.At(at);
        if (at < 2000) hearing.opening.push_back(frame);
        for (const int16_t sample : frame) {
            const double value = sample / 32768.0;
            all += value * value;
            if (at < edge) first += value * value;
            if (at >= sound.FrameCount() - edge) last += value * value;
            hearing.peak = std::max(hearing.peak, std::abs(value));
        }
    }
    const int64_t samples = sound.FrameCount() * SoundClip::kChannels;
    hearing.rmsDb = Decibels(all, samples);
    hearing.openingDb = Decibels(first, edge * SoundClip::kChannels);
    hearing.closingDb = Decibels(last, edge * SoundClip::kChannels);
    return hearing;
}

// Peaks are kept 6 dB under full scale, so that sounds played together do not clip.
constexpr double kMostPeak = 0.56;
// Levels in decibels of full scale: the softest is the strike, heard six times a second.
constexpr double kSoftestDb = -35, kLoudestDb = -20;

TEST(SoundClips, EverySoundIsShortSoftAndItsOwn) {
    const SoundDictionary& clips = GameAssets::Instance().sounds.clips;
    ASSERT_EQ(clips.size(), EnumCount<SOUND>());
    std::map<std::string, std::vector<SoundClip::Frame>> openings;
    for (const auto& [sound, clip] : clips) {
        const Hearing hearing = Hear(clip);
        EXPECT_GT(hearing.seconds, 0.05) << clip;
        EXPECT_LE(hearing.seconds, 2.5) << clip;
        EXPECT_LE(hearing.peak, kMostPeak) << clip;
        EXPECT_GE(hearing.rmsDb, kSoftestDb) << clip;
        EXPECT_LE(hearing.rmsDb, kLoudestDb) << clip;
        for (const auto& [other, opening] : openings)
            EXPECT_NE(opening, hearing.opening) << clip << " " << other;
        openings.emplace(clip, hearing.opening);
    }
}

TEST(SoundClips, TunesRunHalfAMinuteAndLoopWithoutAGap) {
    std::vector<std::string> tunes{GameAssets::Instance().sounds.tune};
    for (const platform::JsonView& row : platform::JsonView::LoadAsset("config/battle/sounds.json").Items())
        if (row.BoolOr("loop", false)) tunes.push_back(row["clip"].String());
    ASSERT_EQ(tunes.size(), 2U);
    for (const std::string& tune : tunes) {
        const Hearing hearing = Hear(tune);
        EXPECT_GE(hearing.seconds, 30) << tune;
        EXPECT_LE(hearing.peak, kMostPeak) << tune;
        EXPECT_GE(hearing.rmsDb, kSoftestDb) << tune;
        EXPECT_LE(hearing.rmsDb, kLoudestDb) << tune;
        // A silence at either end of the loop would be heard as a gap at each repeat.
        EXPECT_GT(hearing.openingDb, hearing.rmsDb - 15) << tune;
        EXPECT_GT(hearing.closingDb, hearing.rmsDb - 15) << tune;
    }
}

}  // namespace
}  // namespace Pawlind
