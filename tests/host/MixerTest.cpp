/*
 * Checks how voices share a limited set of channels, and that a missing clip or device gives
 * silence instead of a failure.
 */
#include "host/Mixer.h"

#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

Mixer OpenMixer(const char* driver) {
    // Override priority beats an SDL_AUDIODRIVER set in the environment. The hint holds for the
    // whole process, so it is set anew before each mixer is built.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return Mixer(FRETKEEP_ASSETS "/sounds");
}

TEST(Mixer, GivesTheOldestChannelAwayWithoutMixingUpVoices) {
    ErrorWatch errors;
    Mixer mixer = OpenMixer("dummy");
    std::vector<Voice> voices(100);
    for (Voice& voice : voices)
        voice = mixer.Play("coin_1", 1, /*loop=*/true);
    EXPECT_FALSE(mixer.IsPlaying(voices.front()));

    // Some of these voices have already lost their channel. Stopping such a voice must not silence
    // the newer one that plays there now.
    for (const Voice voice : std::span(voices).first(98))
        mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voices[97]));
    EXPECT_TRUE(mixer.IsPlaying(voices[98]));
    EXPECT_TRUE(mixer.IsPlaying(voices[99]));

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(mixer.Play("no_such_clip", 1, /*loop=*/false), Voice::None);
    // Two failed plays log one error. Taking it also keeps the watch from failing the test.
    EXPECT_EQ(errors.Take("no_such_clip"), 1);
}

TEST(Mixer, KeepsALoopThroughAFloodOfOneShots) {
    Mixer mixer = OpenMixer("dummy");
    const Voice music = mixer.Play("coin_1", 1, /*loop=*/true);
    for (int i = 0; i < 100; ++i)
        mixer.Play("coin_1", 1, /*loop=*/false);
    // The loop is older than all the one-shots, yet they must take channels from each other and
    // not from it.
    EXPECT_TRUE(mixer.IsPlaying(music));
}

TEST(Mixer, PlaysOnInSilenceWithoutADevice) {
    // Declared before the mixer and so destroyed after it, which lets it catch errors from the
    // shutdown too. Warnings would pass.
    const ErrorWatch errors;
    Mixer mixer = OpenMixer("none");
    const Voice voice = mixer.Play("coin_1", 1, /*loop=*/true);
    mixer.SetVolume(voice, 0.5f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

} // namespace
} // namespace fk
