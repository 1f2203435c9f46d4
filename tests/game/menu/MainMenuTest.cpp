/*
 * Checks how the main menu moves between its three pages by swipe and by tab. The pager slides one
 * wide strip, and ShownPage turns the position of that strip into a page number, so the tests can
 * tell what is on the screen from what the pager has as its current page. Pages count from 0 for
 * Tracks over 1 for Main, where the menu opens, to 2 for SkillWheel. After a swipe the strip
 * glides, so the Swipe helper waits before anything is compared.
 */
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/ui/tutorial/LoadingScreen.h"
#include "game/ui/tutorial/TutorialScreen.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

using enum MainMenuTabType;

class MainMenuTest : public MenuTest {
protected:
    static constexpr Vec2 middle = screenSize / 2.0f;

    static MainMenuHorizontalScroll& Pager() { return *Menu().horizontalScroll; }
    /// In pages, as the screen shows it.
    static float ShownPage() { return -Pager().scrollableContent->Position().x / screenSize.x; }

    void Swipe(float x) {
        game.Swipe(middle, {x, 0});
        game.RunFor(glideTime);
    }
};

TEST_F(MainMenuTest, OpensOnTheLevelPageAndTeachesUntilThePlayerHasContinued) {
    // Started by hand instead of through Open, so that the loading screen can be seen before it
    // goes.
    game.Start({.scene = Game::menuScene});
    game.RunFor(0.5f);
    EXPECT_TRUE(IsActive(*Menu().loadingScreen));
    game.RunFor(0.5f);
    EXPECT_FALSE(IsActive(*Menu().loadingScreen));
    EXPECT_NEAR(ShownPage(), 1, 1e-3);

    // The first visit ended without a tap on the tutorial, so it has to come back on this one.
    Reopen();
    ASSERT_TRUE(game.RunUntil([] { return FindTappableText("Got it!") != nullptr; }));
    game.RunFor(1);
    game.TapText("Got it!");
    EXPECT_FALSE(IsActive(*Menu().menuTutorial));

    Reopen();
    EXPECT_FALSE(IsActive(*Menu().menuTutorial));
}

TEST_F(MainMenuTest, ALongSwipeTurnsOnePageAndAnyOtherGlidesBack) {
    Open();
    const struct {
        float swipe;
        int page;
    } swipes[] = {{-100, 1}, {-130, 2}, {-400, 2}, {400, 1}, {400, 0}, {400, 0}, {-400, 1}};
    for (const auto& [swipe, page] : swipes) {
        Swipe(swipe);
        EXPECT_NEAR(ShownPage(), page, 1e-3) << swipe;
        // A page two steps away from the current one is switched off.
        EXPECT_EQ(IsActive(Pager().GetTab(Tracks)), page != 2);
        EXPECT_EQ(IsActive(Pager().GetTab(SkillWheel)), page != 0);
    }
}

TEST_F(MainMenuTest, TheCurrentTabIsWideNamedAndHighlightedEvenAfterQuickTaps) {
    Open();
    // The second tap comes while the first is still gliding, and the last one must win.
    game.Tap(Tab(Tracks));
    GoTo(SkillWheel);
    EXPECT_NEAR(ShownPage(), 2, 1e-3);

    float edge = 0;
    for (const MainMenuTabType page : {Tracks, Main, SkillWheel}) {
        const auto corners = Tab(page).rectTransform->WorldCorners();
        // The left edge of a tab must meet the right edge of the one before, so the wide tab takes
        // its room from the others and the bar still fills the screen.
        EXPECT_NEAR(corners[0].x, edge, 0.1);
        edge = corners[3].x;
        EXPECT_FLOAT_EQ(Tab(page).iconNameCont->LocalScale().x, page == SkillWheel ? 1.35f : 1);
    }
    EXPECT_NEAR(edge, screenSize.x, 0.1);
    EXPECT_NEAR(Tab(SkillWheel).rectTransform->Size().x, 543.75f, 0.1);
    EXPECT_NEAR(Menu().tabBar->highlighter->Position().x, Tab(SkillWheel).transform().Position().x, 0.1);
    EXPECT_FALSE(IsTextShown("Battle"));
}

TEST_F(MainMenuTest, ALockedPageIsOutOfReachAndOnceUnlockedIsBadgedUntilVisited) {
    Open();
    // One page is locked through the page and the other through its tab; both ways must stop the
    // drag.
    Pager().GetTab(SkillWheel).LockWithMessage("Not yet");
    Menu().tabBar->Tab(Tracks).Lock();
    for (const float x : {-400.0f, 400.0f}) {
        game.Press(middle);
        game.MoveTo(middle + Vec2(x, 0));
        // Checked with the finger still down, since a locked page must not even be pulled into
        // view.
        EXPECT_NEAR(ShownPage(), 1, 1e-3);
        game.Release();
        game.RunFor(glideTime);
    }
    GoTo(SkillWheel);
    EXPECT_TRUE(IsTextShown("Not yet"));
    EXPECT_EQ(Pager().currentID, 1);

    Menu().tabBar->Unlock(SkillWheel);
    EXPECT_TRUE(HasBadge(SkillWheel));
    Swipe(-400);
    EXPECT_EQ(Pager().currentID, 2);
    // The visit alone is not checked here; the badge has to be gone once the notifications are
    // refreshed.
    Menu().tabBar->RefreshNotifications(SkillWheel);
    EXPECT_FALSE(HasBadge(SkillWheel));
}

TEST_F(MainMenuTest, WithoutScrollingOnlyTheTabsTurnPagesAndAtOnce) {
    Open();
    Pager().scrollActive = false;
    // Init applies the changed setting to the pager, which is already running.
    Pager().Init();
    Swipe(-400);
    EXPECT_NEAR(ShownPage(), 1, 1e-3);
    game.Tap(Tab(SkillWheel));
    // There is no wait after the tap, so the page has to be in place at once. Without scrolling,
    // the far page also stays active.
    EXPECT_NEAR(ShownPage(), 2, 1e-3);
    EXPECT_TRUE(IsActive(Pager().GetTab(Tracks)));
}

} // namespace
} // namespace fk
