#pragma once

#include "game/ui/popups/PopupBase.h"

namespace fk {

class CheatsMenu;
class Label;
class ToggleButton;

/// Switches music, sound effects and haptics; a change holds at once and is remembered. A hidden spot, tapped often
/// enough, reveals the cheats menu's button.
class PopupSettings : public PopupBase {
public:
    static constexpr int tapsToRevealCheats = 10;

    Ref<ToggleButton> haptics;
    Ref<ToggleButton> music;
    Ref<ToggleButton> sfx;
    Ref<CheatsMenu> cheatsMenu;
    Ref<Label> textVersion;
    int currentLanguageIndex = 0;
    int languageBeforeOpeningWindow = 0;

    /// Opens it on the settings as they stand.
    void Show();
    void Show(PopupShowOptions options) override { PopupBase::Show(options); }
    /// Always animated.
    void Hide(bool instant) override;
    Routine HideCoroutine();

    void OnClickHaptics();
    void OnClickMusic();
    void OnClickSFX();
    void OnClickPrivacy() {}
    void CheatCode();

    /// The taps on the hidden spot during this visit to the menu.
    int nbClicks() const { return clicks; }

private:
    int clicks = 0;
};

} // namespace fk
