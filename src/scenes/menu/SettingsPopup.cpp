/*
 * Builds the settings popup: a line with a toggle each for music, sounds and vibration, and the
 * version below them. The frame comes first, as its panel holds all the rest. A toggle has no
 * button of its own: a tap on its line calls a method of PopupSettings, which holds the three
 * toggles in its fields.
 */
#include "scenes/menu/SettingsPopup.h"

#include "game/menu/settings/PopupSettings.h"
#include "game/menu/settings/ToggleButton.h"
#include "game/progress/SaveManager.h"
#include "scenes/theme/Popups.h"

#include <fmt/core.h>

namespace fk {
namespace {

ToggleButton& BuildToggle(Parent parent, Place place) {
    // How far the knob stands from the middle, to the left for off and to the right for on. The
    // words lie at -56 and 56, each on the side that the knob leaves free in its state.
    constexpr float knobTravel = 62;
    Image& trough = Pill(parent, place, theme::ink);
    auto& toggle = trough.gameObject().AddComponent<ToggleButton>();
    toggle.toggle = trough.rectTransform();
    toggle.backgroundNo = Pill(trough, Stretch(8), theme::grey);
    // Fills the same area as the grey one and lies over it, so grey shows only while green is
    // hidden.
    toggle.backgroundYes = Pill(trough, Stretch(8), theme::green);
    // The knob covers the word that does not hold.
    Text(trough, "On", Centre(-knobTravel + 6, 2, 80, 60), {.size = 38});
    Text(trough, "Off", Centre(knobTravel - 6, 2, 80, 60), {.size = 38});

    // An empty marker for the knob's place when on. The knob itself starts in the place for off.
    toggle.baseButtonPosYes = RectOf(Box(trough, "OnPosition", Centre(knobTravel, 0, 0, 0)));
    toggle.knob = Surface(trough, "ui/circle", Centre(-knobTravel, 0, 120, 120), theme::ink);
    // Children of the knob, so that its shading moves with it.
    Surface(*toggle.knob, "ui/circle", Stretch(8), Color::Hex(0xb4b6d6));
    Surface(*toggle.knob, "ui/circle", Stretch(12, 9, 12, 19));
    return toggle;
}

/// The whole line takes the tap.
ToggleButton& AddSetting(PopupSettings& popup, Parent list, std::string_view icon, std::string label,
                         void (PopupSettings::*onClick)()) {
    Image& line = Card(list, Sized(800, 180), theme::panel);
    line.gameObject().AddComponent<Button>().onClick.Add(popup, onClick);
    Picture(line, icon, Left(96, 0, 104, 104));
    // The label stops 300 from the right edge, and the toggle begins at 160 + 120 = 280, which
    // leaves 20 between them.
    Text(line, std::move(label), Stretch(180, 0, 300, 4), {.size = theme::headingText, .justify = Justify::Left});
    return BuildToggle(line, Right(160, 0, 240, 100));
}

} // namespace

PopupSettings& BuildSettingsPopup(Parent parent) {
    auto& popup = BuildPopup<PopupSettings>(parent, "Settings", {.title = "Settings", .size = {920, 920}});
    popup.SetObjectActive(false);
    RectTransform& panel = *popup.refHolder->cont;

    // Of a height of 920 the insets leave 610. Three lines of 180 with two gaps of 28 take 596, so
    // a fourth needs a taller popup.
    GameObject& list = Column(panel, Stretch(0, 150, 0, 160), 28);
    popup.music = AddSetting(popup, list, "icons/music", "Music", &PopupSettings::OnClickMusic);
    popup.sfx = AddSetting(popup, list, "icons/sound", "Sounds", &PopupSettings::OnClickSFX);
    popup.haptics = AddSetting(popup, list, "icons/vibration", "Vibration", &PopupSettings::OnClickHaptics);

    popup.textVersion = Paragraph(panel, fmt::format("Version {}", SaveManager::currentVersionID),
                                  Bottom(0, 100, 420, 110), {.size = 40, .color = theme::pale});
    popup.textVersion->gameObject().AddComponent<Button>().onClick.Add(popup, &PopupSettings::CheatCode);
    return popup;
}

} // namespace fk
