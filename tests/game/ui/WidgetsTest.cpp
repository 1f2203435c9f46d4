/*
 * Exercises the small animated widgets: fill bars, counters, floating texts, toasts and element
 * animations. Most tests start a second action while the first is still under way, then wait past
 * the moment when the first would have ended. A leftover animation or timer would show up there as
 * a wrong width, text or position.
 */
#include "engine/core/Time.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "game/ui/widgets/FillingBarWithText.h"
#include "game/ui/widgets/FloatingTextManager.h"
#include "game/ui/widgets/InfoMessage.h"
#include "game/ui/widgets/UIAnimation.h"
#include "scenes/theme/Gauges.h"
#include "scenes/theme/Messages.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

using WidgetsTest = WidgetTest;

TEST_F(WidgetsTest, AFillBarJumpsWhileItsWhiteTrails) {
    BetterFillBar& bar = BuildFillBar(*canvas, Sized(400, 40), theme::red);
    const float full = bar.barFill->Size().x;
    // Anything above 1 is cut to a full bar, so the width does not change.
    bar.SetBarFill(1.3f);
    EXPECT_FLOAT_EQ(bar.barFill->Size().x, full);

    bar.TweenBarToFill(0.5f, 1, /*withWhiteDifferential=*/true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(bar.barFill->Size().x, full / 2);
    // Halfway through its second the white part is midway between 1 and 0.5, while the coloured
    // part is already at its goal.
    EXPECT_NEAR(bar.barFillWhite->Size().x / full, 0.75f, 0.02f);

    // With a duration of 0 the white part must drop the earlier tween and follow at once.
    bar.TweenBarToFill(0.25f, 0);
    Step(2);
    EXPECT_FLOAT_EQ(bar.barFillWhite->Size().x, full / 4);
}

TEST_F(WidgetsTest, ACountSetAtOnceOverridesOneUnderWay) {
    auto& counter = canvas->AddComponent<FillingBarWithText>();
    counter.fillBar = BuildFillBar(*canvas, Sized(400, 40), theme::red);
    counter.countText = Text(*canvas, "", Sized(400, 40));
    counter.SetInitialValues(0, 10);
    counter.SetCount(10, /*immediate=*/false, 1);
    RunFor(0.5f);
    // At half time the count reads 7, not 5, so it runs fast at first and slows down.
    EXPECT_EQ(counter.countText->text, "7/10");

    counter.SetCount(2, /*immediate=*/true, 0);
    // Outlasts the first count, which would have brought the text back to 10/10 had it gone on.
    RunFor(1);
    EXPECT_EQ(counter.countText->text, "2/10");
    EXPECT_FLOAT_EQ(counter.fillBar->currentAmount, 0.2f);
}

TEST_F(WidgetsTest, FloatingTextsReturnDuringAPauseAndAreReusedUndisturbed) {
    FloatingTextManager& texts = BuildFloatingTexts(*canvas);
    texts.Init();
    // Stopped time must not keep the texts on screen, so their lifetime has to run on unscaled
    // time.
    Time::SetScale(0);
    for (int i = 0; i < 7; ++i)
        texts.ShowFloatingText({4, 4, 0}, 12, FloatingTextType::Crit);
    EXPECT_TRUE(IsTextShown("12"));
    RunFor(0.8f);
    EXPECT_FALSE(IsTextShown("12"));

    Time::SetScale(1);
    texts.ShowFloatingText(Vec3(0), "No target", FloatingTextType::NoTarget, /*delay=*/1);
    RunFor(0.5f);
    // The eighth text reuses one of the seven that returned, so their number does not grow.
    EXPECT_EQ(FindComponents<FloatingText>(Search::IncludeInactive).size(), 7u);
    // The origin of the world falls in the middle of the screen. Movement left over from the
    // text's earlier use would shift it.
    EXPECT_EQ(RectOf(*FindComponent<FloatingText>()).AnchoredPosition(), screenSize / 2.0f);
}

TEST_F(WidgetsTest, ASecondToastGetsItsFullSecond) {
    InfoMessage& toast = BuildToast(*canvas);
    toast.Init();
    toast.Show("First");
    RunFor(1.1f);
    toast.Show("Second");
    // Two seconds after the first toast began, its timer must not have hidden the second, which is
    // 0.95 s old.
    RunFor(0.95f);
    EXPECT_TRUE(IsTextShown("Second"));
    RunFor(0.5f);
    EXPECT_FALSE(IsTextShown("Second"));
}

TEST_F(WidgetsTest, AnAnimationWaitsOnceAndDisablingCancelsTheWait) {
    GameObject& element = Box(*canvas, "Element");
    // Keeps the element off while the animation is set up, so that switching it on later starts
    // the wait.
    element.SetActive(false);
    auto& animation = element.AddComponent<UIAnimation>();
    animation.Delay = 1;
    animation.Duration = 0.1f;
    animation.Animations = {{.AnimationType = AnimationType::Scale, .scaleEnd = Vec3(2)},
                            {.AnimationType = AnimationType::Position, .positionEnd = {50, 0, 0}}};
    int completions = 0;
    animation.OnComplete.Add(animation, [&] { ++completions; });

    element.SetActive(true);
    RunFor(0.8f);
    // Switching off at 0.8 s must discard the wait. Otherwise the animation would start 0.2 s
    // after the element comes back, well before the checks at 0.8 s.
    element.SetActive(false);
    element.SetActive(true);
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(element.transform().LocalScale().x, 0);
    EXPECT_EQ(completions, 0);

    // 1.3 s after the element came back, the delay of 1 s and the 0.1 s of movement are both over.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(element.transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(RectOf(element).AnchoredPosition().x, 50);
    // The two animations share one wait and report a single completion between them.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace fk
