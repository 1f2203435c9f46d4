/*
 * Lights a button's badge from the news of a child badge and checks what may hide it again: a
 * click, a lock or the child's destruction. SetUp gives the child a check that reads childHasNews,
 * then attaches it to the button's badge. SetChild flips that flag and refreshes the child, and
 * the parent must follow without being refreshed itself.
 */
#include "scenes/theme/Buttons.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

/// A button's badge with one child badge.
class NotificationTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = BuildButton(*canvas, Sized(400, 160), {.label = "Tab", .badge = true});
        badge = button->notif;
        child = BuildBadge(*canvas);
        // The check reads the flag by reference through this, so a change takes effect at the next
        // refresh.
        child->Setup([this] { return childHasNews; });
        badge->Init();
        badge->SetNewChildNotif(child);
    }

    void SetChild(bool hasNews) {
        childHasNews = hasNews;
        child->Refresh();
    }

    bool Lit() const { return badge->gameObject().IsActiveSelf(); }

    Ref<ButtonCool> button;
    Ref<Notification> badge;
    Ref<Notification> child;
    bool childHasNews = false;
};

TEST_F(NotificationTest, FollowsItsChildUntilThatIsDestroyed) {
    SetChild(true);
    EXPECT_TRUE(Lit());
    SetChild(false);
    EXPECT_FALSE(Lit());

    SetChild(true);
    child->gameObject().Destroy();
    // Lets a frame pass so that the destruction takes hold; the parent must then drop the child's
    // news.
    Step();
    EXPECT_FALSE(Lit());
}

TEST_F(NotificationTest, AnAcknowledgedChildCountsAgainOnlyAfterItHasHidden) {
    badge->hidesOnClick = true;
    SetChild(true);
    Tap(*button);
    // The child still has news, so a plain refresh would light the badge again if the click were
    // not remembered.
    badge->Refresh();
    EXPECT_FALSE(Lit());

    SetChild(false);
    SetChild(true);
    EXPECT_TRUE(Lit());
}

TEST_F(NotificationTest, StaysHiddenOnALockedButtonUnlessForced) {
    button->LockWithMessage("Later");
    SetChild(true);
    EXPECT_FALSE(Lit());

    // Forcing beats the lock and survives a refresh, but a click ends it.
    badge->ForceShowUntilClickedOn();
    badge->Refresh();
    EXPECT_TRUE(Lit());
    badge->OnClick();
    badge->Refresh();
    EXPECT_FALSE(Lit());
}

TEST_F(NotificationTest, ANewEventListReplacesTheOld) {
    int checks = 0;
    const auto check = [&] { return ++checks > 0; };
    badge->Setup(check, ActionType::onCurrencyValueChanged);
    badge->Setup(check, ActionType::onDemoButtonClicked);
    // Drops whatever checks Setup itself made, so the events alone are counted.
    checks = 0;
    R::get->eventManager->onCurrencyValueChanged.Invoke();
    // A subscription left over from the first Setup would raise the count here.
    EXPECT_EQ(checks, 0);
    R::get->eventManager->onDemoButtonClicked.Invoke();
    EXPECT_EQ(checks, 1);
}

} // namespace
} // namespace fk
