/*
 * Checks `AudioSource` against a recording device that keeps an entry for each sound started, with
 * its volume and whether it was stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/tween/Tweens.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

using AudioSources = EngineTest;

TEST_F(AudioSources, OneShotsOverlapWherePlayStartsOver) {
    AudioSource& source = Spawn<AudioSource>();
    source.PlayOneShot();
    // Without a clip nothing reaches the device.
    EXPECT_TRUE(devices.sounds.empty());

    source.clip = "coin_1";
    source.PlayOneShot();
    source.Play();
    source.Play();
    // One entry for the one-shot and one for each `Play`. The second `Play` stops the first and
    // leaves the one-shot alone.
    ASSERT_EQ(devices.sounds.size(), 3u);
    EXPECT_FALSE(devices.sounds[0].stopped);
    EXPECT_TRUE(devices.sounds[1].stopped);
    EXPECT_TRUE(source.IsPlaying());

    RunFor(2 * RecordingDevices::clipLength);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, ALoopFollowsItsVolumeAndEndsWithItsSource) {
    const AudioGroup quiet{.volume = 0.5f};
    AudioSource& source = Spawn<AudioSource>();
    source.clip = "coin_1";
    source.loop = true;
    source.group = &quiet;
    source.Play();
    tween::Field(source, source.volume, 0.5f, 2);
    RunFor(3);
    // The tween has ended after 2 of the 3 seconds, so the source's 0.5 times the group's 0.5
    // gives 0.25.
    EXPECT_FLOAT_EQ(devices.sounds.at(0).volume, 0.25f);

    source.gameObject().Destroy();
    Step();
    EXPECT_TRUE(devices.sounds.at(0).stopped);
}

} // namespace
} // namespace fk
