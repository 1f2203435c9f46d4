/*
 * Checks that pausing and levelling up, which both stop time, can overlap in either order without
 * one restarting it while the other still holds it. Pause and Resume wait out the popup's
 * animation before the next check.
 */
#include "support/fixtures/HudTest.h"

namespace fk {
namespace {

class PopupPauseTest : public HudTest {
protected:
    void Pause() {
        TapPause();
        game.RunFor(0.4f);
    }

    void Resume() {
        game.TapText("Resume");
        game.RunFor(0.2f);
    }
};

TEST_F(PopupPauseTest, ResumingGoesBackToTheForcedSpeedAndHomeLeavesWithTimeRunning) {
    // A forced speed of 3 tells restoring the right speed from merely going back to 1.
    R::get->cheatForceTimeScale = 3;
    Pause();
    EXPECT_EQ(Time::Scale(), 0);
    Resume();
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FALSE(IsTextShown("Paused"));

    Pause();
    game.TapText("Home");
    EXPECT_EQ(game.SceneName(), "MainMenu");
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(PopupPauseTest, TimeRunsOnlyOnceNeitherThePauseNorALevelUpHoldsIt) {
    LevelUp();
    Pause();
    Resume();
    EXPECT_EQ(Time::Scale(), 0);

    game.Tap(Card(UpgradeType::Heal));
    Pause();
    // Two seconds give the level-up's delayed end time to come, and it must not start the clock
    // under the pause.
    game.RunFor(2);
    EXPECT_EQ(Time::Scale(), 0);
    Resume();
    EXPECT_EQ(Time::Scale(), 1);

    Pause();
    LevelUp();
    Resume();
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap(Card(UpgradeType::Heal));
    // After the last card, time comes back with a delay, not at once.
    game.RunFor(1.2f);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace fk
