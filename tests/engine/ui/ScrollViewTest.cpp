/*
 * Checks dragging, coasting, springing back and tweening of a vertical list nested in a horizontal
 * pager. The fixture builds both with 2000 pixels of travel, and the direction of a pull decides
 * which of them takes the drag. `SwipeSpy` sits on the pager and notes a swipe when a drag ends
 * there, so an empty spy means that the list kept the drag or that it was cut short.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "support/fixtures/UiTest.h"

namespace fk {
namespace {

struct SwipeSpy final : Component, DragHandler {
    std::vector<Vec2> swipes;

    void OnEndDrag(const PointerEvent& event) override { swipes.push_back(event.position - event.pressPosition); }
};

/// A list that can travel 2000 pixels, inside a pager that can travel as far.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        pager.content->SetWidth(3000);
        list.content->SetHeight(3000);
        list.transform().SetPosition({middle, 0});
        // Fills the whole list, so a tap anywhere on it would click unless the list takes the
        // gesture.
        AddButton(list.content->gameObject(), "row", {1000, 3000});
        Step();
    }

    float Scrolled() const { return list.content->AnchoredPosition().y; }

    // Members are built in this order: the spy and the list both need the pager.
    ScrollView& pager = MakeScrollView(Box(screen, Vec2(1000)), Axis::Horizontal);
    SwipeSpy& spy = pager.gameObject().AddComponent<SwipeSpy>();
    ScrollView& list = MakeScrollView(Box(pager.content->gameObject(), Vec2(1000)));
};

TEST_F(ScrollViewTest, ADragAlongTheListScrollsItAndIsNoClick) {
    Pull(middle, {30, 300});
    // The pull moves 30 pixels a frame, so the margin allows for about one frame lost before the
    // list follows.
    EXPECT_NEAR(Scrolled(), 300, 31);
    Lift();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(spy.swipes.empty());
    EXPECT_EQ(pager.NormalizedPosition(), 0);

    // Lets the coasting die down, since a tap on a moving list stops it and is no click.
    RunFor(2);
    Tap(middle);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScrollViewTest, ADragAcrossTheListGoesToThePager) {
    Pull(middle, {-300, 30});
    // 300 of 2000 pixels.
    EXPECT_NEAR(pager.NormalizedPosition(), 0.15f, 0.02f);
    Lift();
    EXPECT_THAT(spy.swipes, testing::ElementsAre(Vec2(-300, 30)));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsCaughtEvenWhileTimeStands) {
    Time::SetScale(0);
    Pull(middle, {0, 300});
    Lift();
    RunFor(0.3f);
    const float caughtAt = Scrolled();
    // The pull alone covers 300, so the rest was coasted although the time scale is zero.
    EXPECT_GT(caughtAt, 500);
    Tap(middle);
    RunFor(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, AnEndResistsAndSpringsBack) {
    Pull(middle, {0, -400});
    // The finger pulls 400 beyond the end, but the content follows by less than half of it.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Lift();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ATweenOverridesCoastingAndStopsAtTheEnd) {
    Pull(middle, {0, 300});
    Lift();
    // Starts while the list still coasts. Half of 2000 is 1000, so any speed left over would push
    // it past that.
    tween::Scroll(list, 0.5f, 0.1f);
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 1000, 0.1f);

    tween::AnchoredMoveY(*list.content, 9000, 0.1f);
    RunFor(0.1f);
    EXPECT_NEAR(Scrolled(), 2000, 0.1f);
}

TEST_F(ScrollViewTest, TheWheelMovesOnlyAListThatHasRoom) {
    input::feed::MovePointer(middle);
    input::feed::TurnWheel(-100);
    Step();
    EXPECT_EQ(list.NormalizedPosition(), 0);
    EXPECT_EQ(pager.NormalizedPosition(), 0);

    // 300 pixels of content in a view of 1000 leave nothing to scroll.
    list.content->SetHeight(300);
    input::feed::TurnWheel(-1);
    Step();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, HidingItEndsTheDrag) {
    Pull(middle, {-300, 0});
    // Hiding the pager drops the drag, so the later lift reports no swipe. Once shown again, it
    // must not follow the finger, and a position of 2 is held at the end, 1.
    pager.SetObjectActive(false);
    Lift();
    EXPECT_TRUE(spy.swipes.empty());

    pager.SetObjectActive(true);
    pager.SetNormalizedPosition(2);
    Step();
    EXPECT_EQ(pager.NormalizedPosition(), 1);
}

} // namespace
} // namespace fk
