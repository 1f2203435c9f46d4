/*
 * Opens the settings popup by its gear and checks that the switches work at once and are saved,
 * and that the cheats button can be revealed. The knob positions are read as a string of ones and
 * zeros, and the effect is read from the sounds and haptics that reach the fake devices. Opening
 * and closing are animated, so the helpers wait before the next tap.
 */
#include "game/menu/settings/PopupSettings.h"

#include "engine/ui/Image.h"
#include "game/cheats/CheatsMenu.h"
#include "game/menu/settings/ToggleButton.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/popups/PopupRefHolder.h"
#include "support/fixtures/MenuTest.h"

namespace fk {
namespace {

class PopupSettingsTest : public MenuTest {
protected:
    void OpenSettings() {
        game.Tap(*FindObject("icons/gear"));
        game.RunFor(0.7f);
    }

    void CloseSettings() {
        game.Tap(*Settings().refHolder->baseButtonClose);
        game.RunFor(0.3f);
    }

    static PopupSettings& Settings() { return *Menu().settings; }

    /// Where the knobs of music, sounds and haptics stand.
    static std::string Knobs() {
        std::string sides;
        for (const Ref<ToggleButton>& toggle : {Settings().music, Settings().sfx, Settings().haptics})
            sides += ScreenPoint(*toggle->knob).x > ScreenPoint(*toggle).x ? '1' : '0';
        return sides;
    }
};

TEST_F(PopupSettingsTest, EachToggleActsAtOnceAndIsRemembered) {
    Open();
    OpenSettings();
    EXPECT_EQ(Knobs(), "110");

    game.Tap(*Settings().sfx);
    EXPECT_EQ(Knobs(), "100");
    game.Tap(*Settings().haptics);
    EXPECT_EQ(Knobs(), "101");
    game.Tap(*Settings().music);
    // A gain of currency normally gives both a sound and a haptic, so it tests the two switches
    // together.
    Give(CurrencyType::Soft, 1);
    CloseSettings();
    EXPECT_TRUE(game.devices.sounds.empty());
    EXPECT_FALSE(game.devices.haptics.empty());

    OpenSettings();
    EXPECT_EQ(Knobs(), "001");
    // The popup was merely closed and opened before; this time the whole game starts from its
    // save.
    Reopen();
    OpenSettings();
    EXPECT_EQ(Knobs(), "001");

    game.Tap(*Settings().sfx);
    Give(CurrencyType::Soft, 1);
    EXPECT_FALSE(game.devices.sounds.empty());
}

TEST_F(PopupSettingsTest, TheTenthTapOnTheVersionRevealsTheCheatsOnALaterVisitToo) {
    Open();
    // Loads the menu a second time within the same run, so the tapping happens on a later visit
    // and not on the first one.
    R::get->LoadMainMenu();
    game.RunFor(openingTime);
    OpenSettings();
    for (int tap = 0; tap < 9; ++tap)
        game.TapText("Version");
    // Closing the popup after nine taps must not reset the count, so a single tap after reopening
    // completes the ten.
    CloseSettings();
    EXPECT_FALSE(CheatsMenu::cheatsMenu->showButton->IsActiveSelf());

    OpenSettings();
    game.TapText("Version");
    EXPECT_TRUE(CheatsMenu::cheatsMenu->showButton->IsActiveSelf());
}

} // namespace
} // namespace fk
