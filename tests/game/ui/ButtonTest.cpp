/*
 * Taps the theme's plain and purchase buttons and checks what runs, what is spent and how the
 * button looks afterwards. Callbacks raise the shared counter runs, which tells an accepted tap
 * from a refused one. For purchases, the balance, the colour of the price and the badge must all
 * agree with whether the player can pay. Several tests also let the animations finish, since an
 * interrupted one could leave the button at a wrong scale.
 */
#include "scenes/theme/Buttons.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

class ButtonTest : public WidgetTest {
protected:
    ButtonCool& MakeButton(ButtonLook look = {}) {
        ButtonCool& button =
            Build([&](GameObject & parent) -> auto& { return BuildButton(parent, Sized(400, 160), look); });
        button.callback.Add(button, [this] { ++runs; });
        return button;
    }

    // Unlike MakeButton, this adds no callback; a test passes its own when it sets the price.
    ButtonPurchase& MakePurchase(ButtonLook look = {}) {
        return Build([&](GameObject & parent) -> auto& { return BuildPurchaseButton(parent, Sized(400, 160), look); });
    }

    int runs = 0;
};

TEST_F(ButtonTest, QuickTapsEachCountAndLeaveTheScaleAtRest) {
    ButtonCool& button = MakeButton({.label = "Go"});
    for (int i = 0; i < 3; ++i) {
        Tap(button);
        // Four frames are too few for the press animation to end, so each tap interrupts the one
        // before. If a new press took the shrunken scale as its resting size, the button would end
        // up smaller than 1.
        Step(4);
    }
    EXPECT_LT(button.transform().LocalScale().x, 1);
    RunFor(0.5f);
    EXPECT_EQ(runs, 3);
    EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1);
}

TEST_F(ButtonTest, ATapThatEndsThePulseLeavesTheScaleAtRest) {
    ButtonCool& button = MakeButton({.label = "Go", .behavior = ButtonCoolBehavior::Pulse});
    // The callback disables the button from inside its own tap, while the pulse is running.
    button.callback.Add(button, &ButtonCool::Disable);
    // Stops where the pulse has enlarged the button by more than 9%, so a scale left over from it
    // would be plain to see.
    RunFor(0.55f);
    EXPECT_GT(button.transform().LocalScale().x, 1.09f);
    Tap(button);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1);
}

TEST_F(ButtonTest, ALockedButtonRunsNothingUntilItIsUnlocked) {
    ButtonCool& button = MakeButton({.label = "Go"});
    R::get->mode = Mode::Game;
    button.LockWithMessage("Later");
    Tap(button);
    EXPECT_EQ(runs, 0);
    // The lock hides the label as well as blocking the callback, and unlocking has to bring it
    // back and hide the icon.
    EXPECT_FALSE(IsTextShown("Go"));

    button.Unlock();
    Tap(button);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(IsTextShown("Go"));
    EXPECT_FALSE(button.icon->gameObject().IsActiveSelf());
}

TEST_F(ButtonTest, APurchaseSpendsDownToNothingAndThenRefuses) {
    Economy().AddCurrency(CurrencyType::Soft, 20);
    ButtonPurchase& button = MakePurchase();
    // The price equals the whole balance: the first tap goes through and leaves 0, the second is
    // refused. The price in the label then turns from white to red.
    button.SetCurrencyPrice(
        20, CurrencyType::Soft, [this] { ++runs; }, {}, "Reroll");
    EXPECT_EQ(button.text->text, "Reroll<color=#FFFFFFFF> 20</color><sprite name=Soft>");

    Tap(button);
    Tap(button);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Economy().GetValue(CurrencyType::Soft), 0);
    EXPECT_EQ(button.text->text, "Reroll<color=#FF0000FF> 20</color><sprite name=Soft>");
}

TEST_F(ButtonTest, APurchaseAndItsBadgeAreRightAfterTheChangeThatMakesItAffordable) {
    ButtonPurchase& button = MakePurchase({.behavior = ButtonCoolBehavior::Pulse, .badge = true});
    // The badge subscribes first, so it is asked while the button is still disabled.
    button.notif->Setup([&] { return button.CanPurchase(); }, ActionType::onCurrencyValueChanged);
    button.SetCurrencyPrice(20, CurrencyType::Soft, {}, {});
    RunFor(0.5f);
    // With a balance of 0 the button is disabled, and a disabled button must not pulse.
    EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1);

    Economy().AddCurrency(CurrencyType::Soft, 20);
    // No frame passes between the change and these checks, so button and badge must both be
    // updated by the currency event itself.
    EXPECT_TRUE(button.button->interactable);
    EXPECT_TRUE(button.notif->visible());
    RunFor(0.5f);
    EXPECT_GT(button.transform().LocalScale().x, 1);

    // 19 is one short of the price, which must undo both at once.
    Economy().AddCurrency(CurrencyType::Soft, -1);
    EXPECT_FALSE(button.button->interactable);
    EXPECT_FALSE(button.notif->visible());
}

TEST_F(ButtonTest, TheVideoFallbackSucceedsWithoutSpending) {
    Economy().AddCurrency(CurrencyType::Soft, 5);
    ButtonPurchase& button = MakePurchase();
    // 5 cannot cover the price of 20, so the tap takes the video path: the callback runs, the 5
    // stay, and the payment type records RV.
    button.SetToCurrencyRVFallback(20, CurrencyType::Soft, [this] { ++runs; });
    Tap(button);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Economy().GetValue(CurrencyType::Soft), 5);
    EXPECT_EQ(button.lastPurchasePaymentType, ButtonPurchase::LastPurchasePaymentType::RV);
}

} // namespace
} // namespace fk
