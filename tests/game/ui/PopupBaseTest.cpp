/*
 * Opens and closes popups of both closing styles and taps at awkward moments. Make builds a popup,
 * keeps its refHolder for the tests and runs Init before any Show. The tests then advance the
 * clock by set amounts, so the waits are tied to the lengths of the popup's animations and delays.
 */
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/theme/Popups.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

class PopupBaseTest : public WidgetTest {
protected:
    void Make(PopupCloseType closing) {
        popup = Build([&](GameObject & parent) -> auto& { return BuildPopup(parent, "Popup", {.closing = closing}); });
        refs = popup->refHolder;
        popup->Init();
    }

    bool IsOpen() const { return popup->gameObject().IsActiveSelf(); }

    Ref<PopupBase> popup;
    Ref<PopupRefHolder> refs;
};

TEST_F(PopupBaseTest, OpensAndClosesWhileTimeStandsStillAndShieldsWhatIsBehind) {
    ButtonCool& behind = BuildButton(*canvas, Bottom(0, 100, 400, 160), {.label = "Behind"});
    behind.callback.Add(behind, [] { ADD_FAILURE() << "pressed through the dimmer"; });
    Make(PopupCloseType::Base);
    // With the time scale at 0 the popup can still open and close only if its animations run on
    // unscaled time.
    Time::SetScale(0);
    popup->Show();
    RunFor(1);
    Tap(behind);
    EXPECT_TRUE(IsOpen());

    Tap(*refs->baseButtonClose);
    RunFor(0.2f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupBaseTest, ShownDuringItsOwnHideItEndsUpWhole) {
    Make(PopupCloseType::Base);
    popup->Show();
    RunFor(0.28f);
    popup->Hide(/*instant=*/false);
    // Two frames into the hide, both animations have touched the same alpha and scales. A hide
    // that went on after the second Show would close the popup or leave these below 1.
    Step(2);
    popup->Show();
    RunFor(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(refs->canvas->alpha, 1);
    EXPECT_FLOAT_EQ(refs->cont->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(refs->baseButtonClose->transform().LocalScale().x, 1);
}

TEST_F(PopupBaseTest, NoButtonCanBePressedBeforeItShows) {
    Make(PopupCloseType::Sliding);
    int presses = 0;
    ButtonCool& claim = BuildButton(*refs->cont, Sized(400, 160), {.label = "Claim"});
    claim.callback.Add(claim, [&] { ++presses; });
    popup->ShowWithScale({.delay = 0.4f, .globalDelay = 0.6f});
    // The taps come at about 0.3 s, inside the global delay of 0.6, and at 0.75 s, past it but
    // before 0.6 + 0.4 = 1 s.
    for (const float wait : {0.3f, 0.45f}) {
        RunFor(wait);
        Tap(claim);
        EXPECT_EQ(presses, 0);
    }

    RunFor(3.7f);
    Tap(claim);
    // About 4.5 s in, this is still too early for the sliding close button, though the claim
    // button already works. A second later the same tap closes the popup.
    Tap(*refs->slidingButtonClose);
    RunFor(1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(IsOpen());

    Tap(*refs->slidingButtonClose);
    RunFor(0.2f);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace fk
