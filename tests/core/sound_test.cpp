/*
 * Checks when the sound manager plays, drops or silences sounds, by asking the host's mixer how
 * often a clip was heard.
 */
#include "core/profile/c_player.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/audio/audio_source.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

class SoundTest : public engine::EngineTest {
protected:
    // The music is taken to be the last audio source on the node, so adding another behind it
    // would change what the tests measure.
    float MusicVolume() const { return sound.GetNode().GetAll<engine::AudioSource>().back()->Volume(); }
    int Heard(const char* clip) { return host.GetMixer().TimesHeard(clip); }

    SoundManager& sound = World().AddChild("sound").Add<SoundManager>();
};

TEST_F(SoundTest, ComingBackFromAnotherGameRestoresTheStoredVolume) {
    PlayerPrefsHelper::LoadFromJson(R"({"music-key":"0.3"})");
    sound.MuteMainGame(true);
    // A sound requested while muted is dropped, not postponed: after unmuting, the clip is heard
    // once and not twice.
    sound.PlaySound(SOUND::BOSS_DIE);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(Heard("boss_die"), 0);

    sound.MuteMainGame(false);
    sound.PlaySound(SOUND::BOSS_DIE);
    EXPECT_EQ(MusicVolume(), 0.3f);
    EXPECT_EQ(Heard("boss_die"), 1);
}

TEST_F(SoundTest, WithTheSwitchOffNothingPlaysAndMutingLeavesTheProfileAlone) {
    sound.UpdateSound(false);
    sound.PlaySound(SOUND::BOSS_DIE);
    sound.MuteMainGame(true);
    EXPECT_EQ(Heard("boss_die"), 0);
    EXPECT_FALSE(CPlayer::OutMainGame());
}

TEST_F(SoundTest, OnlyMergesDoNotOverlap) {
    for (const SOUND each :
         {SOUND::BEAST_ATTACK, SOUND::BEAST_MERGE, SOUND::BEAST_ATTACK, SOUND::BEAST_MERGE})
        sound.PlaySound(each);
    EXPECT_EQ(Heard("beast_attack"), 2);
    EXPECT_EQ(Heard("beast_merge"), 1);
    // Five seconds is longer than any of these clips, which sound_clips_test.cpp limits to 2.5, so
    // the next merge no longer overlaps the first.
    StepSeconds(5);
    sound.PlaySound(SOUND::BEAST_MERGE);
    EXPECT_EQ(Heard("beast_merge"), 2);
}

}  // namespace
}  // namespace Pawlind
