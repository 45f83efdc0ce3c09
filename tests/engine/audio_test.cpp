/*
 * Checks which clips an audio source repeats, and that hiding its node stops it and keeps it from
 * starting.
 */
#include "engine/audio/audio_source.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, OnlyTheSourcesOwnClipLoopsAndHidingEndsIt) {
    Node& node = Canvas().AddChild("speaker");
    AudioSource& source = node.Add<AudioSource>("beast_merge");
    source.SetLoop(true);
    // The loop flag is already set, yet a one-shot has to run out within the five seconds.
    source.PlayOneShot("beast_merge");
    source.SetVolume(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(5);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    StepSeconds(5);
    EXPECT_TRUE(source.IsPlaying());

    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
