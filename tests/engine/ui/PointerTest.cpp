/*
 * Checks which element gets a press and when that becomes a click. Buttons made by `AddButton`
 * note their names in `clicks`, so the order and number of entries tell who was hit. `Tap` presses
 * and releases in one place, while `Pull` and `Lift` split the gesture so that a test can change
 * the scene under the finger.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "support/fixtures/UiTest.h"

#include <stdexcept>

namespace fk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = UiTest;

TEST_F(PointerTest, TheFrontmostTargetTakesTheTap) {
    Button& popup = AddButton(CreateOverlayCanvas(Root(), "Popups", 1).gameObject(), "popup");
    AddButton(CreateOverlayCanvas(Root(), "Backdrop", -1).gameObject(), "backdrop");
    Button& lifted = AddButton(screen, "lifted");
    lifted.gameObject().AddComponent<Canvas>(Sorting{SortingLayer::Overlay, 2});
    Button& card = AddButton(screen, "card");
    Button& badge = AddButton(card.gameObject(), "badge");
    Button& sibling = AddButton(screen, "sibling");
    // Covers the whole screen in front of its siblings, but an image that doesn't ask for the
    // pointer stops no tap.
    Box(screen, screenSize).AddComponent<Image>();

    // Each pass taps the same point and then hides the button that should have been hit, which
    // uncovers the next. The badge goes before the card because hiding the card would hide it too.
    for (Button* front : {&lifted, &popup, &sibling, &badge, &card}) {
        Tap(middle);
        front->SetObjectActive(false);
    }
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("lifted", "popup", "sibling", "badge", "card", "backdrop"));
}

TEST_F(PointerTest, OnlyTheTouchAreaThatShowsIsInTheWay) {
    GameObject& window = Box(screen, {400, 100});
    window.AddComponent<RectClip>();
    auto& group = window.AddComponent<CanvasGroup>();
    Button& button = AddButton(window, "button");
    button.GetComponent<Image>()->touchPadding = Vec2(20);

    // Half the button is 100 and the padding adds 20, so the area ends at 120. Upwards the window
    // ends at 50, which cuts off a point the button would otherwise cover.
    EXPECT_TRUE(ui::HitTest(middle + Vec2(115, 0)));
    EXPECT_FALSE(ui::HitTest(middle + Vec2(125, 0)));
    EXPECT_FALSE(ui::HitTest(middle + Vec2(0, 60))) << "clipped away";
    group.blocksRaycasts = false;
    EXPECT_FALSE(ui::HitTest(middle));
    group.blocksRaycasts = true;
    button.transform().SetLocalScale(0);
    // The point is within the 20 of padding, so the padding has to shrink with the scale as well.
    EXPECT_FALSE(ui::HitTest(middle + Vec2(10)));
}

TEST_F(PointerTest, AClickNeedsALiveButtonUnderBothPressAndRelease) {
    Button& card = AddButton(screen, "card", Vec2(600));
    Button& button = AddButton(card.gameObject(), "button");

    // The finger leaves the button but lifts over the card, which never got the press, so neither
    // is clicked.
    Pull(middle, {200, 0});
    Lift();
    Pull(middle, Vec2(0));
    button.SetObjectActive(false);
    Lift();
    button.SetObjectActive(true);
    button.interactable = false;
    // A disabled button still takes the tap and doesn't pass it on to the card behind it.
    Tap(middle);
    EXPECT_THAT(clicks, IsEmpty());

    button.interactable = true;
    Pull(middle, {60, 0});
    Lift();
    EXPECT_THAT(clicks, ElementsAre("button")) << "with nothing to drag, a sliding finger still clicks";
}

TEST_F(PointerTest, ListenersAddedInCodeRunSecondAndClearAlone) {
    Button& button = AddButton(screen, "bound");
    button.listeners.Add(button, [this] { clicks.push_back("added"); });
    Tap(middle);
    // Drops what was added through `listeners` and leaves the `onClick` handler that `AddButton`
    // set.
    button.listeners.Clear();
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("bound", "added", "bound"));
}

TEST_F(PointerTest, AHandlerThatThrowsIsLogged) {
    Button& button = AddButton(screen, "button");
    button.listeners.Add(button, [] { throw std::runtime_error("Broken"); });
    Tap(middle);
    EXPECT_EQ(errors.Take("Broken"), 1);
}

} // namespace
} // namespace fk
