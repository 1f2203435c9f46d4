/*
 * Plays sounds on recording devices and checks when they are dropped, which clip is picked and
 * what a fade does to the volume. Each check reads the recorded sounds, not the manager's own
 * state.
 */
#include "game/core/SoundManager.h"

#include "engine/core/Time.h"
#include "support/fixtures/ServicesTest.h"

namespace fk {
namespace {

using SoundManagerTest = ServicesTest;

TEST_F(SoundManagerTest, ASoundIsDroppedInsideItsIntervalAndWhileSoundsAreOff) {
    Launch();
    SoundManager& sounds = *SoundManager::get;

    sounds.TurnOffSFX();
    sounds.Play("gem", 0.5f);
    EXPECT_EQ(devices.CountSounds("gem"), 0);
    sounds.TurnOnSFX();
    // The attempt while sounds were off did not start the interval, so this one is heard at once.
    sounds.Play("gem", 0.5f);
    RunFor(0.3f);
    sounds.Play("gem", 0.5f);
    EXPECT_EQ(devices.CountSounds("gem"), 1);
    RunFor(0.3f);
    // 0.6 seconds have passed since the last heard sound but 0.3 since the dropped one, so a
    // dropped call does not restart the interval. The next call names no interval and is heard as
    // well.
    sounds.Play("gem", 0.5f);
    sounds.Play("gem");
    EXPECT_EQ(devices.CountSounds("gem"), 3);
}

TEST_F(SoundManagerTest, EveryVariantIsHeardAndASoundWithoutOneIsSilent) {
    data.sounds.dicoSFX = {{"coin", {.clips = {"coin_1", "coin_2"}}}, {"none", {}}, {"blank", {.clips = {""}}}};
    Launch();

    for (int i = 0; i < 20; ++i)
        for (const char* name : {"coin", "none", "blank", "unknown"})
            SoundManager::get->Play(name);

    // Four names are played 20 times each, yet only "coin" is heard.
    EXPECT_EQ(devices.sounds.size(), 20u);
    EXPECT_GT(devices.CountSounds("coin_1"), 0);
    EXPECT_GT(devices.CountSounds("coin_2"), 0);
}

TEST_F(SoundManagerTest, AFadeOutRunsThroughAPauseAndLeavesTheVolumeAsItWas) {
    Launch();
    Time::SetScale(0);
    // One fade is shorter than the clip and the other twice as long, so both the fade and the clip
    // get to end first.
    for (const float duration : {0.2f, 2 * RecordingDevices::clipLength}) {
        SoundManager::get->FadeInSFX("gem", 0.1f);
        RunFor(0.2f);
        SoundManager::get->FadeOutAndStop("gem", duration);
        RunFor(duration + 0.1f);
        SoundManager::get->Play("gem");
        EXPECT_FLOAT_EQ(devices.sounds.back().volume, 0.5f);
    }
    EXPECT_TRUE(devices.sounds.front().stopped);
}

} // namespace
} // namespace fk
