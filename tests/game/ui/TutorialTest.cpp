/*
 * Runs the gameplay tutorial on a bare canvas, and the boot scene that decides whether a player
 * starts in it. Lessons appear one after another, and the boot choice depends on a saved flag.
 */
#include "scenes/Scenes.h"
#include "scenes/theme/Tutorials.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

using TutorialTest = WidgetTest;

TEST_F(TutorialTest, RevealsItsLessonsInTurnAndThenLetsThePlayerGo) {
    TutorialScreen& tutorial = BuildGameplayTutorial(*canvas);
    tutorial.Show();
    RunFor(1.5f);
    EXPECT_TRUE(IsTextShown("Build"));
    EXPECT_FALSE(IsTextShown("Fight"));
    // An early tap must not end the tutorial, as the later lessons still have to appear.
    Tap(*tutorial.buttonContinue);

    RunFor(2.3f);
    EXPECT_TRUE(IsTextShown("Merge"));
    Tap(*tutorial.buttonContinue);
    EXPECT_FALSE(tutorial.gameObject().IsActiveSelf());
}

TEST_F(TutorialTest, BootGoesToTheFirstBattleUntilItsTutorialWasSeen) {
    const auto bootsInto = [this] {
        // Empty scenes are enough, because the test reads nothing but the index of the scene that
        // boot loads. Their order in the list has to match the scene constants of Game.
        const auto empty = [](GameObject&) {};
        const auto boot = [this](GameObject& root) { BuildBootScene(root, data); };
        Restart({{"Boot", boot}, {"MainMenu", empty}, {"FirstGame", empty}});
        RunFor(1);
        return World::Current().ActiveSceneIndex();
    };
    EXPECT_EQ(bootsInto(), Game::firstGameScene);
    // The flag must survive the restart that the next call makes.
    Saves().SetTutoSeen(TutorialScreen::FirstGameplayTutoName);
    EXPECT_EQ(bootsInto(), Game::menuScene);
}

} // namespace
} // namespace fk
