#include "game/menu/subscreens/MainMenuLoadoutTab.h"
#include "game/menu/subscreens/MainMenuSubScreen.h"
#include "game/menu/subscreens/MainMenuSubScreenTab.h"
#include "game/menu/wheel/MainMenuUpgradesItemUnlockBar.h"
#include "scenes/theme/Buttons.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

/// A sub-screen of three tabs, the last of them locked.
class SubScreenTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Build([this](GameObject& parent) {
            screen = Box(parent, "SubScreen").AddComponent<MainMenuSubscreenWithTabs>();
            for (const float x : {-300.0f, 0.0f, 300.0f}) {
                ButtonCool& button = BuildButton(*screen, Bottom(x, 100, 280, 120), {.label = "Tab", .badge = true});
                auto& tabButton = button.gameObject().AddComponent<MainMenuSubScreenTabButton>();
                tabButton.buttonCool = button;
                button.callback.Add(tabButton, &MainMenuSubScreenTabButton::OnClick);
                screen->tabButtons.emplace_back(tabButton);
                screen->tabs.emplace_back(Box(*screen, "Tab").AddComponent<MainMenuSubScreenTab>());
            }
        });
        screen->tabs[2]->forceLock = true;
        screen->Init();
    }

    std::string ShownTabs() const {
        std::string shown;
        for (const auto& tab : screen->tabs)
            shown += tab->gameObject().IsActiveInHierarchy() ? 'X' : '-';
        return shown;
    }

    Ref<MainMenuSubscreenWithTabs> screen;
};

TEST_F(SubScreenTest, ShowsOneTabAtATimeAndReopensOnTheLast) {
    EXPECT_EQ(ShownTabs(), "---");
    screen->Show();
    EXPECT_EQ(ShownTabs(), "X--");

    Tap(*screen->tabButtons[1]);
    Tap(*screen->tabButtons[2]);
    EXPECT_EQ(ShownTabs(), "-X-");
    EXPECT_EQ(screen->tabButtons[0]->buttonCool->enabledCont->color, screen->tabButtons[0]->tabButtonDisabledColor);
    EXPECT_EQ(screen->tabButtons[1]->buttonCool->enabledCont->color, screen->tabButtons[1]->tabButtonEnabledColor);
    screen->Hide();
    screen->Show();
    EXPECT_EQ(ShownTabs(), "-X-");

    screen->tabs[2]->Unlock();
    Tap(*screen->tabButtons[2]);
    EXPECT_EQ(ShownTabs(), "--X");
}

TEST_F(SubScreenTest, ASimulatedClickThatReachesNoHandlerShowsNothing) {
    screen->tabButtons[0]->buttonCool->callback.Clear();
    screen->Show();
    EXPECT_EQ(ShownTabs(), "---");

    screen->ShowTab(1);
    screen->ShowTab(7, /*simulateClick=*/true);
    EXPECT_EQ(ShownTabs(), "---");
    EXPECT_EQ(screen->currentTab, 7);
}

TEST_F(SubScreenTest, TheTabsBadgesRollUp) {
    Notification& above = BuildBadge(*canvas);
    screen->SetChildNotifs(above);
    EXPECT_FALSE(above.visible());
    screen->tabButtons[1]->buttonCool->notif->ForceShowUntilClickedOn();
    EXPECT_TRUE(above.visible());
}

using MenuWidgetTest = WidgetTest;

TEST_F(MenuWidgetTest, ALoadoutTabDimsWhileHiddenAndTakesNoClicksWhenLocked) {
    ButtonCool& button = BuildButton(*canvas, Sized(300, 120), {.label = "Gear"});
    auto& tab = button.gameObject().AddComponent<MainMenuLoadoutTab>();
    tab.cont = RectOf(Box(*canvas, "Content"));
    tab.background = button.enabledCont;
    tab.textName = button.text;
    tab.padlock = button.padlock;
    tab.tabBtn = button.button;
    button.callback.Add(tab, &MainMenuLoadoutTab::Show);

    for (const bool locked : {false, true}) {
        tab.forceLock = locked;
        tab.Init();
        tab.Hide();
        Tap(button);
        EXPECT_EQ(tab.cont->gameObject().IsActiveSelf(), !locked);
        EXPECT_FLOAT_EQ(tab.background->color.a, locked ? 0.3f : 1);
        EXPECT_EQ(IsTextShown("Gear"), !locked);
    }
}

TEST_F(MenuWidgetTest, AnUnlockBarFillsAndOffersItsPrizeAtTheGoal) {
    GameObject& trough = Box(*canvas, "Bar", Sized(400, 60));
    auto& bar = trough.AddComponent<MainMenuUpgradesItemUnlockBar>();
    bar.fill = Plate(trough, Stretch());
    bar.fillText = Text(trough, "", Stretch());
    bar.explanationText = Text(trough, "", Stretch());
    bar.collectRewardButton = BuildButton(trough, Sized(200, 100), {.label = "Take"});
    bar.glow = Box(trough, "Glow");
    bar.finishedCont = Box(trough, "Finished");
    bar.currentGoal = 4;
    bar.explanationTextString = "Keep going";

    EXPECT_FALSE(bar.SetValue(3, /*instant=*/true));
    EXPECT_FLOAT_EQ(bar.fill->rectTransform().Size().x, 100);
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"1/4", "Keep going"}));
    EXPECT_FALSE(IsTextShown("Take"));
    EXPECT_TRUE(bar.SetValue(0, /*instant=*/true));
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"4/4", "Collect your prize!", "Take"}));
}

} // namespace
} // namespace fk
