/*
 * Checks the test driver itself, since other tests rely on its restarts and on its idea of what a
 * player can see and tap.
 */
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/fixtures/GameTest.h"

namespace fk {
namespace {

using Driver = GameTest;

TEST_F(Driver, ARestartKeepsTheDataFolderAndReplaysTheSeed) {
    game.Start({.seed = 7});
    preferences::SetInt("Kept", 1);
    game.Restart();
    // Taken after a restart, not after Start, so that both rolls being compared are the first
    // after the same kind of launch.
    const float roll = dice.Value();
    game.Restart();
    EXPECT_EQ(dice.Value(), roll);
    EXPECT_EQ(preferences::GetInt("Kept"), 1);

    game.Start({.seed = 8});
    // A different roll for seed 8 shows that the match above comes from the seed and not from a
    // constant.
    EXPECT_NE(dice.Value(), roll);
}

TEST_F(Driver, SeesAndTapsOnlyWhatAPlayerCould) {
    game.Start();
    GameObject& screen = CreateOverlayCanvas(World::Current().Root(), "Probe", 30'000).gameObject();
    GameObject& button = screen.CreateChild<RectTransform>("Button");
    RectOf(button).SetAnchoredPosition({200, -300});
    button.AddComponent<Label>("Press me");
    auto& group = button.AddComponent<CanvasGroup>();
    int clicks = 0;
    button.AddComponent<Button>().onClick.Add(button, [&] { ++clicks; });
    game.TapText("Press me");
    EXPECT_EQ(clicks, 1);

    group.alpha = 0;
    EXPECT_FALSE(IsTextShown("Press me"));
    group.alpha = 1;

    // Created after the button under the same parent, so it lies on top and takes the tap. Text
    // under a cover still counts as shown, but tapping it throws.
    GameObject& cover = screen.CreateChild<RectTransform>("Cover");
    RectOf(cover).SetSize(screenSize);
    cover.AddComponent<Image>().raycastTarget = true;
    EXPECT_TRUE(IsTextShown("Press me"));
    EXPECT_THROW(game.TapText("Press me"), std::runtime_error);

    // A shift by a whole screen width takes the label out of view while it stays active and
    // opaque.
    RectOf(game.Find("Probe/Button")).SetAnchoredX(screenSize.x);
    EXPECT_FALSE(IsTextShown("Press me"));
}

} // namespace
} // namespace fk
